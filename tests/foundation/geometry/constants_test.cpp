/*
 * Checks the shared geometry constants: plain numbers, vectors, colours, and rotation matrices
 * held both as doubles and as 32-bit integers scaled by 2147483647. Apply multiplies a vector by a
 * matrix and ExpectDirection turns the result into longitude and latitude, so the galactic checks
 * read as sky positions in degrees. The integer matrices are compared with the double ones twice,
 * first element by element and then through their effect on packed vectors. The tests share no
 * mutable state and can run in any order.
 */
#include "foundation/geometry/shared_constants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "foundation/geometry/angle_functions.h"
#include "support/angle_units.h"

namespace {

using caelix_test::kDegree;

TCartesian Apply(const TMatrix3x3& m, const TCartesian& v) {
    TCartesian out;
    TMatrix3x3::Times(out, m, v);
    return out;
}

// Both angles are in degrees, as is the tolerance. The longitude difference passes through
// NormalizeAnglePi before it is compared, so directions on either side of the wrap, such as
// 359.9999 and 0.0001, count as close and not as a full turn apart. Latitude has no wrap and is
// compared directly.
void ExpectDirection(const TCartesian& v, double lonDegrees, double latDegrees, double toleranceDegrees) {
    TSpherical s;
    s.SetFromCartesian(v);
    EXPECT_NEAR(NormalizeAnglePi(s.longitude - lonDegrees * kDegree), 0.0, toleranceDegrees * kDegree);
    EXPECT_NEAR(s.latitude, latDegrees * kDegree, toleranceDegrees * kDegree);
}

}  // namespace

TEST(SharedConstants, Numbers) {
    // 1/256 is a power of two and exact in binary, so the product is exactly 1 and needs no
    // tolerance.
    EXPECT_EQ(kConstantInv256 * kConstant256, 1.0);
    EXPECT_EQ(kConstantInv256, 0.00390625);
    const double product = kConstantInvMaxU32 * 4294967295.0;
    // 1/4294967295 has no exact double, so the product may miss 1 by one rounding step. The bound
    // is the gap between 1 and the next double, about 2.2e-16.
    EXPECT_LE(std::fabs(product - 1.0), std::nextafter(1.0, 2.0) - 1.0);
    EXPECT_EQ(kConstantMaxU32, 4294967295.0);
    EXPECT_EQ(kConstant65536, 65536.0);
    EXPECT_EQ(kConstant365 + kConstant40 + kConstant120000, 120405.0);
    EXPECT_EQ(kConstant71582788, 71582788.0);
    EXPECT_EQ(kZeroVector.Length(), 0.0);
    // The two constants hold equal values but must be separate objects, so their addresses are
    // compared.
    EXPECT_NE(&kZeroVector, &kOrigin);
    EXPECT_EQ(kOrigin.Length(), 0.0);
}

TEST(SharedConstants, FlipAndIdentity) {
    const TCartesian flipped = Apply(kFlipXYMatrix, TCartesian(1, 2, 3));
    EXPECT_EQ(flipped.x, -1.0);
    EXPECT_EQ(flipped.y, -2.0);
    EXPECT_EQ(flipped.z, 3.0);
    const TCartesian same = Apply(kIdentityMatrix, TCartesian(1, 2, 3));
    EXPECT_EQ(same.x, 1.0);
    EXPECT_EQ(same.z, 3.0);
    // The scale is 2147483647, not 2147483648, so +1 and -1 are both representable and differ only
    // in sign. The smallest 32-bit integer therefore does not stand for -1.
    EXPECT_EQ(kFixedFlipXYMatrix.m[0][0], -2147483647);
    EXPECT_EQ(kFixedFlipXYMatrix.m[1][1], -2147483647);
    EXPECT_EQ(kFixedFlipXYMatrix.m[2][2], 2147483647);
}

TEST(SharedConstants, FixedMatricesAreTheRoundedDoubleOnes) {
    // The members are references, so the loop below reads the shared constants themselves and not
    // copies.
    struct Pair {
        const TMatrix3x3& doubles;
        const TFixedMatrix3x3& fixed;
    };
    const Pair pairs[] = {{kIdentityMatrix, kFixedIdentityMatrix},
                          {kFlipXYMatrix, kFixedFlipXYMatrix},
                          {kGalacticToEquatorial, kFixedGalacticToEquatorial}};
    for (const Pair& p : pairs) {
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                // llround rounds to the nearest integer; a plain cast would cut toward zero and
                // could be one unit off.
                EXPECT_EQ(p.fixed.m[i][j], std::llround(p.doubles.m[i][j] * 2147483647.0)) << i << j;
            }
        }
    }
    const uint32_t patterns[3][3] = {{0xF8F9D68B, 0x3F3F0345, 0x90F055EC},
                                     {0x90333649, 0xC70FD539, 0xE6A56A8E},
                                     {0xC211B24D, 0x5F9D18D0, 0x3A5DB4EF}};
    for (int i = 0; i < 3; ++i) {
        // The cast lets negative elements be compared with their two's complement bit patterns:
        // the first element is about -0.0549, so its pattern has the top bit set. These literals
        // pin the stored values even if the double and integer matrices were changed together.
        for (int j = 0; j < 3; ++j) EXPECT_EQ(uint32_t(kFixedGalacticToEquatorial.m[i][j]), patterns[i][j]);
    }
}

TEST(SharedConstants, GalacticMatrix) {
    // Multiplying (1, 0, 0) picks out the first column. The other terms are products with zero, so
    // the results equal the stored elements exactly.
    const TCartesian centre = Apply(kGalacticToEquatorial, TCartesian(1, 0, 0));
    EXPECT_EQ(centre.x, -0.0548755475575);
    EXPECT_EQ(centre.y, -0.873437132627);
    EXPECT_EQ(centre.z, -0.483834946288);
    // The galactic centre and north pole of the J2000 system (RA, Dec in degrees).
    ExpectDirection(centre, 266.40510, -28.936175, 2e-4);
    // (0, 0, 1) picks out the third column in the same way, which is the galactic north pole in
    // equatorial coordinates.
    ExpectDirection(Apply(kGalacticToEquatorial, TCartesian(0, 0, 1)), 192.859508, 27.128336, 2e-4);

    // Orthonormal to about 1e-8: some elements carry fewer digits than others.
    TMatrix3x3 transpose;
    // The transpose of a rotation is its inverse, so their product should be the identity.
    transpose.SetTranspose(kGalacticToEquatorial);
    TMatrix3x3 product;
    product.SetProduct(kGalacticToEquatorial, transpose);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(product.m[i][j], i == j ? 1.0 : 0.0, 1e-8);
    }

    // Equatorial to galactic with the transpose: the north celestial pole lies at
    // l = 122.932°, b = 27.128°.
    TCartesian pole;
    // TransposeTimes goes the opposite way without building a transposed matrix. For (0, 0, 1) the
    // result is the matrix's third row.
    TMatrix3x3::TransposeTimes(pole, kGalacticToEquatorial, TCartesian(0, 0, 1));
    ExpectDirection(pole, 122.93192, 27.128336, 2e-4);
}

TEST(SharedConstants, FixedGalacticMatrixMatchesTheDoubleOneOnPackedVectors) {
    // Applying the packed matrix to a packed vector in 64-bit integers agrees with the
    // double matrix to the packed resolution.
    uint32_t seed = 31;
    for (int i = 0; i < 200; ++i) {
        TCartesian v(RandomUnit(seed) - 0.5, RandomUnit(seed) - 0.5, RandomUnit(seed) - 0.5);
        // Normalizing must come before ToFixed: it keeps each component within ±1, the range that
        // the scaled 32-bit fields can hold.
        v.Normalize();
        TFixedCartesian packed;
        v.ToFixed(packed);
        const int32_t in[3] = {packed.x, packed.y, packed.z};
        const TCartesian expected = Apply(kGalacticToEquatorial, v);
        const double want[3] = {expected.x, expected.y, expected.z};
        for (int row = 0; row < 3; ++row) {
            int64_t sum = 0;
            // The braces widen the element before the multiplication, since a product can reach
            // about 2^62. Three such products could pass the 64-bit limit, but the row and the
            // vector both have length of about 1, so the sum stays near 2^62 at most.
            for (int k = 0; k < 3; ++k) sum += int64_t{kFixedGalacticToEquatorial.m[row][k]} * in[k];
            // Both factors carry the scale 2147483647, so the sum is divided by it twice. One
            // packed step is about 4.7e-10, and the bound allows a few of them.
            EXPECT_NEAR(double(sum) / 2147483647.0 / 2147483647.0, want[row], 3e-9) << i << " " << row;
        }
    }
}

TEST(SharedConstants, SupergalacticPole) {
    // The supergalactic frame is built from three stored directions made exactly
    // orthonormal by a matrix → quaternion → axis and angle → matrix round trip.
    TCartesian axisX, axisY, pole;
    axisX.SetFromSpherical(TSpherical(0.7384490576716802, 1.038964412316058, 1.0));
    axisY.SetFromSpherical(TSpherical(3.247754158707481, 0.44314832306631924, 1.0));
    pole.SetFromSpherical(TSpherical(4.952444821092111, 0.27417277282025954, 1.0));
    TMatrix3x3 stored;
    // The columns are the frame's axes in equatorial coordinates, so this matrix takes
    // supergalactic vectors to equatorial ones and its transpose takes them back.
    stored.SetColumns(axisX, axisY, pole);
    TQuaternion q;
    q.SetFromMatrix(stored);
    TCartesian axis;
    // ToAxisAngle returns the angle and writes the axis through its argument. Both are needed for
    // the rebuild, which gives a true rotation whatever small skew the stored axes had.
    const double angle = q.ToAxisAngle(axis);
    TMatrix3x3 supergalactic;
    supergalactic.SetRotationAbout(axis, angle);

    TCartesian inFrame;
    // The pole is the frame's own third axis, so seen from inside the frame it must be (0, 0, 1).
    TMatrix3x3::TransposeTimes(inFrame, supergalactic, pole);
    EXPECT_NEAR(inFrame.x, 0.0, 1e-6);
    EXPECT_NEAR(inFrame.y, 0.0, 1e-6);
    EXPECT_NEAR(inFrame.z, 1.0, 1e-6);
    // The stored axes are orthogonal to about 1e-6, so the rebuilt matrix stays that close.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(supergalactic.m[i][j], stored.m[i][j], 2e-6);
    }

    // In galactic coordinates the supergalactic pole lies at l = 47.37°, b = +6.32°.
    TCartesian galactic;
    // The pole is in equatorial coordinates, so the transpose of the galactic matrix brings it to
    // galactic ones.
    TMatrix3x3::TransposeTimes(galactic, kGalacticToEquatorial, pole);
    ExpectDirection(galactic, 47.37, 6.32, 0.01);
}

TEST(SharedConstants, Colours) {
    struct Case {
        const TRGBColor& colour;
        uint16_t r, g, b;
    };
    const Case cases[] = {
        {kColourNearBlack, 0x1111, 0x1111, 0x1111}, {kColourKhaki, 0x9999, 0x9999, 0x6666},
        {kColourMidGrey, 0x9088, 0x9088, 0x9088},    {kColourDimGrey, 0x4E20, 0x4E20, 0x4E20},
        {kColourGrey2E, 0x2EE0, 0x2EE0, 0x2EE0},     {kColourGreyCA, 0xCAA9, 0xCAA9, 0xCAA9},
        {kColourSteelBlue, 0x3333, 0x6666, 0x9999},  {kColourSkyBlue, 0x9999, 0xCCCC, 0xFFFF},
        {kColourPeach, 0xFFFF, 0xCCCC, 0x9999},      {kColourOrange, 0xDDDD, 0xAAAA, 0},
        {kColourBrown, 0x6666, 0x3333, 0},           {kColourVeryDarkGrey, 0x0AAA, 0x0AAA, 0x0AAA},
        {kColourRedEE, 0xEEEE, 0, 0},                {kColourCyan, 0, 0xFFFF, 0xFFFF},
    };
    for (const Case& c : cases) {
        // The pointer gives red, green and blue in that order, each as a 16-bit value.
        const uint16_t* channels = c.colour.GetChannels();
        EXPECT_EQ(channels[0], c.r);
        EXPECT_EQ(channels[1], c.g);
        EXPECT_EQ(channels[2], c.b);
    }
    // The second names are separate constants of the same value.
    const std::pair<const TRGBColor*, const TRGBColor*> twins[] = {
        {&kColourBlack, &kColourBlackAlt},   {&kColourRed, &kColourRedAlt},
        {&kColourYellow, &kColourYellowAlt}, {&kColourNearBlack, &kColourNearBlackAlt},
        {&kColourOrange, &kColourOrangeAlt}, {&kColourBrown, &kColourBrownAlt},
    };
    for (const auto& [first, second] : twins) {
        // Comparing the pointers shows that these are two objects; the next check compares the
        // colours they point to.
        EXPECT_NE(first, second);
        EXPECT_EQ(*first, *second);
    }
    EXPECT_EQ(kEmptyQDRect.top, 0);
    EXPECT_EQ(kEmptyQDRect.right, 0);
}

TEST(RGBColor, ChannelsAreTheColourItself) {
    TRGBColor colour(1, 2, 3);
    uint16_t* channels = colour.GetChannelsMutable();
    // The pointer refers to the colour's own storage, so a write to index 2 must show up in
    // Blue().
    channels[2] = 0xFFFF;
    EXPECT_EQ(colour.Blue(), 0xFFFF);
    // The first channel lies at the object's own address. The casts to void pointers are needed
    // because the two pointer types differ.
    EXPECT_EQ(static_cast<const void*>(colour.GetChannels()), static_cast<const void*>(&colour));
    EXPECT_EQ(TRGBColor(), TRGBColor(0, 0, 0));
}
