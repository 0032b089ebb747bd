#pragma once
// The program's clock: the computer's universal time as a Julian day.
#include "foundation/time/calendar.h"

// The current instant as a universal-time Julian day, read from the system's universal
// clock at most every 100 s and carried forward on a stopwatch in between. No zone enters:
// the home location's zone is applied once, where local time is shown.
JulianDay GetClockJulianDay();
// Drops the kept reading, so the next call reads the clock again.
void ForgetClockJulianDay();
