/*
 * Checks the reduction of angles to fixed ranges, their splitting into degrees or hours with
 * minutes and seconds, and a few small numeric helpers. Results with a defined special value, such
 * as those for NaN or a zero-length interval, are compared exactly; computed ones mostly get a
 * small tolerance. Output variables and arrays are often preloaded with 99 or -5, so that an entry
 * left unwritten, or written by mistake, shows up.
 */
#include "foundation/geometry/angle_functions.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Written out rather than taken from the header, so that the header's circle constants are
// checked here instead of used.
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Lets the tables be written in degrees while SplitDegrees takes radians. It divides by the
// header's own factor, unlike kPi and kTwoPi above.
double Radians(double degrees) { return degrees / kAngleDegreesPerRadian; }

TEST(SafeAtan2Test, FullCircleWithDefinedSpecialCases) {
    // The result runs from 0 up to a full turn, unlike std::atan2, which gives negative angles
    // below the x axis: for y = -1, x = 0 that would be -π/2, here it is 3π/2.
    const struct { double y, x, expected; } cases[] = {
        {1, 0, kPi / 2},
        {-1, 0, 3 * kPi / 2},
        {0, -1, kPi},
        {1, 1, kPi / 4},
        {1, -1, 3 * kPi / 4},
        {-1, -1, 5 * kPi / 4},
        {-1, 1, 7 * kPi / 4},
        {0.5, std::sqrt(0.75), kPi / 6},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(SafeAtan2(c.y, c.x), c.expected) << c.y << "," << c.x;
    }
}

TEST(SafeAtan2Test, ZeroNaNAndRoundingEdges) {
    EXPECT_EQ(SafeAtan2(0.0, 0.0), 0.0);
    EXPECT_EQ(SafeAtan2(-0.0, -0.0), 0.0);
    EXPECT_EQ(SafeAtan2(-0.0, 1.0), 0.0);        // negative zero counts as y >= 0
    EXPECT_EQ(SafeAtan2(-1e-20, 1.0), kTwoPi);   // a tiny negative angle rounds up to 2π
    // A NaN in either argument gives 0 and is not passed on, so a caller can't recognise bad input
    // by the result.
    EXPECT_EQ(SafeAtan2(kNaN, 1.0), 0.0);
    EXPECT_EQ(SafeAtan2(1.0, kNaN), 0.0);
    EXPECT_EQ(SafeAtan2(kNaN, kNaN), 0.0);
}

TEST(NormalizeAngleTest, DocumentedValues) {
    EXPECT_DOUBLE_EQ(NormalizeAngle2Pi(-kPi / 2), 3 * kPi / 2);
    EXPECT_EQ(NormalizeAngle2Pi(kTwoPi), 0.0);
    // Doubles near 2π are about 9e-16 apart, so 2π - 1e-20 rounds to 2π itself. The upper end can
    // therefore be returned although the range is otherwise half open, and code that uses the
    // result as an index must allow for it.
    EXPECT_EQ(NormalizeAngle2Pi(-1e-20), kTwoPi);
    EXPECT_DOUBLE_EQ(NormalizeAngle2Pi(7 * kPi), kPi);

    EXPECT_DOUBLE_EQ(NormalizeAnglePi(3 * kPi / 2), -kPi / 2);
    EXPECT_DOUBLE_EQ(NormalizeAnglePi(-kPi / 2), -kPi / 2);
    EXPECT_DOUBLE_EQ(NormalizeAnglePi(7 * kPi / 4), -kPi / 4);
    EXPECT_EQ(std::fabs(NormalizeAnglePi(kPi)), kPi);   // either end of the range

    // This one removes quarter turns, not whole ones, and the direction is lost: 3π/4 - π/2 and
    // -π/4 + π/2 both give π/4.
    EXPECT_EQ(NormalizeAngleHalfPi(kPi), 0.0);
    EXPECT_DOUBLE_EQ(NormalizeAngleHalfPi(3 * kPi / 4), kPi / 4);
    EXPECT_DOUBLE_EQ(NormalizeAngleHalfPi(-kPi / 4), kPi / 4);

    // The second argument is the centre: whole turns are added until the angle is within π of it.
    // In the last case 20 - 5 · 2π is about -11.42, which is within π of -10.
    EXPECT_DOUBLE_EQ(NormalizeAngleNear(0.1, kTwoPi), 0.1 + kTwoPi);
    EXPECT_DOUBLE_EQ(NormalizeAngleNear(0.1, 0.0), 0.1);
    EXPECT_DOUBLE_EQ(NormalizeAngleNear(-3.0, 3.0), -3.0 + kTwoPi);
    EXPECT_DOUBLE_EQ(NormalizeAngleNear(20.0, -10.0), 20.0 - 5 * kTwoPi);
}

// Each reduction must land in its range and differ from its argument by whole turns.
TEST(NormalizeAngleTest, RangesOverASweep) {
    // The difference measured in turns must be close to an integer. The tolerance absorbs the
    // rounding of the subtraction and division.
    auto wholeTurns = [](double from, double to) {
        const double turns = (from - to) / kTwoPi;
        return std::fabs(turns - std::round(turns)) < 1e-9;
    };
    for (double x = -40.0; x <= 40.0; x += 0.173) {
        const double a = NormalizeAngle2Pi(x);
        EXPECT_TRUE(a >= 0.0 && a < kTwoPi) << x;
        EXPECT_TRUE(wholeTurns(x, a)) << x;

        const double p = NormalizeAnglePi(x);
        EXPECT_TRUE(p >= -kPi && p < kPi) << x;
        EXPECT_TRUE(wholeTurns(x, p)) << x;

        const double q = NormalizeAngleHalfPi(x);
        // There is no whole-turn check here because this reduction steps by quarter turns.
        EXPECT_TRUE(q >= 0.0 && q < kPi / 2) << x;

        for (double c : {-7.0, -1.0, 0.5, 9.0}) {
            const double n = NormalizeAngleNear(x, c);
            // The ends c ± π are rounded as well, so a result at either end may miss them by a few
            // units in the last place.
            EXPECT_TRUE(n >= c - kPi - 1e-12 && n < c + kPi + 1e-12) << x << " near " << c;
            EXPECT_TRUE(wholeTurns(x, n)) << x << " near " << c;
        }
    }
}

TEST(InverseLerpTest, ClampsToTheUnitInterval) {
    // An interval of zero length would mean 0 / 0, and the defined answer is 0. An ordinary case
    // is (2 - (-4)) / (4 - (-4)) = 0.75. These quotients are exact in binary, which is why
    // EXPECT_EQ is enough.
    const struct { double a, b, x, expected; } cases[] = {
        {0, 10, 2.5, 0.25}, {0, 10, -1, 0.0}, {0, 10, 10, 1.0}, {0, 10, 11, 1.0},
        {0, 10, 0, 0.0}, {5, 5, 5, 0.0}, {-4, 4, 2, 0.75},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(InverseLerp(c.a, c.b, c.x), c.expected) << c.a << " " << c.b << " " << c.x;
    }
}

TEST(MinMax4Test, NaNOperandsArePassedOver) {
    // NaN loses to any number in any position, and comes out only when all four operands are NaN.
    EXPECT_EQ(Min4(3, kNaN, 1, 2), 1.0);
    EXPECT_EQ(Max4(3, kNaN, 1, 2), 3.0);
    EXPECT_EQ(Min4(kNaN, kNaN, kNaN, -4), -4.0);
    EXPECT_EQ(Max4(kNaN, 7, kNaN, kNaN), 7.0);
    EXPECT_EQ(Min4(-1, -5, 3, -2), -5.0);
    EXPECT_EQ(Max4(-1, -5, 3, 8), 8.0);
    EXPECT_TRUE(std::isnan(Min4(kNaN, kNaN, kNaN, kNaN)));
    EXPECT_TRUE(std::isnan(Max4(kNaN, kNaN, kNaN, kNaN)));
}

TEST(SinCosMultiplesTest, FillsEntriesOneToN) {
    const double x = 0.3;
    std::array<double, 7> s;
    std::array<double, 7> c;
    // No sine or cosine can be -5, so an entry that still holds it was not written.
    s.fill(-5.0);
    c.fill(-5.0);
    SinCosMultiples(x, 5, s, c);
    EXPECT_EQ(s[0], -5.0);   // entry 0 is never touched
    EXPECT_EQ(c[0], -5.0);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_NEAR(s[k], std::sin(k * x), 1e-14) << k;
        EXPECT_NEAR(c[k], std::cos(k * x), 1e-14) << k;
    }
    EXPECT_EQ(s[6], -5.0);
    EXPECT_EQ(c[6], -5.0);
}

TEST(SinCosMultiplesTest, WritesEntryOneForSmallNAndStaysInsideTheArrays) {
    // Entry 1 is written even when n asks for no entries, so the arrays need room for at least two
    // elements.
    for (int16_t n : {int16_t(0), int16_t(-3)}) {
        double s[3] = {-5, -5, -5};
        double c[3] = {-5, -5, -5};
        SinCosMultiples(1.0, n, s, c);
        EXPECT_EQ(s[1], std::sin(1.0));
        EXPECT_EQ(c[1], std::cos(1.0));
        EXPECT_EQ(s[2], -5.0);
    }
    double s[3];
    double c[3];
    SinCosMultiples(1.0, 10, s, c);   // asks for more than fits: filled up to entry 2 only
    EXPECT_NEAR(s[2], std::sin(2.0), 1e-15);
}

TEST(EvalPolynomialTest, HornerFromTheConstantTerm) {
    const double c[] = {1, 2, 3};
    // The second argument is the degree, not the number of coefficients: 1 + 2·10 + 3·100 = 321. A
    // negative degree means an empty sum, 0.
    EXPECT_EQ(EvalPolynomial(c, 2, 10), 321.0);
    EXPECT_EQ(EvalPolynomial(c, 1, 10), 21.0);
    EXPECT_EQ(EvalPolynomial(c, 0, 10), 1.0);
    EXPECT_EQ(EvalPolynomial(c, 2, -2), 9.0);
    EXPECT_EQ(EvalPolynomial(c, -1, 10), 0.0);
    EXPECT_EQ(EvalPolynomial(c, 7, 10), 321.0);   // degree cut to the array
}

TEST(SplitDegreesTest, SignSitsOnTheFirstNonZeroPart) {
    // Only the first non-zero part carries the sign, so a caller must look at all three to find
    // it: -0.0126° is -45.36 seconds and gives 0, 0, -45. Degrees beyond 16 bits wrap, as in 40000
    // - 65536 = -25536.
    const struct { double degrees; int32_t d, m, s; } cases[] = {
        {10.5, 10, 30, 0},
        {0.9999999, 1, 0, 0},          // the 1e-6 offset rounds up
        {359.9999999, 360, 0, 0},
        {-1.5, -1, 30, 0},
        {-0.5, 0, -30, 0},
        {-0.0126, 0, 0, -45},
        {12 + 34 / 60.0 + 56.5 / 3600, 12, 34, 56},   // seconds truncated
        {-(12 + 34 / 60.0 + 56.5 / 3600), -12, 34, 56},
        {1e-7, 0, 0, 0},
        {0.0, 0, 0, 0},
        {40000.0, -25536, 0, 0},       // each part keeps only its low 16 bits
        {-40000.0, 25536, 0, 0},
    };
    for (const auto& c : cases) {
        int32_t d = 99, m = 99, s = 99;
        SplitDegrees(Radians(c.degrees), d, m, s);
        EXPECT_EQ(d, c.d) << c.degrees;
        EXPECT_EQ(m, c.m) << c.degrees;
        EXPECT_EQ(s, c.s) << c.degrees;
    }
}

TEST(SplitDegreesTest, NonFiniteAnglesGiveZeros) {
    // 1e300 is finite but far too large to split into integers, and it gets the same zeros as NaN
    // and infinity.
    for (double angle : {kNaN, std::numeric_limits<double>::infinity(), 1e300}) {
        int32_t d = 99, m = 99, s = 99;
        SplitDegrees(angle, d, m, s);
        EXPECT_EQ(d, 0);
        EXPECT_EQ(m, 0);
        EXPECT_EQ(s, 0);
    }
}

TEST(SplitRadiansToHoursTest, HoursMinutesSecondsTenths) {
    // The parts are truncated while the returned hours keep their fraction. One radian is 24 / 2π
    // = 3.81972 hours: 0.81972 · 60 = 49.183 minutes, and 0.183 · 60 = 10.99 seconds, which shows
    // as 10 seconds and 9 tenths.
    const struct { double angle; int32_t h, m, s, t; double hours; } cases[] = {
        {-kPi / 2, 18, 0, 0, 0, 18.0},    // reduced first
        {kPi, 12, 0, 0, 0, 12.0},
        {0.0, 0, 0, 0, 0, 0.0},
        {1.0, 3, 49, 10, 9, 3.819718634205488},
        {(23 + 59 / 60.0 + 59.95 / 3600) / 24 * kTwoPi, 23, 59, 59, 9, 23.999986111111117},
    };
    for (const auto& c : cases) {
        int32_t h = 99, m = 99, s = 99, t = 99;
        EXPECT_DOUBLE_EQ(SplitRadiansToHours(c.angle, h, m, s, t), c.hours) << c.angle;
        EXPECT_EQ(h, c.h) << c.angle;
        EXPECT_EQ(m, c.m) << c.angle;
        EXPECT_EQ(s, c.s) << c.angle;
        EXPECT_EQ(t, c.t) << c.angle;
    }
}

TEST(SplitRadiansToHoursTest, JustBelowFullCircleShowsTwentyFourHours) {
    // The returned hours stay below 24, but the small offsets added before truncation carry the
    // parts up to 24h 0m 0.0s. The hour part can thus be 24, not just 0 to 23.
    for (double angle : {kTwoPi - 1e-9, -1e-12}) {
        int32_t h = 99, m = 99, s = 99, t = 99;
        const double hours = SplitRadiansToHours(angle, h, m, s, t);
        EXPECT_LT(hours, 24.0);
        EXPECT_GT(hours, 23.9999999);
        EXPECT_EQ(h, 24);
        EXPECT_EQ(m, 0);
        EXPECT_EQ(s, 0);
        EXPECT_EQ(t, 0);
    }
}

// Seconds or minutes that the offsets lift to 60 carry: never "59m 60.0s" or "5h 60m".
TEST(SplitRadiansToHoursTest, PartsLiftedToSixtyCarry) {
    // In the first case 59.995 + 0.01 passes 60, so the seconds become 0 and the minutes go from
    // 59 to 60, which in turn carries into hour 12. The returned hours must not include these
    // offsets.
    const struct { double hours; int32_t h, m; } cases[] = {
        {11 + 59 / 60.0 + 59.995 / 3600, 12, 0},   // seconds 59.995 + 0.01
        {5 + 29 / 60.0 + 59.995 / 3600, 5, 30},
        {6 - 1.5e-7, 6, 0},                        // minutes 59.999991 + 1e-5
    };
    for (const auto& c : cases) {
        int32_t h = 99, m = 99, s = 99, t = 99;
        EXPECT_NEAR(SplitRadiansToHours(c.hours / 24 * kTwoPi, h, m, s, t), c.hours, 1e-12) << c.hours;
        EXPECT_EQ(h, c.h) << c.hours;
        EXPECT_EQ(m, c.m) << c.hours;
        EXPECT_EQ(s, 0) << c.hours;
        EXPECT_EQ(t, 0) << c.hours;
    }
}

TEST(SplitRadiansToHoursTest, NaNStaysDefined) {
    int32_t h = 99, m = 99, s = 99, t = 99;
    EXPECT_TRUE(std::isnan(SplitRadiansToHours(kNaN, h, m, s, t)));
    // Hours and minutes get the value that TruncateToInt32 gives for NaN, while seconds and tenths
    // are 0. A caller that prints the parts should test the returned value first.
    EXPECT_EQ(h, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(m, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(s, 0);
    EXPECT_EQ(t, 0);
}

}  // namespace
