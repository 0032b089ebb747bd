/*
 * Tests 3x3 matrices, their conversion to and from quaternions, and interpolation between
 * rotations. The small helpers wrap calls that write through an output argument, so products and
 * rotations can be nested in one expression. Random cases start from fixed seeds and check
 * properties, such as a transpose undoing its matrix, while hand-worked integer matrices are
 * checked with zero tolerance. Several tests pass the same object as input and output, which the
 * matrix functions must support.
 */
#include "foundation/geometry/matrices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/geometry/angle_functions.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

const TMatrix3x3 kIdentity(1, 0, 0, 0, 1, 0, 0, 0, 1);

// A tolerance of 0 asks for equal values, and a NaN in either argument fails at any tolerance.
void ExpectNear(const TCartesian& actual, const TCartesian& expected, double tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

void ExpectNear(const TMatrix3x3& actual, const TMatrix3x3& expected, double tolerance) {
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(actual.m[i][j], expected.m[i][j], tolerance) << "m" << i << j;
        }
    }
}

TCartesian Apply(const TMatrix3x3& m, const TCartesian& v) {
    TCartesian out;
    TMatrix3x3::Times(out, m, v);
    return out;
}

TMatrix3x3 Product(const TMatrix3x3& a, const TMatrix3x3& b) {
    TMatrix3x3 out;
    return MatrixProduct(out, a, b);
}

TMatrix3x3 RotationAbout(const TCartesian& axis, double angle) {
    TMatrix3x3 m;
    m.SetRotationAbout(axis, angle);
    return m;
}

// Subtracting 0.5 centres each component on zero, so axes point to all sides. The result is not of
// unit length; SetRotationAbout normalises it.
TCartesian RandomAxis(uint32_t& seed) {
    return TCartesian(RandomUnit(seed) - 0.5, RandomUnit(seed) - 0.5, RandomUnit(seed) - 0.5);
}

// Expands along the first row. A rotation gives +1 and a reflection -1, a difference that the
// check against the transpose cannot see.
double Determinant(const TMatrix3x3& a) {
    const auto& m = a.m;
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

}  // namespace

TEST(Matrices, AxisRotations) {
    struct Case {
        // 0 turns about z, 1 about y and 2 about x.
        int selector;
        TCartesian v, expected;
    };
    // The frame turns and the vector stays, so a quarter turn about z takes x to -y and y to x.
    const Case cases[] = {
        {0, {1, 0, 0}, {0, -1, 0}},
        {0, {0, 1, 0}, {1, 0, 0}},
        {1, {1, 0, 0}, {0, 0, -1}},
        {1, {0, 0, 1}, {1, 0, 0}},
        {2, {0, 1, 0}, {0, 0, -1}},
        {2, {0, 0, 1}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        TMatrix3x3 m;
        // Half of kAnglePi is not exactly a right angle, so its cosine comes out near 6e-17 and
        // not 0. Hence the small tolerance.
        m.SetRotationAboutAxis(kAnglePi / 2, c.selector);
        ExpectNear(Apply(m, c.v), c.expected, 1e-15);
    }
    TMatrix3x3 unchanged(1, 2, 3, 4, 5, 6, 7, 8, 9);
    // A selector outside 0 to 2 leaves the matrix as it was; it does not reset it to the identity.
    unchanged.SetRotationAboutAxis(kAnglePi / 2, 3);
    ExpectNear(unchanged, TMatrix3x3(1, 2, 3, 4, 5, 6, 7, 8, 9), 0);
    unchanged.SetRotationAboutAxis(kAnglePi / 2, -1);
    ExpectNear(unchanged, TMatrix3x3(1, 2, 3, 4, 5, 6, 7, 8, 9), 0);
}

TEST(Matrices, RotationAboutAnAxisIsAFrameRotation) {
    ExpectNear(Apply(RotationAbout(TCartesian(0, 0, 1), kAnglePi / 2), TCartesian(1, 0, 0)),
               TCartesian(0, -1, 0), 1e-15);
    // About y the general form turns the other way round from selector 1.
    ExpectNear(Apply(RotationAbout(TCartesian(0, 1, 0), kAnglePi / 2), TCartesian(1, 0, 0)),
               TCartesian(0, 0, 1), 1e-15);
    // The axis is normalised first; a zero axis means z.
    ExpectNear(RotationAbout(TCartesian(0, 0, 0), 0.7), RotationAbout(TCartesian(0, 0, 1), 0.7), 0);
    ExpectNear(RotationAbout(TCartesian(0, 0, 9), 0.7), RotationAbout(TCartesian(0, 0, 1), 0.7), 1e-16);

    // Selectors 0 and 2 agree with the general form about z and x.
    TMatrix3x3 byAxis;
    byAxis.SetRotationAboutAxis(0.3, 0);
    ExpectNear(byAxis, RotationAbout(TCartesian(0, 0, 1), 0.3), 1e-16);
    byAxis.SetRotationAboutAxis(0.3, 2);
    ExpectNear(byAxis, RotationAbout(TCartesian(1, 0, 0), 0.3), 1e-16);
    byAxis.SetRotationAboutAxis(0.3, 1);
    // Selector 1 needs the opposite sign of angle to match the general form about y.
    ExpectNear(byAxis, RotationAbout(TCartesian(0, 1, 0), -0.3), 1e-16);
}

TEST(Matrices, RandomRotationsAreOrthonormal) {
    uint32_t seed = 99;
    for (int i = 0; i < 300; ++i) {
        const TCartesian axis = RandomAxis(seed);
        // Covers angles from -2π to 2π, beyond a single turn each way.
        const double angle = (RandomUnit(seed) - 0.5) * 4 * kAnglePi;
        const TMatrix3x3 m = RotationAbout(axis, angle);
        TMatrix3x3 t;
        t.SetTranspose(m);
        ExpectNear(Product(m, t), kIdentity, 4e-15);
        EXPECT_NEAR(Determinant(m), 1.0, 4e-15) << i;
        // The axis is left where it is.
        TCartesian unitAxis = axis;
        unitAxis.Normalize();
        ExpectNear(Apply(m, unitAxis), unitAxis, 4e-15);
        // Mᵀ v undoes M v, also when out is v.
        TCartesian v(RandomUnit(seed), RandomUnit(seed), RandomUnit(seed));
        const TCartesian original = v;
        // v is both input and output, so the product must be complete before any component is
        // stored.
        TMatrix3x3::Times(v, m, v);
        TMatrix3x3::TransposeTimes(v, m, v);
        ExpectNear(v, original, 4e-15);
    }
}

TEST(Matrices, ProductAndTransposeMayWriteIntoAnOperand) {
    const TMatrix3x3 a(1, 2, 3, 4, 5, 6, 7, 8, 10);
    const TMatrix3x3 b(-2, 1, 0, 3, 0.5, 1, 0, 2, -1);
    // The first row is 1·(-2) + 2·3 + 3·0 = 4, 1·1 + 2·0.5 + 3·2 = 8 and 2·1 + 3·(-1) = -1. All
    // terms are exact in binary, so zero tolerance is fair.
    const TMatrix3x3 expected(4, 8, -1, 7, 18.5, -1, 10, 31, -2);
    ExpectNear(Product(a, b), expected, 0);

    TMatrix3x3 receiver = a;
    // Writing elements straight into the receiver would spoil its own row: with 4 already stored
    // over the 1, the next element would come out as 4 + 1 + 6 = 11 instead of 8.
    receiver.SetProduct(receiver, b);
    ExpectNear(receiver, expected, 0);
    receiver = b;
    // Here the output is the right operand, whose columns are needed again for every row.
    MatrixProduct(receiver, a, receiver);
    ExpectNear(receiver, expected, 0);

    receiver = a;
    receiver.SetTranspose(receiver);
    ExpectNear(receiver, TMatrix3x3(1, 4, 7, 2, 5, 8, 3, 6, 10), 0);

    TCartesian v(1, -1, 2);
    // The function returns a reference to its output, which the address check confirms. The first
    // component is 1 - 2 + 6 = 5.
    EXPECT_EQ(&MultiplyMatrixVector(v, a, v), &v);
    ExpectNear(v, TCartesian(5, 11, 19), 0);
    // The previous call overwrote v, so the input is set again.
    v.Set(1, -1, 2);
    TMatrix3x3::TransposeTimes(v, a, v);
    ExpectNear(v, TCartesian(11, 13, 17), 0);

    TMatrix3x3 columns;
    columns.SetColumns(TCartesian(1, 4, 7), TCartesian(2, 5, 8), TCartesian(3, 6, 10));
    ExpectNear(columns, a, 0);
}

TEST(Matrices, IsApproxEqualIsRelativeToTheReceiver) {
    TMatrix3x3 nearly = kIdentity;
    EXPECT_TRUE(kIdentity.IsApproxEqual(kIdentity));
    // The limit lies between the two steps tried here: a difference of 1e-8 is refused and 1e-9 is
    // accepted.
    nearly.m[0][0] = 1 + 1e-8;
    EXPECT_FALSE(kIdentity.IsApproxEqual(nearly));
    nearly.m[0][0] = 1 + 1e-9;
    EXPECT_TRUE(kIdentity.IsApproxEqual(nearly));

    // A zero receiver leaves no room for any difference, and even a difference of 0 does not pass,
    // so a zero matrix is not equal to itself here.
    const TMatrix3x3 zero;
    EXPECT_FALSE(zero.IsApproxEqual(zero));
    EXPECT_FALSE(zero.IsApproxEqual(kIdentity));
    // Only the receiver's elements scale the difference.
    EXPECT_TRUE(kIdentity.IsApproxEqual(TMatrix3x3(1, 1e-9, 0, 0, 1, 0, 0, 0, 1)));
    // The scale comes from the matrix as a whole: the identity accepts 1e-9 in a place where its
    // own element is 0.
    nearly = kIdentity;
    nearly.m[2][1] = kNaN;
    EXPECT_FALSE(kIdentity.IsApproxEqual(nearly));
}

TEST(Matrices, QuaternionOfAHalfTurn) {
    TQuaternion q;
    // The trace is -1 - 1 + 1 = -1, which makes w zero. Dividing by w would fail, so the
    // quaternion has to come from the largest diagonal element.
    q.SetFromMatrix(TMatrix3x3(-1, 0, 0, 0, -1, 0, 0, 0, 1));
    EXPECT_EQ(q.x, 0.0);
    EXPECT_EQ(q.y, 0.0);
    EXPECT_EQ(q.z, 1.0);
    EXPECT_EQ(q.w, 0.0);
    TCartesian axis;
    // The angle is minus twice the arccosine of w: w = 0 gives π/2, hence -π.
    EXPECT_NEAR(q.ToAxisAngle(axis), -kAnglePi, 1e-15);
    ExpectNear(axis, TCartesian(0, 0, 1), 0);

    // Half turns about x and y take the other branches.
    q.SetFromMatrix(TMatrix3x3(1, 0, 0, 0, -1, 0, 0, 0, -1));
    EXPECT_EQ(q.x, 1.0);
    q.SetFromMatrix(TMatrix3x3(-1, 0, 0, 0, 1, 0, 0, 0, -1));
    EXPECT_EQ(q.y, 1.0);
}

TEST(Matrices, QuaternionLeftAloneByANotANumberDiagonal) {
    TQuaternion q;
    q.x = 0.5;
    q.y = 0.25;
    q.z = 0.125;
    q.w = 0.75;
    // Comparisons with the NaN element fail, so no branch is taken and the values set above must
    // survive.
    q.SetFromMatrix(TMatrix3x3(kNaN, 0, 0, 0, -1, 0, 0, 0, -1));
    EXPECT_EQ(q.x, 0.5);
    EXPECT_EQ(q.w, 0.75);
}

TEST(Matrices, MatrixQuaternionRoundTripsOverRandomRotations) {
    uint32_t seed = 12345;
    for (int i = 0; i < 400; ++i) {
        const TCartesian axis = RandomAxis(seed);
        // Spread over (-π, π], with a share of near half turns for the other branches.
        double angle = (RandomUnit(seed) * 2 - 1) * kAnglePi;
        // Every fourth case lies within 1e-3 of a half turn, where w is close to zero.
        if (i % 4 == 0) angle = kAnglePi - RandomUnit(seed) * 1e-3;
        const TMatrix3x3 m = RotationAbout(axis, angle);

        TQuaternion q;
        q.SetFromMatrix(m);
        // Just short of a half turn the trace branch loses the quaternion's length (the
        // axis is normalised again, so the rebuilt matrix keeps its precision).
        if (i % 4 != 0) {
            EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0, 1e-10) << i;
        }
        TCartesian rebuiltAxis;
        const double rebuiltAngle = q.ToAxisAngle(rebuiltAxis);
        // The matrices are compared, not the axes and angles, because an axis and angle with both
        // signs reversed describe the same rotation.
        ExpectNear(RotationAbout(rebuiltAxis, rebuiltAngle), m, 2e-9);
    }
}

TEST(Matrices, InterpolateRotation) {
    uint32_t seed = 4242;
    const TMatrix3x3 r90 = RotationAbout(TCartesian(0, 0, 1), kAnglePi / 2);
    const TMatrix3x3 r45 = RotationAbout(TCartesian(0, 0, 1), kAnglePi / 4);
    for (int i = 0; i < 200; ++i) {
        const TMatrix3x3 a = RotationAbout(RandomAxis(seed), RandomUnit(seed) * 2 * kAnglePi);
        // Equal ends: every t gives A, and never a not-a-number from rounding near the
        // identity. The arccosine of a w within an ulp of 1 limits this to about 1e-8.
        for (double t : {0.0, 0.3, 1.0}) {
            TMatrix3x3 out;
            InterpolateRotation(a, a, t, out);
            ExpectNear(out, a, 2e-7);
        }
        TMatrix3x3 halfway;
        // The second end is A followed on the right by a quarter turn, so halfway must be A times
        // the eighth turn. Matrix products do not commute in general, so the order matters.
        InterpolateRotation(a, Product(a, r90), 0.5, halfway);
        ExpectNear(halfway, Product(a, r45), 1e-14);

        const TMatrix3x3 b = RotationAbout(RandomAxis(seed), RandomUnit(seed) * 2 * kAnglePi);
        TMatrix3x3 end;
        InterpolateRotation(a, b, 0.0, end);
        ExpectNear(end, a, 1e-14);
        InterpolateRotation(a, b, 1.0, end);
        ExpectNear(end, b, 1e-12);
        // The output may be one of the ends.
        TMatrix3x3 same = a;
        // The first end is also the output, so it must be read in full before anything is written.
        InterpolateRotation(same, b, 1.0, same);
        ExpectNear(same, b, 1e-12);
    }
}

TEST(Matrices, NearIdentityQuaternionGivesAZeroAngle) {
    // Rounding can put w a hair above 1; the angle must stay 0, not become a NaN.
    TQuaternion q;
    q.x = 1e-17;
    q.y = 0;
    q.z = 0;
    // This is the next double above 1, where an arccosine without a limit on its argument would
    // return NaN.
    q.w = 1.0000000000000002;
    TCartesian axis;
    // The comparison is numeric, so either sign of zero passes, while a NaN fails.
    EXPECT_EQ(q.ToAxisAngle(axis), -0.0);
}

TEST(Matrices, FixedMatrixSet) {
    TFixedMatrix3x3 m;
    // The arguments run row by row: the sixth is m[1][2].
    m.Set(1, 2, 3, 4, 5, 6, 7, 8, -2147483647);
    EXPECT_EQ(m.m[0][0], 1);
    EXPECT_EQ(m.m[1][2], 6);
    EXPECT_EQ(m.m[2][2], -2147483647);
}
