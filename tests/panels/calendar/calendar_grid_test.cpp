// The month calendar's geometry: cells and grid across the frame, the parts under points
// at the borders, and the first day of the grid.
#include "panels/calendar/calendar_grid.h"

#include <gtest/gtest.h>

namespace {

TCalendarGrid Grid145() {
    TCalendarGrid grid;
    TCalendarFontSizes fonts;
    fonts.arrowHeight = 14;
    fonts.previousWidth = fonts.nextWidth = 12;
    fonts.titleHeight = 16;
    fonts.weekdayHeight = 13;
    grid.Calc(QDRect{0, 0, 160, 145}, fonts);
    return grid;
}

TEST(CalendarGrid, CellsShareBordersAndTheGridIsCentredAtTheBottom) {
    const TCalendarGrid grid = Grid145();
    EXPECT_EQ(grid.cellWidth, 21);
    EXPECT_EQ(grid.gridRect.right - grid.gridRect.left, 141);
    EXPECT_EQ(grid.gridRect.left, 2);
    EXPECT_EQ(145 - grid.gridRect.right, 2);
    EXPECT_EQ(grid.gridRect.bottom, 160);
    // Header 16 + 4 + 13 = 33: 127 rows of pixels give cells of 22 and a grid of 127.
    EXPECT_EQ(grid.cellHeight, 22);
    EXPECT_EQ(grid.gridRect.top, 160 - 127);
    // The arrows sit at the grid's ends on the top line.
    EXPECT_EQ(grid.previousRect.left, grid.gridRect.left);
    EXPECT_EQ(grid.previousRect.right, grid.gridRect.left + 16);
    EXPECT_EQ(grid.nextRect.right, grid.gridRect.right);
    EXPECT_EQ(grid.nextRect.bottom, 18);
    // Cell 9 is the second one of the second row.
    const QDRect cell = grid.CellRect(9);
    EXPECT_EQ(cell.left, grid.gridRect.left + 20);
    EXPECT_EQ(cell.top, grid.gridRect.top + 21);
    EXPECT_EQ(cell.right - cell.left, 21);
}

TEST(CalendarGrid, PartsUnderPoints) {
    const TCalendarGrid grid = Grid145();
    const int16_t top = grid.gridRect.top, left = grid.gridRect.left;
    struct Case {
        const char* where;
        QDPoint point;
        int16_t part;
    };
    const Case cases[] = {
        {"first cell", {int16_t(top + 1), int16_t(left + 1)}, 4},
        {"the right border line: last column", {int16_t(top + 1), int16_t(grid.gridRect.right - 1)}, 4 + 6},
        {"the bottom border line: last row", {int16_t(grid.gridRect.bottom - 1), int16_t(left + 1)}, 4 + 35},
        {"the last cell", {int16_t(grid.gridRect.bottom - 1), int16_t(grid.gridRect.right - 1)}, 4 + 41},
        {"past the grid", {int16_t(top + 1), grid.gridRect.right}, 0},
        {"the previous arrow", {2, int16_t(left + 1)}, kCalendarPreviousPart},
        {"the next arrow", {2, int16_t(grid.gridRect.right - 1)}, kCalendarNextPart},
        {"the title", {2, 72}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(grid.PartAtPoint(c.point), c.part) << c.where;
        if (c.part != 0) {
            EXPECT_TRUE(grid.PointInPart(c.point, c.part)) << c.where;
        }
    }
    EXPECT_FALSE(grid.PointInPart({int16_t(top + 1), int16_t(left + 1)}, 5));
}

TEST(CalendarGrid, TheGridStartsOnTheSundayBeforeTheFirst) {
    struct Case {
        int16_t year, month;
        int16_t firstYear, firstMonth, firstDay;
    };
    const Case cases[] = {
        {2024, 3, 2024, 2, 25},   // the 1st a Friday
        {2024, 9, 2024, 8, 25},   // the 1st a Sunday: a whole week of August first
        {2025, 1, 2024, 12, 29},  // across the year
    };
    for (const Case& c : cases) {
        const SLongDateRec shown(c.year, c.month, 1, 0, 0, 0);
        const SLongDateRec first = FirstCellDate(shown);
        EXPECT_EQ(first.dayOfWeek, 1);
        EXPECT_EQ(first.year, c.firstYear);
        EXPECT_EQ(first.month, c.firstMonth);
        EXPECT_EQ(first.day, c.firstDay);
        EXPECT_EQ(DateCellIndex(first, shown), 1);
    }
    const SLongDateRec september(2024, 9, 1, 0, 0, 0);
    EXPECT_EQ(DateCellIndex(SLongDateRec(2024, 9, 1, 15, 0, 0), september), 8);   // second row, a Sunday
    EXPECT_GT(DateCellIndex(SLongDateRec(2024, 12, 1, 0, 0, 0), september), kCalendarCells);
    EXPECT_LT(DateCellIndex(SLongDateRec(2024, 7, 1, 0, 0, 0), september), 1);
}

}  // namespace
