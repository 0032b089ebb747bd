#pragma once
// Shared pieces of the clock tests: a fake microsecond clock, a fixed local time and a
// listener that records message numbers.
#include "foundation/messaging/broadcaster.h"
#include "foundation/time/calendar.h"
#include "foundation/time/local_clock.h"
#include <cstdint>
#include <vector>

#include "support/message_recorder.h"

namespace clock_test {

inline uint64_t gNowMicroseconds = 0;
inline uint64_t FakeMicroseconds() { return gNowMicroseconds; }

// 2024 March 1, 10:00:00 local time.
inline void FixedLocalTime(SystemTimeRecord& out) {
    out = SystemTimeRecord{};
    out.year = 2024;
    out.month = 3;
    out.day = 1;
    out.dayOfWeek = 5;
    out.hour = 10;
}

inline double FixedNowJulianDay() { return CalendarToJulianDay(2024, 3, 1, 10, 0, 0); }

using Recorder = caelix_test::MessageRecorder;

}  // namespace clock_test
