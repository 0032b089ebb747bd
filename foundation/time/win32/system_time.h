#pragma once
// Win32's SYSTEMTIME as the portable clock record (win build only).
#include <windows.h>

#include "foundation/time/local_clock.h"

inline SystemTimeRecord ToSystemTimeRecord(const SYSTEMTIME& time) {
    SystemTimeRecord out;
    out.year = time.wYear;
    out.month = time.wMonth;
    out.dayOfWeek = time.wDayOfWeek;
    out.day = time.wDay;
    out.hour = time.wHour;
    out.minute = time.wMinute;
    out.second = time.wSecond;
    out.milliseconds = time.wMilliseconds;
    return out;
}
