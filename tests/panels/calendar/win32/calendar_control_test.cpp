// The month calendar on a real window: its grid of 21-pixel cells across 145 pixels, the
// Sunday it starts on, the arrows across the year, a click on a day of the next month, and
// the selected day drawn inverted.
#include "panels/calendar/win32/calendar_control.h"

#include <gtest/gtest.h>

#include "framework/registry/framework_registrations.h"
#include "framework/registry/layout_creation.h"
#include "tests/framework/win32/control_test_support.h"

namespace {

constexpr int16_t kCalendarLayout = 29926;
constexpr int16_t kLeft = 20, kTop = 20;   // the control's place in the host view

int Brightness(COLORREF p) { return GetRValue(p) + GetGValue(p) + GetBValue(p); }

class CalendarControl : public pane_test::PaneTest {
protected:
    void SetUp() override {
        PaneTest::SetUp();
        RegisterFrameworkClasses(registry);
        registry.Register(kCalendarControlClassID,
                          [](LStream& stream) -> std::unique_ptr<LayoutObject> {
                              return std::make_unique<CCalendarControl>(&stream);
                          });
        root = CreatePaneFromLayout(kCalendarLayout, host.get(), nullptr, registry);
        ASSERT_NE(root, nullptr);
        calendar = dynamic_cast<CCalendarControl*>(root->FindPaneWithId(FourCC("cal ")));
        ASSERT_NE(calendar, nullptr);
        calendar->AttachListener(&recorder);
    }
    void Show(int16_t year, int16_t month, int16_t day) {
        calendar->SetDate(SLongDateRec(year, month, day, 0, 0, 0), true);
    }
    // The host filled with olive, then everything drawn.
    void Draw() {
        HDC dc = GetDC(host->Window());
        RECT all{0, 0, 400, 300};
        HBRUSH brush = CreateSolidBrush(RGB(128, 128, 0));
        FillRect(dc, &all, brush);
        DeleteObject(brush);
        ReleaseDC(host->Window(), dc);
        host->RestorePortState();
        host->DrawPane(nullptr, true, true);
    }
    COLORREF PixelAt(const QDRect& cell) {
        GdiFlush();
        HDC dc = GetDC(host->Window());
        const COLORREF p = GetPixel(dc, cell.left + 3, cell.top + 3);
        ReleaseDC(host->Window(), dc);
        return p;
    }

    LayoutClassRegistry registry;
    LPane* root = nullptr;
    CCalendarControl* calendar = nullptr;
    control_test::Recorder recorder;
};

TEST_F(CalendarControl, AGridOfTwentyOnePixelCellsFromASunday) {
    const TCalendarGrid& grid = calendar->GetGrid();
    EXPECT_EQ(grid.cellWidth, 21);
    EXPECT_EQ(grid.gridRect.right - grid.gridRect.left, 141);
    // The control's frame, in its view's coordinates, starts at (20, 20).
    EXPECT_EQ(grid.gridRect.left, kLeft + 2);
    EXPECT_EQ(grid.gridRect.bottom, kTop + 160);
    Show(2024, 9, 18);   // September 2024 begins on a Sunday
    SLongDateRec first;
    calendar->GetFirstCellDate(first);
    EXPECT_EQ(first.month, 8);
    EXPECT_EQ(first.day, 25);
    QDRect cell;
    calendar->GetDateCellRect(SLongDateRec(2024, 9, 1, 0, 0, 0), cell);
    EXPECT_EQ(cell.left, grid.gridRect.left);
    EXPECT_EQ(cell.top, grid.gridRect.top + grid.cellHeight - 1);
}

TEST_F(CalendarControl, TheArrowsTurnTheMonthAcrossTheYear) {
    Show(2024, 12, 31);
    calendar->OnPartClicked(kCalendarNextPart);
    EXPECT_EQ(calendar->GetShownMonth().year, 2025);
    EXPECT_EQ(calendar->GetShownMonth().month, 1);
    calendar->OnPartClicked(kCalendarPreviousPart);
    calendar->OnPartClicked(kCalendarPreviousPart);
    EXPECT_EQ(calendar->GetShownMonth().year, 2024);
    EXPECT_EQ(calendar->GetShownMonth().month, 11);
    // The chosen day stays chosen while the months turn.
    SLongDateRec chosen;
    calendar->GetDate(chosen);
    EXPECT_TRUE(chosen.IsSameDay(SLongDateRec(2024, 12, 31, 0, 0, 0)));
    EXPECT_TRUE(recorder.heard.empty());
}

TEST_F(CalendarControl, ADayOfTheNextMonthIsChosenAndShownAndAnnounced) {
    Show(2024, 9, 18);
    // The last cell is 5 October 2024.
    calendar->OnPartClicked(kCalendarFirstDayPart + kCalendarCells - 1);
    SLongDateRec chosen;
    calendar->GetDate(chosen);
    EXPECT_TRUE(chosen.IsSameDay(SLongDateRec(2024, 10, 5, 0, 0, 0)));
    EXPECT_EQ(calendar->GetShownMonth().month, 10);
    ASSERT_EQ(recorder.heard.size(), 1u);
    EXPECT_EQ(recorder.heard[0].number, 6200);
}

TEST_F(CalendarControl, TheSelectedDayIsDrawnInvertedAndOthersWhite) {
    Show(2024, 9, 18);
    QDRect selected, other;
    calendar->GetDateCellRect(SLongDateRec(2024, 9, 18, 0, 0, 0), selected);
    calendar->GetDateCellRect(SLongDateRec(2024, 9, 19, 0, 0, 0), other);
    Draw();
    EXPECT_LT(Brightness(PixelAt(selected)), 100);
    EXPECT_GT(Brightness(PixelAt(other)), 700);
}

// With August shown, the chosen 18 September would be cell 53, below the grid: pressing a
// day must not paint it there.
TEST_F(CalendarControl, TrackingPaintsOnlyCellsOfTheGrid) {
    Show(2024, 9, 18);
    calendar->OnPartClicked(kCalendarPreviousPart);
    QDRect outside;
    calendar->GetDateCellRect(SLongDateRec(2024, 9, 18, 0, 0, 0), outside);
    ASSERT_GT(outside.top, calendar->GetGrid().gridRect.bottom);
    ASSERT_LT(outside.bottom, 300);
    Draw();
    const COLORREF before = PixelAt(outside);
    calendar->EstablishFocus(calendar);
    calendar->OnPartTracking(kCalendarFirstDayPart + 10, true, false);
    calendar->OnPartTracking(kCalendarFirstDayPart + 10, false, true);
    EXPECT_EQ(PixelAt(outside), before);
    // The pressed day itself was painted chosen, then plain again.
    QDRect pressed;
    calendar->GetCellRect(11, pressed);
    EXPECT_GT(Brightness(PixelAt(pressed)), 700);
}

}  // namespace
