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
        {2415020.0, -2.603},
        {2433282.5, 29.866},
        {1465100.0, 19622.947},
        {1465099.5, 19622.266},
        {2371190.0, 9.113},
        {2371189.0, 9.365},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ComputeDeltaT(c.jd), c.seconds, 0.0005) << c.jd;
    }
}

// Since 1955 the values follow what the Earth's rotation measured (seconds, from the
// yearly published values); the years after the last fit are a forecast and get more room.
TEST(DeltaT, ModernYearsMatchTheMeasuredValues) {
    struct Case {
        double year;
        double seconds;
        double tolerance;
    };
    const Case cases[] = {
        {1970.0, 40.18, 0.5}, {1980.0, 50.54, 0.5}, {1990.0, 56.86, 0.5},
        {2000.0, 63.83, 0.1}, {2010.0, 66.07, 1.0}, {2020.0, 69.36, 3.0},
    };
    for (const Case& c : cases) {
        const double jd = 2451545.0 + (c.year - 2000.0) * 365.25;
        EXPECT_NEAR(ComputeDeltaT(jd), c.seconds, c.tolerance) << c.year;
    }
    // Just after J2000 there is no step any more.
    EXPECT_NEAR(ComputeDeltaT(2451545.5), ComputeDeltaT(2451545.0), 0.01);
}

// Each range joins its neighbours closely enough that no step exceeds a few seconds,
// except where the model is known to step (1465100 is in the table above).
TEST(DeltaT, RangesMeetWithoutLargeJumps) {
    const double boundaries[] = {2067315.0, 2318845.0, 2371190.0};
    for (double b : boundaries) {
        EXPECT_NEAR(ComputeDeltaT(b), ComputeDeltaT(b - 1e-6), 30.0) << b;
    }
    // 1955.5, 1961, 1986, 2005, 2050 and 2150: the modern fits meet within a second.
    const double modern[] = {2435300.0, 2437300.25, 2446431.5, 2453371.25, 2469807.5, 2506332.5};
    for (double b : modern) {
        EXPECT_NEAR(ComputeDeltaT(b), ComputeDeltaT(b - 1e-6), 1.0) << b;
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
