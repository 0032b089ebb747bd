/*
 * Pins down how floating-point values turn into narrower integers and floats. Truncating
 * conversions drop the fraction and answer the smallest integer for NaN or a value out of range,
 * and the 16-bit and 8-bit forms then keep just the low bits of a wider result. Saturating
 * conversions stop at the nearer end of the range instead. One table of 32-bit cases serves two
 * tests: it is compared with written-out answers and, where SSE2 is present, with the processor's
 * own instruction.
 */
#include "foundation/core/numeric_convert.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int32_t kMin32 = std::numeric_limits<int32_t>::min();
constexpr int64_t kMin64 = std::numeric_limits<int64_t>::min();

// Usable in constant expressions (callers build tables from them).
static_assert(TruncateToInt32(-2.9) == -2);
static_assert(SaturateToInt16(70000.0) == 32767);

struct Int32Case {
    double value;
    int32_t expected;
};

// The range applies to the truncated value, not to the argument: 2147483647.99 still fits because
// its fraction goes first. The answer kMin32 is ambiguous, since it stands both for a genuine
// INT32_MIN and for "does not fit", so a caller can't detect failure from the result alone.
const Int32Case kInt32Cases[] = {
    {2.9, 2},
    {-2.9, -2},
    {-0.5, 0},
    {0.0, 0},
    {2147483647.0, 2147483647},
    {2147483647.99, 2147483647},
    {2147483648.0, kMin32},      // first value past the top
    {-2147483648.0, kMin32},     // a genuine INT32_MIN
    {-2147483648.99, kMin32},    // truncates to INT32_MIN, still in range
    {-2147483649.0, kMin32},     // first value past the bottom
    {4294967296.0, kMin32},
    {1e300, kMin32},
    {-1e300, kMin32},
    {kInf, kMin32},
    {-kInf, kMin32},
    {kNaN, kMin32},
};

TEST(NumericConvert, TruncateToInt32GivesTheIntegerIndefiniteOutsideTheRange) {
    for (const auto& c : kInt32Cases) {
        EXPECT_EQ(TruncateToInt32(c.value), c.expected) << c.value;
    }
}

TEST(NumericConvert, TruncateToInt32OfFloatUsesTheSameRule) {
    // Floats just below 2^31 lie 128 apart, so the step from 2147483520 goes straight to
    // 2147483648, the first value that no longer fits.
    EXPECT_EQ(TruncateToInt32(2147483520.0f), 2147483520);   // largest float below 2^31
    EXPECT_EQ(TruncateToInt32(2147483648.0f), kMin32);
    EXPECT_EQ(TruncateToInt32(-2147483648.0f), kMin32);
    EXPECT_EQ(TruncateToInt32(std::numeric_limits<float>::quiet_NaN()), kMin32);
    EXPECT_EQ(TruncateToInt32(-7.75f), -7);
}

#if defined(__SSE2__)
// The helper must agree with what the processor's truncating conversion answers, so
// code that once relied on it behaves the same in both builds.
TEST(NumericConvert, MatchesTheProcessorsTruncatingConversion) {
    for (const auto& c : kInt32Cases) {
        EXPECT_EQ(TruncateToInt32(c.value), _mm_cvttsd_si32(_mm_set_sd(c.value))) << c.value;
    }
#if defined(__x86_64__)
    // Doubles just below 2^63 are 1024 apart and those just beyond -2^63 are 2048 apart, so the
    // first and fourth entries are the nearest neighbours of the two bounds. The 64-bit intrinsic
    // exists only on x86-64, hence the inner guard.
    const double wide[] = {9223372036854774784.0, 9223372036854775808.0, -9223372036854775808.0,
                           -9223372036854777856.0, 1e19, -1e19, kInf, -kInf, kNaN, -3.5};
    for (double d : wide) {
        EXPECT_EQ(TruncateToInt64(d), _mm_cvttsd_si64(_mm_set_sd(d))) << d;
    }
#endif
}
#endif

TEST(NumericConvert, TruncateToInt64Bounds) {
    EXPECT_EQ(TruncateToInt64(9223372036854774784.0), 9223372036854774784LL);  // below 2^63
    EXPECT_EQ(TruncateToInt64(9223372036854775808.0), kMin64);
    // -2^63 is in range and converts exactly; the same answer in the line above means that 2^63
    // did not fit.
    EXPECT_EQ(TruncateToInt64(-9223372036854775808.0), kMin64);
    EXPECT_EQ(TruncateToInt64(kNaN), kMin64);
    // The argument is 2^32 + 0.5, which shows that the value does not pass through 32 bits on its
    // way.
    EXPECT_EQ(TruncateToInt64(4294967296.5), 4294967296LL);
}

TEST(NumericConvert, NarrowIntegersKeepTheLowBits) {
    EXPECT_EQ(LowBits16(0x12345678), 0x5678);
    // The low half is 0x8000, which reads as -32768 in a signed 16-bit integer. In the same way
    // 0x1FF leaves 0xFF in eight bits, which is -1.
    EXPECT_EQ(LowBits16(0x00018000), -32768);
    EXPECT_EQ(LowBits16(-1), -1);
    EXPECT_EQ(LowBits16(65536 + 7), 7);
    EXPECT_EQ(LowBits8(0x1FF), -1);

    EXPECT_EQ(TruncateToInt16(32767.9), 32767);
    EXPECT_EQ(TruncateToInt16(32768.0), -32768);
    // As a 32-bit integer -32769 is 0xFFFF7FFF, and its low half 0x7FFF is 32767: values past the
    // end wrap to the other side.
    EXPECT_EQ(TruncateToInt16(-32769.0), 32767);
    EXPECT_EQ(TruncateToInt16(65537.9), 1);
    EXPECT_EQ(TruncateToInt16(kNaN), 0);      // low bits of 0x80000000
    // 3e9 does not fit in 32 signed bits, so the intermediate result is 0x80000000 and its low
    // half is 0. Taking the low bits of 3e9 itself would give 24064.
    EXPECT_EQ(TruncateToInt16(3e9), 0);

    EXPECT_EQ(TruncateToUInt16(65535.5), 65535);
    EXPECT_EQ(TruncateToUInt16(-1.0), 65535);
    EXPECT_EQ(TruncateToUInt16(70000.0), 70000 - 65536);
    EXPECT_EQ(TruncateToUInt8(255.9), 255);
    EXPECT_EQ(TruncateToUInt8(256.0), 0);

    // This value is too big for a signed 32-bit conversion, yet it must survive. NaN then gives 0,
    // which agrees with the low half of the 64-bit answer 0x8000000000000000.
    EXPECT_EQ(TruncateToUInt32(4294967295.0), 4294967295u);
    EXPECT_EQ(TruncateToUInt32(-1.0), 4294967295u);
    EXPECT_EQ(TruncateToUInt32(4294967296.0), 0u);
    EXPECT_EQ(TruncateToUInt32(kNaN), 0u);
}

TEST(NumericConvert, ClampToInt16) {
    // Clamping differs from keeping the low bits: 100000 becomes 32767 here, where LowBits16 would
    // leave -31072.
    const struct { int32_t value; int16_t expected; } cases[] = {
        {100000, 32767}, {-100000, -32768}, {32767, 32767}, {32766, 32766},
        {-32768, -32768}, {-32767, -32767}, {0, 0}, {kMin32, -32768},
        {std::numeric_limits<int32_t>::max(), 32767},
    };
    for (const auto& c : cases) EXPECT_EQ(ClampToInt16(c.value), c.expected) << c.value;
}

TEST(NumericConvert, SaturateToInt16SendsNaNToTheBottom) {
    const struct { double value; int16_t expected; } cases[] = {
        {kNaN, -32768}, {-kInf, -32768}, {kInf, 32767},
        {-32768.0, -32768}, {-32767.9, -32767}, {-32768.5, -32768},
        {32766.9, 32766}, {32767.0, 32767}, {1e10, 32767},
        {-1.5, -1}, {2.9, 2}, {-0.0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(SaturateToInt16(c.value), c.expected) << c.value;
}

// Far screen coordinates keep their side instead of wrapping to the most negative value.
TEST(NumericConvert, SaturateToInt32KeepsTheSide) {
    // TruncateToInt32 would answer INT32_MIN for 1e17 as well as for -1e17, which moves a far
    // point to the opposite side. NaN has no side and goes to the bottom, as in SaturateToInt16.
    const struct { double value; int32_t expected; } cases[] = {
        {1e17, INT32_MAX}, {2147483647.5, INT32_MAX}, {kInf, INT32_MAX},
        {-1e17, INT32_MIN}, {-kInf, INT32_MIN}, {kNaN, INT32_MIN},
        {2147483646.9, 2147483646}, {-2147483647.9, -2147483647}, {-2.5, -2}, {3.9, 3},
    };
    for (const auto& c : cases) EXPECT_EQ(SaturateToInt32(c.value), c.expected) << c.value;
}

TEST(NumericConvert, RoundToFloatOverflowsToInfinityAsIeeeRoundingDoes) {
    const double flMax = FLT_MAX;
    EXPECT_EQ(RoundToFloat(0.1), 0.1f);
    EXPECT_EQ(RoundToFloat(flMax), FLT_MAX);
    // FLT_MAX is 2^128 - 2^104, so one unit in its last place is 2^104. Adding 2^102 is a quarter
    // of a unit and rounds back. Adding 2^103 is an exact tie, which goes to the even neighbour
    // 2^128, and that is infinity in float.
    EXPECT_EQ(RoundToFloat(flMax + std::ldexp(1.0, 102)), FLT_MAX);   // within half a unit
    EXPECT_EQ(RoundToFloat(-flMax - std::ldexp(1.0, 102)), -FLT_MAX);
    EXPECT_EQ(RoundToFloat(flMax + std::ldexp(1.0, 103)), std::numeric_limits<float>::infinity());
    EXPECT_EQ(RoundToFloat(1e300), std::numeric_limits<float>::infinity());
    EXPECT_EQ(RoundToFloat(-1e300), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(RoundToFloat(-kInf), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(RoundToFloat(kNaN)));
}

}  // namespace
