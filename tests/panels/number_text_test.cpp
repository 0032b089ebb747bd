// How the number fields read their texts, and which keys they take.
#include "panels/widgets/number_text.h"
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

TEST(NumberText, IntegersSaturateInsteadOfOverflowing) {
    struct Case {
        const char* text;
        int32_t value;
    };
    // Reading stops at the first character that is no digit, so "12abc" gives 12 and "abc" gives
    // 0. The lowest value is written as -2147483647 - 1 because 2147483648 does not fit an int.
    const Case cases[] = {
        {"", 0},       {"-", 0},     {"42", 42},  {"-17", -17}, {"12abc", 12}, {"abc", 0},
        {"2147483647", 2147483647},  {"2147483648", 2147483647},  {"99999999999999999999", 2147483647},
        {"-2147483648", -2147483647 - 1},         {"-99999999999999999999", -2147483647 - 1},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadSaturatedInteger(c.text), c.value) << c.text;
}

TEST(NumberText, IntegersClampOnlyWhenRead) {
    // A field of 10 .. 20 lets "1" stand while typing; read, it becomes 10.
    EXPECT_EQ(ClampedInteger("1", 10, 20), 10);
    EXPECT_EQ(ClampedInteger("15", 10, 20), 15);
    EXPECT_EQ(ClampedInteger("13", 1, 12), 12);
    // The text is too large for an int32_t, yet it must end at the upper limit and not wrap to a
    // value inside or below the range.
    EXPECT_EQ(ClampedInteger("99999999999", 1, 12), 12);
}

TEST(NumberText, RealsNeedADigit) {
    struct Case {
        const char* text;
        double value;   // NaN: not a number
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Empty text counts as 0, but a sign, a point or an exponent without a digit before it is no
    // number. Trailing letters are dropped, as with integers.
    const Case cases[] = {
        {"", 0.0},     {".", nan},      {"-", nan},  {"-.", nan},  {"abc", nan}, {"e5", nan},
        {"3.14159", 3.14159}, {".5", 0.5}, {"-.5", -0.5}, {"2451545.0", 2451545.0}, {"1e3", 1000.0},
        {"12abc", 12.0},
    };
    for (const Case& c : cases) {
        const double read = ReadRealText(c.text);
        // NaN is unequal to itself, so EXPECT_EQ could not match it and it needs a check of its
        // own.
        if (std::isnan(c.value))
            EXPECT_TRUE(std::isnan(read)) << c.text;
        else
            EXPECT_EQ(read, c.value) << c.text;
    }
}

TEST(NumberText, KeysTheFieldsTake) {
    EXPECT_TRUE(IsIntegerFieldChar('7', 3));
    // A minus is taken at position 0 only: the same key at position 2 is refused on the next line.
    EXPECT_TRUE(IsIntegerFieldChar('-', 0));
    EXPECT_FALSE(IsIntegerFieldChar('-', 2));
    EXPECT_FALSE(IsIntegerFieldChar('a', 0));
    EXPECT_FALSE(IsIntegerFieldChar('.', 1));
    // The check for reals gets no position, so it cannot refuse a minus by its place; text such as
    // "-." can be typed and is turned down by ReadRealText.
    EXPECT_TRUE(IsRealFieldChar('.'));
    EXPECT_TRUE(IsRealFieldChar('-'));
    EXPECT_FALSE(IsRealFieldChar('x'));
}

}  // namespace
