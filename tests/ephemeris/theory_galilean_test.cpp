// The Galilean moons' theory: the arguments at its epoch, each moon's distance band, and a
// code that names no moon.
#include "ephemeris/theories/galilean_theory.h"
#include <gtest/gtest.h>
#include <cmath>

namespace {

using namespace galilean_theory;

// Julian centuries from J2000, negative before it: −8544.5 days / 36525 is about −0.23394.
constexpr double kEpochT = (2443000.5 - 2451545.0) / 36525.0;

TEST(TheoryGalilean, ArgumentsAtTheEpoch) {
    const Arguments g = ComputeArguments(kEpochT);
    EXPECT_NEAR(g.l1, 106.07947, 1e-9);
    EXPECT_NEAR(g.l2, 175.72938, 1e-9);
    EXPECT_NEAR(g.l3, 120.55434, 1e-9);
    EXPECT_NEAR(g.l4, 84.44868, 1e-9);
    EXPECT_NEAR(g.psi, 316.5182, 1e-9);
}

// The band is a fraction of the mean distance, so Io may stray by 0.0042 × 0.002819347, about
// 1.2e-5. The step of 0.0137 century is about 500 days, which samples many different
// configurations of the moons.
TEST(TheoryGalilean, DistancesStayNearEachMeanDistance) {
    struct Case {
        int32_t code;
        double a, band;
    };
    const Case cases[] = {{kIoCode, 0.002819347, 0.0042},
                          {kEuropaCode, 0.004485872, 0.0098},
                          {kGanymedeCode, 0.007155352, 0.0023},
                          {kCallistoCode, 0.012585436, 0.0076}};
    for (const Case& c : cases) {
        for (double T = -2.0; T <= 2.0; T += 0.0137) {
            TSpherical p;
            ComputeSeries(c.code, T, p);
            EXPECT_LE(std::fabs(p.radius / c.a - 1.0), c.band) << c.code << " " << T;
            EXPECT_LT(std::fabs(p.latitude), 0.0121) << c.code << " " << T;
        }
    }
}

// Recomputes Io's row from the arguments alone, with sigma in degrees. The longitude is compared
// without folding: l1 − psi is about −210.4°, so wrapping the result into 0 to 2π would fail here.
TEST(TheoryGalilean, IoAtTheEpochFollowsItsRow) {
    TSpherical p;
    ComputeSeries(kIoCode, kEpochT, p);
    const Arguments g = ComputeArguments(kEpochT);
    const double d = 0.017453292519943295;
    const double sigma = 0.47259 * std::sin(2 * (g.l1 - g.l2) * d) - 0.0348 * std::sin((g.pi3 - g.pi4) * d);
    EXPECT_NEAR(p.longitude, (g.l1 + sigma - g.psi) * d, 1e-12);
    EXPECT_NEAR(p.radius, 0.002819347 * (1 - 0.0041339 * std::cos(2 * (g.l1 - g.l2) * d) -
                                         0.0000395 * std::cos((g.l1 - g.pi3) * d)),
                1e-15);
}

// The position starts at ones, so a call that left it untouched would fail.
TEST(TheoryGalilean, OtherCodesGiveTheOrigin) {
    for (int32_t code : {0, 9, 14, -10}) {
        TSpherical p(1.0, 1.0, 1.0);
        ComputeSeries(code, 0.3, p);
        EXPECT_EQ(p.radius, 0.0) << code;
        EXPECT_EQ(p.latitude, 0.0) << code;
    }
}

}  // namespace
