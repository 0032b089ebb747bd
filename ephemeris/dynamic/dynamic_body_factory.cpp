/*
 * Picks a dynamic class by testing the static body's runtime type in a fixed order, the first
 * match winning, and builds it through one template that passes on the body's own code, parent
 * code and situation. The caller owns the result.
 */
#include "ephemeris/dynamic/dynamic_body_factory.h"
#include "ephemeris/bodies/static_body_kinds.h"
#include "ephemeris/bodies/static_data_planet.h"
#include "ephemeris/dynamic/dynamic_galilean_moon.h"
#include "ephemeris/dynamic/dynamic_moon.h"
#include "ephemeris/dynamic/dynamic_pluto.h"
#include "ephemeris/dynamic/dynamic_sun_planet.h"
#include "ephemeris/dynamic/dynamic_vsop87_planet.h"

namespace {
template <typename Body>
std::unique_ptr<TDynamicPlanet> Make(TStaticPlanet* body, TBodySituation* situation) {
    return std::make_unique<Body>(body, body->GetOwnCode(), body->GetParentCode(), situation);
}
}  // namespace

std::unique_ptr<TDynamicPlanet> NewDynamicBody(TStaticPlanet* body, TBodySituation* situation) {
    if (body == nullptr) return nullptr;
    if (dynamic_cast<TStaticSunPlanet*>(body) != nullptr) return Make<TDynamicSunPlanet>(body, situation);
    // Tested before TStaticVSOP87Planet, whose branch would make a plain VSOP87 body of a Saturn
    // that also matched it.
    if (dynamic_cast<TStaticSaturn*>(body) != nullptr) return Make<TDynamicSaturn>(body, situation);
    if (dynamic_cast<TStaticVSOP87Planet*>(body) != nullptr) {
        // The Earth is told apart by its code, not by a static type of its own.
        if (body->GetOwnCode() == kEarthCode) return Make<TDynamicEarth>(body, situation);
        return Make<TDynamicVSOP87Planet>(body, situation);
    }
    if (dynamic_cast<TStaticGoffinPlanet*>(body) != nullptr) return Make<TDynamicGoffinPlanet>(body, situation);
    if (dynamic_cast<TStaticChaprontPlanet*>(body) != nullptr) return Make<TDynamicChaprontPlanet>(body, situation);
    if (dynamic_cast<TStaticGalileanMoon*>(body) != nullptr) return Make<TDynamicGalileanMoon>(body, situation);
    return Make<TDynamicPlanet>(body, situation);
}
