#pragma once
// Julian days and calendar dates, and the computer's local wall clock.
//
// Every instant of the program is a JulianDay: days in universal time, whole days beginning
// at noon (2451545.0 is 2000 January 1, 12:00). Dates before 1582 October 15 are Julian-
// calendar dates, later ones Gregorian; years are numbered historically (-1 is 1 BC, there
// is no year 0). None of these functions allocates, fails or throws.
#include <cstdint>

#include "foundation/time/local_clock.h"

using JulianDay = double;

struct DateTimeRecord {
    int32_t year = 0;        // historical numbering: ..., -2, -1, 1, 2, ...; never 0 in results
    int16_t month = 0;       // 1..12
    int16_t day = 0;         // 1..31
    int16_t hour = 0;        // 0..23
    int16_t minute = 0;      // 0..59
    int16_t second = 0;      // 0..59, whole seconds
    int16_t dayOfWeek = 0;   // 1 Sunday .. 7 Saturday; ignored by conversions into a day
};

// The media library's date record: the same seven fields, the year 16-bit too.
struct CompactDateRecord {
    int16_t year = 0;
    int16_t month = 0;
    int16_t day = 0;
    int16_t hour = 0;
    int16_t minute = 0;
    int16_t second = 0;
    int16_t dayOfWeek = 0;
};

// The days the calendar reads: 10^8 days (about 274,000 years) either side of J2000. That
// holds every edition's date range with room to spare and keeps every field of a date
// inside its integer. Days from outside (documents, streams, plug-ins) pass through
// LimitJulianDay before they are used as the time.
inline constexpr JulianDay kJ2000JulianDay = 2451545.0;
inline constexpr JulianDay kEarliestCalendarJulianDay = kJ2000JulianDay - 1.0e8;
inline constexpr JulianDay kLatestCalendarJulianDay = kJ2000JulianDay + 1.0e8;

// The day clamped into [kEarliestCalendarJulianDay, kLatestCalendarJulianDay]; infinities
// go to the nearer end and a NaN gives J2000, so the result is always a finite day.
JulianDay LimitJulianDay(double day);

// Fields need not be whole or in range: hour, minute and second add their length (minute 90
// is an hour and a half); the day counts as a whole number. A year 0 means the same as -1.
// The result is rounded to 0.00001 day. Pure arithmetic in doubles: any input gives a
// defined result (a NaN field gives NaN; callers that store a day limit it).
JulianDay CalendarToJulianDay(double year, double month, double day, double hour, double minute,
                              double second);
JulianDay DateToJulianDay(const DateTimeRecord& date);

// Fill all seven fields of out (day limited by LimitJulianDay first) and return out. The
// time reads whole seconds rounded to nearest but never carries into the next day. A null
// out is left alone and returned.
DateTimeRecord* JulianDayToCalendar(JulianDay day, DateTimeRecord* out);
DateTimeRecord* JulianDayToDate(JulianDay day, DateTimeRecord* out);

// The local wall-clock time (not universal time), milliseconds dropped.
void GetNowDateTime(DateTimeRecord* out);

// Day of week := clock's day of week + 1; milliseconds dropped.
void CopyDateTimeRecord(const SystemTimeRecord* time, DateTimeRecord* out);
// The seven fields in order, the 16-bit year sign-extended.
void CopyCompactDateRecord(const CompactDateRecord* compact, DateTimeRecord* out);
