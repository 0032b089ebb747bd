// The places the solar-system layer's go-to commands put the observer: above a body, seeing
// it whole, and far above its parent, seeing its whole orbit.
#include <gtest/gtest.h>

#include "location/home_location.h"
#include "location/planet_location.h"
#include "tests/ephemeris/dynamic_test_support.h"

namespace {

constexpr double kAUInMetres = 149597870660.0;
constexpr double kSixteenDegrees = 16.0 * dynamic_test::kDegrees;

// The constructor runs after the default member initializers, so the null pointers are replaced
// here by the bodies Add returns. The tree is root (code 1), earth (4) under it and moon (5) under
// earth, which fixes the parent codes the orbit test expects.
struct BodyViewLocations : ::testing::Test {
    BodyViewLocations() {
        earth = system.Add(system.root, 4, 1, dynamic_test::Elements(1.5, 0.1, 0.01));
        moon = system.Add(earth, 5, 1, dynamic_test::Elements(0.00257, 0.05, 0.2));
        // The radius goes in as AU while GetRange answers in metres, so five radii must come back
        // as 31,890,700 m.
        earth->GetStaticBody()->SetRadius(6378140.0 / kAUInMetres);
        earth->UpdateOrbitElements(0.25, 0.0);
        moon->UpdateOrbitElements(0.25, 0.0);
    }
    dynamic_test::SolarSystem system;
    TDynamicPlanet* earth = nullptr;
    TDynamicPlanet* moon = nullptr;
};

TEST_F(BodyViewLocations, AboveABodyFiveRadiiUpAtSixteenDegrees) {
    auto place = CreatePlanetLocationAt(*earth);
    EXPECT_EQ(place->GetBodyCode(), 4);
    EXPECT_NEAR(place->GetRange(), 5.0 * 6378140.0, 1e-3);
    EXPECT_DOUBLE_EQ(place->GetLongitude(), 0.0);
    EXPECT_NEAR(place->GetLatitude(), kSixteenDegrees, 1e-15);
}

TEST_F(BodyViewLocations, AnOrbitIsSeenFromTwiceItsSemiMajorAxisAboveTheParent) {
    struct Case {
        TDynamicPlanet* body;
        int32_t parentCode;
        double semiMajorAxis;
    };
    for (const Case& c : {Case{earth, 1, 1.5}, Case{moon, 4, 0.00257}}) {
        // The expected range below is built from the literal axis, so a body whose elements differ
        // ends the test here instead of failing on the range.
        ASSERT_NEAR(c.body->orbitElements.semiMajorAxis, c.semiMajorAxis, 1e-12);
        auto place = CreateOrbitViewLocation(*c.body);
        EXPECT_EQ(place->GetBodyCode(), c.parentCode);
        // For earth this is 1.5 * 2 AU, about 4.488e11 m, and for moon 0.00257 * 2 AU, about
        // 7.689e8 m. The tolerance shrinks with the axis.
        EXPECT_NEAR(place->GetRange(), c.semiMajorAxis * 2.0 * kAUInMetres, c.semiMajorAxis * 1e-3);
        EXPECT_DOUBLE_EQ(place->GetLongitude(), 0.0);
        EXPECT_NEAR(place->GetLatitude(), kSixteenDegrees, 1e-15);
    }
}

TEST_F(BodyViewLocations, ABodyWithoutAParentBodyGetsAPlaceOnTheSun) {
    // The root has no parent to look down on, so the result is a fixed place on code 1 with range
    // 2.5, not a multiple of any orbit's axis.
    auto place = CreateOrbitViewLocation(*system.root);
    EXPECT_EQ(place->GetBodyCode(), 1);
    EXPECT_DOUBLE_EQ(place->GetRange(), 2.5);
}

}  // namespace
