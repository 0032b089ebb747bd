/*
 * Picks label fields from the distance between marks and writes days in those fields. The
 * constructor fixes the unit once; FormatLabel and GetUnitPattern both switch on it, so their
 * cases have to name the same fields in the same order. The overloads without a format use
 * TDateFormat::Get(). Without a span both give empty text.
 */
#include "foundation/time/time_labels.h"

#include "foundation/foundation_string_lists.h"
#include "foundation/time/date_text.h"
#include "foundation/time/time_step.h"
#include <cmath>

namespace {

constexpr int16_t kUniversalMarkerItem = 3;

LStr255 UnitName(int16_t item) { return LStr255(kTimeLabelUnitsListID, item); }

// The number, with a '0' before a single digit when pad is set.
LStr255 Number(int32_t value, bool pad) {
    LStr255 text;
    // A negative value is not padded, since the '0' would come before its sign.
    if (pad && value >= 0 && value < 10) text.AppendChar('0');
    text.AppendLong(value);
    return text;
}

}  // namespace

TTimeLabelFormat::TTimeLabelFormat(double span) {
    mSpan = std::fabs(span);
    mHasSpan = mSpan > 0.0;
    // The tests run from coarse to fine, and the first that passes decides. A month is 365 / 12,
    // about 30.4 days: a span of 60 days is 1.97 months and gives month and day, 20 days is 0.66
    // months and gives day and hour, 0.05 day is 1.2 hours and gives minute and second.
    const double years = mSpan / 365.0;
    const double months = years * 12.0;
    const double hours = mSpan * 24.0;
    const double minutes = hours * 60.0;
    const double seconds = minutes * 60.0;
    // A NaN span fails every test and keeps the year.
    if (years > 30.0) mUnit = kLabelYear;
    else if (years > 1.5) mUnit = kLabelYearMonth;
    else if (months > 1.5) mUnit = kLabelMonthDay;
    else if (mSpan > 1.5) mUnit = kLabelDayHour;
    else if (hours > 1.5) mUnit = kLabelHourMinute;
    else if (minutes > 1.5) mUnit = kLabelMinuteSecond;
    else if (seconds > 1.5) mUnit = kLabelSecond;
    else mUnit = kLabelYear;
}

void TTimeLabelFormat::GetUnitPattern(LString& out) const { GetUnitPattern(TDateFormat::Get(), out); }

void TTimeLabelFormat::GetUnitPattern(const TDateFormat& format, LString& out) const {
    LStr255 text;
    if (mHasSpan) {
        switch (mUnit) {
            case kLabelYearMonth:
                text = UnitName(2) + format.dateSeparator + UnitName(3);
                break;
            case kLabelMonthDay:
                text = UnitName(3) + format.dateSeparator + UnitName(4);
                break;
            case kLabelDayHour:
                text = UnitName(4) + format.timeSeparator + UnitName(5);
                break;
            case kLabelHourMinute:
                text = UnitName(5) + format.timeSeparator + UnitName(6);
                break;
            case kLabelMinuteSecond:
                text = UnitName(6) + format.timeSeparator + UnitName(7);
                break;
            case kLabelSecond:
                text = UnitName(7);
                break;
            default:
                text = UnitName(1);
                break;
        }
    }
    out = text;
}

void TTimeLabelFormat::FormatLabel(JulianDay day, LString& out, bool withUnitPattern, uint8_t style) const {
    FormatLabel(TDateFormat::Get(), day, out, withUnitPattern, style);
}

void TTimeLabelFormat::FormatLabel(const TDateFormat& format, JulianDay day, LString& out, bool withUnitPattern,
                                   uint8_t style) const {
    // No legend is written either, even when withUnitPattern is set.
    if (!mHasSpan) {
        out.AssignRaw("", 0);
        return;
    }
    LStr255 text;
    DateTimeRecord date;
    JulianDayToDate(day, &date);
    const bool universal = style == 1;
    // Style 1 overrides only the hour mode and the hour's padding; separators and the padding of
    // month and day still come from format.
    const uint8_t hourMode = universal ? uint8_t(kHourMode24) : format.hourMode;
    const bool padHour = universal ? true : format.padHour;
    bool beforeNoon = false;
    const int16_t hour = ConvertTo12Hour(date.hour, hourMode, &beforeNoon);

    LStr255 suffix;
    // Only the two units that show an hour append the suffix; in the 24-hour mode of other styles
    // it stays empty.
    if (hourMode != kHourMode24) suffix = beforeNoon ? format.amText : format.pmText;
    else if (universal) suffix = LStr255(kDateTimeWordsListID, kUniversalMarkerItem);

    // The first of two fields is not padded, but a minute or second after the separator has two
    // digits: five past nine on a 24-hour clock with ':' gives 9:05. A lone second is padded too,
    // as 07.
    switch (mUnit) {
        case kLabelYearMonth:
            text = Number(date.year, false) + format.dateSeparator + Number(date.month, format.padMonth);
            break;
        case kLabelMonthDay:
            text = Number(date.month, false) + format.dateSeparator + Number(date.day, format.padDay);
            break;
        case kLabelDayHour:
            text = Number(date.day, false) + format.timeSeparator + Number(hour, padHour) + suffix;
            break;
        case kLabelHourMinute:
            text = Number(hour, false) + format.timeSeparator + Number(date.minute, true) + suffix;
            break;
        case kLabelMinuteSecond:
            text = Number(date.minute, false) + format.timeSeparator + Number(date.second, true);
            break;
        case kLabelSecond:
            text = Number(date.second, true);
            break;
        default:
            text = Number(date.year, false);
            break;
    }
    if (withUnitPattern) {
        LStr255 legend;
        // The same format is passed on, so the legend has the label's separator.
        GetUnitPattern(format, legend);
        text.Append(LStr255(" ("));
        text.Append(legend);
        text.AppendChar(')');
    }
    out = text;
}
