#include "foundation/time/local_clock.h"
#include "foundation/time/win32/system_time.h"

void NativeLocalTime(SystemTimeRecord& out) {
    SYSTEMTIME local{};
    GetLocalTime(&local);
    out = ToSystemTimeRecord(local);
}

void NativeUniversalTime(SystemTimeRecord& out) {
    FILETIME now{};
    GetSystemTimeAsFileTime(&now);
    SYSTEMTIME universal{};
    FileTimeToSystemTime(&now, &universal);
    out = ToSystemTimeRecord(universal);
}
