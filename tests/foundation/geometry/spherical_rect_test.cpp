/*
 * Builds rectangles on the unit sphere from a centre, width, height and rotation, then rebuilds
 * them from their corners alone and compares the two descriptions. The helpers support this: one
 * drops the stored sizes, one averages the corners back to the centre, and two compare vectors
 * loosely or exactly. The remaining tests cover the poles, sizes that do not fit the sphere, the
 * tangent axes, and the corner swap that changes the winding. Angles that may differ by a whole
 * turn are compared modulo 2π.
 */
#include "foundation/geometry/spherical_rect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/geometry/angle_functions.h"

namespace {

void ExpectNear(const TCartesian& actual, const TCartesian& expected, double tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Exact comparison, for corners that must have been moved or left alone but not recomputed.
bool SameVector(const TCartesian& a, const TCartesian& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

// Only the centre and corners are passed on, so width, height and rotation of the result have to
// be derived again from the geometry.
TSphericalRect Rebuilt(const TSphericalRect& r) {
    return TSphericalRect(r.centre, r.corner[0], r.corner[1], r.corner[2], r.corner[3]);
}

// The corner offsets cancel in pairs, so the sum points along the centre. Normalizing makes a
// division by 4 needless.
TCartesian CornerMean(const TSphericalRect& r) {
    TCartesian sum;
    for (const TCartesian& c : r.corner) TCartesian::Add(sum, sum, c);
    sum.Normalize();
    return sum;
}

}  // namespace

TEST(SphericalRect, FromDescriptionOnTheXAxis) {
    const TSphericalRect r(TCartesian(1, 0, 0), 0.2, 0.1, 0.0);
    // Half the width (0.1) and half the height (0.05) are straight offsets in the tangent plane,
    // not angles. The component along the centre is what remains of unit length: 1 - 0.1² - 0.05².
    const double e = std::sqrt(1 - 0.01 - 0.0025);
    // The corner order is upper left, upper right, lower left, lower right. At (1, 0, 0) left is
    // +y, because the right axis points to -y.
    ExpectNear(r.corner[0], TCartesian(e, 0.1, 0.05), 1e-16);
    ExpectNear(r.corner[1], TCartesian(e, -0.1, 0.05), 1e-16);
    ExpectNear(r.corner[2], TCartesian(e, 0.1, -0.05), 1e-16);
    ExpectNear(r.corner[3], TCartesian(e, -0.1, -0.05), 1e-16);
    EXPECT_EQ(r.width, 0.2);
    EXPECT_EQ(r.height, 0.1);
    EXPECT_EQ(r.rotation, 0.0);

    const TSphericalRect back = Rebuilt(r);
    EXPECT_NEAR(back.width, 0.2, 1e-15);
    EXPECT_NEAR(back.height, 0.1, 1e-15);
    EXPECT_NEAR(back.rotation, 0.0, 1e-12);
}

TEST(SphericalRect, RoundTripOffTheEquator) {
    const TCartesian centre(1, 0, 0.5);
    const TSphericalRect turned(centre, 0.02, 0.01, 0.3);
    const TSphericalRect back = Rebuilt(turned);
    EXPECT_NEAR(back.width, 0.02, 1e-10);
    EXPECT_NEAR(back.height, 0.01, 1e-10);
    EXPECT_NEAR(back.rotation, 0.3, 1e-10);

    const TSphericalRect other = Rebuilt(TSphericalRect(centre, 0.02, 0.01, -0.3));
    // A recovered rotation is not negative: -0.3 comes back as 2π - 0.3.
    EXPECT_NEAR(other.rotation, kAngleTwoPi - 0.3, 1e-10);
}

TEST(SphericalRect, RoundTripsOverRandomRectangles) {
    uint32_t seed = 1357;
    for (int i = 0; i < 300; ++i) {
        // Centres anywhere but within a hair of a pole, of any length.
        TCartesian centre(RandomUnit(seed) - 0.5, RandomUnit(seed) - 0.5, RandomUnit(seed) - 0.5);
        // The length varies from 0.5 to 3.5 and must not matter: the corners still have to come
        // out at length 1.
        centre.Scale(0.5 + 3 * RandomUnit(seed));
        // The lower bound keeps the sides from collapsing. The upper one leaves half sides of
        // about 0.15, far too small to exhaust the unit length.
        const double width = 1e-4 + 0.3 * RandomUnit(seed);
        const double height = 1e-4 + 0.3 * RandomUnit(seed);
        const double rotation = (RandomUnit(seed) - 0.5) * 2 * kAnglePi;
        const TSphericalRect r(centre, width, height, rotation);

        for (const TCartesian& c : r.corner) EXPECT_NEAR(c.Length(), 1.0, 1e-14) << i;
        TCartesian unitCentre = centre;
        unitCentre.Normalize();
        ExpectNear(CornerMean(r), unitCentre, 1e-12);

        const TSphericalRect back = Rebuilt(r);
        EXPECT_NEAR(back.width, width, 1e-12) << i;
        EXPECT_NEAR(back.height, height, 1e-12) << i;
        // The given rotation lies between -π and π while the recovered one may be a full turn
        // away, so the difference is folded before it is compared.
        EXPECT_NEAR(NormalizeAnglePi(back.rotation - rotation), 0.0, 1e-9) << i;
    }
}

TEST(SphericalRect, AtAPoleTheRectangleStillSurroundsTheCentre) {
    for (double z : {1.0, -1.0}) {
        // At a pole there is no north to measure a rotation from, so only centre, width and height
        // are checked after the rebuild.
        const TSphericalRect r(TCartesian(0, 0, z), 0.2, 0.1, 0.0);
        ExpectNear(CornerMean(r), TCartesian(0, 0, z), 1e-15);
        const TSphericalRect back = Rebuilt(r);
        EXPECT_NEAR(back.width, 0.2, 1e-15);
        EXPECT_NEAR(back.height, 0.1, 1e-15);
        TCartesian up, right;
        TSphericalRect::TangentAxesAt(TCartesian(0, 0, z), 0.0, up, right);
        EXPECT_NEAR(up.z, 0.0, 1e-9);
        EXPECT_NEAR(right.z, 0.0, 1e-9);
        EXPECT_NEAR(TCartesian::Dot(up, right), 0.0, 1e-9);
    }
}

TEST(SphericalRect, TooLargeForTheSphereGivesNotANumber) {
    // Half sides of 1.0 and 0.5 leave 1 - 1 - 0.25 = -0.25 under the square root, so the corners
    // become NaN. Nothing else reports the failure.
    const TSphericalRect r(TCartesian(1, 0, 0), 2.0, 1.0, 0.0);
    EXPECT_TRUE(std::isnan(r.corner[0].x));
}

TEST(SphericalRect, TangentAxes) {
    TCartesian up, right;
    TSphericalRect::TangentAxesAt(TCartesian(1, 0, 0), 0.0, up, right);
    ExpectNear(up, TCartesian(0, 0, 1), 1e-9);
    ExpectNear(right, TCartesian(0, -1, 0), 1e-9);

    // Turning by the rotation turns both axes about the centre.
    TSphericalRect::TangentAxesAt(TCartesian(1, 0, 0), kAnglePi / 2, up, right);
    // A quarter turn carries up from +z to +y and right from -y to +z, so a positive rotation
    // leans up towards larger longitude.
    ExpectNear(up, TCartesian(0, 1, 0), 1e-9);
    ExpectNear(right, TCartesian(0, 0, 1), 1e-9);

    // Off the equator, at rotation 0, up leans towards the pole and both axes are tangent.
    const TCartesian centre(0.3, 0.6, 0.5);
    TSphericalRect::TangentAxesAt(centre, 0.0, up, right);
    EXPECT_GT(up.z, 0.0);
    EXPECT_NEAR(TCartesian::Dot(up, centre), 0.0, 1e-9);
    EXPECT_NEAR(TCartesian::Dot(right, centre), 0.0, 1e-9);
    EXPECT_NEAR(TCartesian::Dot(up, right), 0.0, 1e-9);
}

TEST(SphericalRect, SetOrientation) {
    TSphericalRect r(TCartesian(1, 0, 0.5), 0.02, 0.01, 0.3);
    const TSphericalRect original = r;
    const int winding = TriangleOrientation(r.centre, r.corner[0], r.corner[1]);
    // Windings are numbered 1 and 2. Taking whichever the rectangle does not have keeps the test
    // independent of the constructor's choice.
    const int other = winding == 1 ? 2 : 1;

    // Zero asks for no particular winding, and asking for the present one is equally without
    // effect.
    r.SetOrientation(0);
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(SameVector(r.corner[k], original.corner[k]));
    r.SetOrientation(winding);
    for (int k = 0; k < 4; ++k) EXPECT_TRUE(SameVector(r.corner[k], original.corner[k]));

    r.SetOrientation(other);
    // The winding is reversed by swapping left and right within each row, so corner 0 is then the
    // upper right one. Width and rotation keep their values.
    EXPECT_TRUE(SameVector(r.corner[0], original.corner[1]));
    EXPECT_TRUE(SameVector(r.corner[1], original.corner[0]));
    EXPECT_TRUE(SameVector(r.corner[2], original.corner[3]));
    EXPECT_TRUE(SameVector(r.corner[3], original.corner[2]));
    EXPECT_EQ(r.width, original.width);
    EXPECT_EQ(r.rotation, original.rotation);
    EXPECT_EQ(TriangleOrientation(r.centre, r.corner[0], r.corner[1]), other);

    // Taking the winding of a reference triangle.
    const TCartesian p0(1, 0, 0), p1(0, 1, 0), p2(0, 0, 1);
    // The two reference triangles have opposite windings, so at least one of these calls has to
    // swap the corners.
    r.SetOrientationFrom(p0, p2, p1);
    EXPECT_EQ(TriangleOrientation(r.centre, r.corner[0], r.corner[1]), TriangleOrientation(p0, p2, p1));
    r.SetOrientationFrom(p0, p1, p2);
    EXPECT_EQ(TriangleOrientation(r.centre, r.corner[0], r.corner[1]), TriangleOrientation(p0, p1, p2));
}
