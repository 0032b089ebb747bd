/*
 * Does date arithmetic by changing fields and sending them through a Julian day and back, which
 * leaves the calendar rules to the functions of calendar.h. TakeFields copies without checking, so
 * fields that may be out of range need Normalize after it. AddDays works on the Julian day itself
 * and takes valid fields straight back from it.
 */
#include "foundation/time/long_date.h"
#include "foundation/geometry/unit_factors.h"

namespace {

// 1904 January 1, 0 h: where the toolbox counts its seconds from.
constexpr JulianDay kToolboxEpoch = 2416480.5;

}  // namespace

SLongDateRec::SLongDateRec(const DateTimeRecord& date) {
    TakeFields(date);
    Normalize();
}

SLongDateRec::SLongDateRec(int32_t yearIn, int16_t monthIn, int16_t dayIn, int16_t hourIn, int16_t minuteIn,
                           int16_t secondIn)
    : year(yearIn), month(monthIn), day(dayIn), hour(hourIn), minute(minuteIn), second(secondIn) {
    Normalize();
}

void SLongDateRec::TakeFields(const DateTimeRecord& date) {
    year = date.year;
    month = date.month;
    day = date.day;
    hour = date.hour;
    minute = date.minute;
    second = date.second;
    dayOfWeek = date.dayOfWeek;
}

DateTimeRecord SLongDateRec::ToDateTime() const {
    DateTimeRecord date;
    date.year = year;
    date.month = month;
    date.day = day;
    date.hour = hour;
    date.minute = minute;
    date.second = second;
    date.dayOfWeek = dayOfWeek;
    return date;
}

void SLongDateRec::Normalize() {
    // Through a Julian day and back: the calendar does the carrying and borrowing.
    DateTimeRecord date;
    JulianDayToDate(DateToJulianDay(ToDateTime()), &date);
    TakeFields(date);
}

void SLongDateRec::Assign(const SLongDateRec& other) {
    TakeFields(other.ToDateTime());
    Normalize();
}

void SLongDateRec::SetFromSeconds(uint32_t seconds) {
    DateTimeRecord date;
    // 86400 seconds give 2416481.5, which is 1904 January 2 at 0 h.
    JulianDayToDate(kToolboxEpoch + double(seconds) / kSecondsPerDay, &date);
    TakeFields(date);
    Normalize();
}

bool SLongDateRec::IsEqual(const SLongDateRec& other) const {
    return IsSameDay(other) && hour == other.hour && minute == other.minute && second == other.second;
}

// Compares the fields as they stand, so both records must be normalised: January 32 and February 1
// name one day but differ here.
bool SLongDateRec::IsSameDay(const SLongDateRec& other) const {
    return year == other.year && month == other.month && day == other.day;
}

JulianDay SLongDateRec::GetJulianDay() const { return DateToJulianDay(ToDateTime()); }

void SLongDateRec::SetToNow() {
    DateTimeRecord now;
    GetNowDateTime(&now);
    TakeFields(now);
    Normalize();
}

bool SLongDateRec::IsToday() const {
    SLongDateRec now;
    now.SetToNow();
    return IsSameDay(now);
}

void SLongDateRec::SetToToday() {
    SetToNow();
    ClearTime();
    Normalize();
}

void SLongDateRec::ClearTime() { hour = minute = second = 0; }

void SLongDateRec::AddYears(int32_t years) {
    year += years;
    Normalize();
}

// November plus 3 is month 14, which becomes February of the next year. The day is not held to the
// month's end: January 31 plus 1 month is February 31, which carries into March.
void SLongDateRec::AddMonths(int16_t months) {
    month = int16_t(month + months);
    Normalize();
}

void SLongDateRec::AddDays(double days) {
    DateTimeRecord date;
    JulianDayToDate(GetJulianDay() + days, &date);
    TakeFields(date);
}

void SLongDateRec::SetDay(int16_t dayIn) {
    day = dayIn;
    Normalize();
}
