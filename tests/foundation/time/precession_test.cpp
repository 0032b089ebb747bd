#include "foundation/time/precession.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/geometry/angle_functions.h"
#include "foundation/geometry/vectors.h"
#include "support/angle_units.h"

namespace {

constexpr double kArcsecondsPerRadian = 206264.80624709636;
using caelix_test::AngleApart;
using caelix_test::kDegree;

double Centuries(double jd) { return (jd - 2451545.0) / 36525.0; }

TCartesian FromRaDec(double raDegrees, double decDegrees) {
    const double a = raDegrees * kDegree;
    const double d = decDegrees * kDegree;
    return {std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d)};
}

void ToRaDec(const TCartesian& v, double& raDegrees, double& decDegrees) {
    raDegrees = SafeAtan2(v.y, v.x) / kDegree;
    decDegrees = std::atan2(v.z, std::hypot(v.x, v.y)) / kDegree;
}

TCartesian Apply(const TMatrix3x3& m, const TCartesian& v) {
    TCartesian out;
    TMatrix3x3::Times(out, m, v);
    return out;
}

TCartesian ApplyTransposed(const TMatrix3x3& m, const TCartesian& v) {
    TCartesian out;
    TMatrix3x3::TransposeTimes(out, m, v);
    return out;
}

TMatrix3x3 Precession(double T) {
    TMatrix3x3 q;
    ComputePrecessionToJ2000(T, ComputeMeanObliquity(T), q);
    return q;
}

TEST(Obliquity, ReferenceValues) {
    // J2000: 23°26'21.448"; Meeus example 22.a (1987 April 10): 23°26'27.407".
    EXPECT_NEAR(ComputeMeanObliquity(0.0) * kArcsecondsPerRadian, 84381.448, 1e-6);
    EXPECT_NEAR(ComputeMeanObliquity(Centuries(2446895.5)) * kArcsecondsPerRadian,
                23 * 3600 + 26 * 60 + 27.407, 0.0005);
}

// At two centuries the long-term expansion takes over; the two agree closely there.
TEST(Obliquity, LongTermBranchJoinsAndHoldsBeyondSevenThousandYears) {
    for (double T : {2.0, -2.0}) {
        const double inside = std::nextafter(T, 0.0);
        EXPECT_NEAR(ComputeMeanObliquity(T) * kArcsecondsPerRadian,
                    ComputeMeanObliquity(inside) * kArcsecondsPerRadian, 0.05) << T;
        EXPECT_NE(ComputeMeanObliquity(T), ComputeMeanObliquity(inside)) << "branch at " << T;
    }
    EXPECT_EQ(ComputeMeanObliquity(70.0), ComputeMeanObliquity(123.0));
    EXPECT_EQ(ComputeMeanObliquity(-70.0), ComputeMeanObliquity(-1e6));
    EXPECT_NE(ComputeMeanObliquity(69.0), ComputeMeanObliquity(70.0));
    // Laskar's obliquity stays within about a degree of today's over ±7000 years.
    for (double T = -70.0; T <= 70.0; T += 0.5) {
        ASSERT_NEAR(ComputeMeanObliquity(T) / kDegree, 23.44, 1.2) << T;
    }
}

// Meeus, example 21.b: θ Persei at J2000 (proper motion applied) to 2028 November 13.19.
TEST(Precession, ReferenceValueThetaPersei) {
    const double T = Centuries(2462088.69);
    const TCartesian ofDate = ApplyTransposed(Precession(T), FromRaDec(41.054063, 49.227750));
    double ra = 0.0;
    double dec = 0.0;
    ToRaDec(ofDate, ra, dec);
    EXPECT_NEAR(ra, 41.547214, 2e-6);
    EXPECT_NEAR(dec, 49.348483, 2e-6);
}

TEST(Precession, IsARotationAndIdentityAtJ2000) {
    for (double T : {0.0, 0.5, -1.9, 2.0, -2.0, 35.0, -150.0}) {
        const TMatrix3x3 q = Precession(T);
        TMatrix3x3 qqT;
        TMatrix3x3 qT;
        qT.SetTranspose(q);
        MatrixProduct(qqT, q, qT);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                EXPECT_NEAR(qqT.m[i][j], i == j ? 1.0 : 0.0, 1e-14) << T;
            }
        }
    }
    const TMatrix3x3 q0 = Precession(0.0);
    EXPECT_EQ(q0.m[0][0], 1.0);
    EXPECT_EQ(q0.m[1][1], 1.0);
    EXPECT_EQ(q0.m[0][1], 0.0);
}

// Both sides of |T| = 2 move a star by the same amount to within a fraction of an
// arcsecond: the long-term expansion has the right sense and size.
TEST(Precession, LongTermBranchJoinsTheIau1976Angles) {
    for (double T : {2.0, -2.0}) {
        const TMatrix3x3 longTerm = Precession(T);
        const TMatrix3x3 iau = Precession(std::nextafter(T, 0.0));
        for (const TCartesian& v : {FromRaDec(0.0, 0.0), FromRaDec(90.0, 0.0),
                                    FromRaDec(41.0, 49.0), FromRaDec(200.0, -70.0)}) {
            EXPECT_LT(AngleApart(Apply(longTerm, v), Apply(iau, v)) * kArcsecondsPerRadian, 0.5)
                << T;
        }
    }
    // 50.29" a year of general precession, in the right direction: over 2000 years the
    // equinox of date moves back along the ecliptic by about 27.9°.
    const TCartesian equinoxOfDateInJ2000 = Apply(Precession(20.0), FromRaDec(0.0, 0.0));
    double ra = 0.0;
    double dec = 0.0;
    ToRaDec(equinoxOfDateInJ2000, ra, dec);
    EXPECT_GT(ra, 330.0);
    EXPECT_NEAR(AngleApart(equinoxOfDateInJ2000, FromRaDec(0.0, 0.0)) / kDegree, 27.9, 0.2);
}

// Beyond ±10000 years the moving ecliptic is frozen (its pole stays put in the J2000
// frame) while the equinox keeps sliding along it at 50290.966" per thousand years.
TEST(Precession, BeyondTenThousandYearsOnlyTheEquinoxMoves) {
    const double T1 = 150.0;
    const double T2 = 200.0;
    const double eps = ComputeMeanObliquity(T1);
    ASSERT_EQ(eps, ComputeMeanObliquity(T2));
    const TCartesian eclipticPoleOfDate{0.0, -std::sin(eps), std::cos(eps)};
    const TCartesian p1 = Apply(Precession(T1), eclipticPoleOfDate);
    const TCartesian p2 = Apply(Precession(T2), eclipticPoleOfDate);
    EXPECT_LT(AngleApart(p1, p2), 1e-12);
    const double turn = AngleApart(Apply(Precession(T1), FromRaDec(0.0, 0.0)),
                                     Apply(Precession(T2), FromRaDec(0.0, 0.0)));
    const double expected = NormalizeAnglePi(50290.966 * 5.0 / kArcsecondsPerRadian);
    EXPECT_NEAR(turn, std::fabs(expected), 1e-9);
}

}  // namespace
