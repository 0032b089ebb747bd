// How dark a solar eclipse by this body is for an observer.
#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/theories/eclipse_darkening.h"

namespace {
}

// Gathers the body's vectors from the observer and from the Sun and leaves the judgement to
// eclipse_darkening::Compute. The darkening goes out by reference, while the return value tells
// only whether the observer is inside the umbra.
bool TDynamicPlanet::SolarEclipseFraction(double& darkening, const TCartesian& observer, double T,
                                          int32_t changeCount) {
    darkening = 0.0;
    eclipse_darkening::Inputs in;
    GetApparentVector(0.0, observer, T, in.bodyFromObserver);
    GetSystemPosition(in.bodyFromSun, T, changeCount, 0.0);
    in.viewDistance = viewDistance;
    in.bodyRadius = GetRadius();
    in.isMoon = GetOwnCode() == kMoonCode;
    const eclipse_darkening::Result result = eclipse_darkening::Compute(in);
    darkening = result.darkening;
    return result.insideUmbra;
}
