// SolarEclipseFraction through the pipeline: a body on the line from the observer to the Sun
// darkens it fully; one far from that line does not.
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/elements/simple_single_stage_elements.h"
#include "tests/ephemeris/dynamic_sun_system.h"
#include <gtest/gtest.h>

namespace {

using theory_test::SunSystem;

TDynamicPlanet* AddCircling(SunSystem& sky, TDynamicPlanet* parent, int32_t code, double a, double radius) {
    auto record = std::make_unique<TStaticPlanet>(code, parent->GetOwnCode());
    auto set = std::make_unique<TSimpleSingleStageElements>();
    set->a = a;
    record->SetElements(std::move(set));
    record->SetRadius(radius);
    return sky.Add(parent, std::move(record));
}

TEST(DynamicEclipse, ABodyBetweenObserverAndSun) {
    SunSystem sky;
    // A large body at 0.5 AU, in the direction it lies at T = 0.
    TDynamicPlanet* body = AddCircling(sky, sky.root, 40, 0.5, 0.003);
    const int32_t stamp = sky.situation.GetChangeCount();
    TCartesian where;
    body->GetSystemPosition(where, 0.0, stamp, 0.0);
    ASSERT_NEAR(where.Length(), 0.5, 1e-9);
    TCartesian observer = where;
    observer.Scale(2.0);   // the observer at 1 AU beyond the body
    double darkening = -1.0;
    const bool inside = body->SolarEclipseFraction(darkening, observer, 0.0, stamp);
    EXPECT_EQ(darkening, 1.0);
    EXPECT_TRUE(inside);
    // An observer off to the side sees no eclipse.
    TCartesian side(-where.y * 2.0, where.x * 2.0, 0.0);
    sky.situation.IncrementChangeCount();
    EXPECT_FALSE(body->SolarEclipseFraction(darkening, side, 0.0, sky.situation.GetChangeCount()));
    EXPECT_EQ(darkening, 0.0);
}

}  // namespace
