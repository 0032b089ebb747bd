// Typed numbers and distances, distances and masses shown in units, nice numbers, hex.
#include "app/preferences/display_formats.h"
#include "foundation/text/number_text.h"
#include "text_test_support.h"
#include <gtest/gtest.h>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

using text_test::L;
using text_test::Str;

// Characters that don't fit are skipped rather than ending the number, so "2.5E3" loses its E and
// reads as 2.53, and "12-34" joins up to 1234. A minus counts only before the first digit: "x-3"
// gives -3, while "1-" stays 1. Without a digit the result is 0 and the flag is false.
TEST(ParseLooseNumber, KeepsDigitsLeadingMinusAndFirstPoint) {
    struct Case {
        const char* text;
        double value;
        bool ok;
    } cases[] = {
        {"12-34", 1234, true}, {"-1.2.3", -1.23, true}, {"2.5E3", 2.53, true}, {"  -7 km", -7, true},
        {"--5", -5, true},     {"1-", 1, true},         {"x-3", -3, true},     {"abc", 0, false},
        {"-", 0, false},       {".", 0, false},         {"", 0, false},        {"-.5", -0.5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The flag starts as the opposite of the expected answer, so a parser that never sets it
        // fails the check.
        bool ok = !c.ok;
        EXPECT_DOUBLE_EQ(ParseLooseNumber(L(c.text), ok), c.value);
        EXPECT_EQ(ok, c.ok);
    }
}

TEST(ParseLooseNumber, LongestDigitRunStaysFinite) {
    bool ok = false;
    // 255 digits fill an LStr255 completely. The value is just under 1e255, well inside the range
    // of a double, so no text that fits can overflow through its digits alone.
    const double v = ParseLooseNumber(L(std::string(255, '9')), ok);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(std::isfinite(v));
    EXPECT_GT(v, 9e254);
}

// A minus is dropped like any other character, so "-45" gives 45. Fourteen nines exceed 2147483647
// and must stop at that limit instead of wrapping round.
TEST(ParseDigitsAsLong, DigitsOnlyAndSaturates) {
    EXPECT_EQ(ParseDigitsAsLong(L("a1b2c3")), 123);
    EXPECT_EQ(ParseDigitsAsLong(L("-45")), 45);
    EXPECT_EQ(ParseDigitsAsLong(L("none")), 0);
    EXPECT_EQ(ParseDigitsAsLong(L("99999999999999")), INT32_MAX);
}

TEST(ParseTrimmedNumber, CutsTrimsAndReads) {
    LStr255 field;
    double value = -1;
    // The explicit length 12 carries the two zero bytes into the source. Twelve characters from
    // position 3 run past the end, so the cut stops there. The zero bytes then go first and the
    // blanks after them, leaving "12.5".
    ParseTrimmedNumber(field, L(std::string("xx  12.5  \0\0", 12)), 3, 12, &value);
    EXPECT_EQ(Str(field), "12.5");
    EXPECT_DOUBLE_EQ(value, 12.5);

    // Resetting the value keeps the previous result from passing for a new one. This case also
    // fixes the numbering: positions count from 1, so start 3 with count 4 takes exactly "1234".
    value = -1;
    ParseTrimmedNumber(field, L("xx1234yy"), 3, 4, &value);
    EXPECT_EQ(Str(field), "1234");
    EXPECT_DOUBLE_EQ(value, 1234);

    // Zero bytes go only from the very end: a blank behind them keeps them.
    ParseTrimmedNumber(field, L(std::string("7\0 ", 3)), 1, 3, nullptr);
    // The blank is trimmed after the zero bytes were looked for, so the zero byte it covered
    // remains and the length is 2. The null value pointer asks for the text alone.
    EXPECT_EQ(Str(field), std::string("7\0", 2));

    value = -1;
    ParseTrimmedNumber(field, L("abc"), 9, 3, &value);   // start beyond the source
    // An empty cut clears the field but leaves the value untouched at -1. Text that is present but
    // not a number, as in the next case, sets it to NaN, so callers must tell the two apart.
    EXPECT_EQ(field.Length(), 0);
    EXPECT_EQ(value, -1);

    ParseTrimmedNumber(field, L(" ab "), 1, 4, &value);
    EXPECT_EQ(Str(field), "ab");
    EXPECT_TRUE(std::isnan(value));
}

TEST(ParseDistanceText, UnitKeywordsAndDefaultUnit) {
    struct Case {
        const char* text;
        // Used only when the text names no unit: "5 m" stays 5 metres although kilometres are the
        // default here.
        uint8_t defaultUnit;
        double metres;
        // Tells whether a number was found, not whether it could be converted: "100" with the
        // automatic unit gives 0 and still true, while "km" alone gives false.
        bool ok;
    } cases[] = {
        {"1.5 km", kDistanceMetres, 1500, true},
        {"1.5kilometres", kDistanceMetres, 1500, true},
        {"3 ft", kDistanceMetres, 3 * 0.3048, true},
        {"2 miles", kDistanceMetres, 2 * 1609.344, true},
        {"1 pc", kDistanceMetres, 3.0856775807270016e16, true},
        {"2 light years", kDistanceMetres, 2 * 9460529681687062.0, true},
        {"2 au", kDistanceMetres, 2 * 149597870660.0, true},
        {"5 m", kDistanceKilometres, 5, true},
        {"100", kDistanceAstronomicalUnits, 100 * 149597870660.0, true},
        // A million of their unit, typed or as the default; never read as parsecs or light-years.
        {"0.32 Mpc", kDistanceMetres, 0.32e6 * 3.0856775807270016e16, true},
        {"2 megaparsecs", kDistanceMetres, 2e6 * 3.0856775807270016e16, true},
        {"1.06 million ly", kDistanceMetres, 1.06e6 * 9460529681687062.0, true},
        {"3 million light years", kDistanceMetres, 3e6 * 9460529681687062.0, true},
        {"100", kDistanceMegaparsecs, 100e6 * 3.0856775807270016e16, true},
        {"100", kDistanceMillionLightYears, 100e6 * 9460529681687062.0, true},
        {"100", kDistanceAutomatic, 0, true},
        {"km", kDistanceMetres, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        bool ok = !c.ok;
        EXPECT_DOUBLE_EQ(ParseDistanceText(L(c.text), ok, c.defaultUnit), c.metres);
        EXPECT_EQ(ok, c.ok);
    }
}

// A field's distance reads whole or not at all: an exponent is part of the number (the loose
// reading turned "1e12" into 112), and a second number or a word that is no unit refuses it.
TEST(ReadDistanceField, OneNumberAndAtMostItsUnit) {
    struct Case {
        const char* text;
        // An empty optional means the text was refused. That covers "1e999", which overflows a
        // double, and "0x10" and "inf", which the C library's strtod would accept.
        std::optional<double> metres;
    } const cases[] = {
        {"1500", 1500},
        {" 2.5 km ", 2500},
        {"1e12", 1e12},
        {"-3 ft", -3 * 0.3048},
        {"2 light-years", 2 * 9460529681687062.0},
        {"", std::nullopt},
        {"km", std::nullopt},
        {"12 34", std::nullopt},
        {"1,500", std::nullopt},
        {"12 apples", std::nullopt},
        {"0x10", std::nullopt},
        {"1e999", std::nullopt},
        {"inf", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<double> read = ReadDistanceField(L(c.text), kDistanceMetres);
        EXPECT_EQ(read.has_value(), c.metres.has_value()) << c.text;
        // A mismatch in presence was already reported above, but EXPECT does not stop the test, so
        // both sides are checked before either is dereferenced.
        if (read && c.metres) {
            EXPECT_DOUBLE_EQ(*read, *c.metres) << c.text;
        }
    }
}

class DistanceText : public ::testing::Test {
protected:
    // The parsec preference outlives a single test, so it is put back after each one, even when an
    // expectation failed. Otherwise later tests would depend on the order of running.
    void TearDown() override { ResetDisplayFormats(); }
    static std::string Format(double metres, int32_t digits, uint8_t unit) {
        // The old content shows that the formatter replaces the string: unit numbers it doesn't
        // know, such as 0 and 11, must leave it empty.
        LStr255 out("old");
        FormatDistanceText(metres, digits, out, unit);
        return Str(out);
    }
};

// The automatic unit is chosen from the unrounded distance: 9999.9 is still below 10000 and prints
// as "10000 m", while 10000 itself becomes "10 km". Kilometres are cut, not rounded, so 15999
// gives 15, yet 999999.6 gives 1000, which fits rounding to whole metres first. The digit count
// also moves the step to astronomical units: 2e7 stays in kilometres with four digits but not with
// two.
TEST_F(DistanceText, UnitsAndAutomaticChoice) {
    struct Case {
        double metres;
        int32_t digits;
        uint8_t unit;
        const char* text;
    } cases[] = {
        {5000, 2, kDistanceAutomatic, "5000 m"},
        {9999.9, 2, kDistanceAutomatic, "10000 m"},
        {999.99, 2, kDistanceMetres, "1000 m"},
        {2.6, 2, kDistanceMetres, "3 m"},
        {999999.6, 2, kDistanceKilometres, "1000 km"},
        {469700, 2, kDistanceKilometres, "469 km"},
        {10000, 2, kDistanceAutomatic, "10 km"},
        {2e7, 2, kDistanceAutomatic, "0.00 AU"},
        {2e7, 4, kDistanceAutomatic, "20000 km"},
        {5e7, 3, kDistanceAutomatic, "50000 km"},
        {1.5e11, 2, kDistanceAutomatic, "1.00 AU"},
        {1e17, 2, kDistanceAutomatic, "10.6 ly"},
        {1e22, 2, kDistanceAutomatic, "1.06 million ly"},
        {-1500, 2, kDistanceKilometres, "-1 km"},
        {15999, 2, kDistanceKilometres, "15 km"},
        {3218.688, 2, kDistanceMiles, "2 miles"},
        {1.5e11, 2, kDistanceAstronomicalUnits, "1.00 AU"},
        {100, 2, kDistanceFeet, ""},
        {-100, 2, kDistanceFeet, "-"},
        {100, 2, 11, ""},
        {100, 2, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.metres);
        EXPECT_EQ(Format(c.metres, c.digits, c.unit), c.text);
    }
}

TEST_F(DistanceText, ParsecPreferenceSwitchesLargeDistances) {
    SetDistancesInParsecs(true);
    EXPECT_EQ(Format(1e17, 2, kDistanceAutomatic), "3.24 pc");
    // 1e22 m is about 324,000 parsecs, shown as 0.32 million.
    EXPECT_EQ(Format(1e22, 2, kDistanceAutomatic), "0.32 Mpc");
    EXPECT_EQ(Format(5000, 2, kDistanceAutomatic), "5000 m");   // small distances unchanged
    // Switching back must take effect on the next call, so the preference has to be looked up each
    // time a distance is formatted.
    SetDistancesInParsecs(false);
    EXPECT_EQ(Format(1e17, 2, kDistanceAutomatic), "10.6 ly");
}

TEST_F(DistanceText, NonFiniteDistanceIsWrittenWithoutFault) {
    EXPECT_FALSE(Format(std::nan(""), 2, kDistanceAutomatic).empty());
    // 1e303 whole thousandths aside, even 1e297 km is far beyond a 64-bit integer, and converting
    // such a double to an integer is undefined in C++. Only some text is required here, not a
    // particular one.
    EXPECT_FALSE(Format(1e300, 2, kDistanceKilometres).empty());
    EXPECT_FALSE(Format(HUGE_VAL, 2, kDistanceAutomatic).empty());
}

// The digit count picks the unit as well as the decimals. 1e35 kg is about 50276.5 solar masses:
// three digits give "0.050 million", while four stay with single solar masses and lose two
// decimals for the size, leaving "50276.52". A negative mass falls through to kilograms, and
// unknown unit numbers give empty text.
TEST(MassText, UnitsByThresholdAndDigits) {
    struct Case {
        double kilograms;
        int32_t digits;
        uint8_t unit;
        const char* text;
    } cases[] = {
        {1e31, 2, kMassAutomatic, "5.03 solar masses"},
        {1e40, 2, kMassAutomatic, "5028 million solar masses"},
        {1e35, 3, kMassAutomatic, "0.050 million solar masses"},
        {1e35, 4, kMassAutomatic, "50276.52 solar masses"},
        {1e35, 2, kMassAutomatic, "50277 solar masses"},
        {1.9e27, 2, kMassAutomatic, "1.00 Jupiter masses"},
        {7.35e22, 2, kMassAutomatic, "0.01 Earth masses"},
        {1e20, 2, kMassAutomatic, "0.00 Moon masses"},
        {1000, 2, kMassAutomatic, "1e+03 kg"},
        {-5e30, 2, kMassAutomatic, "-5.00e+30 kg"},
        {1.989e30, 1, kMassSolarMasses, "1.0 solar masses"},
        {100, 2, 8, ""},
        {100, 2, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kilograms);
        LStr255 out("old");
        FormatMassText(c.kilograms, c.digits, out, c.unit);
        EXPECT_EQ(Str(out), c.text);
    }
}

// One decimal is dropped for 50 and two for 500, never going below zero. The comparison uses the
// signed value, so -500 keeps both decimals.
TEST(DecimalsForMagnitude, DropsDecimalsForLargeValues) {
    EXPECT_EQ(DecimalsForMagnitude(5, 2), 2);
    EXPECT_EQ(DecimalsForMagnitude(-500, 2), 2);
    EXPECT_EQ(DecimalsForMagnitude(50, 2), 1);
    EXPECT_EQ(DecimalsForMagnitude(500, 2), 0);
    EXPECT_EQ(DecimalsForMagnitude(500, 1), 0);
    // Subtracting from INT32_MIN would overflow, so the lower limit has to hold without that
    // subtraction wrapping to a large positive count.
    EXPECT_EQ(DecimalsForMagnitude(500, INT32_MIN), 0);
}

// Results are 1, 2 or 5 times a power of ten. The floor variant works on the magnitude and
// restores the sign, so -740 becomes -500, not -1000. The nearest variant takes 2.9 down to 2 but
// 3.7 up to 5, and 9.99 up into the next decade. Zero has no decade and is returned as it is.
TEST(RoundToNiceNumber, FloorAndNearestVariants) {
    struct Case {
        double value, floor, nearest;
    } cases[] = {
        {0.037, 0.02, 0.05}, {-740, -500, -1000}, {1000, 1000, 1000}, {1.5, 1, 2},
        {0, 0, 0},           {9.99, 5, 10},       {2.9, 2, 2},        {1e-300, 1e-300, 1e-300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_DOUBLE_EQ(RoundToNiceNumber(c.value, true), c.floor);
        EXPECT_DOUBLE_EQ(RoundToNiceNumber(c.value, false), c.nearest);
    }
}

TEST(HexText, BytesToHexAndBack) {
    const unsigned char bytes[] = {0x0F, 0xA0};
    LStr255 hex;
    BytesToHex(bytes, 2, hex);
    EXPECT_EQ(Str(hex), "0fa0");

    unsigned char back[4] = {};
    // The count works both ways: it goes in as the most bytes to write and comes back as the
    // number written, so it must be set again before each call.
    int32_t count = 255;
    HexToBytes(hex, back, count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(back[0], 0x0F);
    EXPECT_EQ(back[1], 0xA0);

    unsigned char one[2] = {0, 0x55};
    count = 1;
    HexToBytes(hex, one, count);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(one[0], 0x0F);
    EXPECT_EQ(one[1], 0x55);   // not written past the count

    count = 5;
    HexToBytes(L("abc"), back, count);   // a last single digit is ignored
    EXPECT_EQ(count, 1);
    EXPECT_EQ(back[0], 0xAB);

    // A negative count is treated as no bytes and clears the earlier text.
    BytesToHex(bytes, -3, hex);
    EXPECT_EQ(hex.Length(), 0);
}

TEST(HexText, LongRunsAreCutAtTheStringsCapacity) {
    const std::vector<unsigned char> bytes(200, 0xAB);
    LStr255 hex;
    BytesToHex(bytes.data(), int32_t(bytes.size()), hex);
    EXPECT_EQ(hex.Length(), 255);
    // 200 bytes would need 400 digits. The cut at 255 is odd, so the text ends with the first
    // digit of a byte whose second digit is lost.
    EXPECT_EQ(Str(hex).substr(252), "aba");
}
