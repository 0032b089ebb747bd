// The observer's view of a body: horizon distance, standing at the surface, apparent size,
// the 4-pixel test, the far offset and the disc's screen bounds.
#include "ephemeris/geometry/view_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double kMetre = 6.684587124055793e-12;   // AU
constexpr double kEarthRadius = 6378140.0 * kMetre;

// Below 5 m the horizon is 100 m away; above, a sphere's √(2Rh + h²), lengthened by the
// flattening term.
TEST(ViewGeometry, HorizonDistance) {
    EXPECT_EQ(view_geometry::TangentDistance(3.0, kEarthRadius, 0.0), 6.684587124055794e-10);
    EXPECT_EQ(view_geometry::TangentDistance(-50.0, kEarthRadius, 0.0), 6.684587124055794e-10);
    EXPECT_EQ(view_geometry::TangentDistance(std::nan(""), kEarthRadius, 0.0), 6.684587124055794e-10);
    for (double h : {5.0, 1000.0, 400000.0}) {
        const double R = 6378140.0;
        EXPECT_NEAR(view_geometry::TangentDistance(h, kEarthRadius, 0.0) / kMetre, std::sqrt(2.0 * R * h + h * h),
                    1e-3 * std::sqrt(2.0 * R * h))
            << h;
        const double D = R + h;
        EXPECT_NEAR(view_geometry::TangentDistance(h, kEarthRadius, 0.0033528) / kMetre,
                    std::sqrt(D * D - R * R) * (1.0 + 0.0033528 * R / D), 1e-3 * std::sqrt(2.0 * R * h))
            << h;
    }
}

TEST(ViewGeometry, StandingAtTheSurface) {
    const double L = 4e-05;
    const double r = kEarthRadius;
    struct Case {
        double elevation;   // metres
        double radius;
        bool near;
    };
    const double atRatio = L * r / kMetre;
    for (const Case& c : {Case{atRatio, r, true}, Case{atRatio * 1.001, r, false}, Case{9.0, 10000.0 * kMetre, true}, Case{11.0, 10000.0 * kMetre, false},
                          Case{-0.01 * atRatio, r, false}, Case{-0.009 * atRatio, r, true},
                          Case{0.0, 4000.0 * kMetre, false}, Case{0.0, 6000.0 * kMetre, true}})
        EXPECT_EQ(view_geometry::IsNearSurface(c.elevation, c.radius, L), c.near) << c.elevation << " " << c.radius;
}

// From just above the surface up to where the globe's mesh draws soundly (about 25 km on
// the Earth, above the globe-view ratio's 11.5 km) the body underfoot is the ground below
// the dipped horizon; at the surface it is the ground view already, higher up a globe; a
// body of 5 km or less has no ground to show.
TEST(ViewGeometry, GroundBelowTheDippedHorizon) {
    const double L = 4e-05, G = 0.0018;
    const double soundHeight = view_geometry::kLowestSoundGlobeRatio * kEarthRadius / kMetre;
    struct Case {
        double elevation;   // metres
        double radius;
        bool ground;
    };
    for (const Case& c : {Case{100.0, kEarthRadius, false}, Case{300.0, kEarthRadius, true},
                          Case{1000.0, kEarthRadius, true}, Case{5000.0, kEarthRadius, true},
                          Case{soundHeight * 0.999, kEarthRadius, true}, Case{soundHeight * 1.001, kEarthRadius, false},
                          Case{400000.0, kEarthRadius, false}, Case{-500.0, kEarthRadius, false},
                          Case{5.0, 4000.0 * kMetre, false}, Case{std::nan(""), kEarthRadius, false}})
        EXPECT_EQ(view_geometry::SeesGroundBelowDippedHorizon(c.elevation, c.radius, L, G), c.ground)
            << c.elevation << " " << c.radius;
    // A globe-view ratio set higher than that keeps the ground up to it.
    EXPECT_TRUE(view_geometry::SeesGroundBelowDippedHorizon(50000.0, kEarthRadius, L, 0.01));
}

// Across the globe-view switch, 10 to 17 km on the Earth and the same ratios of the Moon's
// and Mars's radii: the globe drawn there covered the sky or cut it with a straight edge,
// so each is still the ground below the horizon; 30 km up (and its ratio) is the globe.
TEST(ViewGeometry, GroundAcrossTheGlobeSwitch) {
    const double L = 4e-05, G = 0.0018;
    const double earth = 6378137.0, moon = 1737400.0, mars = 3396190.0;   // metres
    for (const double radius : {earth, moon, mars})
        for (const double km : {10.0, 11.0, 11.5, 12.0, 13.0, 15.0, 16.0, 17.0, 30.0}) {
            const double metres = km * 1000.0 * radius / earth;
            EXPECT_EQ(view_geometry::SeesGroundBelowDippedHorizon(metres, radius * kMetre, L, G), km < 30.0)
                << km << " km of the Earth's radius over a body of " << radius << " m";
        }
}

// The Moon at 384400 km: asin(R/d) (0.2591°); linear for tiny discs; half the sky at or
// inside the surface; too close once R/d reaches 0.999.
TEST(ViewGeometry, AngularRadius) {
    const double moon = 1737400.0 * kMetre, d = 384400000.0 * kMetre;
    view_geometry::TAngularRadius a = view_geometry::AngularRadius(moon, moon, d, 1.0);
    EXPECT_NEAR(a.angle, std::asin(moon / d), 1e-15);
    EXPECT_FALSE(a.tooClose);
    a = view_geometry::AngularRadius(moon, 3.0 * moon, d, 3.0);   // an enlarged Moon
    EXPECT_NEAR(a.angle, std::asin(3.0 * moon / d), 1e-15);
    a = view_geometry::AngularRadius(1.0, 1.0, 2000.0, 1.0);
    EXPECT_EQ(a.angle, 1.0 / 2000.0);
    a = view_geometry::AngularRadius(1.0, 1.0, 1.0 / 0.9995, 1.0);
    EXPECT_TRUE(a.tooClose);
    EXPECT_NEAR(a.angle, std::asin(0.9995), 1e-9);
    a = view_geometry::AngularRadius(1.0, 1.0, 1.0, 1.0);
    EXPECT_EQ(a.angle, std::numbers::pi / 2);
    EXPECT_TRUE(a.tooClose);
}

TEST(ViewGeometry, LargeEnoughIsFourPixels) {
    EXPECT_TRUE(view_geometry::IsLargeEnough(1.0, 1000.0, 0.004));
    EXPECT_FALSE(view_geometry::IsLargeEnough(1.0, 1000.0, 0.0039));
    EXPECT_TRUE(view_geometry::IsLargeEnough(0.0001, 1000.0, 0.0));
    EXPECT_FALSE(view_geometry::IsLargeEnough(0.00011, 1000.0, 0.0));
}

TEST(ViewGeometry, FarOffsetRunsOffTheScreen) {
    FPoint p = view_geometry::StretchFarOffset({3.0f, -4.0f});
    EXPECT_EQ(p.v, 750003.0f);
    EXPECT_EQ(p.h, -1000004.0f);
    p = view_geometry::StretchFarOffset({0.0f, 0.0f});
    EXPECT_EQ(p.v, 0.0f);
    p = view_geometry::StretchFarOffset({2000000.0f, 5.0f});
    EXPECT_EQ(p.v, 2000000.0f);
    EXPECT_EQ(p.h, 5.0f);
}

// Margins: 0.1 of the diameter from afar, 0.6 within ten radii, 0.9 within two; never below
// 1.1 or above 20000 pixels.
TEST(ViewGeometry, BodyBoundsMargins) {
    struct Case {
        double diameter;
        double horizon;   // in radii
        double margin;
    };
    for (const Case& c : {Case{100.0, 10.0, 10.0}, Case{100.0, 9.0, 60.0}, Case{100.0, 1.9, 90.0},
                          Case{5.0, 20.0, 1.1}, Case{1e6, 1.0, 20000.0}}) {
        const FRect r = view_geometry::BodyBounds({100.0f, 200.0f}, c.diameter, 1.0, c.horizon);
        EXPECT_FLOAT_EQ(r.top, float(100.0 - c.diameter / 2 - c.margin)) << c.diameter << " " << c.horizon;
        EXPECT_FLOAT_EQ(r.right, float(200.0 + c.diameter / 2 + c.margin)) << c.diameter << " " << c.horizon;
    }
    const FRect r = view_geometry::BodyBounds({0.0f, 0.0f}, 0.0, std::nan(""), 1.0);
    EXPECT_FLOAT_EQ(r.bottom, 1.1f);
}

}  // namespace
