#pragma once
// The geometry of a month calendar: a title line with the "<<" and ">>" buttons, the weekday
// names, and a grid of 6 weeks of 7 days, starting on a Sunday, whose neighbouring cells
// share their one-pixel border. The grid is centred across the frame and sits against its
// bottom. Parts: 0 nothing, 1 ">>", 2 "<<", 4 and up the day cells row by row.
#include <cstdint>

#include "foundation/geometry/points_rects.h"
#include "foundation/time/long_date.h"

enum : int16_t {
    kCalendarNoPart = 0,
    kCalendarNextPart = 1,
    kCalendarPreviousPart = 2,
    kCalendarFirstDayPart = 4,
};
inline constexpr int16_t kCalendarRows = 6;
inline constexpr int16_t kCalendarCells = 42;

// What the layout needs of the fonts: heights are ascent + descent.
struct TCalendarFontSizes {
    int16_t arrowHeight = 0, previousWidth = 0, nextWidth = 0;
    int16_t titleHeight = 0, weekdayHeight = 0;
};

struct TCalendarGrid {
    int16_t columns = 7;
    int16_t cellWidth = 0, cellHeight = 0;
    QDRect previousRect{}, nextRect{}, gridRect{};

    void Calc(const QDRect& frame, const TCalendarFontSizes& fonts);
    int16_t PartAtPoint(QDPoint point) const;
    bool PointInPart(QDPoint point, int16_t part) const;
    // index from 1, row by row.
    QDRect CellRect(int16_t index) const;
};

// The day in the first cell when the month of shownMonth is shown: the Sunday before its
// 1st, a whole week before when the 1st is itself a Sunday.
SLongDateRec FirstCellDate(const SLongDateRec& shownMonth);
// The cell index (from 1) of the date in that grid; outside 1..42 when the date is not shown.
int32_t DateCellIndex(const SLongDateRec& date, const SLongDateRec& shownMonth);
