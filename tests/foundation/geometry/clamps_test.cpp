/*
 * Checks clamping, distance and logarithmic slider helpers, mainly for input where the plain
 * formula breaks down: NaN, infinity, reversed bounds, and logarithms that do not exist. Such
 * cases have defined answers, often the middle of the interval, so the tables list them beside
 * ordinary values.
 */
#include "foundation/geometry/clamps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// ClampDouble changes its argument in place; working on the by-value parameter turns that into a
// result.
double Clamped(double value, double low, double high) {
    ClampDouble(&value, low, high);
    return value;
}

}  // namespace

TEST(Clamps, ClampDouble) {
    struct Case {
        double value, low, high, expected;
    };
    // With reversed bounds the answer is the second one, whatever the value: both 5 and 0 in 3..1
    // give 1. NaN gives the midpoint, (-4 + 2) / 2 = -1.
    const Case cases[] = {
        {kNaN, 0, 1, 0.5}, {kInf, 0, 1, 1},   {-kInf, 0, 1, 0},  {5, 3, 1, 1},
        {0, 3, 1, 1},      {0.25, 0, 1, 0.25}, {-2, -1, 1, -1},   {kNaN, -4, 2, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Clamped(c.value, c.low, c.high), c.expected) << c.value << " in " << c.low << ".." << c.high;
    }
}

TEST(Clamps, ClampFloatTakesTheMidpointInDouble) {
    float value = std::numeric_limits<float>::quiet_NaN();
    // In float the sum would overflow to infinity; in double the midpoint is exact.
    ClampFloat(&value, 3e38f, 3.2e38f);
    EXPECT_EQ(value, static_cast<float>((double(3e38f) + double(3.2e38f)) / 2));
    value = 5;
    ClampFloat(&value, 3, 1);
    EXPECT_EQ(value, 1.0f);
}

TEST(Clamps, ClampInt) {
    EXPECT_EQ(ClampInt(5, 10, 1), 1);
    EXPECT_EQ(ClampInt(5, 1, 10), 5);
    EXPECT_EQ(ClampInt(-5, 1, 10), 1);
    EXPECT_EQ(ClampInt(INT32_MAX, INT32_MIN, 0), 0);
}

TEST(Clamps, ApproxDistance) {
    struct Case {
        double x0, y0, x1, y1, real;
        int32_t integer;
    };
    // The estimate is the larger difference plus half the smaller: 4 + 3 / 2 = 5.5, where the true
    // distance is 5. The integer form rounds a half up, so 5.5 becomes 6 and 10.5 becomes 11.
    const Case cases[] = {
        {0, 0, 3, 4, 5.5, 6}, {3, 4, 0, 0, 5.5, 6}, {1, 1, 1, 1, 0, 0}, {0, 0, -10, 2, 11, 11},
        {0, 0, 7, 7, 10.5, 11}, {0, 0, 0, 9, 9, 9}, {-3, 0, 5, 0, 8, 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ApproxDistance(c.x0, c.y0, c.x1, c.y1), c.real);
        EXPECT_EQ(ApproxDistanceF(float(c.x0), float(c.y0), float(c.x1), float(c.y1)), float(c.real));
        EXPECT_EQ(ApproxDistanceInt(int32_t(c.x0), int32_t(c.y0), int32_t(c.x1), int32_t(c.y1)), c.integer);
    }
    // Far-apart points neither overflow nor wrap.
    EXPECT_EQ(ApproxDistanceInt(INT32_MIN, 0, INT32_MAX, 0), INT32_MAX);
    EXPECT_EQ(ApproxDistanceInt(-1000000000, 0, 1000000000, 0), 2000000000);
}

TEST(Clamps, PointDistances) {
    EXPECT_EQ(PointDistance(QDPoint{0, 0}, QDPoint{3, 4}), 5.0);
    // Differences beyond 16 bits are taken in 32 bits.
    EXPECT_EQ(PointDistance(QDPoint{-32768, 0}, QDPoint{32767, 0}), 65535.0);
    EXPECT_EQ(FPointDistance(FPoint{1.5f, 0.5f}, FPoint{4.5f, 4.5f}), 5.0);
}

TEST(Clamps, Max3U16IsUnsigned) {
    EXPECT_EQ(Max3U16(65535, 1, 2), 65535);
    // As a signed 16-bit number 40000 would be negative and lose to 2.
    EXPECT_EQ(Max3U16(1, 40000, 2), 40000);
    EXPECT_EQ(Max3U16(1, 2, 3), 3);
}

TEST(Clamps, ClearBytes) {
    unsigned char bytes[6] = {1, 2, 3, 4, 5, 6};
    // The bytes on either side of the cleared run must survive.
    ClearBytes(bytes + 1, 4);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[4], 0);
    EXPECT_EQ(bytes[5], 6);
    ClearBytes(nullptr, 0);
}

TEST(Clamps, ValueFromLogPosition) {
    struct Case {
        double position, a, b, expected;
    };
    // The value is a · (b / a)^position with the position held to 0..1, so halfway from 1 to 100
    // is 10. Two negative ends work because their ratio is positive; mixed signs or a zero end
    // give the plain average, (-1 + 100) / 2 = 49.5.
    const Case cases[] = {
        {0.5, 1, 100, 10},   {0, 1, 100, 1},     {1, 1, 100, 100},  {2, 1, 100, 100},
        {-1, 1, 100, 1},     {0.25, 100, 1, 31.622776601683793}, {0.7, 5, 5, 5},
        {0.5, -1, -100, -10},
        // Undefined logarithms give the middle of the interval.
        {0.5, -1, 100, 49.5}, {0.5, 0, 100, 50}, {0.5, 100, 0, 50},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(ValueFromLogPosition(c.position, c.a, c.b), c.expected, 1e-12 * std::fabs(c.expected))
            << c.position << " on " << c.a << ".." << c.b;
    }
    // A NaN position acts like 0.5, the middle of 0..1.
    EXPECT_EQ(ValueFromLogPosition(kNaN, 1, 100), 10.0);
}

TEST(Clamps, LogPositionFromValue) {
    struct Case {
        double value, a, b, expected;
    };
    // The position is log(value / a) / log(b / a), held to 0..1. Equal ends, or ends whose ratio
    // has no usable logarithm, give 0.5.
    const Case cases[] = {
        {10, 1, 100, 0.5}, {1000, 1, 100, 1}, {0.5, 1, 100, 0},  {5, 5, 5, 0.5},
        {10, 100, 1, 0.5}, {-10, -1, -100, 0.5}, {3, -1, 100, 0.5}, {3, 0, 100, 0.5},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(LogPositionFromValue(c.value, c.a, c.b), c.expected, 1e-15)
            << c.value << " on " << c.a << ".." << c.b;
    }
    // The two directions undo each other.
    for (double t = 0; t <= 1.0; t += 0.125) {
        // Steps of 0.125 are exact in binary, so the loop does reach 1.0 and tests both ends.
        EXPECT_NEAR(LogPositionFromValue(ValueFromLogPosition(t, 0.1, 5000), 0.1, 5000), t, 1e-14);
    }
}
