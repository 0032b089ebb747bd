#include "foundation/time/nutation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kArcsecondsPerRadian = 206264.80624709636;
constexpr double kRadiansPerDegree = 0.017453292519943295;

bool SameTerm(const NutationTerm& t, const int (&row)[9]) {
    const int values[9] = {t.l, t.lPrime, t.f, t.d, t.omega, t.psi, t.psiRate, t.eps, t.epsRate};
    for (int i = 0; i < 9; ++i) {
        if (values[i] != row[i]) return false;
    }
    return true;
}

// The table generated from the shared series: 105 rows, the 2Ω term first, the
// -2l + 2F + Ω term second, and the largest term with its rates in 0.00001" per century.
TEST(Nutation, GeneratedTableHoldsTheSampleRows) {
    const auto series = NutationSeries();
    ASSERT_EQ(series.size(), 105u);
    EXPECT_TRUE(SameTerm(series[0], {0, 0, 0, 0, 2, 2062, 2, -895, 5}));
    EXPECT_TRUE(SameTerm(series[1], {-2, 0, 2, 0, 1, 46, 0, -24, 0}));
    const NutationTerm* largest = &series[0];
    for (const NutationTerm& t : series) {
        if (std::abs(t.psi) > std::abs(largest->psi)) largest = &t;
    }
    EXPECT_TRUE(SameTerm(*largest, {0, 0, 2, -2, 2, -13187, -16, 5736, -31}));
}

// Meeus, example 22.a: 1987 April 10, 0h. The full 106-term series gives Δε = 9.44247",
// half a unit in the last quoted digit from the book's 9.443, so the tolerance is 0.001".
TEST(Nutation, ReferenceValueAt1987April10) {
    double dpsi = 0.0;
    double deps = 0.0;
    ComputeNutation(2446895.5, dpsi, deps);
    EXPECT_NEAR(dpsi * kArcsecondsPerRadian, -3.788, 0.001);
    EXPECT_NEAR(deps * kArcsecondsPerRadian, 9.443, 0.001);
}

// The series summed directly, one sine and cosine per term, must match the angle-addition
// evaluation at dates near and far from J2000.
TEST(Nutation, MatchesTheDirectSumOfTheSeries) {
    for (double jd : {2451545.0, 2446895.5, 2299160.5, 1000000.0, 3500000.5}) {
        const double T = (jd - 2451545.0) / 36525.0;
        const double l = ((1.778e-05 * T + 0.0086972) * T + 477198.8673981) * T + 134.9629814;
        const double lp = ((-3.33e-06 * T - 0.0001603) * T + 35999.05034) * T + 357.5277233;
        const double F = ((3.056e-06 * T - 0.0036825) * T + 483202.0175381) * T + 93.2719103;
        const double D = ((5.278e-06 * T - 0.0019142) * T + 445267.11148) * T + 297.8503631;
        const double om = ((2.22e-06 * T + 0.00207833) * T - 1934.1362608) * T + 125.0445222;
        double psi = (-17.1996 - 0.01742 * T) * std::sin(om * kRadiansPerDegree);
        double eps = (9.2025 + 0.00089 * T) * std::cos(om * kRadiansPerDegree);
        for (const NutationTerm& t : NutationSeries()) {
            const double arg =
                std::fmod(t.l * l + t.lPrime * lp + t.f * F + t.d * D + t.omega * om, 360.0) *
                kRadiansPerDegree;
            psi += (t.psi * 1e-4 + t.psiRate * 1e-5 * T) * std::sin(arg);
            eps += (t.eps * 1e-4 + t.epsRate * 1e-5 * T) * std::cos(arg);
        }
        double dpsi = 0.0;
        double deps = 0.0;
        ComputeNutation(jd, dpsi, deps);
        EXPECT_NEAR(dpsi * kArcsecondsPerRadian, psi, 1e-6) << jd;
        EXPECT_NEAR(deps * kArcsecondsPerRadian, eps, 1e-6) << jd;
    }
}

TEST(Nutation, StaysWithinItsAmplitudeOverTheCenturies) {
    for (double jd = 2415020.0; jd < 2488070.0; jd += 97.3) {
        double dpsi = 0.0;
        double deps = 0.0;
        ComputeNutation(jd, dpsi, deps);
        ASSERT_LT(std::fabs(dpsi * kArcsecondsPerRadian), 20.0) << jd;
        ASSERT_LT(std::fabs(deps * kArcsecondsPerRadian), 11.0) << jd;
    }
}

TEST(Nutation, NaNDayGivesNaN) {
    double dpsi = 0.0;
    double deps = 0.0;
    ComputeNutation(std::numeric_limits<double>::quiet_NaN(), dpsi, deps);
    EXPECT_TRUE(std::isnan(dpsi));
    EXPECT_TRUE(std::isnan(deps));
}

}  // namespace
