// The host build's names: the English ones of the C locale.
#include "foundation/core/lstring.h"
#include "foundation/time/month_names.h"

#include <cstring>

namespace {

// The order carries the meaning: month 1 reads entry 0 and month 12 entry 11.
constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
// Starts with Sunday because day 1 is Sunday.
constexpr const char* kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

}  // namespace

bool GetMonthName(int16_t month, LString& out) {
    // Must come before the table is read: month 0 would index entry -1.
    if (month < 1 || month > 12) return false;
    out.AssignRaw(kMonths[month - 1], std::strlen(kMonths[month - 1]));
    return true;
}

bool GetDayName(int16_t day, LString& out) {
    if (day < 1 || day > 7) return false;
    out.AssignRaw(kDays[day - 1], std::strlen(kDays[day - 1]));
    return true;
}
