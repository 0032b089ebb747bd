/*
 * Answers a position request from the stored result when that is fine enough, sums further terms
 * when the same instant is asked for more finely, and starts afresh for a new instant.
 * StorePosition then turns the theory's spherical position into a vector.
 */
#include "ephemeris/dynamic/dynamic_data_planet.h"
#include "ephemeris/theories/vsop87_series.h"
#include "foundation/core/numeric_convert.h"
#include "foundation/time/localizer.h"
#include <cmath>

bool TDynamicDataPlanet::SeriesCovers(double T) { return std::fabs(T) <= 80.0; }

void TDynamicDataPlanet::UpdatePosition(double accuracy, double T) {
    if (!SeriesCovers(T)) {
        UpdatePositionFromElements(accuracy, T);
        return;
    }
    requestedAccuracy = accuracy;
    if (T == positionTime && achievedAccuracy <= accuracy) return;
    if (T == positionTime) {
        MarkTermsSummed();
        ChooseTermCounts(accuracy);
        ComputePosition(positionTime);
    } else {
        ResetPositionTime(T);
        ClearTermCounts();
        ChooseTermCounts(accuracy);
        ComputePosition(T);
    }
    StorePosition();
}

void TDynamicDataPlanet::StorePosition() {
    TCartesian v;
    v.SetFromSpherical(theoryPosition);
    // Without its situation's localizer a body keeps the ecliptic vector.
    if (localizer != nullptr) localizer->EclipticToEquatorOfDate(v);
    relativePosition = v;
}

int TDynamicDataPlanet::TabularLevel(double accuracy) {
    // The request is truncated to whole arcseconds first: 300.7 becomes 300, which misses 600 and
    // returns level 1 for 250; anything below 50 returns 3.
    const int32_t n = TruncateToInt32(accuracy * vsop87_series::kRadiansToArcseconds);
    for (int level = 0; level < 3; ++level)
        if (kTabularLevels[level] <= n) return level;
    return 3;
}
