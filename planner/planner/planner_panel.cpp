/*
 * Joins the night calculations to a side panel. SetScene subscribes the panel to the scene's
 * situation, time, place and refresh controls; ReceiveMessage answers their messages, mostly by
 * calling Refresh. Refresh either runs the inherited Recompute or empties the list, and the
 * calculations come back through the protected hooks to fill the browser and rewrite the title.
 * The title, the test for leaving the day and the time texts all read mSituation, which is null
 * until a scene is set.
 */
#include "planner/planner/planner_panel.h"

#include <algorithm>

#include "foundation/time/calendar.h"
#include "foundation/time/date_text.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/month_names.h"
#include "framework/commander/commander.h"
#include "framework/controls/control.h"
#include "framework/controls/static_text.h"
#include "framework/windows/window.h"
#include "location/location.h"
#include "panels/panel_string_lists.h"
#include "planner/planner/planner_browser.h"
#include "planner/planner/planner_settings.h"
#include "planner/planner/win32/planner_settings_dialog.h"
#include "scene/pane/scene.h"
#include "scene/scene_string_lists.h"
#include "scene/situation/situation.h"

namespace {

constexpr PaneIDT kOptionsPaneID = 0x4F707473;   // 'Opts'
constexpr PaneIDT kExportPaneID = 0x4578706F;    // 'Expo'
constexpr PaneIDT kPrintPaneID = 0x50725061;     // 'PrPa'
constexpr PaneIDT kClearPaneID = 0x436C4661;     // 'ClFa'
constexpr ColumnID kPopupColumn = 0x43706F70;    // 'Cpop'
constexpr ColumnID kInfoColumn = 0x496E666F;     // 'Info'
constexpr ColumnID kConstellationColumn = 0x70436F6E;   // 'pCon'
constexpr int16_t kNotApplicableItem = 22;   // of the information texts: "Not available here"

// One list column as AddColumns creates it: width is the starting width, between minWidth and
// maxWidth. Where the two limits are equal, as in both 25-wide columns, the width has no room to
// change.
struct ColumnEntry {
    ColumnID id;
    int16_t titleItem, minWidth, maxWidth, width;
    bool sortable;
};
constexpr ColumnEntry kColumns[] = {
    {kPopupColumn, 6, 25, 25, 25, false},
    // Wide enough for a time with two-digit hours and its AM or PM.
    {kPlannerTimeColumn, 11, 25, 145, 85, true},
    // Wide enough for the rise and set rows that name the body's centre.
    {kPlannerNameColumn, 1, 25, 400, 160, true},
    {kInfoColumn, 26, 25, 25, 25, false},
    {kPlannerDescriptionColumn, 3, 25, 200, 120, true},
    {kConstellationColumn, 25, 25, 200, 120, true},
};

// Gives null for a null root, for a pane that is not there and for one that is not a control, so
// callers need a single test.
LControl* FindControl(LPane* root, PaneIDT id) {
    return root != nullptr ? dynamic_cast<LControl*>(root->FindPaneWithId(id)) : nullptr;
}

// The first three letters of the month's name, a blank and the day.
void AppendShortDate(const DateTimeRecord& date, LString& out) {
    LStr255 month;
    // The count is clamped to the name's own length, so a name shorter than three letters is not
    // read past its end. If no name is found, only the blank and the day are added.
    if (GetMonthName(date.month, month)) out.Append(month.TextPtr(), uint8_t(std::min<size_t>(month.Length(), 3)));
    out.AppendChar(' ');
    out.AppendLong(date.day);
}

}  // namespace

bool TPlannerPanel::sAutomaticRefresh = true;

TPlannerPanel::TPlannerPanel(LStream* stream) : TPanel(stream) {}

TPlannerPanel::~TPlannerPanel() = default;

void TPlannerPanel::OnCreationComplete() {
    TPanel::OnCreationComplete();
    for (PaneIDT id : {kOptionsPaneID, kPrintPaneID, kClearPaneID, kExportPaneID})
        if (LControl* control = FindControl(this, id)) control->AttachListener(this);
}

void TPlannerPanel::SetScene(TSceneAssociationHost* host) {
    TPanel::SetScene(host);
    auto* scene = dynamic_cast<TScene*>(host);
    mSituation = scene != nullptr ? scene->GetSituation() : nullptr;
    // Passed on before the null test, so the calculations are also told when there is no scene. No
    // computing situation is given, which leaves them the program's background one.
    SetPlannerSituations(mSituation);
    if (mSituation == nullptr) return;
    mSituation->GetTime()->AttachListener(this);
    if (TLocation* location = mSituation->GetLocation()) location->AttachListener(this);
    mSituation->AttachListener(this);
    LWindow* window = scene->GetOwnerWindow();
    if (LControl* automatic = FindControl(window, kRefreshAutomaticallyPaneID)) automatic->AttachListener(this);
    if (LControl* now = FindControl(window, kRefreshNowPaneID)) {
        // While planners refresh by themselves the on-demand button has nothing to do;
        // ReceiveMessage enables it when the automatic control is switched off.
        if (sAutomaticRefresh) now->DisablePane();
        now->AttachListener(this);
    }
    mApplicable = IsPlannerApplicable();
    mBrowser = dynamic_cast<TPlannerBrowser*>(FindPaneWithId(kPlannerListPaneID));
    if (mBrowser == nullptr) return;
    mBrowser->SetPlannerPanel(this);
    mBrowser->SetScene(host);
    AddColumns();
}

void TPlannerPanel::AddColumns() {
    // The time column stands for the whole set: the columns are added together, so finding it
    // means that adding them again would double them.
    if (mBrowser->FindColumn(kPlannerTimeColumn) != nullptr) return;   // a second scene
    for (const ColumnEntry& c : kColumns)
        mBrowser->AddColumn(new TColumnInfo(c.id, LStr255(kColumnTitlesListID, c.titleItem), c.minWidth, c.maxWidth,
                                            c.width, c.sortable, 0, false, false),
                            true);
    mBrowser->SetOutlineColumn(0);
    mBrowser->SetSortColumn(kPlannerTimeColumn);
}

bool TPlannerPanel::SceneTimeOutsideDay() const {
    if (mSituation == nullptr) return false;
    const double t = mSituation->GetTime()->GetJulianDay();
    // Both ends count as inside the day. Before a day is set both are kNoTime (-1), so a scene
    // time such as 2460000.5 lies outside and the first time message leads to a Refresh.
    return t < mDayStart || t > mDayEnd;
}

// Messages of the situation, place and clock are told apart by their msg_ numbers, those of the
// controls by the pane's own ID.
void TPlannerPanel::ReceiveMessage(TMessage* message) {
    const int32_t number = message->GetNumber();
    switch (number) {
    case msg_SituationLocationReplaced:
        // The new place broadcasts its own changes.
        if (mSituation != nullptr && mSituation->GetLocation() != nullptr) mSituation->GetLocation()->AttachListener(this);
        if (sAutomaticRefresh) Refresh();
        break;
    case msg_LocationPlaceChanged:
    case msg_LocationTimeZoneSet:
    case msg_LocationRangeChanged:   // the observer's elevation
        if (sAutomaticRefresh) Refresh();
        break;
    case msg_TimeChanged:
        // The night belongs to a whole noon-to-noon day, so a running clock costs only this
        // comparison until it passes either end.
        if (sAutomaticRefresh && SceneTimeOutsideDay()) Refresh();
        break;
    case kRefreshAutomaticallyPaneID: {
        LControl* now = FindControl(GetOwnerWindow(), kRefreshNowPaneID);
        if (now == nullptr) break;
        if (message->GetFirstValue() == 1) {
            now->DisablePane();
            // The scene's time may have left the computed day while automatic refreshing was off,
            // and no further time message need follow to reveal it.
            if (SceneTimeOutsideDay()) Refresh();
        } else {
            now->EnablePane();
        }
        break;
    }
    case kOptionsPaneID:
        OpenPlannerSettings(this, GetApplicationCommander());
        break;
    case kExportPaneID:
        ExportReport(TPlannerSettingsValues::sExportFormat);
        break;
    case kRefreshNowPaneID:
        // On demand the list is computed again whatever changed: the place may have moved.
        Refresh();
        break;
    default:
        break;
    }
}

void TPlannerPanel::Refresh() {
    mApplicable = IsPlannerApplicable();
    // Where there is no night to plan the title says so, as the list's times do there: it no
    // longer names a night of the place left.
    if (!mApplicable) SetNightTitle(LStr255(kInformationTextsListID, kNotApplicableItem));
    // A hidden panel computes nothing: its list is emptied, and OnShow calls Refresh again to fill
    // it.
    if (mApplicable && IsVisible()) Recompute();
    else ClearPlannerList();
}

void TPlannerPanel::OnShow() {
    // Refresh asks IsVisible, so the night is computed here only if the pane already counts as
    // visible when OnShow is called.
    Refresh();
    TPanel::OnShow();
}

void TPlannerPanel::OnHide() {
    TPanel::OnHide();
    if (mBrowser != nullptr) mBrowser->ClearSelection();
}

void TPlannerPanel::GrowFrameBy(int16_t dw, int16_t dh, bool refresh) {
    TPanel::GrowFrameBy(dw, dh, refresh);
    // Moving by half the growth keeps the pane in the middle: a panel 40 wider shifts it 20 to the
    // right. Height changes leave it alone.
    if (LPane* centred = FindPaneWithId(kCentredPaneID)) centred->ShiftFrameBy(int16_t(dw / 2), 0, true);
}

void TPlannerPanel::RebuildPlannerList() {
    // The hooks can be called while no list has been found, when mBrowser is still null; they then
    // do nothing.
    if (mBrowser != nullptr) mBrowser->Rebuild();
}

void TPlannerPanel::ClearPlannerList() {
    if (mBrowser != nullptr) mBrowser->ClearRows();
}

void TPlannerPanel::UpdateNightTitle() {
    if (mSituation == nullptr) return;
    const LStr255 s1(kObjectListNamesListID, 1), s2(kObjectListNamesListID, 2), s3(kObjectListNamesListID, 3);
    const double t = mSituation->GetTime()->GetJulianDay();
    // AddUTCOffset changes its argument in place, so the civil time gets its own variable and t
    // stays in UT for the comparison with GetLocalNoon.
    double local = t;
    if (TLocation* location = mSituation->GetLocation()) location->AddUTCOffset(local);
    DateTimeRecord first, second;
    // Before noon the night in question began the evening before. At 02:00 on 12 March the title
    // runs from 11 to 12 March; at 20:00 on the same date it runs from 12 to 13 March.
    const bool morning = t < GetLocalNoon();
    JulianDayToDate(morning ? local - 1.0 : local, &first);
    JulianDayToDate(morning ? local : local + 1.0, &second);
    LStr255 title(s2);
    AppendShortDate(first, title);
    title.Append(s3);
    title.Append(s1);
    AppendShortDate(second, title);
    SetNightTitle(title);
}

void TPlannerPanel::SetNightTitle(const LString& title) {
    // The text is kept even if the layout has no caption pane, so GetNightTitle still returns it.
    mNightTitle = title;
    if (auto* caption = dynamic_cast<LStaticText*>(FindPaneWithId(kNightTitlePaneID))) caption->SetCaption(mNightTitle);
}

// Only the time of day is kept and the date text is dropped, so an event after midnight is not
// marked as belonging to the next date. Without a situation or place the time is shown in UT.
void TPlannerPanel::FormatLocalTime(double time, LString& text) const {
    double local = time;
    if (mSituation != nullptr && mSituation->GetLocation() != nullptr) mSituation->GetLocation()->AddUTCOffset(local);
    DateTimeRecord date;
    JulianDayToDate(local, &date);
    LStr255 dateText, timeText;
    FormatDateTime(date, dateText, timeText, true, 0);
    text = timeText;
}

// Cases 1, 2, 3 and 6 are the kPlanner statuses of the calculations. Cases 4 and 5 have no
// constant there: 4 shows dashes and 5 shares the text of 2.
void TPlannerPanel::GetEventStatusText(LString& text, int32_t status) {
    switch (status) {
    case 1: text = LStr255(kInformationTextsListID, kNotApplicableItem); break;
    case 2:
    case 5: text = LStr255(kInformationTextsListID, 16); break;
    case 3: text = LStr255(kInformationTextsListID, 17); break;
    case 4: text = LStr255("------"); break;
    case 6: text = LStr255(kInformationTextsListID, 53); break;
    default: break;
    }
}
