// The tilt of a direction by the observer's motion: its size across the sky, the length it
// keeps, and the opposite motion that takes it back (which the star picks rely on).
#include "foundation/geometry/aberration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "support/angle_units.h"

namespace {

using caelix_test::AngleApart;

constexpr double kEarthBeta = 9.936e-5;   // the Earth's mean orbital speed over c

TEST(Aberration, TheTiltIsTheSpeedTimesTheSineOfTheAngleFromTheMotion) {
    const TCartesian beta(kEarthBeta, 0.0, 0.0);
    struct Case {
        double angle;   // from the direction of motion, radians
    };
    for (const Case c : {Case{0.0}, Case{0.3}, Case{std::numbers::pi / 2}, Case{2.5}, Case{3.1}}) {
        const TCartesian original(std::cos(c.angle), std::sin(c.angle), 0.0);
        TCartesian seen = original;
        ApplyAberration(beta, seen);
        // Towards the motion: tan θ' = sin θ √(1 - β²) / (cos θ + β), about β sin θ nearer.
        const double expected = std::atan2(std::sin(c.angle) * std::sqrt(1.0 - kEarthBeta * kEarthBeta),
                                           std::cos(c.angle) + kEarthBeta);
        EXPECT_NEAR(std::atan2(seen.y, seen.x), expected, 1e-14) << c.angle;
        EXPECT_NEAR(AngleApart(original, seen), kEarthBeta * std::sin(c.angle), 1e-8) << c.angle;
        EXPECT_NEAR(seen.z, 0.0, 1e-18);
    }
    // Square to the motion the relativistic tilt is exactly asin β.
    TCartesian side(0.0, 1.0, 0.0);
    ApplyAberration(TCartesian(0.0, 0.0, 0.01), side);
    EXPECT_NEAR(AngleApart(TCartesian(0.0, 1.0, 0.0), side), std::asin(0.01), 1e-15);
}

TEST(Aberration, TheLengthIsKeptAndNoMotionChangesNothing) {
    TCartesian v(3.0, -4.0, 12.0);
    ApplyAberration(TCartesian(0.0, 0.0, 0.0), v);
    EXPECT_EQ(v.x, 3.0);
    EXPECT_EQ(v.y, -4.0);
    EXPECT_EQ(v.z, 12.0);
    ApplyAberration(TCartesian(kEarthBeta, -kEarthBeta, 0.0), v);
    EXPECT_NEAR(v.Length(), 13.0, 1e-12);
    TCartesian zero(0.0, 0.0, 0.0);
    ApplyAberration(TCartesian(kEarthBeta, 0.0, 0.0), zero);
    EXPECT_EQ(zero.Length(), 0.0);
}

TEST(Aberration, TheOppositeMotionTakesTheDirectionBack) {
    const TCartesian beta(kEarthBeta * 0.6, -kEarthBeta * 0.7, kEarthBeta * 0.3);
    const TCartesian back(-beta.x, -beta.y, -beta.z);
    for (const TCartesian original : {TCartesian(1.0, 0.0, 0.0), TCartesian(0.2, 0.5, -0.84), TCartesian(-0.6, -0.7, 0.3)}) {
        TCartesian v = original;
        v.Normalize();
        const TCartesian unit = v;
        ApplyAberration(beta, v);
        ApplyAberration(back, v);
        EXPECT_LT(AngleApart(unit, v), 1e-13);   // far under a milliarcsecond (5e-9)
    }
}

}  // namespace
