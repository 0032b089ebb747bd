/*
 * Lists the known events in a browser, opens at the one nearest the document's moment and shows
 * the chosen one in the scene. OnCreationComplete makes a private situation, then SetScene fills
 * the browser, so the dialog must be created before it is given a scene. Each selection change
 * runs UpdateLocalButton, which tests visibility in the private situation rather than the
 * document's. Both showing buttons end in ShowSelected, which hands the event to the scene and
 * closes the dialog.
 */
#include "planner/events/win32/events_dialog.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/time/calendar.h"
#include "framework/windows/dialog_handler.h"
#include "panels/panel_string_lists.h"
#include "planner/events/event_list.h"
#include "planner/planner/planner_browser.h"
#include "planner/planner/planner_panel.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_document_link.h"
#include "location/location.h"
#include "scene/situation/situation.h"

namespace {

constexpr ColumnID kDateColumn = kPlannerDateColumn;
// Width kept back from the name column: 200 for the date and time columns of 100 each, and 14 to
// spare. In a browser 500 wide the name gets 286.
constexpr int16_t kNameWidthReserve = 214;
// Larger than the distance in days to any event that can be read, since their days end at 4e8, so
// the first row is taken as nearest to begin with.
constexpr double kFarAway = 1e30;

double UniversalNow() {
    SystemTimeRecord now{};
    NativeUniversalTime(now);
    DateTimeRecord date;
    CopyDateTimeRecord(&now, &date);
    return DateToJulianDay(date);
}

}  // namespace

namespace {

constexpr int16_t kTimeTitleItem = 11;
constexpr int16_t kUniversalTimeItem = 35;

// The times are the place's clock times: the column says which zone, e.g. "Time (UTC+1)".
LStr255 ZonedTimeTitle(TScene* scene) {
    LStr255 title(kColumnTitlesListID, kTimeTitleItem);
    TSituation* situation = scene != nullptr ? scene->GetSituation() : nullptr;
    if (situation == nullptr || situation->GetLocation() == nullptr) return title;
    // Rounded, not cut, because an offset stored as a fraction of a day may come out a hair below
    // the whole minute.
    const int32_t minutes = int32_t(std::lround(situation->GetLocation()->GetUTCOffsetDays() * 24.0 * 60.0));
    // The sign is printed apart from the size so that offsets under an hour keep it: -30 minutes
    // gives "-0:30", where dividing -30 by 60 would give a plain 0. Likewise 330 gives "+5:30", 60
    // gives "+1", and 0 adds nothing after the zone's name.
    const int32_t size = std::abs(minutes);
    char offset[16] = "";
    if (minutes != 0 && size % 60 != 0)
        std::snprintf(offset, sizeof offset, "%c%d:%02d", minutes < 0 ? '-' : '+', int(size / 60), int(size % 60));
    else if (minutes != 0)
        std::snprintf(offset, sizeof offset, "%c%d", minutes < 0 ? '-' : '+', int(size / 60));
    title.Append(" (", 2);
    title.Append(LStr255(kColumnTitlesListID, kUniversalTimeItem));
    title.Append(offset, uint8_t(std::strlen(offset)));
    title.AppendChar(')');
    return title;
}

}  // namespace

TInterestingDialog::TInterestingDialog(LStream* stream) : LDialogBox(stream) {}

TInterestingDialog::~TInterestingDialog() {
    // Rows go with the browser; the private situation after them.
    if (mBrowser != nullptr) mBrowser->RemoveAllItems();
}

void TInterestingDialog::OnCreationComplete() {
    LDialogBox::OnCreationComplete();
    mPrivateSituation = std::make_unique<TSituation>();
    mPrivateSituation->SetDocumentSituation(false);
}

void TInterestingDialog::SetScene(TSceneAssociationHost* host) {
    TSceneAssociationMixin::SetScene(host);
    // Null when the host is not a scene; the list is still filled, but HasDocument then answers
    // false and the buttons stay disabled.
    mScene = dynamic_cast<TScene*>(host);
    mBrowser = dynamic_cast<TEventsBrowser*>(FindPaneWithId(kEventListPaneID));
    if (mBrowser != nullptr) {
        // Updates are held back while the columns and rows go in, and released only once the sort
        // order is set.
        mBrowser->SetUpdatesDeferred(true);
        mBrowser->SetOutlineWidens(false);
        mBrowser->RedrawWithHeader();
        LCommander::ChangeTarget(mBrowser);
        int16_t width = 0, height = 0;
        mBrowser->CopyFrameSize(width, height);
        const int16_t nameWidth = int16_t(width - kNameWidthReserve);
        mBrowser->AddColumn(new TColumnInfo(kDateColumn, LStr255(kColumnTitlesListID, 34), 100, 100, 100, true, 0,
                                            false, false),
                            true);
        mBrowser->AddColumn(new TColumnInfo(kPlannerTimeColumn, ZonedTimeTitle(mScene), 100, 100, 100, true, 0, false,
                                            false),
                            true);
        mBrowser->AddColumn(new TColumnInfo(kPlannerNameColumn, LStr255(kColumnTitlesListID, 1), nameWidth,
                                            nameWidth, nameWidth, true, 0, false, false),
                            true);
        mBrowser->SetOutlineColumn(0);
        TInterestingEventList& events = GetInterestingEventList();
        // The document's moment, not the clock on the wall: a sky set to another year opens
        // at that year's events.
        TSituation* situation = mScene != nullptr ? mScene->GetSituation() : nullptr;
        // The system clock serves only when there is no scene, situation or time to ask.
        const double now = situation != nullptr && situation->GetTime() != nullptr ? situation->GetTime()->GetJulianDay()
                                                                                   : UniversalNow();
        TDataBrowserItem* nearest = nullptr;
        double distance = kFarAway;
        // The event list counts from 1.
        for (int32_t i = 1; i <= events.GetCount(); ++i) {
            TInterestingEvent* event = events.ItemAt(i);
            auto* row = new TEventItem(mScene, event, false);
            mBrowser->AddItem(row, nullptr);
            // The comparison is strict, so of two events equally far away the one earlier in the
            // list stays chosen.
            if (std::fabs(event->julianDay - now) < distance) {
                distance = std::fabs(event->julianDay - now);
                nearest = row;
            }
        }
        // Sorting may move the rows, which is why the nearest one is remembered by pointer, not by
        // position, and is scrolled to only afterwards.
        mBrowser->SetComparator(new TPlannerItemComparator, true);
        mBrowser->SetSortColumn(kDateColumn);
        mBrowser->SetUpdatesDeferred(false);
        if (nearest != nullptr) {
            mBrowser->SelectItem(nearest);
            mBrowser->ScrollItemIntoView(nearest, 0, true);
        }
    }
    // Runs even without a browser or a nearest row, so the buttons start in a state that matches
    // the document and selection.
    UpdateLocalButton();
}

bool TInterestingDialog::HasDocument() const {
    TSceneDocumentLink* link = GetSceneDocumentLink();
    return link != nullptr && mScene != nullptr && mScene->GetSituation() != nullptr &&
           link->HasDocument(*mScene->GetSituation());
}

void TInterestingDialog::UpdateLocalButton() {
    // Showing an event changes a document: without one neither button can.
    const bool hasDocument = HasDocument();
    if (LPane* show = FindPaneWithId(GetDefaultButtonID())) {
        if (hasDocument) show->EnablePane();
        else show->DisablePane();
    }
    LPane* local = FindPaneWithId(kLocalButtonPaneID);
    if (local == nullptr) return;
    auto* row = mBrowser != nullptr ? dynamic_cast<TEventItem*>(mBrowser->GetSelectedItem()) : nullptr;
    // The order of the tests matters: the selected row is used only once it is known to exist, and
    // the position is computed only when a document could be changed. The horizon is that of the
    // private situation, so the shown document is not touched.
    if (hasDocument && row != nullptr && row->GetEvent()->IsVisibleFrom(mPrivateSituation.get()))
        local->EnablePane();
    else
        local->DisablePane();
}

void TInterestingDialog::ShowSelected(bool atEventPlace) {
    auto* row = mBrowser != nullptr ? dynamic_cast<TEventItem*>(mBrowser->GetSelectedItem()) : nullptr;
    // Does nothing without a selected event row or a scene, yet the dialog closes all the same.
    if (row != nullptr && mScene != nullptr) row->GetEvent()->ShowInScene(mScene, atEventPlace);
    PerformClose();
}

void TInterestingDialog::ReceiveMessage(TMessage* message) {
    switch (message->GetNumber()) {
    case msg_OK: ShowSelected(true); break;   // the OK button shows the event here
    // The button's pane ID doubles as the number of the message it sends.
    case kLocalButtonPaneID: ShowSelected(false); break;
    case msg_Cancel: PerformClose(); break;
    case msg_TableSelectionChanged: UpdateLocalButton(); break;
    default: break;
    }
}

TInterestingDialog* OpenInterestingEventsDialog(TScene* scene, LCommander* superCommander) {
    auto* dialog = OpenLayoutDialog<TInterestingDialog>(kInterestingDialogLayout, superCommander);
    if (dialog == nullptr) return nullptr;
    // The scene is set before the dialog is shown, so it appears with its rows in place and the
    // nearest event selected.
    dialog->SetScene(scene);
    dialog->ShowPane();
    return dialog;
}
