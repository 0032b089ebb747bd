#pragma once
// TTimeLabelFormat: short labels for instants marked along a stretch of time, as coarse as
// the span between the marks calls for (years for decades, hours and minutes for hours).
#include "foundation/core/lstring.h"
#include "foundation/time/calendar.h"
#include <cstdint>

class TDateFormat;

// String list of the names of the label units (items 1 to 7).
inline constexpr int16_t kTimeLabelUnitsListID = 10116;

// Label units.
enum : int16_t {
    kLabelYear = 1,
    kLabelYearMonth = 2,
    kLabelMonthDay = 3,
    kLabelDayHour = 4,
    kLabelHourMinute = 5,
    kLabelMinuteSecond = 6,
    kLabelSecond = 7,
};

class TTimeLabelFormat {
public:
    // span: days between marks, either sign. A span of 0 (or NaN) gives empty labels.
    explicit TTimeLabelFormat(double span);

    // The names of the label's fields, for a legend, e.g. "hour:minute"; empty without a span.
    void GetUnitPattern(LString& out) const;
    void GetUnitPattern(const TDateFormat& format, LString& out) const;

    // Style 0 follows the locale; style 1 forces a padded 24-hour clock with the
    // universal-time marker after the hour. withUnitPattern appends " (legend)".
    void FormatLabel(JulianDay day, LString& out, bool withUnitPattern, uint8_t style) const;
    void FormatLabel(const TDateFormat& format, JulianDay day, LString& out, bool withUnitPattern,
                     uint8_t style) const;

    int16_t GetUnit() const { return mUnit; }

private:
    int16_t mUnit = kLabelYear;
    double mSpan = 0.0;
    bool mHasSpan = false;
};
