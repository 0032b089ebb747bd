#include "foundation/time/nutation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/angle_units.h"

namespace {

constexpr double kArcsecondsPerRadian = 206264.80624709636;
using caelix_test::kDegree;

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

// The fundamental arguments in the IAU 1980 form (arcseconds, whole revolutions apart),
// radians, reduced.
double IauArgument(double c0, double revolutions, double c1, double c2, double c3, double T) {
    const double turn = 1296000.0;
    const double linear = std::fmod(revolutions * T, 1.0) * turn + c1 * T;
    const double arcseconds = std::fmod(c0 + linear + (c2 + c3 * T) * T * T, turn);
    return arcseconds * kDegree / 3600.0;
}

// The whole 106-term series summed directly, one sine and cosine per term, from the IAU
// arguments; Ω's quadratic coefficient is 7.455".
void DirectNutation(double jd, double& psi, double& eps) {
    const double T = (jd - 2451545.0) / 36525.0;
    const double l = IauArgument(485866.733, 1325.0, 715922.633, 31.310, 0.064, T);
    const double lp = IauArgument(1287099.804, 99.0, 1292581.224, -0.577, -0.012, T);
    const double F = IauArgument(335778.877, 1342.0, 295263.137, -13.257, 0.011, T);
    const double D = IauArgument(1072261.307, 1236.0, 1105601.328, -6.891, 0.019, T);
    const double om = IauArgument(450160.280, -5.0, -482890.539, 7.455, 0.008, T);
    psi = (-17.1996 - 0.01742 * T) * std::sin(om);
    eps = (9.2025 + 0.00089 * T) * std::cos(om);
    for (const NutationTerm& t : NutationSeries()) {
        const double arg = t.l * l + t.lPrime * lp + t.f * F + t.d * D + t.omega * om;
        psi += (t.psi * 1e-4 + t.psiRate * 1e-5 * T) * std::sin(arg);
        eps += (t.eps * 1e-4 + t.epsRate * 1e-5 * T) * std::cos(arg);
    }
}

// Near J2000 and far from it (JD 0, the year 1000, the year 3000, JD 3500000.5). A slip in
// Ω's T² term of 0.027" moves Δψ by 0.008" at JD 0 and 0.0002" in the year 3000; the cubic
// coefficients, rounded in degrees, move it by 0.0002" at JD 0 only, hence a tolerance
// that grows as T³.
TEST(Nutation, MatchesTheDirectSumOfTheSeries) {
    for (double jd : {2451545.0, 2446895.5, 2299160.5, 0.0, 2086308.0, 2816788.0, 3500000.5}) {
        double psi = 0.0;
        double eps = 0.0;
        DirectNutation(jd, psi, eps);
        double dpsi = 0.0;
        double deps = 0.0;
        ComputeNutation(jd, dpsi, deps);
        const double centuries = (jd - 2451545.0) / 36525.0 / 67.0;
        const double tolerance = 1e-5 + 1e-3 * std::fabs(centuries * centuries * centuries);
        EXPECT_NEAR(dpsi * kArcsecondsPerRadian, psi, tolerance) << jd;
        EXPECT_NEAR(deps * kArcsecondsPerRadian, eps, tolerance) << jd;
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
