/*
 * Keeps the root body at zero position and zero error whatever date or accuracy is asked for, and
 * works out its magnitude from the viewing distance once, reusing cachedMagnitude until that is
 * set back to kMagnitudeNotComputed.
 */
#include "ephemeris/dynamic/dynamic_sun_planet.h"
#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/theories/magnitude_laws.h"

void TDynamicSunPlanet::UpdatePosition(double /*accuracy*/, double T) {
    ResetPositionTime(T);
    relativePosition = TCartesian(0.0, 0.0, 0.0);
    theoryPosition = TSpherical(0.0, 0.0, 0.0);
    achievedAccuracy = 0.0;
    requestedAccuracy = 0.0;
}

int16_t TDynamicSunPlanet::ComputeMagnitude(bool* eclipsedOut) {
    if (eclipsedOut != nullptr) *eclipsedOut = false;
    eclipsed = false;
    if (cachedMagnitude == kMagnitudeNotComputed) {
        const double H = staticBody != nullptr ? double(staticBody->GetAbsoluteMagnitude()) : 0.0;
        cachedMagnitude = magnitude_laws::StoreMagnitude(magnitude_laws::SunMagnitude(H, viewDistance));
    }
    return cachedMagnitude;
}
