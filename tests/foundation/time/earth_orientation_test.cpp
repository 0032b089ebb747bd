#include "foundation/time/earth_orientation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/geometry/angle_functions.h"
#include "foundation/time/nutation.h"
#include "foundation/time/precession.h"
#include "support/angle_units.h"

namespace {

constexpr double kArcsecondsPerRadian = 206264.80624709636;
using caelix_test::kDegree;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TCartesian FromRaDec(double raDegrees, double decDegrees) {
    const double a = raDegrees * kDegree;
    const double d = decDegrees * kDegree;
    return {std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d)};
}

TCartesian Apply(const TMatrix3x3& m, const TCartesian& v) {
    TCartesian out;
    TMatrix3x3::Times(out, m, v);
    return out;
}

bool Same(const TMatrix3x3& a, const TMatrix3x3& b) {
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (a.m[i][j] != b.m[i][j]) return false;
        }
    }
    return true;
}

// The angle of the rotation A Bᵀ, from its antisymmetric part (exact for small angles).
double RotationBetween(const TMatrix3x3& a, const TMatrix3x3& b) {
    TMatrix3x3 bT;
    bT.SetTranspose(b);
    TMatrix3x3 r;
    MatrixProduct(r, a, bT);
    const double x = r.m[2][1] - r.m[1][2];
    const double y = r.m[0][2] - r.m[2][0];
    const double z = r.m[1][0] - r.m[0][1];
    return std::asin(0.5 * std::sqrt(x * x + y * y + z * z));
}

// The same orientation to within the interpolation of the nutation between its nodes.
bool Close(const TMatrix3x3& a, const TMatrix3x3& b) {
    return RotationBetween(a, b) * kArcsecondsPerRadian < 0.0001;
}

// Meeus, example 22.a (1987 April 10, 0h): the ecliptic of date lies at the true obliquity
// ε0 + Δε = 23°26'36.850" to the true equator, and the mean equinox sits Δψ along it
// from the true equinox.
TEST(EarthOrientation, EclipticMatrixCarriesTheTrueObliquityAndNutation) {
    EarthOrientationCache cache;
    TMatrix3x3 e;
    cache.GetEclipticToEquatorMatrix(2446895.5, e);
    const TCartesian pole = Apply(e, {0.0, 0.0, 1.0});
    const double trueObliquity = 23 * 3600 + 26 * 60 + 36.850;
    EXPECT_NEAR(pole.x, 0.0, 1e-15);
    EXPECT_NEAR(std::atan2(-pole.y, pole.z) * kArcsecondsPerRadian, trueObliquity, 0.001);
    EXPECT_NEAR((cache.MeanObliquity() + cache.NutationInObliquity()) * kArcsecondsPerRadian,
                trueObliquity, 0.001);

    // Into true ecliptic coordinates: R1(ε) v.
    const TCartesian equinox = Apply(e, {1.0, 0.0, 0.0});
    const double eps = cache.MeanObliquity() + cache.NutationInObliquity();
    const double y = std::cos(eps) * equinox.y + std::sin(eps) * equinox.z;
    EXPECT_NEAR(std::atan2(y, equinox.x) * kArcsecondsPerRadian, -3.788, 0.001);
}

// Meeus, examples 21.b and 23.a: θ Persei, J2000 to the true equator of 2028 November
// 13.19: the mean place of date plus the first-order nutation in right ascension and
// declination.
TEST(EarthOrientation, PrecessionNutationMatrixTakesJ2000ToTheTrueEquatorOfDate) {
    const double jd = 2462088.69;
    EarthOrientationCache cache;
    TMatrix3x3 fromJ2000;
    cache.GetPrecessionNutationMatrix(jd, fromJ2000, false);
    const TCartesian v = Apply(fromJ2000, FromRaDec(41.054063, 49.227750));
    const double ra = SafeAtan2(v.y, v.x);
    const double dec = std::atan2(v.z, std::hypot(v.x, v.y));

    const double meanRa = 41.547214 * kDegree;
    const double meanDec = 49.348483 * kDegree;
    const double eps = cache.MeanObliquity();
    const double dpsi = cache.NutationInLongitude();
    const double deps = cache.NutationInObliquity();
    const double dRa = (std::cos(eps) + std::sin(eps) * std::sin(meanRa) * std::tan(meanDec)) * dpsi -
                       std::cos(meanRa) * std::tan(meanDec) * deps;
    const double dDec = std::sin(eps) * std::cos(meanRa) * dpsi + std::sin(meanRa) * deps;
    EXPECT_NEAR(dpsi * kArcsecondsPerRadian, 14.861, 0.002);
    EXPECT_NEAR(deps * kArcsecondsPerRadian, 2.705, 0.002);
    EXPECT_NEAR((ra - meanRa) * kArcsecondsPerRadian, dRa * kArcsecondsPerRadian, 0.01);
    EXPECT_NEAR((dec - meanDec) * kArcsecondsPerRadian, dDec * kArcsecondsPerRadian, 0.01);

    TMatrix3x3 toJ2000;
    cache.GetPrecessionNutationMatrix(jd, toJ2000, true);
    TMatrix3x3 transposed;
    transposed.SetTranspose(fromJ2000);
    EXPECT_TRUE(Same(toJ2000, transposed));
}

// Moves within the step reuse the matrices; a longer move asking for P refreshes it with
// everything it rests on, while asking only for E refreshes ε0, nutation, N and E.
TEST(EarthOrientation, MatricesRefreshPastTheStep) {
    const double day = 2451545.0;
    const double within = kEarthOrientationStep * 0.5;
    const double beyond = kEarthOrientationStep * 2.0;
    EarthOrientationCache cache;
    TMatrix3x3 p0;
    TMatrix3x3 e0;
    cache.GetPrecessionNutationMatrix(day, p0, true);
    cache.GetEclipticToEquatorMatrix(day, e0);
    EXPECT_EQ(cache.NutationStamp(), day);
    EXPECT_EQ(cache.PrecessionStamp(), day);

    TMatrix3x3 p;
    TMatrix3x3 e;
    cache.GetPrecessionNutationMatrix(day + within, p, true);
    cache.GetEclipticToEquatorMatrix(day - within, e);
    EXPECT_TRUE(Same(p, p0));
    EXPECT_TRUE(Same(e, e0));

    EarthOrientationCache onlyE = cache;
    onlyE.GetEclipticToEquatorMatrix(day + beyond, e);
    EXPECT_FALSE(Same(e, e0));
    EXPECT_EQ(onlyE.NutationStamp(), day + beyond);
    EXPECT_EQ(onlyE.PrecessionStamp(), day);   // P keeps its own refresh

    cache.GetPrecessionNutationMatrix(day + beyond, p, true);
    EXPECT_FALSE(Same(p, p0));
    EXPECT_EQ(cache.NutationStamp(), day + beyond);
    EXPECT_EQ(cache.PrecessionStamp(), day + beyond);
    cache.GetEclipticToEquatorMatrix(day + beyond, e);
    EXPECT_FALSE(Same(e, e0));

    EarthOrientationCache fresh;
    TMatrix3x3 expected;
    fresh.GetPrecessionNutationMatrix(day + beyond, expected, true);
    EXPECT_TRUE(Close(p, expected));
}

// The ecliptic matrix asked first leaves its nutation for the precession matrix of the same
// day; a nutation of a nearby day (within the step) is never taken for it.
TEST(EarthOrientation, PrecessionAfterTheEclipticMatrixIsAFreshOne) {
    const double day = 2451545.0 + 4000.3;
    for (double eclipticDay : {day, day - kEarthOrientationStep * 0.5}) {
        EarthOrientationCache cache;
        TMatrix3x3 e;
        cache.GetEclipticToEquatorMatrix(eclipticDay, e);
        TMatrix3x3 p;
        cache.GetPrecessionNutationMatrix(day, p, true);
        EarthOrientationCache fresh;
        TMatrix3x3 expected;
        fresh.GetPrecessionNutationMatrix(day, expected, true);
        EXPECT_TRUE(Close(p, expected)) << eclipticDay;
        EXPECT_EQ(cache.NutationStamp(), day) << eclipticDay;
    }
}

// A matrix reused for up to a step differs from a fresh one by under 0.01" anywhere over
// 1900-2100 and far from J2000, where the fortnightly nutation turns fastest.
TEST(EarthOrientation, AReusedMatrixStaysWithinAHundredthOfAnArcsecond) {
    double worstP = 0.0;
    double worstE = 0.0;
    for (double start : {2415020.5, 2451545.0, 1000000.0}) {
        for (double day = start; day < start + 73050.0; day += 0.37 + 36.5) {
            EarthOrientationCache at;
            EarthOrientationCache later;
            TMatrix3x3 p0, p1, e0, e1;
            at.GetPrecessionNutationMatrix(day, p0, true);
            at.GetEclipticToEquatorMatrix(day, e0);
            later.GetPrecessionNutationMatrix(day + kEarthOrientationStep, p1, true);
            later.GetEclipticToEquatorMatrix(day + kEarthOrientationStep, e1);
            worstP = std::max(worstP, RotationBetween(p0, p1));
            worstE = std::max(worstE, RotationBetween(e0, e1));
        }
    }
    EXPECT_LT(worstP * kArcsecondsPerRadian, 0.01);
    EXPECT_LT(worstE * kArcsecondsPerRadian, 0.01);
    EXPECT_GT(worstP * kArcsecondsPerRadian, 0.0005);   // the sweep did see the motion
}

// P = Q Nᵀ with Q from the precession model and N from the nutation: undoing the
// nutation leaves the pure precession.
TEST(EarthOrientation, PrecessionNutationMatrixIsPrecessionAfterUndoingNutation) {
    for (double jd : {2451545.0, 2488070.0, 1721057.5, 5373484.5, -34802846.5}) {
        EarthOrientationCache cache;
        TMatrix3x3 p;
        TMatrix3x3 e;
        cache.GetPrecessionNutationMatrix(jd, p, true);
        cache.GetEclipticToEquatorMatrix(jd, e);
        // E R1(ε0) = N, so P E R1(ε0) = Q.
        TMatrix3x3 r1;
        r1.SetRotationAboutAxis(cache.MeanObliquity(), 2);
        TMatrix3x3 q;
        MatrixProduct(q, p, e);
        MatrixProduct(q, q, r1);
        const double T = (jd - 2451545.0) / 36525.0;
        TMatrix3x3 expected;
        ComputePrecessionToJ2000(T, ComputeMeanObliquity(T), expected);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                EXPECT_NEAR(q.m[i][j], expected.m[i][j], 1e-14) << jd;
            }
        }
    }
}

// A NaN day cannot stick in a stamp: it is read as J2000, and a later real day refreshes
// as usual.
TEST(EarthOrientation, NonFiniteDaysNeverPoisonTheCache) {
    EarthOrientationCache cache;
    TMatrix3x3 p;
    cache.GetPrecessionNutationMatrix(kNaN, p, true);
    EXPECT_EQ(cache.PrecessionStamp(), 2451545.0);
    EXPECT_TRUE(std::isfinite(p.m[0][0]));

    cache.GetPrecessionNutationMatrix(2460000.5, p, true);
    EXPECT_EQ(cache.PrecessionStamp(), 2460000.5);
    TMatrix3x3 e;
    cache.GetEclipticToEquatorMatrix(std::numeric_limits<double>::infinity(), e);
    EXPECT_TRUE(std::isfinite(cache.NutationStamp()));
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) EXPECT_TRUE(std::isfinite(e.m[i][j]));
    }
}

}  // namespace
