/*
 * Gives the current universal Julian day from a kept clock reading plus the stopwatch's time since
 * then, so that 43.2 s add 0.0005 day. The clock is read again once the reading is over 100 s old.
 */
#include "foundation/time/location_time.h"

#include "foundation/geometry/unit_factors.h"
#include "foundation/time/local_clock.h"
#include "foundation/time/timers.h"

namespace {

constexpr double kRereadSeconds = 100.0;

struct KeptReading {
    JulianDay day = 0.0;
    TTimer stopwatch;
};

KeptReading& Kept() {
    static KeptReading kept;
    return kept;
}

}  // namespace

JulianDay GetClockJulianDay() {
    KeptReading& kept = Kept();
    const double elapsed = kept.stopwatch.ElapsedSeconds();
    if (kept.day == 0.0 || elapsed > kRereadSeconds) {
        SystemTimeRecord clock;
        ReadUniversalClock(clock);
        DateTimeRecord now;
        CopyDateTimeRecord(&clock, &now);
        kept.day = DateToJulianDay(now);
        kept.stopwatch.Start();
        return kept.day;
    }
    return kept.day + elapsed / kSecondsPerDay;
}

// Day 0 marks an empty reading.
void ForgetClockJulianDay() { Kept().day = 0.0; }
