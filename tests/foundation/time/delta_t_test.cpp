#include "foundation/time/delta_t.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The model at its reference days (seconds, to 0.001 s), including both sides of the
// boundaries where the model steps.
TEST(DeltaT, ReferenceTable) {
    struct Case {
        double jd;
        double seconds;
    };
    const Case cases[] = {
        {2415020.0, -1.803},
        {2433282.5, 29.466},
        {1465100.0, 21064.941},
        {1465099.5, 21064.262},
        {2371190.0, 16.873},
        {2371189.0, 17.125},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ComputeDeltaT(c.jd), c.seconds, 0.0005) << c.jd;
    }
}

// The published values (seconds, at the start of each year): the record of the telescope
// era and the yearly measured values since. A correction added to the fitted ranges had put
// 1700 at -7 s and 2000 at 74.3 s; the fits before 1955 are good to about a second.
TEST(DeltaT, TheYearsMatchThePublishedValues) {
    struct Case {
        double year;
        double seconds;
        double tolerance;
    };
    const Case cases[] = {
        {1700.0, 8.8, 1.0},   {1750.0, 13.4, 1.0},  {1800.0, 13.7, 1.0},  {1850.0, 7.1, 1.0},
        {1900.0, -2.8, 1.1},  {1950.0, 29.1, 0.5},  {1970.0, 40.18, 0.5}, {1980.0, 50.54, 0.5},
        {1990.0, 56.86, 0.5}, {2000.0, 63.83, 0.1}, {2010.0, 66.07, 0.1}, {2020.0, 69.36, 0.1},
        {2024.0, 69.18, 0.1},
    };
    for (const Case& c : cases) {
        const double jd = 2451545.0 - 0.5 + (c.year - 2000.0) * 365.25;
        EXPECT_NEAR(ComputeDeltaT(jd), c.seconds, c.tolerance) << c.year;
    }
    // Between two measured years the value lies between theirs.
    const double mid = ComputeDeltaT(2451545.0 + 16.5 * 365.25);
    EXPECT_GT(mid, 68.10);
    EXPECT_LT(mid, 68.59);
    // Just after J2000 there is no step any more.
    EXPECT_NEAR(ComputeDeltaT(2451545.5), ComputeDeltaT(2451545.0), 0.01);
}

// Each range joins its neighbours within a second or two, except where the model is known to
// step (1465100 is in the table above).
TEST(DeltaT, RangesMeetWithoutLargeJumps) {
    const double boundaries[] = {2067315.0, 2318845.0, 2371190.0};
    for (double b : boundaries) {
        EXPECT_NEAR(ComputeDeltaT(b), ComputeDeltaT(b - 1e-6), 2.0) << b;
    }
    // 1955.5, 1961, 1986, 2005, the last measured year, 2050 and 2150: the pieces meet within
    // a second.
    const double modern[] = {2435300.0, 2437300.25, 2446431.5, 2453371.25, 2460311.0, 2469807.5, 2506332.5};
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
