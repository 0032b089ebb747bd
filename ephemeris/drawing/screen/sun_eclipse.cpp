#include "ephemeris/drawing/screen/sun_eclipse.h"

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/drawing/screen/body_screen_geometry.h"
#include "ephemeris/dynamic/body_situation.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/time/flowing_time.h"
#include "location/location.h"

double MoonDarkeningOfSun(TDynamicPlanet& sun) {
    TBodySituation* situation = sun.GetSituation();
    TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr;
    if (location == nullptr || !location->IsOnEarth() || situation->GetTime() == nullptr) return 0.0;
    TDynamicPlanet* moon = sun.FindBodyByCode(kMoonCode);
    if (moon == nullptr) return 0.0;
    TCartesian observer;
    TCartesian::Subtract(observer, sun.systemPosition, sun.astrometricVector);
    double f = 0.0;
    moon->SolarEclipseFraction(f, observer, situation->GetTime()->GetJulianCenturiesTT(), situation->GetChangeCount());
    return f;
}

bool IsBodyWithinTheSun(TDynamicPlanet& body, const TBodyScreenView& view) {
    if (body.GetOwnCode() == kSunCode) return false;
    TDynamicPlanet* sun = &body;   // the root of the body tree
    while (TDynamicPlanet* parent = sun->GetParentBody()) sun = parent;
    if (sun->GetOwnCode() != kSunCode) sun = sun->FindBodyByCode(kSunCode);
    if (sun == nullptr || !(body.viewDistance < sun->viewDistance)) return false;
    UpdateScreenGeometry(*sun, view);
    UpdateScreenGeometry(body, view);
    return sun->projected && body.projected &&
           DiscWithin(FPoint{body.screenV, body.screenH}, body.screenRadius, FPoint{sun->screenV, sun->screenH},
                            sun->screenRadius);
}
