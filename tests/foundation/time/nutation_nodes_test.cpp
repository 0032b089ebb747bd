// Nutation interpolated between half-day nodes: within a ten-thousandth of an arcsecond of
// the series wherever a clock stays, the series' own value on a node, and the series itself
// for a clock that leaps far at each step.
#include "foundation/time/nutation_nodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/time/nutation.h"

namespace {

constexpr double kArcsecondsPerRadian = 206264.80624709636;

struct TDifference {
    double psi = 0.0, eps = 0.0;   // arcseconds
};

TDifference FromSeries(TNutationNodes& nodes, double day) {
    double psi, eps, psiSeries, epsSeries;
    nodes.Nutation(day, psi, eps);
    ComputeNutation(day, psiSeries, epsSeries);
    return {std::fabs(psi - psiSeries) * kArcsecondsPerRadian, std::fabs(eps - epsSeries) * kArcsecondsPerRadian};
}

// A clock staying a while about each of many days, at every phase of the node step, over
// 1900-2100, far in the past and at negative Julian days (negative node indices).
TEST(NutationNodes, StaysWithinATenThousandthOfAnArcsecondOfTheSeries) {
    TDifference worst;
    int interpolated = 0;
    for (double start : {2415020.5, 2451545.0, 1000000.0, -1000000.0}) {
        TNutationNodes nodes;
        for (double day = start; day < start + 73050.0; day += 0.37 + 3.0) {
            for (double offset : {0.0, 0.11, -0.43, 0.96, 1.52, -1.21}) {
                const TDifference d = FromSeries(nodes, day + offset);
                worst.psi = std::max(worst.psi, d.psi);
                worst.eps = std::max(worst.eps, d.eps);
                interpolated += d.psi != 0.0 ? 1 : 0;
            }
        }
    }
    EXPECT_LT(worst.psi, 0.0001);
    EXPECT_LT(worst.eps, 0.0001);
    EXPECT_GT(interpolated, 40000);   // most of the days did fall between nodes
}

TEST(NutationNodes, ADayOnANodeReadsTheSeries) {
    TNutationNodes nodes;
    for (double day : {2446895.5, 2446895.0, 2446896.5, 2451545.0, -12345.5, -12345.0}) {
        EXPECT_EQ(FromSeries(nodes, day).psi, 0.0) << day;
        EXPECT_EQ(FromSeries(nodes, day).eps, 0.0) << day;
    }
}

// Leaps of a week or more: four new nodes a day would cost four sums of the series.
TEST(NutationNodes, AClockLeapingFarReadsTheSeriesItself) {
    TNutationNodes nodes;
    for (double day = 2415020.5 + 0.3; day < 2488069.5; day += 7.31) {
        const TDifference d = FromSeries(nodes, day);
        ASSERT_EQ(d.psi, 0.0) << day;
        ASSERT_EQ(d.eps, 0.0) << day;
    }
}

TEST(NutationNodes, ADayThatIsNotFiniteGivesNaN) {
    TNutationNodes nodes;
    double psi = 0.0, eps = 0.0;
    nodes.Nutation(std::numeric_limits<double>::quiet_NaN(), psi, eps);
    EXPECT_TRUE(std::isnan(psi));
    EXPECT_TRUE(std::isnan(eps));
    nodes.Nutation(2451545.25, psi, eps);   // and the nodes still work after it
    EXPECT_TRUE(std::isfinite(psi));
}

}  // namespace
