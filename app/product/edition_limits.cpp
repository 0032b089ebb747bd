#include "app/product/edition_limits.h"

JulianDay GetEarliestJulianDay() { return kStandardEarliestJulianDay; }
JulianDay GetLatestJulianDay() { return kStandardLatestJulianDay; }
