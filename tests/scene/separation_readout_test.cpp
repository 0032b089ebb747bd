// The measuring readout: where it stands beside the line in each direction of the drag, the
// position angle against the spherical formula, and the change of format at 10 arc seconds.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "foundation/geometry/angle_functions.h"
#include "foundation/geometry/vectors.h"
#include "scene/view/separation_readout.h"
#include "support/angle_units.h"

namespace {

using caelix_test::kDegree;

TCartesian Direction(double raDegrees, double decDegrees) {
    TCartesian v;
    v.SetFromSpherical(TSpherical(raDegrees * kDegree, decDegrees * kDegree, 1.0));
    return v;
}

TEST(SeparationReadout, TheReadoutStandsOnTheSideAwayFromTheLine) {
    const FPoint start{100.0f, 100.0f};
    const int16_t line = 14;
    const struct {
        FPoint end;
        float v;
    } cases[] = {
        {{60.0f, 40.0f}, 80.0f - 32.0f},    // left and above: two lines and 4 above the midpoint
        {{140.0f, 40.0f}, 120.0f + 13.0f},  // left and below
        {{60.0f, 160.0f}, 80.0f + 13.0f},   // right and above: 13 below the midpoint's level
        {{100.0f, 160.0f}, 100.0f + 13.0f}, // level counts as above
        {{140.0f, 160.0f}, 120.0f - 31.0f}, // right and below: above the line
    };
    for (const auto& c : cases) {
        const FPoint pen = SeparationReadoutPosition(start, c.end, line);
        EXPECT_FLOAT_EQ(pen.v, c.v) << c.end.v << "," << c.end.h;
        EXPECT_FLOAT_EQ(pen.h, start.h + (c.end.h - start.h) / 2.0f + 3.0f);
    }
    EXPECT_FALSE(SeparationLineShown(start, FPoint{104.0f, 96.0f}));
    EXPECT_TRUE(SeparationLineShown(start, FPoint{100.0f, 105.0f}));
}

TEST(SeparationReadout, ThePositionAngleFollowsTheSphericalFormula) {
    const struct {
        double ra1, dec1, ra2, dec2;
    } cases[] = {
        {10.0, 20.0, 10.0, 25.0},    // due north
        {10.0, 20.0, 12.0, 20.0},    // nearly east
        {10.0, 20.0, 10.0, 15.0},    // south
        {10.0, -30.0, 8.0, -31.0},   // south-west
        {200.0, 60.0, 250.0, 40.0},
        {359.0, 0.0, 1.0, 1.0},      // across 0 hours
    };
    for (const auto& c : cases) {
        const double d1 = c.dec1 * kDegree, d2 = c.dec2 * kDegree, da = (c.ra2 - c.ra1) * kDegree;
        double expected = std::atan2(std::sin(da), std::cos(d1) * std::tan(d2) - std::sin(d1) * std::cos(da));
        if (expected < 0.0) expected += 2.0 * kAnglePi;
        EXPECT_NEAR(PositionAngle(Direction(c.ra1, c.dec1), Direction(c.ra2, c.dec2)), expected, 1e-9)
            << c.ra1 << " " << c.dec1 << " -> " << c.ra2 << " " << c.dec2;
    }
}

TEST(SeparationReadout, BelowTenArcSecondsTheSeparationReadsInDecimals) {
    LStr255 small, large;
    FormatSeparation(5.0 / 3600.0 * kDegree, small);
    FormatSeparation(10.0 / 3600.0 * kDegree, large);
    const std::string a(reinterpret_cast<const char*>(small.TextPtr()), small.Length());
    const std::string b(reinterpret_cast<const char*>(large.TextPtr()), large.Length());
    // Below ten seconds one decimal of the largest unit; from ten on degrees, minutes and seconds.
    EXPECT_NE(a.find("5.0\""), std::string::npos) << a;
    EXPECT_EQ(a.find('\''), std::string::npos) << a;
    EXPECT_NE(b.find('\''), std::string::npos) << b;
    EXPECT_NE(b.find("10"), std::string::npos) << b;
}

}  // namespace
