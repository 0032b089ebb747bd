#include "planner/planner/planner_browser.h"

#include "foundation/time/calendar.h"
#include "foundation/time/date_text.h"
#include "planner/events/event_list.h"
#include "planner/events/win32/events_dialog.h"
#include "planner/planner/planner_panel.h"
#include "scene/pane/scene.h"

namespace {

constexpr double kOneSecond = 1.1574074074074073e-05;   // day
// Items of the planner texts.
constexpr int16_t kSunsetItem = 14;
constexpr int16_t kSunriseItem = 17;
constexpr int16_t kMoonriseItem = 18;
constexpr int16_t kMoonsetItem = 19;
constexpr int16_t kDarknessStartItem = 37;
constexpr int16_t kDarknessEndItem = 38;

int32_t Compare(double a, double b) { return a < b ? -1 : a > b ? 1 : 0; }

}  // namespace

TPlannerItem::TPlannerItem(TPlannerPanel* panel, double julianDay, const LString& title, const LString& description,
                           int32_t status, bool selfOwned)
    : TDataBrowserItem(selfOwned), mPanel(panel), mJulianDay(julianDay), mTitle(title), mDescription(description),
      mStatus(status) {}

int32_t TPlannerItem::AccessCellData(ColumnID column, LString& text, int16_t&, int16_t&, QDRect&) {
    if (column == kPlannerNameColumn) {
        text = mTitle;
    } else if (column == kPlannerDescriptionColumn) {
        text = mDescription;
    } else if (column == kPlannerTimeColumn) {
        if (mPanel == nullptr) return kCellNotText;
        if (mStatus == kPlannerTimed) mPanel->FormatLocalTime(GetJulianDay(), text);
        else TPlannerPanel::GetEventStatusText(text, mStatus);
    } else {
        return kCellNotText;
    }
    return 0;
}

TEventItem::TEventItem(TPlannerBrowser* owner, TScene* scene, TInterestingEvent* event, bool, bool selfOwned)
    : TPlannerItem(owner != nullptr ? owner->GetPlannerPanel() : nullptr, event->julianDay, LStr255(),
                   LStr255(), kPlannerTimed, selfOwned),
      mScene(scene), mEvent(event) {}

int32_t TEventItem::AccessCellData(ColumnID column, LString& text, int16_t&, int16_t&, QDRect&) {
    if (column == kPlannerNameColumn) {
        mEvent->GetKindName(text);
        return 0;
    }
    if (column != kPlannerDateColumn && column != kPlannerTimeColumn) return kCellNotText;
    DateTimeRecord date;
    JulianDayToDate(mEvent->julianDay, &date);
    LStr255 dateText, timeText;
    FormatDateTime(date, dateText, timeText, true, 1);
    text = column == kPlannerDateColumn ? dateText : timeText;
    return 0;
}

void TEventItem::ReceiveNotification(int32_t message) {
    if (message == kRowSelected && GetBrowser() != nullptr) {
        if (auto* dialog = dynamic_cast<TInterestingDialog*>(GetBrowser()->GetOwnerWindow())) {
            TMessage selected(msg_EventRowSelected);
            dialog->ReceiveMessage(&selected);
        }
    } else if (message == kRowDoubleClicked) {
        mEvent->ShowInScene(mScene, true);
    }
    TPlannerItem::ReceiveNotification(message);   // may delete this
}

int32_t TPlannerItemComparator::CompareRows(const TDataBrowserItem* a, const TDataBrowserItem* b) const {
    const auto* x = dynamic_cast<const TPlannerItem*>(a);
    const auto* y = dynamic_cast<const TPlannerItem*>(b);
    if (x == nullptr || y == nullptr) return 0;
    const ColumnID column = GetBrowser() != nullptr ? GetBrowser()->GetSortColumn() : kPlannerTimeColumn;
    int32_t order = 0;
    if (column == kPlannerTimeColumn || column == kPlannerDateColumn) order = Compare(x->GetJulianDay(), y->GetJulianDay());
    else order = CompareBytesIgnoringCase(x->GetTitle().TextPtr(), y->GetTitle().TextPtr(), uint8_t(x->GetTitle().Length()), uint8_t(y->GetTitle().Length()));
    if (GetBrowser() != nullptr && GetBrowser()->IsDescending()) order = -order;
    return order;
}

TPlannerBrowser::TPlannerBrowser(LStream* stream) : TDataBrowser(stream) {
    SetComparator(new TPlannerItemComparator, true);
}

TPlannerBrowser::~TPlannerBrowser() = default;

void TPlannerBrowser::ClearRows() {
    RemoveAllItems();
    ScrollImageTo(0, 0);
}

void TPlannerBrowser::AddTimeRow(double julianDay, int16_t titleItem, const LString& description, int32_t status) {
    AddItem(new TPlannerItem(mPanel, julianDay, LStr255(kPlannerTextsListID, titleItem), description, status), nullptr);
}

void TPlannerBrowser::Rebuild() {
    SetUpdatesDeferred(true);
    ClearRows();
    if (mPanel != nullptr) {
        const TPlannerPanel& night = *mPanel;
        const LStr255 none;
        // The Sun's rows a second early, so that an object at the same instant follows them.
        AddTimeRow(night.mSunrise - kOneSecond, kSunriseItem, none, night.mSunriseStatus);
        AddTimeRow(night.mSunset - kOneSecond, kSunsetItem, none, night.mSunsetStatus);
        if (night.mHasDarkWindow) {
            AddTimeRow(night.mDarkStart - kOneSecond, kDarknessStartItem, none, kPlannerTimed);
            AddTimeRow(night.mDarkEnd + kOneSecond, kDarknessEndItem, none, kPlannerTimed);
        }
        AddTimeRow(night.mMoonrise, kMoonriseItem, night.mMoonPhaseName, night.mMoonriseStatus);
        AddTimeRow(night.mMoonset, kMoonsetItem, night.mMoonPhaseName, night.mMoonsetStatus);
        // The day's interesting events.
        TInterestingEventList& events = GetInterestingEventList();
        auto* scene = dynamic_cast<TScene*>(GetAssociatedScene());
        for (int32_t i = events.GetCount() > 0 ? events.FindEventIndexByDate(night.mDayStart) : 1;
             i <= events.GetCount() && night.IsInInterval(events.ItemAt(i)->julianDay); ++i)
            AddItem(new TEventItem(this, scene, events.ItemAt(i), true, true), nullptr);
    }
    SetUpdatesDeferred(false);
}
