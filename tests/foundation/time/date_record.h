#pragma once
// A calendar date and time of day, as the date routines take them.
#include <cstdint>

#include "foundation/time/calendar.h"

namespace date_test {

inline DateTimeRecord Date(int32_t year, int16_t month, int16_t day, int16_t hour = 0, int16_t minute = 0,
                           int16_t second = 0) {
    DateTimeRecord r;
    r.year = year;
    r.month = month;
    r.day = day;
    r.hour = hour;
    r.minute = minute;
    r.second = second;
    return r;
}

}  // namespace date_test
