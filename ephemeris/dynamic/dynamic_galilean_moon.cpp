/*
 * Refreshes the moon's orbital elements, replaces their mean longitude where the static body has
 * an element set, then lets the series fill theoryPosition and records the accuracy it reaches.
 */
#include "ephemeris/dynamic/dynamic_galilean_moon.h"
#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/theories/galilean_theory.h"

void TDynamicGalileanMoon::ComputePosition(double T) {
    const double tolerance = staticBody != nullptr ? staticBody->mOrbitRefreshInterval : 0.0;
    UpdateOrbitElements(T, tolerance);
    if (staticBody != nullptr && staticBody->GetElements() != nullptr)
        orbitElements.meanLongitude = staticBody->GetElements()->GetMeanLongitudeAt(T);
    galilean_theory::ComputeSeries(GetOwnCode(), T, theoryPosition);
    achievedAccuracy = galilean_theory::kAchievedAccuracy;
}
