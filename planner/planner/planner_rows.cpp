/*
 * Answers a data browser's requests for the planner rows: cell texts, marks, clicks, row heights
 * and order. The base row handles the shared columns, and the object and event rows deal with
 * their own columns first and hand others on to it. Drawing and clicking share one mark box, so a
 * mark reacts where it is painted. Notifications change the scene, its graph or the clock and
 * finish in the browser item's own handler, which may delete the row, so no member may be used
 * after that call. The comparator sorts by order time or by the same cell texts the browser shows.
 */
#include "planner/planner/planner_rows.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "foundation/time/calendar.h"
#include "foundation/time/date_text.h"
#include "foundation/time/flowing_time.h"
#include "framework/controls/appearance_theme.h"
#include "framework/controls/theme_textures.h"
#include "framework/drawing/savers.h"
#include "framework/drawing/text_drawing.h"
#include "location/location.h"
#include "panels/browsers/selection_item.h"
#include "panels/context_popup.h"
#include "planner/events/interesting_event.h"
#include "planner/events/win32/events_dialog.h"
#include "render/opengl/texture.h"
#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_graph.h"
#include "scene/selection/constellation_namer.h"
#include "scene/selection/selection.h"
#include "scene/situation/background_situation.h"
#include "scene/situation/situation.h"

namespace {

constexpr TRGBColor kNormalColour{0, 0, 0};
constexpr int16_t kNoTimeItem = 1;
constexpr int16_t kEventDescriptionItem = 2;
constexpr int16_t kShowHereItem = 3;
constexpr int16_t kShowThereItem = 4;
constexpr int32_t kShowHereCommand = 1033;
constexpr int32_t kShowThereCommand = 1034;
constexpr int32_t kStandardFieldCommand = 6102;
constexpr int16_t kGroupBrushActive = 7;
constexpr int16_t kGroupBrushInactive = 8;
constexpr int16_t kDescriptionIndent = 25;
constexpr int16_t kDescriptionFont = 1;
// ClickCell gives this back once the click has landed on the popup arrow; its other paths return
// 1.
constexpr int32_t kClickLeavesSelection = -1;

// Passes a null scene through as a null situation, so callers need only one test for both.
TSituation* SituationOf(TScene* scene) { return scene != nullptr ? scene->GetSituation() : nullptr; }

// memcmp promises only the sign of its result, not its size, so the comparator reduces it to -1, 0
// or 1.
int32_t Sign(int32_t order) { return order < 0 ? -1 : order > 0 ? 1 : 0; }

// Upper-cases a to z only, as the plain character table does.
void UpperPlain(LStr255& text) {
    // Characters are counted from 1 up to and including Length(). Accented letters and other bytes
    // outside a to z stay as they are.
    for (int i = 1; i <= text.Length(); ++i) {
        uint8_t& c = text[i];
        if (c >= 'a' && c <= 'z') c = uint8_t(c - 'a' + 'A');
    }
}

}  // namespace

void FormatPlannerDateTime(TScene* scene, double time, LString& date, LString& timeText) {
    // Any negative time counts as no time. Returning here keeps it from being converted into a
    // real but meaningless date.
    if (time < 0.0) {
        date.AssignStringListItem(kPlannerRowTextsListID, kNoTimeItem);
        timeText.AssignStringListItem(kPlannerRowTextsListID, kNoTimeItem);
        return;
    }
    double local = time;
    TSituation* situation = SituationOf(scene);
    // The offset goes on before the split into date and time, so the date turns over with the
    // local day: 23:00 UTC at a place two hours ahead reads 01:00 on the next date. Without a
    // situation or location the time is shown unshifted.
    if (situation != nullptr && situation->GetLocation() != nullptr) situation->GetLocation()->AddUTCOffset(local);
    DateTimeRecord record;
    JulianDayToDate(local, &record);
    FormatDateTime(record, date, timeText, true, 0);
}

// ---- TPlannerItem ----

TPlannerItem::TPlannerItem(TScene* scene, double time, bool popup, bool eventRow)
    : TDataBrowserItem(true), mScene(scene), mPopup(popup), mTime(time), mEventRow(eventRow) {}

TPlannerItem::~TPlannerItem() = default;

const TRGBColor& TPlannerItem::GetTextColour() const {
    // The event-row flag wins over the added mark, so a group row keeps the normal colour even
    // after SetAdded(true).
    return mAdded && !mEventRow ? kPlannerAddedColour : kNormalColour;
}

int32_t TPlannerItem::AccessCellData(ColumnID column, LString& text, int16_t&, int16_t&, QDRect&) {
    // The colour is set as a side effect of asking for the text, before the column is looked at.
    // The comparator calls this too, so sorting by a text column also changes the current draw
    // colour.
    TTavrinGDI::Get().SetDrawColor(&GetTextColour());
    LStr255 date, time;
    switch (column) {
    case kPlannerDateColumn:
        FormatPlannerDateTime(mScene, GetTime(), date, time);
        text = date;
        return 0;
    case kPlannerTimeColumn:
        FormatPlannerDateTime(mScene, GetTime(), date, time);
        text = time;
        return 0;
    case kPlannerNameColumn: text = mTitle; return 0;
    case kPlannerDescriptionColumn: text = mDescription; return 0;
    default: return kCellNotText;
    }
}

bool TPlannerItem::DrawRowHilite(const QDRect& rect, bool active, bool& done) {
    // This flag marks group rows, not rows of interesting events: TEventItem passes false for it
    // and gets the ordinary highlight.
    if (!mEventRow) return TDataBrowserItem::DrawRowHilite(rect, active, done);
    // A group row: its band, never the selection's highlight.
    done = false;
    QDRect band = rect;
    // The band is one browser row high whatever the rectangle's bottom: with a top of 100 and a
    // row height of 20 it ends at 120. The saver below restores the colours when the method
    // returns.
    band.bottom = int16_t(rect.top + (GetBrowser() != nullptr ? GetBrowser()->GetRowHeight() : 20));
    StColorSaver colours;
    ThemeSetBackground(active ? kGroupBrushActive : kGroupBrushInactive);
    TTavrinGDI::Get().FillWithBackground(band);
    return true;
}

bool TPlannerItem::IsCellEnabled(ColumnID column) {
    return column != kPlannerDescriptionColumn || HasDescription();
}

QDRect TPlannerItem::MarkBox(const QDRect& cell, int16_t, int16_t) const {
    const TDataBrowser* browser = GetBrowser();
    // This is the browser's common row height, not this row's own, so a mark stays on the first
    // line when an open description makes the row taller. With height 20 and margin 2 the box is
    // 20 - 2 * 2 = 16 high, measured from the cell's top.
    const int16_t height = browser != nullptr ? browser->GetRowHeight() : 20;
    const int16_t margin = browser != nullptr ? browser->GetCellVInset() : 2;
    return QDRect{cell.top, cell.left, int16_t(cell.top + height - 2 * margin), cell.right};
}

void TPlannerItem::DrawCell(ColumnID column, int16_t, const QDRect& rect) {
    if (column != kPlannerPopupColumn || !mPopup) return;
    const TDataBrowser* browser = GetBrowser();
    DrawCentredMark(GetThemeArrowTexture(browser != nullptr && browser->ActiveAndVisible()), MarkBox(rect, 0, 0));
}

int32_t TPlannerItem::ClickCell(ColumnID column, const QDRect& rect, QDPoint point, uint16_t) {
    if (column != kPlannerPopupColumn || !mPopup || GetBrowser() == nullptr) return 1;
    TTexture& arrow = GetThemeArrowTexture(true);
    const QDRect box = MarkBox(rect, 0, 0);
    const QDPoint extent = arrow.GetScaledExtent();
    // Centres the arrow in the box to find the area that reacts: in a box 30 wide an arrow 10 wide
    // starts 10 from the left. A click elsewhere in the cell is treated as an ordinary one.
    const int16_t left = int16_t(box.left + (box.right - box.left - extent.h) / 2);
    const int16_t top = int16_t(box.top + (box.bottom - box.top - extent.v) / 2);
    const QDRect mark{top, left, int16_t(top + extent.v), int16_t(left + extent.h)};
    if (!mark.Contains(point)) return 1;
    // The row hands over a new helper and this pointer owns it until the method ends. A row whose
    // CreatePopupHelper returns null shows no menu, but the click still counts as spent on the
    // arrow.
    std::unique_ptr<TPopupHelper> popup(CreatePopupHelper());
    if (popup) popup->TrackPopup(GetBrowser(), QDPoint{int16_t(rect.top + 4), rect.left});
    return kClickLeavesSelection;
}

void TPlannerItem::ReceiveNotification(int32_t message) {
    if (message == kRowDoubleClicked && mScene != nullptr) {
        mScene->HandleCommand(kStandardFieldCommand, nullptr);
        // A row without a time leaves the clock where it is.
        if (GetTime() >= 0.0 && SituationOf(mScene) != nullptr) SituationOf(mScene)->GetTime()->SetJulianDay(GetTime(), false);
    }
    TDataBrowserItem::ReceiveNotification(message);   // may delete this
}

// ---- TPlannerSelectionItem ----

TPlannerSelectionItem::TPlannerSelectionItem(TScene* scene, double time, bool popup, bool eventRow, TSelection* object,
                                             std::shared_ptr<TSelection> keep)
    : TPlannerItem(scene, time, popup, eventRow), mObject(object), mKeep(std::move(keep)) {
    TSituation* situation = SituationOf(scene);
    if (mObject == nullptr || situation == nullptr) return;
    // The texts are taken once, at the situation's instant when the row is made and not at the
    // row's own time, and later cell requests reuse them. With no object or situation they are
    // left unfilled.
    mObject->GetName(mTitle, situation);
    mObject->GetTypeName(mDescription);
    TCartesian direction;
    mObject->GetDirection(situation, direction, 0.0);
    NameConstellationAt(direction, mConstellation);
}

TPlannerSelectionItem::~TPlannerSelectionItem() = default;

int32_t TPlannerSelectionItem::AccessCellData(ColumnID column, LString& text, int16_t& font, int16_t& truncation,
                                              QDRect& rect) {
    if (column == kPlannerConstellationColumn) {
        text = mConstellation;
        return 0;
    }
    return TPlannerItem::AccessCellData(column, text, font, truncation, rect);
}

bool TPlannerSelectionItem::HasInfo() const {
    TSituation* situation = SituationOf(mScene);
    // The drawn mark and the click both depend on this test, and a true result guarantees the
    // object and situation that ClickCell then uses without checking.
    return !IsEventRow() && mObject != nullptr && situation != nullptr && mObject->HasDescription(situation);
}

void TPlannerSelectionItem::DrawCell(ColumnID column, int16_t selected, const QDRect& rect) {
    if (column == kPlannerInfoColumn) {
        if (HasInfo()) DrawCentredMark(ThemeTexture(kThemeMarkItem), MarkBox(rect, 0, 0));
        return;
    }
    if (column == kWholeRowColumn) {
        // The whole-row column is where the open description is painted, under the line of cells.
        if (!mDescriptionShown || mDescriptionText.empty() || GetBrowser() == nullptr) return;
        const int16_t left = int16_t(rect.left + kDescriptionIndent);
        // The text starts one browser row below the top, so it clears the cells. Its width is the
        // one GetRowHeight last measured; before any measurement that is -1, which the clamp turns
        // into an empty width.
        const QDRect box{int16_t(rect.top + GetBrowser()->GetRowHeight()), left, rect.bottom,
                         int16_t(left + std::max<int16_t>(mWrapWidth, 0))};
        ThemeSetFont(kDescriptionFont);
        DrawTextJustified(mDescriptionText.data(), int32_t(mDescriptionText.size()), box, 0);
        return;
    }
    TPlannerItem::DrawCell(column, selected, rect);
}

int32_t TPlannerSelectionItem::ClickCell(ColumnID column, const QDRect& rect, QDPoint point, uint16_t modifiers) {
    if (column != kPlannerInfoColumn) return TPlannerItem::ClickCell(column, rect, point, modifiers);
    if (HasInfo()) {
        mDescriptionShown = !mDescriptionShown;
        // The text is fetched at the first opening and kept, so closing and reopening the
        // description does not ask the object again.
        if (mDescriptionShown && mDescriptionText.empty()) mDescriptionText = mObject->GetDescriptionText(SituationOf(mScene));
        if (TDataBrowser* browser = GetBrowser()) {
            // The flag changes what GetRowHeight returns, so the image size is adjusted after the
            // toggle and before the frame is redrawn.
            browser->AdjustImageSize(false);
            browser->InvalidateFrame();
        }
    }
    return 1;
}

int16_t TPlannerSelectionItem::GetRowHeight() const {
    const TDataBrowser* browser = GetBrowser();
    const int16_t height = browser != nullptr ? browser->GetRowHeight() : 20;
    if (!mDescriptionShown || browser == nullptr) return height;
    QDRect frame{};
    const_cast<TDataBrowser*>(browser)->GetFrameRectLocal(frame);
    // A frame 300 wide with a cell inset of 4 leaves 300 - 25 - 2 * 4 = 267 for the text.
    const int16_t width = int16_t(frame.right - frame.left - kDescriptionIndent - 2 * browser->GetCellHInset());
    // Measuring is repeated only when the width changes. That is enough because the text is
    // fetched before the description first counts as shown and, once not empty, stays the same.
    // The initial -1 makes the first call measure.
    if (width != mWrapWidth) {
        mWrapWidth = width;
        ThemeSetFont(kDescriptionFont);
        mTextHeight = int16_t(MeasureTextHeight(mDescriptionText.data(), int32_t(mDescriptionText.size()), width) +
                              2 * browser->GetCellVInset() + 5);
    }
    return int16_t(height + mTextHeight);
}

void TPlannerSelectionItem::ReceiveNotification(int32_t message) {
    TSceneGraph* graph = mScene != nullptr && mObject != nullptr ? GraphOf(*mScene) : nullptr;
    // The list is recognised by its comparator's type; in a browser with any other comparator,
    // selecting the row leaves the graph alone.
    const bool inPlanner = GetBrowser() != nullptr && GetBrowser()->GetComparator() != nullptr &&
                           dynamic_cast<TPlannerItemComparator*>(GetBrowser()->GetComparator()) != nullptr;
    switch (message) {
    case kRowSelected:
        if (graph != nullptr && inPlanner) {
            // Remembers whether the object was on the graph before the selection, so deselecting
            // removes only what this row put there.
            mWasGraphed = graph->IsGraphed(*mObject);
            if (!mWasGraphed) graph->AddToGraph(*mObject);
        }
        break;
    case kRowDeselected:
        if (graph != nullptr && inPlanner && !mWasGraphed) graph->RemoveFromGraph(*mObject);
        break;
    case kRowClosed: mDescriptionShown = false; break;
    case kRowDoubleClicked:
        if (mObject != nullptr && mScene != nullptr) {
            // The field and the time first, then the object is centred; the row may go
            // while the time changes (the list is made again), so the object is copied.
            std::unique_ptr<TSelection> object = mObject->Clone();
            // Copied for the same reason as the object: after the next call no member may be read.
            // The return below also keeps the base handler from running a second time.
            TScene* scene = mScene;
            TPlannerItem::ReceiveNotification(message);
            object->PassToScene(scene, false);
            return;
        }
        break;
    default: break;
    }
    TPlannerItem::ReceiveNotification(message);   // may delete this
}

TPopupHelper* TPlannerSelectionItem::CreatePopupHelper() {
    if (mScene == nullptr || mObject == nullptr) return nullptr;
    // The caller takes ownership of the helper, as ClickCell does with its unique_ptr.
    return new TContextPopupHelper(0, true, QDPoint{0, 0}, mScene, true, mObject, nullptr);
}

// ---- TEventItem ----

TEventItem::TEventItem(TScene* scene, TInterestingEvent* event, bool popup)
    : TPlannerItem(scene, event->julianDay, popup, false), mEvent(event) {
    // The event is read without a test, here and for its time above, so it must not be null. The
    // title names its kind, while the description is one fixed text shared by every event row.
    event->GetKindName(mTitle);
    mDescription.AssignStringListItem(kPlannerRowTextsListID, kEventDescriptionItem);
}

int32_t TEventItem::AccessCellData(ColumnID column, LString& text, int16_t& font, int16_t& truncation, QDRect& rect) {
    switch (column) {
    case kPlannerDateColumn:
    case kPlannerTimeColumn:
    case kPlannerNameColumn: return TPlannerItem::AccessCellData(column, text, font, truncation, rect);
    // Event rows show their description under the type column; the description column itself
    // reports no text for them.
    case kPlannerTypeColumn: text = mDescription; return 0;
    default: return kCellNotText;
    }
}

void TEventItem::ReceiveNotification(int32_t message) {
    if (message == kRowSelected && GetBrowser() != nullptr) {
        if (auto* dialog = dynamic_cast<TInterestingDialog*>(GetBrowser()->GetOwnerWindow())) {
            // The message lives on the stack, so the dialog can use it only during this call. In
            // any other window the selection is not announced.
            TMessage selected(msg_TableSelectionChanged);
            dialog->ReceiveMessage(&selected);
        }
    } else if (message == kRowDoubleClicked) {
        mEvent->ShowInScene(mScene, true);
    }
    // Goes past TPlannerItem's handler on purpose of effect: its double-click steps, the field
    // command and the clock change, do not run for event rows, which use ShowInScene instead.
    TDataBrowserItem::ReceiveNotification(message);   // may delete this
}

TPopupHelper* TEventItem::CreatePopupHelper() { return new TPlannerPopupHelper(this); }

// ---- TPlannerPopupHelper ----

TPlannerPopupHelper::TPlannerPopupHelper(TEventItem* row) : TPopupHelper(0, true), mRow(row) {}

void TPlannerPopupHelper::BuildMenu(HMENU menu) {
    const TInterestingEvent* event = mRow->GetEvent();
    // The two kinds are tested first, so for them visibility is never asked and the first command
    // is always grey. For others it is judged from the background situation, not from the row's
    // scene. The second command is always available.
    const bool visible = event->kind != 600 && event->kind != 601 && event->IsVisibleFrom(&GetBackgroundSituation());
    const LStr255 here(kPlannerRowTextsListID, kShowHereItem), there(kPlannerRowTextsListID, kShowThereItem);
    AppendMenuA(menu, MF_STRING | (visible ? 0 : MF_GRAYED), kShowHereCommand, ToStdString(here).c_str());
    AppendMenuA(menu, MF_STRING, kShowThereCommand, ToStdString(there).c_str());
}

bool TPlannerPopupHelper::ChoiceMade(int32_t command) {
    if (command != kShowHereCommand && command != kShowThereCommand) return false;
    // One call serves both commands, and the flag picks the place. A double click on the row
    // passes true as well, so it does the same as the second command.
    mRow->GetEvent()->ShowInScene(mRow->GetScene(), command == kShowThereCommand);
    return true;
}

// ---- TPlannerItemComparator ----

int32_t TPlannerItemComparator::CompareRows(const TDataBrowserItem* a, const TDataBrowserItem* b) const {
    if (a == b) return 0;
    const auto* x = dynamic_cast<const TPlannerItem*>(a);
    const auto* y = dynamic_cast<const TPlannerItem*>(b);
    if (x == nullptr || y == nullptr) return a < b ? -1 : 1;
    const TDataBrowser* browser = GetBrowser();
    // A comparator without a browser orders by time, ascending.
    const ColumnID column = browser != nullptr ? browser->GetSortColumn() : kPlannerTimeColumn;
    int32_t order = 0;
    if (column == kPlannerTimeColumn || column == kPlannerDateColumn) {
        // Order times include the nudge: of two rows at the same instant, one nudged by -0.001
        // days comes first, though both show the same time.
        order = x->GetOrderTime() - y->GetOrderTime() < 0.0 ? -1 : 1;
    } else {
        LStr255 textA, textB;
        int16_t font = 0, truncation = 0;
        QDRect rect{};
        // A row with no text for the column is compared as an empty string, so in ascending order
        // it comes before rows that have one.
        if (const_cast<TPlannerItem*>(x)->AccessCellData(column, textA, font, truncation, rect) != 0) textA.AssignRaw("", 0);
        if (const_cast<TPlannerItem*>(y)->AccessCellData(column, textB, font, truncation, rect) != 0) textB.AssignRaw("", 0);
        UpperPlain(textA);
        UpperPlain(textB);
        // Only the common length is compared as bytes, and the shorter text wins a draw: "Mars"
        // and "Marsh" agree over four characters, so "Mars" comes first.
        const size_t n = std::min(textA.Length(), textB.Length());
        order = Sign(std::memcmp(textA.TextPtr(), textB.TextPtr(), n));
        if (order == 0) order = textA.Length() < textB.Length() ? -1 : textA.Length() > textB.Length() ? 1 : 0;
        // Different rows with equal texts still need a fixed order, and std::less gives one even
        // for unrelated pointers, which a plain < does not promise.
        if (order == 0) order = std::less<const void*>()(a, b) ? -1 : 1;
    }
    // Reverses the finished result, so the tie-breaks by length and identity turn round along with
    // the texts.
    if (browser != nullptr && browser->IsDescending()) order = -order;
    return order;
}
