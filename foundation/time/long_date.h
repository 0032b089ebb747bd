#pragma once
// SLongDateRec: a date and time that keeps itself valid. After every change its fields make
// a round trip through the Julian day, so fields given or pushed out of range carry into the
// larger ones (month 13 is January of the next year, day 0 the last day of the month before,
// 90 seconds a minute and a half) and the day of week is filled. No time zone is involved:
// the record is whatever the caller means.
#include <cstdint>

#include "foundation/time/calendar.h"

struct SLongDateRec {
    // Every field 0, not normalised.
    SLongDateRec() = default;
    explicit SLongDateRec(const DateTimeRecord& date);
    SLongDateRec(int32_t year, int16_t month, int16_t day, int16_t hour, int16_t minute, int16_t second);
    SLongDateRec(const SLongDateRec&) = default;
    SLongDateRec& operator=(const SLongDateRec&) = default;
    virtual ~SLongDateRec() = default;

    void Assign(const SLongDateRec& other);
    // Seconds since the toolbox's epoch, 1904 January 1 at 0 h.
    void SetFromSeconds(uint32_t seconds);
    // Year to second equal; the day of week is not compared.
    bool IsEqual(const SLongDateRec& other) const;
    bool IsSameDay(const SLongDateRec& other) const;
    JulianDay GetJulianDay() const;
    // The computer's local date and time.
    void SetToNow();
    bool IsToday() const;
    // Today at 0 h.
    void SetToToday();
    // Hour, minute and second 0, left as they are otherwise (no normalising).
    void ClearTime();
    void AddYears(int32_t years);
    void AddMonths(int16_t months);
    // A fraction of a day moves the time of day.
    void AddDays(double days);
    void AddHours(int32_t hours) { AddDays(hours / 24.0); }
    void AddMinutes(int32_t minutes) { AddDays(minutes / 1440.0); }
    void SetDay(int16_t day);
    void Normalize();
    DateTimeRecord ToDateTime() const;

    int32_t year = 0;        // historical numbering, never 0 after normalising
    int16_t month = 0;
    int16_t day = 0;
    int16_t hour = 0;
    int16_t minute = 0;
    int16_t second = 0;
    int16_t dayOfWeek = 0;   // 1 Sunday .. 7 Saturday

private:
    void TakeFields(const DateTimeRecord& date);
};
