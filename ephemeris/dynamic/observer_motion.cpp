#include "ephemeris/dynamic/observer_motion.h"

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"

namespace {

// Whether the body is the object or one of the bodies it circles.
bool CarriesObject(const TDynamicPlanet& body, const TStaticPlanet* object) {
    for (const TStaticPlanet* p = object; p != nullptr; p = p->GetParentPlanet())
        if (p->GetOwnCode() == body.GetOwnCode()) return true;
    return false;
}

}  // namespace

TCartesian ObserverMotion(TDynamicPlanet* observerBody, const TStaticPlanet* object, double T) {
    TCartesian velocity(0.0, 0.0, 0.0);   // AU per Julian century
    for (TDynamicPlanet* body = observerBody; body != nullptr && !CarriesObject(*body, object);
         body = body->GetParentBody()) {
        TCartesian v;
        body->GetElementVelocity(T, v);
        TCartesian::Add(velocity, velocity, v);
    }
    velocity.Scale(kLightTimePerAU);
    return velocity;
}
