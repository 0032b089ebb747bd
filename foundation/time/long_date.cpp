#include "foundation/time/long_date.h"

#include "foundation/time/calendar.h"

SLongDateRec::SLongDateRec(int16_t yearIn, int16_t monthIn, int16_t dayIn, int16_t hourIn, int16_t minuteIn,
                           int16_t secondIn)
    : year(yearIn), month(monthIn), day(dayIn), hour(hourIn), minute(minuteIn), second(secondIn) {
    Normalize();
}

void SLongDateRec::Normalize() {
    // Through a Julian day and back: the calendar does the carrying and borrowing.
    DateTimeRecord date;
    date.year = year;
    date.month = month;
    date.day = day;
    date.hour = hour;
    date.minute = minute;
    date.second = second;
    JulianDayToDate(DateToJulianDay(date), &date);
    year = date.year;
    month = date.month;
    day = date.day;
    hour = date.hour;
    minute = date.minute;
    second = date.second;
    dayOfWeek = date.dayOfWeek;
}
