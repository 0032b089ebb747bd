#pragma once
// The date range the running edition lets the clock reach: the edition object's, or the
// standard edition's while no edition object exists (tools, tests).
#include <string>

#include "foundation/time/calendar.h"

// Noon of -4713 January 1 (Julian day 0).
inline constexpr JulianDay kStandardEarliestJulianDay = 0.0;
// 10000 January 1, 0:00.
inline constexpr JulianDay kStandardLatestJulianDay = 5373484.5;

JulianDay GetEarliestJulianDay();
JulianDay GetLatestJulianDay();

// The first and the last date the clock reaches, written as the program writes dates (the
// date alone, in universal time): what a refused date's message names.
struct TEditionDateTexts {
    std::string first;
    std::string last;
};
TEditionDateTexts GetEditionDateTexts();
