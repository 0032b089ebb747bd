#include "foundation/time/local_clock.h"

#include <ctime>

void NativeLocalTime(SystemTimeRecord& out) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    const time_t seconds = now.tv_sec;
    if (localtime_r(&seconds, &local) == nullptr) {
        out = SystemTimeRecord{};
        return;
    }
    out.year = static_cast<uint16_t>(local.tm_year + 1900);
    out.month = static_cast<uint16_t>(local.tm_mon + 1);
    out.dayOfWeek = static_cast<uint16_t>(local.tm_wday);
    out.day = static_cast<uint16_t>(local.tm_mday);
    out.hour = static_cast<uint16_t>(local.tm_hour);
    out.minute = static_cast<uint16_t>(local.tm_min);
    // A leap second reads as the last second of its minute, as on Windows.
    out.second = static_cast<uint16_t>(local.tm_sec > 59 ? 59 : local.tm_sec);
    out.milliseconds = static_cast<uint16_t>(now.tv_nsec / 1'000'000);
}
