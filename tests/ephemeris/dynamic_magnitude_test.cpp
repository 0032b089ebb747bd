// ComputeMagnitude on bodies whose positions are set by hand: the general law and its cache,
// comets, the planet formulas only from the Earth's surface, and a moon in its planet's umbra.
#include "ephemeris/dynamic/dynamic_planet.h"
#include "location/planet_location.h"
#include "tests/ephemeris/dynamic_sun_system.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

namespace {

using theory_test::SunSystem;

TDynamicPlanet* AddBody(SunSystem& sky, TDynamicPlanet* parent, int32_t code, int16_t H, int32_t type = 1) {
    auto record = std::make_unique<TStaticPlanet>(code, parent->GetOwnCode());
    record->SetAbsoluteMagnitude(H);
    record->mBodyType = type;
    return sky.Add(parent, std::move(record));
}

// Sun → body along +x at r; observer on the Sun's side at distance delta from the body.
void Place(TDynamicPlanet* body, double r, double delta, double c = 1.0) {
    body->systemPosition = TCartesian(r, 0.0, 0.0);
    const double s = std::sqrt(std::max(0.0, 1.0 - c * c));
    body->viewVector = TCartesian(c * delta, s * delta, 0.0);
    body->viewDistance = delta;
    body->cachedMagnitude = kMagnitudeNotComputed;
}

TEST(DynamicMagnitude, GeneralLawIsCachedUntilTheNextViewUpdate) {
    SunSystem sky;
    TDynamicPlanet* body = AddBody(sky, sky.root, 40, 350);
    Place(body, 1.0, 1.0);
    bool eclipsed = true;
    EXPECT_EQ(body->ComputeMagnitude(&eclipsed), 350);
    EXPECT_FALSE(eclipsed);
    body->viewDistance = 10.0;
    EXPECT_EQ(body->ComputeMagnitude(nullptr), 350);
    Place(body, 1.0, 1.0, -0.99);
    EXPECT_EQ(body->ComputeMagnitude(nullptr), 774);   // 350 + 424.742, chopped
}

TEST(DynamicMagnitude, CometLaw) {
    SunSystem sky;
    TDynamicPlanet* comet = AddBody(sky, sky.root, 4000, 500, kBodyTypeComet);
    comet->GetStaticBody()->mMagnitudeSlope = 10.0;
    Place(comet, 10.0, 1.0);
    EXPECT_EQ(comet->ComputeMagnitude(nullptr), 1500);
}

TEST(DynamicMagnitude, PlanetFormulasOnlyFromTheEarthsSurface) {
    SunSystem sky;
    TDynamicPlanet* mercury = AddBody(sky, sky.root, 2, 77);
    Place(mercury, 1.0, 1.0);
    EXPECT_EQ(mercury->ComputeMagnitude(nullptr), 77);   // no location: the general law
    sky.situation.SetLocation(std::make_unique<TPlanetLocation>(4));
    Place(mercury, 1.0, 1.0);
    EXPECT_EQ(mercury->ComputeMagnitude(nullptr), -42);
    sky.situation.SetLocation(std::make_unique<TPlanetLocation>(6));
    Place(mercury, 1.0, 1.0);
    EXPECT_EQ(mercury->ComputeMagnitude(nullptr), 77);
}

TEST(DynamicMagnitude, AMoonInItsPlanetsUmbra) {
    SunSystem sky;
    TDynamicPlanet* planet = AddBody(sky, sky.root, 9, -940);
    planet->GetStaticBody()->SetRadius(0.000477);
    planet->GetStaticBody()->mShadowLength = 0.6;
    planet->systemPosition = TCartesian(5.0, 0.0, 0.0);
    TDynamicPlanet* moon = AddBody(sky, planet, 10, 300);
    moon->theoryPosition.radius = 0.0028;
    // Behind the planet, seen from the Sun's side.
    Place(moon, 5.0028, 4.0);
    bool eclipsed = false;
    const int16_t dark = moon->ComputeMagnitude(&eclipsed);
    EXPECT_TRUE(eclipsed);
    // Sunward of the planet: never in the umbra.
    Place(moon, 4.9972, 4.0);
    const int16_t lit = moon->ComputeMagnitude(&eclipsed);
    EXPECT_FALSE(eclipsed);
    EXPECT_NEAR(dark - lit, 400, 2);
    // The cached flag comes back with the cached value.
    Place(moon, 5.0028, 4.0);
    moon->ComputeMagnitude(nullptr);
    eclipsed = false;
    moon->ComputeMagnitude(&eclipsed);
    EXPECT_TRUE(eclipsed);
}

}  // namespace
