#include "foundation/core/lstring.h"
#include "foundation/time/month_names.h"

#include <windows.h>

namespace {

bool FormatDate(WORD year, WORD month, WORD day, const char* picture, LString& out) {
    SYSTEMTIME date{};
    date.wYear = year;
    date.wMonth = month;
    date.wDay = day;
    char buffer[256] = {};
    // The answer's length counts the terminating zero.
    const int length = GetDateFormatA(LOCALE_USER_DEFAULT, 0, &date, picture, buffer, 255);
    if (length <= 1) return false;
    out.AssignRaw(buffer, size_t(length - 1));
    return true;
}

}  // namespace

bool GetMonthName(int16_t month, LString& out) {
    if (month < 1 || month > 12) return false;
    return FormatDate(1999, WORD(month), 1, "MMMM", out);
}

// 6 January 2002 was a Sunday: weekday n falls on n + 5 January.
bool GetDayName(int16_t day, LString& out) {
    if (day < 1 || day > 7) return false;
    return FormatDate(2002, 1, WORD(day + 5), "dddd", out);
}
