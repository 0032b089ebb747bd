/*
 * Lays out a month calendar and converts between points, parts, cells and dates. Calc has to run
 * first, because the hit tests and CellRect read the rectangles and cell sizes it stores. Cells
 * count from 1 but day parts from 4, so a cell index is its part less 3. FirstCellDate ties cell 1
 * to a date, and DateCellIndex counts from there.
 */
#include "panels/calendar/calendar_grid.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int16_t kButtonPadding = 4;

bool Inside(const QDRect& rect, QDPoint point) {
    return point.v >= rect.top && point.v < rect.bottom && point.h >= rect.left && point.h < rect.right;
}

}  // namespace

void TCalendarGrid::Calc(const QDRect& frame, const TCalendarFontSizes& fonts) {
    const int16_t width = int16_t(frame.right - frame.left);
    // Rounds up because neighbours share a pixel: a width of 200 gives 29, and 7 strides of 28
    // plus 1 make 197, which still fits.
    cellWidth = int16_t((width + columns - 1) / columns);
    const int16_t gridWidth = int16_t((cellWidth - 1) * columns + 1);
    gridRect.left = int16_t(frame.left + (width - gridWidth) / 2);
    gridRect.right = int16_t(gridRect.left + gridWidth);

    const int16_t a = fonts.arrowHeight;
    previousRect = QDRect{frame.top, gridRect.left, int16_t(frame.top + a + kButtonPadding),
                          int16_t(gridRect.left + fonts.previousWidth + kButtonPadding)};
    nextRect = QDRect{frame.top, int16_t(gridRect.right - fonts.nextWidth - kButtonPadding),
                      int16_t(frame.top + a + kButtonPadding), gridRect.right};

    const int16_t header = int16_t(std::max(a, fonts.titleHeight) + kButtonPadding + fonts.weekdayHeight);
    gridRect.top = int16_t(frame.top + header);
    gridRect.bottom = frame.bottom;
    cellHeight = int16_t((gridRect.bottom - gridRect.top + 5) / kCalendarRows);
    const int16_t gridHeight = int16_t((cellHeight - 1) * kCalendarRows + 1);
    // The height left over by the rounding goes above the grid, which keeps its bottom.
    gridRect.top = int16_t(gridRect.bottom - gridHeight);
}

int16_t TCalendarGrid::PartAtPoint(QDPoint point) const {
    if (Inside(nextRect, point)) return kCalendarNextPart;
    if (Inside(previousRect, point)) return kCalendarPreviousPart;
    // A cell size of 1 makes the stride 0, a division by zero below.
    if (!Inside(gridRect, point) || cellWidth < 2 || cellHeight < 2) return kCalendarNoPart;
    // The closing border pixel lies past the last stride: offset 196 / 28 gives 7, clamped to
    // column 6.
    const int16_t column = int16_t(std::min<int>((point.h - gridRect.left) / (cellWidth - 1), columns - 1));
    const int16_t row = int16_t(std::min<int>((point.v - gridRect.top) / (cellHeight - 1), kCalendarRows - 1));
    return int16_t(kCalendarFirstDayPart + row * columns + column);
}

bool TCalendarGrid::PointInPart(QDPoint point, int16_t part) const {
    if (part == kCalendarNextPart) return Inside(nextRect, point);
    if (part == kCalendarPreviousPart) return Inside(previousRect, point);
    if (part >= kCalendarFirstDayPart) return Inside(CellRect(int16_t(part - 3)), point);
    return false;
}

QDRect TCalendarGrid::CellRect(int16_t index) const {
    const int16_t left = int16_t(gridRect.left + ((index - 1) % columns) * (cellWidth - 1));
    const int16_t top = int16_t(gridRect.top + ((index - 1) / columns) * (cellHeight - 1));
    return QDRect{top, left, int16_t(top + cellHeight), int16_t(left + cellWidth)};
}

SLongDateRec FirstCellDate(const SLongDateRec& shownMonth) {
    SLongDateRec first = shownMonth;
    first.AddDays(1 - first.day);
    // A 1st on a Wednesday (4) goes back 3 days. The 1st thus falls in cells 2 to 8, and 31 days
    // end by cell 38.
    first.AddDays(first.dayOfWeek == 1 ? -7 : 1 - first.dayOfWeek);
    return first;
}

int32_t DateCellIndex(const SLongDateRec& date, const SLongDateRec& shownMonth) {
    return int32_t(std::trunc(date.GetJulianDay() - FirstCellDate(shownMonth).GetJulianDay())) + 1;
}
