/*
 * Reads the system's real-time clock and splits it into calendar fields, in local time or in
 * universal time as the flag asks.
 */
#include "foundation/time/local_clock.h"

#include <ctime>

namespace {

void ReadClock(SystemTimeRecord& out, bool universal) {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm fields{};
    const time_t seconds = now.tv_sec;
    const tm* ok = universal ? gmtime_r(&seconds, &fields) : localtime_r(&seconds, &fields);
    // A time that cannot be split into fields yields a default record instead of half-filled
    // fields.
    if (ok == nullptr) {
        out = SystemTimeRecord{};
        return;
    }
    // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    out.year = static_cast<uint16_t>(fields.tm_year + 1900);
    out.month = static_cast<uint16_t>(fields.tm_mon + 1);
    out.dayOfWeek = static_cast<uint16_t>(fields.tm_wday);
    out.day = static_cast<uint16_t>(fields.tm_mday);
    out.hour = static_cast<uint16_t>(fields.tm_hour);
    out.minute = static_cast<uint16_t>(fields.tm_min);
    // A leap second reads as the last second of its minute, as on Windows.
    out.second = static_cast<uint16_t>(fields.tm_sec > 59 ? 59 : fields.tm_sec);
    out.milliseconds = static_cast<uint16_t>(now.tv_nsec / 1'000'000);
}

}  // namespace

void NativeLocalTime(SystemTimeRecord& out) { ReadClock(out, false); }

void NativeUniversalTime(SystemTimeRecord& out) { ReadClock(out, true); }
