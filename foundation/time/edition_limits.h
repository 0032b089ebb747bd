#pragma once
// The date range the running edition lets the clock reach: the standard edition's until
// the edition object sets its own at start-up.
#include "foundation/time/calendar.h"

// Noon of -4713 January 1 (Julian day 0).
inline constexpr JulianDay kStandardEarliestJulianDay = 0.0;
// 10000 January 1, 0:00.
inline constexpr JulianDay kStandardLatestJulianDay = 5373484.5;

JulianDay GetEarliestJulianDay();
JulianDay GetLatestJulianDay();
// The edition's range; the standard one again with the two constants above.
void SetEditionDateRange(JulianDay earliest, JulianDay latest);
