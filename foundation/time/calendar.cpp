/*
 * Converts between calendar fields and Julian days by closed arithmetic in doubles. Both
 * directions change calendars at the same day, CalendarToJulianDay by testing the date and
 * JulianDayToCalendar by testing the day number, so the two threshold constants must stay a pair.
 * JulianDayToCalendar limits its input first, which keeps the later integer conversions in range;
 * the opposite direction leaves limiting to the caller.
 */
#include "foundation/time/calendar.h"

#include <cmath>

#include "foundation/core/numeric_convert.h"

namespace {

// 1582 October 15 as D + 31 (M + 12 Y): the first Gregorian date.
constexpr double kGregorianDateThreshold = 588829.0;
// Julian day number of 1582 October 15: the first Gregorian day.
constexpr double kGregorianDayNumber = 2299161.0;

// 1 Sunday .. 7 Saturday for civil day number n; day 0 is a Monday.
int16_t DayOfWeekOfDayNumber(double n) {
    // fmod keeps the sign of its first operand, so negative day numbers need the 7 added back. Day
    // 2451545 leaves 6 and gives 7, a Saturday.
    const double r = std::fmod(n + 1.0, 7.0);   // exact for whole n
    return TruncateToInt16((r < 0.0 ? r + 7.0 : r) + 1.0);
}

}  // namespace

JulianDay LimitJulianDay(double day) {
    // This test has to stand apart: both comparisons below are false for a NaN, which would then
    // be returned unchanged.
    if (std::isnan(day)) return kJ2000JulianDay;
    if (day < kEarliestCalendarJulianDay) return kEarliestCalendarJulianDay;
    if (day > kLatestCalendarJulianDay) return kLatestCalendarJulianDay;
    return day;
}

JulianDay CalendarToJulianDay(double year, double month, double day, double hour, double minute,
                              double second) {
    const double Y = year < 0.0 ? year + 1.0 : year;   // astronomical year
    double y;
    double mm;
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // at the end of the counted year.
    if (month > 2.0) {
        y = Y;
        mm = month + 1.0;
    } else {
        y = Y - 1.0;
        mm = month + 13.0;
    }
    double J = std::floor(std::floor(365.25 * y) + std::floor(30.6001 * mm) + day + 1720995.0);
    if (day + 31.0 * (month + 12.0 * Y) >= kGregorianDateThreshold) {
        // Takes out the century leap days the Gregorian calendar skips. For January 2000, y is
        // 1999 and a is 19, so J changes by 2 - 19 + 4 = -13.
        const double a = std::floor(0.01 * y);
        J = J + 2.0 - a + std::floor(0.25 * a);
    }
    // Julian days begin at noon, so the morning hours belong to the day before: midnight gives
    // -0.5, which becomes 0.5 with J one less.
    double f = hour / 24.0 - 0.5;
    if (f < 0.0) {
        f = f + 1.0;
        J = J - 1.0;
    }
    f = f + ((second / 60.0 + minute) / 60.0) / 24.0;

    const double X = (J + f) * 100000.0;
    double R = std::floor(X);
    if (X - R > 0.5) R = R + 1.0;
    return R / 100000.0;
}

JulianDay DateToJulianDay(const DateTimeRecord& date) {
    return CalendarToJulianDay(double(date.year), double(date.month), double(date.day),
                               double(date.hour), double(date.minute), double(date.second));
}

DateTimeRecord* JulianDayToCalendar(JulianDay jd, DateTimeRecord* out) {
    if (out == nullptr) return out;
    const double day = LimitJulianDay(jd);
    const double N = std::floor(day + 0.5);   // civil day, midnight to midnight
    const double F = day + 0.5 - N;           // fraction since midnight

    double A = N;
    if (N >= kGregorianDayNumber) {
        // alpha counts Gregorian centuries, and A puts their skipped leap days back so that the
        // steps below serve both calendars. Day 2451545 gives alpha 15, A 2451558, C 6715 and E
        // 14, which is 1 January 2000.
        const double alpha = std::floor((N - 1867216.25) / 36524.25);
        A = N + 1.0 + alpha - std::floor(alpha / 4.0);
    }
    const double B = A + 1524.0;
    const double C = std::floor((B - 2439870.0 - 122.1) / 365.25 + 6680.0);
    const double Dd = std::floor(365.25 * C);
    const double E = std::floor((B - Dd) / 30.6001);

    const double dayOfMonth = B - Dd - std::floor(30.6001 * E);
    double month = E - 1.0;
    if (month > 12.0) month -= 12.0;
    double year = C - 4715.0;
    if (month > 2.0) year -= 1.0;
    if (year <= 0.0) year -= 1.0;   // astronomical 0 is 1 BC

    // Whole seconds, rounded, with no carry into the next day.
    int32_t S = TruncateToInt32(F * 86400.0 + 0.5);
    // At 0.3 seconds before midnight S comes to 86400, which would read as hour 24; the cap gives
    // 23:59:59 of the same day.
    if (S > 86399) S = 86399;

    out->year = TruncateToInt32(year);
    out->month = TruncateToInt16(month);
    out->day = TruncateToInt16(dayOfMonth);
    out->hour = LowBits16(S / 3600);
    out->minute = LowBits16(S % 3600 / 60);
    out->second = LowBits16(S % 60);
    out->dayOfWeek = DayOfWeekOfDayNumber(N);
    return out;
}

DateTimeRecord* JulianDayToDate(JulianDay day, DateTimeRecord* out) {
    return JulianDayToCalendar(day, out);
}

void GetNowDateTime(DateTimeRecord* out) {
    SystemTimeRecord now;
    ReadLocalClock(now);
    CopyDateTimeRecord(&now, out);
}

void CopyDateTimeRecord(const SystemTimeRecord* time, DateTimeRecord* out) {
    if (time == nullptr || out == nullptr) return;
    out->year = time->year;
    out->month = static_cast<int16_t>(time->month);
    out->day = static_cast<int16_t>(time->day);
    out->hour = static_cast<int16_t>(time->hour);
    out->minute = static_cast<int16_t>(time->minute);
    out->second = static_cast<int16_t>(time->second);
    out->dayOfWeek = static_cast<int16_t>(time->dayOfWeek + 1);
}

void CopyCompactDateRecord(const CompactDateRecord* compact, DateTimeRecord* out) {
    if (compact == nullptr || out == nullptr) return;
    out->year = compact->year;
    out->month = compact->month;
    out->day = compact->day;
    out->hour = compact->hour;
    out->minute = compact->minute;
    out->second = compact->second;
    out->dayOfWeek = compact->dayOfWeek;
}
