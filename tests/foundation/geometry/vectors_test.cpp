/*
 * Checks vector arithmetic, the conversions between Cartesian, spherical and fixed-point forms,
 * angles, triangle orientation, ray and sphere intersection, and the random number step. Results
 * that must be reproduced bit for bit are compared exactly, while those that pass through roots or
 * trigonometry get a tolerance. Many tests are tables of cases that pin down the answers for zero
 * vectors, NaN, infinities and ties. The randomized ones start from fixed seeds that the draws
 * advance, so each run sees the same values.
 */
#include "foundation/geometry/vectors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "foundation/geometry/angle_functions.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// The tolerance is absolute and applies to each component. A NaN on either side fails the check.
void ExpectNear(const TCartesian& actual, const TCartesian& expected, double tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Uses ==, so 0 and -0 match while NaN matches nothing, not even another NaN.
void ExpectExact(const TCartesian& actual, const TCartesian& expected) {
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
}

// A direction spread over the whole sphere, from the caller's seed.
TCartesian RandomDirection(uint32_t& seed) {
    // z is drawn evenly rather than the latitude, because an even latitude would crowd the
    // directions around the poles.
    const double z = RandomUnit(seed) * 2.0 - 1.0;
    const double lon = RandomUnit(seed) * kAngleTwoPi;
    const double r = std::sqrt(1.0 - z * z);
    return TCartesian(r * std::cos(lon), r * std::sin(lon), z);
}

}  // namespace

// A zero vector has no direction to keep, so the +z axis stands in for it: normalizing gives (0,
// 0, 1) and a length of 5 gives (0, 0, 5).
TEST(Vectors, NormalizeAndSetLengthReplaceTheZeroVector) {
    TCartesian v;
    v.Normalize();
    ExpectExact(v, TCartesian(0, 0, 1));

    v.Set(0, 0, 0);
    v.SetLength(5);
    ExpectExact(v, TCartesian(0, 0, 5));

    v.Set(3, 0, 4);
    v.SetLength(10);
    ExpectNear(v, TCartesian(6, 0, 8), 1e-15);

    // A NaN is not taken for the zero vector. The length becomes NaN and spreads to all three
    // components.
    v.Set(kNaN, 1, 1);
    v.Normalize();
    EXPECT_TRUE(std::isnan(v.x) && std::isnan(v.y) && std::isnan(v.z));
}

TEST(Vectors, NormalizeMultipliesByTheReciprocal) {
    // 1/3 then times 3 differs in the last bit from a division by 3 for some components.
    TCartesian v(1, 1, 1);
    v.Normalize();
    const double k = 1.0 / std::sqrt(3.0);
    ExpectExact(v, TCartesian(k, k, k));
}

TEST(Vectors, IsApproxEqualIsRelative) {
    struct Case {
        TCartesian a, b;
        bool equal;
    };
    // The permitted difference grows with the vectors: 1e-9 is accepted beside 1e6 but 1e-13 is
    // refused beside 1. There is no absolute allowance, so zero equals only zero, and even 1e-300
    // is different from it. A NaN in either vector makes them unequal.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, true},
        {{1, 0, 0}, {1 + 1e-15, 0, 0}, true},
        {{1, 0, 0}, {1 + 1e-13, 0, 0}, false},
        {{1e-300, 0, 0}, {1e-300, 0, 0}, true},
        {{1e6, 2e6, 0}, {1e6 + 1e-9, 2e6, 0}, true},
        {{0, 0, 0}, {1e-300, 0, 0}, false},
        {{kNaN, 0, 0}, {kNaN, 0, 0}, false},
        {{1, 0, 0}, {1, kNaN, 0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.IsApproxEqual(c.b), c.equal) << c.a.x << " vs " << c.b.x;
    }
}

TEST(Vectors, TwoOperandFormsMayWriteIntoAnOperand) {
    TCartesian a(1, 2, 3);
    const TCartesian b(4, 5, 6);
    // The result is a reference to the destination, not a copy.
    EXPECT_EQ(&TCartesian::Add(a, a, b), &a);
    ExpectExact(a, TCartesian(5, 7, 9));
    TCartesian::Subtract(a, a, b);
    ExpectExact(a, TCartesian(1, 2, 3));
    TCartesian::Negated(a, a);
    ExpectExact(a, TCartesian(-1, -2, -3));

    TCartesian c(1, 0, 0);
    // The destination is also the first operand, so it may change only after all three components
    // are known. Storing x = 0 early would turn z = 1·1 - 0·0 into 0.
    c.SetCross(c, TCartesian(0, 1, 0));
    ExpectExact(c, TCartesian(0, 0, 1));
    c.Set(0, 1, 0);
    // The same with the second operand: storing x = -1 early would make y come out as -1 instead
    // of 0.
    c.SetCross(TCartesian(0, 0, 1), c);
    ExpectExact(c, TCartesian(-1, 0, 0));
    EXPECT_EQ(VectorDot(TCartesian(1, 2, 3), b), 32.0);
}

TEST(Vectors, LerpAndMidDirection) {
    const TCartesian a(2, 0, 0), b(0, 4, 0);
    TCartesian v;
    // The weight belongs to the first vector, so 1 gives a and 0 gives b. At 0.25 the result is
    // 0.25·2 = 0.5 in x and 0.75·4 = 3 in y.
    v.SetLerp(1, a, b);
    ExpectExact(v, a);
    v.SetLerp(0, a, b);
    ExpectExact(v, b);
    v.SetLerp(0.25, a, b);
    ExpectExact(v, TCartesian(0.5, 3, 0));
    v.SetMidDirection(TCartesian(1, 0, 0), TCartesian(0, 1, 0));
    ExpectNear(v, TCartesian(std::sqrt(0.5), std::sqrt(0.5), 0), 2.3e-16);
    // Opposite directions cancel to the zero vector, which then becomes +z as in Normalize.
    v.SetMidDirection(TCartesian(1, 0, 0), TCartesian(-1, 0, 0));
    ExpectExact(v, TCartesian(0, 0, 1));
}

TEST(Vectors, DominantFace) {
    struct Case {
        TCartesian v;
        int face;
    };
    // Faces are numbered 1 to 6 in the order +x, -x, +y, -y, +z, -z. The largest component has to
    // reach the threshold, and equality is enough (0.5 gives 5). It must also stand alone: a tie
    // for the largest gives 0, as does a vector whose components are all too small.
    const Case cases[] = {
        {{0.9, 0.1, 0.1}, 1}, {{-0.9, 0.1, 0.1}, 2}, {{0, 0.8, 0.1}, 3},   {{0, -0.8, 0.1}, 4},
        {{0.1, 0, 0.5}, 5},   {{0, 0, -0.6}, 6},     {{0.7, 0.7, 0}, 0},   {{0.1, 0.1, 0.1}, 0},
        {{-0.0, 0.9, 0}, 3},  {{kNaN, 0.9, 0}, 3},   {{0.6, 0.6, 0.6}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.v.DominantFace(0.5), c.face) << c.v.x << ", " << c.v.y << ", " << c.v.z;
    }
    // Negative zero on the dominant axis counts as positive (NaN components never reach
    // the threshold).
    EXPECT_EQ(TCartesian(-0.0, kNaN, kNaN).DominantFace(0.0), 1);
    EXPECT_EQ(TCartesian(kNaN, kNaN, -0.0).DominantFace(0.0), 5);
}

TEST(Vectors, SphericalFromCartesian) {
    struct Case {
        TCartesian v;
        double lon, lat, radius;
    };
    // Where longitude is undefined, on the polar axis and for the zero vector, it is 0. Elsewhere
    // it counts upwards from 0, so -y gives 3π/2 and not -π/2.
    const Case cases[] = {
        {{0, 0, 2}, 0, kAnglePi / 2, 2},
        {{0, 0, -3}, 0, -kAnglePi / 2, 3},
        {{0, 0, 0}, 0, 0, 0},
        {{-1, 0, 0}, kAnglePi, 0, 1},
        {{0, -1, 0}, 3 * kAnglePi / 2, 0, 1},
        {{1, 1, std::sqrt(2.0)}, kAnglePi / 4, kAnglePi / 4, 2},
    };
    for (const Case& c : cases) {
        TSpherical s;
        s.SetFromCartesian(c.v);
        EXPECT_NEAR(s.longitude, c.lon, 1e-15);
        EXPECT_NEAR(s.latitude, c.lat, 1e-15);
        EXPECT_NEAR(s.radius, c.radius, 1e-15);
    }
}

TEST(Vectors, SphericalDefaultsAndUnitDirection) {
    TSpherical s;
    EXPECT_EQ(s.longitude, 0.0);
    EXPECT_EQ(s.latitude, 0.0);
    EXPECT_EQ(s.radius, 1.0);

    // The NaN longitude is replaced by 0 but the infinite latitude is kept, so the result can
    // still hold an angle that is not finite.
    s = TSpherical(kNaN, kInf, 7);
    s.MakeUnitDirection();
    EXPECT_EQ(s.longitude, 0.0);
    EXPECT_EQ(s.latitude, kInf);
    EXPECT_EQ(s.radius, 1.0);
}

TEST(Vectors, CartesianFromSpherical) {
    TCartesian v;
    v.SetFromSpherical(TSpherical(kAnglePi / 2, 0, 2));
    ExpectNear(v, TCartesian(0, 2, 0), 1e-15);
    // At latitude -π/2 the longitude of 1.0 no longer matters, apart from rounding.
    v.SetFromSpherical(TSpherical(1.0, -kAnglePi / 2, 1));
    ExpectNear(v, TCartesian(0, 0, -1), 1e-15);
}

TEST(Vectors, SphericalRoundTripsOverRandomDirections) {
    uint32_t seed = 20240611;
    for (int i = 0; i < 500; ++i) {
        // The radius starts at 0.1, because a zero vector would lose both angles and could not
        // make the round trip.
        const TSpherical given(RandomUnit(seed) * kAngleTwoPi, (RandomUnit(seed) - 0.5) * kAnglePi,
                               0.1 + 10 * RandomUnit(seed));
        TCartesian v;
        v.SetFromSpherical(given);
        TSpherical back;
        back.SetFromCartesian(v);
        EXPECT_NEAR(back.radius, given.radius, 1e-14 * given.radius) << i;
        EXPECT_NEAR(back.latitude, given.latitude, 1e-12) << i;
        // Longitude is meaningless right at a pole and wraps at 0 / 2π.
        if (std::fabs(given.latitude) < kAnglePi / 2 - 1e-6) {
            EXPECT_NEAR(NormalizeAnglePi(back.longitude - given.longitude), 0.0, 1e-9) << i;
        }
        EXPECT_GE(back.longitude, 0.0);
        // The upper limit is inclusive, so code that uses the longitude must not assume it is
        // below 2π.
        EXPECT_LE(back.longitude, kAngleTwoPi);

        TCartesian again;
        again.SetFromSpherical(back);
        // Rebuilding the vector also covers directions close to a pole, where the longitude was
        // not compared.
        ExpectNear(again, v, 1e-13 * given.radius);
    }
}

TEST(Vectors, AngleBetween) {
    // Parallel vectors of different length give exactly 0, so the lengths need not be normalized
    // beforehand.
    EXPECT_EQ(AngleBetween(TCartesian(1, 2, 3), TCartesian(2, 4, 6), false), 0.0);
    EXPECT_NEAR(AngleBetween(TCartesian(1, 2, 3), TCartesian(-1, -2, -3), false), kAnglePi, 1e-15);
    EXPECT_NEAR(AngleBetween(TCartesian(1, 0, 0), TCartesian(0, 5, 0), false), kAnglePi / 2, 1e-15);
    // x × (-y) points to -z: negative with the signed flag only.
    EXPECT_NEAR(AngleBetween(TCartesian(1, 0, 0), TCartesian(0, -1, 0), true), -kAnglePi / 2, 1e-15);
    EXPECT_NEAR(AngleBetween(TCartesian(1, 0, 0), TCartesian(0, -1, 0), false), kAnglePi / 2, 1e-15);
    // Tiny angles keep their precision (an arccosine of the dot product would give 0).
    EXPECT_NEAR(AngleBetween(TCartesian(1, 0, 0), TCartesian(1, 1e-9, 0), false), 1e-9, 1e-22);
}

TEST(Vectors, SignedAngleBetweenIsThePositionAngle) {
    struct Case {
        TCartesian from, to;
        double angle;
    };
    // The angle is measured at the first direction, from north through increasing longitude. Due
    // north comes out as 2π above the equator and as 0 on or below it; these mean the same
    // direction, so callers comparing results have to allow for the full turn.
    const Case cases[] = {
        {{1, 0, 0.5}, {1, 0.1, 0.5}, kAnglePi / 2},        // towards larger longitude
        {{1, 0, 0.5}, {1, -0.1, 0.5}, 3 * kAnglePi / 2},
        {{1, 0, 0.5}, {1, 0, 0.4}, kAnglePi},              // due south
        {{1, 0, 0.5}, {1, 0, 0.6}, 2 * kAnglePi},          // due north
        {{1, 0, -0.5}, {1, 0, -0.4}, 0},              // due north below the equator
        {{1, 0, -0.5}, {1, 0.1, -0.5}, kAnglePi / 2},
        {{1, 0, -0.5}, {1, -0.1, -0.5}, 3 * kAnglePi / 2},
        // On the equator the side is decided by the turn along a.
        {{1, 0, 0}, {1, 0.1, 0}, kAnglePi / 2},
        {{1, 0, 0}, {1, -0.1, 0}, 3 * kAnglePi / 2},
        {{1, 0, 0}, {1, 0, 0.1}, 0},
        {{0, 1, 0}, {-0.1, 1, 0}, kAnglePi / 2},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(SignedAngleBetween(c.from, c.to), c.angle, 1e-12)
            << "(" << c.from.x << ", " << c.from.y << ", " << c.from.z << ") to (" << c.to.x
            << ", " << c.to.y << ", " << c.to.z << ")";
    }
}

TEST(Vectors, SignedAngleBetweenDegenerateDirections) {
    // b = a: Q is zero and replaced by the pole, P points west, so θ = π/2; P × Q lies in
    // the equator plane (no turn), and a above the equator turns it to 3π/2.
    EXPECT_NEAR(SignedAngleBetween(TCartesian(1, 0, 0.5), TCartesian(1, 0, 0.5)), 3 * kAnglePi / 2, 1e-12);
    // From the pole itself nothing is defined; the answer is still a number.
    const double fromPole = SignedAngleBetween(TCartesian(0, 0, 1), TCartesian(1, 0, 1));
    // Only the absence of NaN is required here; the value itself is left open.
    EXPECT_FALSE(std::isnan(fromPole));
    // A NaN input gives a plain 0, which cannot be told from a real angle of 0.
    EXPECT_EQ(SignedAngleBetween(TCartesian(kNaN, 0, 0), TCartesian(1, 0, 0)), 0.0);
}

TEST(Vectors, TriangleOrientation) {
    const TCartesian p0(1, 0, 0), p1(0, 1, 0), p2(0, 0, 1);
    const int forward = TriangleOrientation(p0, p1, p2);
    EXPECT_EQ(forward, 1);
    EXPECT_EQ(TriangleOrientation(p0, p2, p1), 2);
    // 2 is the answer whenever the test for 1 does not succeed, so it covers degenerate triangles
    // and NaN as well as the opposite winding.
    EXPECT_EQ(TriangleOrientation(p0, p0, p1), 2);   // zero normal
    EXPECT_EQ(TriangleOrientation(TCartesian(kNaN, 0, 0), p1, p2), 2);
}

TEST(Vectors, IntersectRaySphere) {
    const TCartesian origin(0, 0, 0), along(1, 0, 0);
    struct Case {
        TCartesian centre;
        double radius;
        bool farSide;
        bool ok;
        TCartesian out;
    };
    // The output is relative to the centre of the sphere: for a centre at (5, 0, 0) and radius 1
    // the near hit at (4, 0, 0) is given as (-1, 0, 0). The flag selects the far crossing. In the
    // distant case doubles near 1e9 are about 1e-7 apart, so a hit computed from the origin could
    // not meet the tolerance of 1e-9.
    const Case cases[] = {
        {{5, 0, 0}, 1, false, true, {-1, 0, 0}},
        {{5, 0, 0}, 1, true, true, {1, 0, 0}},
        {{5, 2, 0}, 1, false, false, {0, -2, 0}},     // missed: out still written, h = 0
        {{-5, 0, 0}, 1, false, false, {-1, 0, 0}},    // behind the origin
        {{-5, 0, 0}, 1, true, false, {1, 0, 0}},
        {{0, 0, 0}, 2, false, false, {-2, 0, 0}},     // inside: the near point is behind
        {{0, 0, 0}, 2, true, true, {2, 0, 0}},
        {{1e9, 0.5, 0}, 1, false, true, {-std::sqrt(0.75), -0.5, 0}},   // re-based
    };
    for (const Case& c : cases) {
        // The output is checked for failed cases too, so a value left at 99 would be noticed.
        // Callers have to go by the result and not by the output.
        TCartesian out(99, 99, 99);
        EXPECT_EQ(IntersectRaySphere(origin, along, c.radius, c.centre, out, c.farSide), c.ok)
            << c.centre.x << " " << c.farSide;
        ExpectNear(out, c.out, 1e-9);
    }
}

TEST(Vectors, FixedPointPacking) {
    TFixedCartesian packed;
    TCartesian(1, -1, 0).ToFixed(packed);
    EXPECT_EQ(packed.x, 2147483647);
    EXPECT_EQ(packed.y, -2147483647);
    EXPECT_EQ(packed.z, 0);
    TCartesian v(5, 5, 5);
    v.SetFromFixed(packed);
    ExpectExact(v, TCartesian(1, -1, 0));

    // Truncation toward zero, and the defined answer for what does not fit.
    TCartesian(0.5, -0.5, 1e-10).ToFixed(packed);
    EXPECT_EQ(packed.x, 1073741823);
    EXPECT_EQ(packed.y, -1073741823);
    EXPECT_EQ(packed.z, 0);
    // Too large, NaN and infinite all give the same value, which no component from -1 to 1 can
    // produce.
    TCartesian(2, kNaN, -kInf).ToFixed(packed);
    EXPECT_EQ(packed.x, INT32_MIN);
    EXPECT_EQ(packed.y, INT32_MIN);
    EXPECT_EQ(packed.z, INT32_MIN);
    TCartesian(-1.0000000001, 1.0000000001, 1.000000001).ToFixed(packed);
    EXPECT_EQ(packed.x, -2147483647);   // -2147483647.2 truncates toward zero
    EXPECT_EQ(packed.y, 2147483647);    // 2147483647.2 still fits after truncation
    EXPECT_EQ(packed.z, INT32_MIN);     // 2147483649.1 does not
}

TEST(Vectors, FixedPointRoundTripsWithinItsResolution) {
    uint32_t seed = 7;
    for (int i = 0; i < 1000; ++i) {
        const TCartesian v = RandomDirection(seed);
        TFixedCartesian packed;
        v.ToFixed(packed);
        TCartesian back;
        back.SetFromFixed(packed);
        // The comparison is strict because truncation always loses less than one whole step.
        EXPECT_LT(std::fabs(back.x - v.x), kFixedScale) << i;
        EXPECT_LT(std::fabs(back.y - v.y), kFixedScale) << i;
        EXPECT_LT(std::fabs(back.z - v.z), kFixedScale) << i;
    }
}

TEST(Vectors, RandomUnit) {
    uint32_t seed = 0;
    // The seed is multiplied by 1664525 and increased by 1013904223 modulo 2^32, then divided by
    // 2^32 - 1. A seed of 0 leaves just the increment.
    EXPECT_EQ(RandomUnit(seed), 1013904223.0 / 4294967295.0);
    EXPECT_EQ(seed, 1013904223u);

    // This seed is -1 modulo 2^32, so the product is -1664525 and the wraparound of the unsigned
    // arithmetic is exercised.
    seed = 0xFFFFFFFFu;
    RandomUnit(seed);
    EXPECT_EQ(seed, 1013904223u - 1664525u);

    // The step whose result is exactly 1: seed' = 0xFFFFFFFF.
    seed = 653637408u;   // (0xFFFFFFFF - 1013904223) / 1664525 mod 2^32
    // The range includes 1 itself. Code that scales the result to an index has to handle the upper
    // end.
    EXPECT_EQ(RandomUnit(seed), 1.0);

    uint32_t a = 42, b = 42;
    // All state is in the seed, so equal seeds give equal sequences even when the calls alternate.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(RandomUnit(a), RandomUnit(b));
}
