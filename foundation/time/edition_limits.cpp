#include "foundation/time/edition_limits.h"

namespace {

JulianDay gEarliest = kStandardEarliestJulianDay;
JulianDay gLatest = kStandardLatestJulianDay;

}  // namespace

JulianDay GetEarliestJulianDay() { return gEarliest; }
JulianDay GetLatestJulianDay() { return gLatest; }

void SetEditionDateRange(JulianDay earliest, JulianDay latest) {
    gEarliest = earliest;
    gLatest = latest;
}
