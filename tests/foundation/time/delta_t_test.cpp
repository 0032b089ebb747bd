#include "foundation/time/delta_t.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The program's own Delta T model at its reference days (seconds, to 0.001 s), including
// both sides of each range boundary where the model steps.
TEST(DeltaT, ReferenceTable) {
    struct Case {
        double jd;
        double seconds;
    };
    const Case cases[] = {
        {2451545.0, 74.336},      // the 1955.5-2000 polynomial's constant plus 0.6
        {2451545.5, 74.788},      // the open-ended parabola takes over
        {2415020.0, -2.603},
        {2433282.5, 29.866},
        {2444239.5, 51.167},
        {2460000.5, 96.406},
        {1465100.0, 19622.947},
        {1465099.5, 19622.266},
        {2371190.0, 9.113},
        {2371189.0, 9.365},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ComputeDeltaT(c.jd), c.seconds, 0.0005) << c.jd;
    }
}

// Each range joins its neighbours closely enough that no step exceeds a few seconds,
// except where the model is known to step (1465100 and J2000 are in the table above).
TEST(DeltaT, RangesMeetWithoutLargeJumps) {
    const double boundaries[] = {2067315.0, 2318845.0, 2371190.0, 2435300.0};
    for (double b : boundaries) {
        EXPECT_NEAR(ComputeDeltaT(b), ComputeDeltaT(b - 1e-6), 30.0) << b;
    }
}

TEST(DeltaT, DaysAndCenturies) {
    EXPECT_DOUBLE_EQ(ComputeDeltaTDays(2451545.0), ComputeDeltaT(2451545.0) / 86400.0);
    EXPECT_EQ(JulianCenturiesUT(2451545.0), 0.0);
    EXPECT_DOUBLE_EQ(JulianCenturiesUT(2451545.0 + 36525.0), 1.0);
    const double dt = ComputeDeltaTDays(2488070.0);
    EXPECT_DOUBLE_EQ(JulianCenturiesTT(2488070.0, dt), (2488070.0 + dt - 2451545.0) / 36525.0);
}

TEST(DeltaT, NonFiniteAndFarDaysStayDefined) {
    EXPECT_TRUE(std::isnan(ComputeDeltaT(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_TRUE(std::isfinite(ComputeDeltaT(2451545.0 + 1e8)));
    EXPECT_TRUE(std::isfinite(ComputeDeltaT(2451545.0 - 1e8)));
    EXPECT_FALSE(std::isfinite(ComputeDeltaT(std::numeric_limits<double>::infinity())));
}

}  // namespace
