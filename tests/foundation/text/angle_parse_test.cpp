// Typed angles and the round trip of every shown form back through the readers.
#include "foundation/text/angle_text.h"
#include "app/preferences/display_formats.h"
#include "foundation/text/number_text.h"
#include "text_test_support.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <sstream>
#include <vector>
#include <cstdlib>
#include <string>

using text_test::Deg;
using text_test::L;
using text_test::Rad;
using text_test::Str;

namespace {

// One typed text with the angle expected in degrees, though the readers return radians, and
// whether the text counts as an angle.
struct ParseCase {
    const char* text;
    double degrees;
    bool ok;
};

void Check(double (*parse)(const LString&, bool&), const ParseCase& c) {
    SCOPED_TRACE(c.text);
    // Starts as the opposite of what is expected, so a reader that never sets the flag fails the
    // test. The angle is checked for rejected texts too: they have to give 0.
    bool ok = !c.ok;
    const double radians = parse(L(c.text), ok);
    EXPECT_NEAR(Deg(radians), c.degrees, 1e-9);
    EXPECT_EQ(ok, c.ok);
}

}  // namespace

TEST(ParseAngleText, SpacedNumbersMarkersAndFallback) {
    // Up to three numbers are degrees, minutes and seconds: 12 30 36 is 12 + 30/60 + 36/3600 =
    // 12.51. A minus on zero degrees still counts, so "-0 30" is -0.5. A colon does not part
    // numbers, and "12:30" reads as 12. An hour marker in either case scales the whole by 15, so
    // "2.5h" is 37.5. Letters before a number are skipped, but letters with no number at all are
    // rejected, while an empty text is a valid zero.
    const ParseCase cases[] = {
        {"12 30", 12.5, true},
        {"-12 30", -12.5, true},
        {"-0 30", -0.5, true},
        {"12:30", 12, true},
        {"12 30 36", 12.51, true},
        {"", 0, true},
        {"12.5X", 12.5, true},
        {"ABC 12", 12, true},
        {"51\xB0 30'", 51.5, true},
        {"51\xB0 30' 36\"", 51.51, true},
        {"-0\xB0 30' 00\"", -0.5, true},
        {"12d 30m", 12.5, true},
        {"12h 30m 36s", (12 + 30 / 60.0 + 36 / 3600.0) * 15, true},
        {"5H 34M", (5 + 34 / 60.0) * 15, true},
        {"2.5h", 37.5, true},
        {"2 hour 30 m", 37.5, true},
        {"abc", 0, false},
        {"x-", 0, false},
    };
    for (const ParseCase& c : cases) Check(ParseAngleText, c);
}

TEST(ParseAngleText, HugeOrNonFiniteInputIsNoAngle) {
    const std::string huge(60, '9');   // beyond the range of the three-number reading
    // The huge number stands alone, before another, after another, and in front of a degree sign,
    // so each way of reading meets it.
    for (const std::string& text : {huge, huge + " 1", "1 " + huge, std::string(255, '9') + "\xB0"}) {
        SCOPED_TRACE(text);
        bool ok = true;
        const double radians = ParseAngleText(L(text), ok);
        EXPECT_TRUE(std::isfinite(radians));
        // Whether such a text is accepted is left open here; a rejected one has to return exactly
        // 0, and an accepted one has to be finite.
        if (!ok) {
            EXPECT_EQ(radians, 0.0);
        }
    }
    // A lone huge number has no such freedom: it must be refused.
    bool ok = true;
    EXPECT_EQ(ParseAngleText(L(huge), ok), 0.0);
    EXPECT_FALSE(ok);
}

TEST(ParseLatitudeText, HemisphereSuffixes) {
    // The suffix may be a letter or a word, with blanks around it. South negates the angle;
    // without a suffix the typed sign stands.
    const ParseCase cases[] = {
        {"51\xB0 30' N", 51.5, true}, {"51\xB0 30' S", -51.5, true}, {"51.5 north", 51.5, true},
        {"  33 south  ", -33, true},  {"10", 10, true},              {"-10", -10, true},
        {"N", 0, true},   // the hemisphere alone: an empty angle
    };
    for (const ParseCase& c : cases) Check(ParseLatitudeText, c);
}

TEST(ParseLongitudeText, PlainNumberIsWest) {
    // East is positive in the result, so a bare 75 comes back as -75, the same as "75 W", and an E
    // or "east" is needed for +75.
    const ParseCase cases[] = {
        {"75", -75, true},      {"75 E", 75, true}, {"75 east", 75, true},
        {"75 WEST", -75, true}, {"75 W", -75, true}, {"75\xB0 30' E", 75.5, true},
    };
    for (const ParseCase& c : cases) Check(ParseLongitudeText, c);
}

// Every shown form read back gives the value within the form's resolution.
namespace {

// A fixed seed makes a failing sample come up again on the next run.
constexpr uint32_t kSeed = 20261214;
constexpr int kSamples = 400;

// Dividing by 2^32 maps the generator's 32-bit output to [0, 1), so `high` is not drawn apart from
// rounding; an output of 2147483648 between -90 and 90 gives 0. The standard fixes the output of
// `mt19937` but not that of its distributions, so this arithmetic keeps the samples alike across
// libraries.
double Uniform(std::mt19937& random, double low, double high) {
    return low + (high - low) * (double(random()) / 4294967296.0);
}

// A formatter paired with the reader that takes its text back. Range and tolerance are in degrees,
// while both functions work in radians.
struct RoundTrip {
    const char* name;
    double lowDegrees, highDegrees, toleranceDegrees;
    std::function<void(double, LString&)> format;
    double (*parse)(const LString&, bool&);
};

// Every shown form, with the range it is read back over and its resolution.
std::vector<RoundTrip> AngleForms() {
    // One arcsecond in degrees, and room for floating-point error. Forms in hours multiply their
    // step by 15: a tenth of a second of time is 15 * 0.1 / 3600, about 0.00042 degrees. Rounded
    // forms need half of their last decimal, such as 0.0005' for three decimals; the DMS forms cut
    // the seconds off and need a whole one. HMS and hours with decimal minutes start at 0 because
    // they wrap negative angles, and stop at 359.99, short of where the text would turn to 0h.
    const double second = 1 / 3600.0, slack = 1e-9;
    return {
        {"signed DMS", -90, 90, second + slack, [](double a, LString& o) { FormatSignedDMS(a, o, false); },
         ParseAngleText},
        {"compact DMS", -90, 90, second + slack, [](double a, LString& o) { FormatSignedDMS(a, o, true); },
         ParseAngleText},
        {"HMS", 0, 359.99, 15 * 0.1 * second + slack, [](double a, LString& o) { FormatHMS(a, o, false); },
         ParseAngleText},
        {"hours decimal minutes", 0, 359.99, 15 * (0.0005 / 60 + 1e-7) + slack,
         [](double a, LString& o) { FormatHoursDecimalMinutes(a, o, false); }, ParseAngleText},
        {"decimal hours", -359, 359, 15 * 0.00005 + slack, [](double a, LString& o) { FormatDecimalHours(a, o); },
         ParseAngleText},
        {"degrees decimal minutes", -180, 180, 0.0005 / 60 + slack,
         [](double a, LString& o) { FormatDegreesDecimalMinutes(a, o, false, 3); }, ParseAngleText},
        // Trimming counts the decimals it keeps from the truncated value: within 0.001'.
        {"trimmed decimal minutes", -180, 180, 0.001 / 60 + slack,
         [](double a, LString& o) { FormatDegreesDecimalMinutes(a, o, true, 3); }, ParseAngleText},
        {"decimal degrees", -400, 400, 0.00005 + slack, [](double a, LString& o) { FormatDecimalDegrees(a, o, 4); },
         ParseAngleText},
        {"latitude", -90, 90, 0.0005 / 60 + slack, [](double a, LString& o) { FormatLatitude(a, o, false, 3); },
         ParseLatitudeText},
        {"longitude", -180, 180, 0.001 / 60 + slack, [](double a, LString& o) { FormatLongitude(a, o, true, 3); },
         ParseLongitudeText},
    };
}

// A shown text is well formed: a sign only in front, and no minutes or seconds of 60 or more.
::testing::AssertionResult WellFormed(const std::string& text) {
    // The search starts at the second character, so a leading sign passes.
    if (text.find('-', 1) != std::string::npos) return ::testing::AssertionFailure() << "inner minus";
    std::istringstream tokens(text);
    for (std::string token; tokens >> token;) {
        char* rest = nullptr;
        // Splits a token such as "30'" into 30 and its unit; a token without a number, such as
        // "N", leaves `rest` at its start and is not checked.
        const double value = std::strtod(token.c_str(), &rest);
        const std::string unit(rest);
        const bool minutesOrSeconds = unit == "'" || unit == "\"" || unit == "m" || unit == "s";
        // Written as "not below 60" so that a NaN fails too. Degrees and hours have no limit here.
        if (rest != token.c_str() && minutesOrSeconds && !(value < 60.0))
            return ::testing::AssertionFailure() << "a part of " << value << unit;
    }
    return ::testing::AssertionSuccess();
}

// The angle shown in the trip's form reads back within its resolution from a well-formed text.
::testing::AssertionResult ReadsBack(const RoundTrip& trip, double degrees) {
    LStr255 text;
    trip.format(Rad(degrees), text);
    const std::string shown = Str(text);
    bool ok = false;
    const double back = Deg(trip.parse(text, ok));
    if (!ok) return ::testing::AssertionFailure() << trip.name << ": \"" << shown << "\" does not read";
    // The negated comparison also fails when the value read back is NaN.
    if (!(std::fabs(back - degrees) <= trip.toleranceDegrees))
        return ::testing::AssertionFailure() << trip.name << ": " << degrees << " shown as \"" << shown
                                             << "\" reads back as " << back;
    // The well-formedness failure keeps its own message and gains the form's name and text.
    if (::testing::AssertionResult formed = WellFormed(shown); !formed)
        return formed << " in " << trip.name << ": \"" << shown << "\"";
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(AngleTextRoundTrip, EveryFormReadsBackWithinItsResolution) {
    for (const RoundTrip& trip : AngleForms()) {
        // Seeded afresh for each form, so its samples do not depend on how many forms come before
        // it.
        std::mt19937 random(kSeed);
        for (int i = 0; i < kSamples; ++i)
            ASSERT_TRUE(ReadsBack(trip, Uniform(random, trip.lowDegrees, trip.highDegrees)));
    }
}

// Values just below a whole degree, hour or minute, of either sign, where rounding the last
// decimal must carry into the unit above.
TEST(AngleTextRoundTrip, ValuesJustBelowWholeUnitsCarryAndReadBack) {
    // Whole degrees, whole hours (15, 90 and 345 are 1h, 6h and 23h) and whole minutes: 15 + 15/60
    // degrees is 1h 1m.
    const double wholes[] = {1, 12, 89, 15, 90, 345, 12 + 1 / 60.0, 30.5, 15 + 15 / 60.0, 180};
    // The last one, 1/120000 degree, is 0.0005', exactly half of the third decimal of a minute,
    // where rounding may go either way.
    const double shortfalls[] = {1e-13, 1e-9, 1e-7, 1e-6, 5e-6, 9e-6, 1e-5, 2e-5, 1 / 120000.0};
    for (const RoundTrip& trip : AngleForms()) {
        for (double whole : wholes)
            for (double sign : {1.0, -1.0})
                for (double shortfall : shortfalls) {
                    // The shortfall comes off before the sign is applied, so negative values also
                    // lie on the side of zero and have to carry away from it.
                    const double degrees = sign * (whole - shortfall);
                    // Skips what a form is not read back over, such as 345 as a latitude or a
                    // negative angle in HMS.
                    if (degrees >= trip.lowDegrees && degrees <= trip.highDegrees) {
                        EXPECT_TRUE(ReadsBack(trip, degrees));
                    }
                }
    }
}

TEST(NumberTextRoundTrip, DistancesAndNumbersReadBack) {
    // Metres, kilometres and miles are shown whole and may be off by one unit; the others have
    // four decimals and may be off by half of the last.
    struct Trip {
        uint8_t unit;
        double metresPerUnit, resolutionUnits;
    } trips[] = {
        {kDistanceMetres, 1, 1},
        {kDistanceKilometres, 1000, 1},
        {kDistanceMiles, 1609.344, 1},
        {kDistanceParsecs, 3.0856775807270016e16, 0.5e-4},
        {kDistanceMegaparsecs, 3.0856775807270016e22, 0.5e-4},
        {kDistanceLightYears, 9460529681687062.0, 0.5e-4},
        {kDistanceMillionLightYears, 9460529681687062.0e6, 0.5e-4},
        {kDistanceAstronomicalUnits, 149597870660.0, 0.5e-4 * (1 + 1e-9)},
    };
    for (const Trip& trip : trips) {
        std::mt19937 random(kSeed);
        for (int i = 0; i < kSamples; ++i) {
            const double units = Uniform(random, 0.5, 9.5);
            LStr255 text;
            FormatDistanceText(units * trip.metresPerUnit, 4, text, trip.unit);
            bool ok = false;
            // The reader is told metres whatever the unit, so the value comes back right because
            // the text names its own unit.
            const double back = ParseDistanceText(text, ok, kDistanceMetres) / trip.metresPerUnit;
            ASSERT_TRUE(ok) << Str(text);
            ASSERT_NEAR(back, units, trip.resolutionUnits + 1e-9) << Str(text);
        }
    }
    // The automatic unit, as distances are shown, from a tenth of a parsec to 30 000 megaparsecs.
    for (bool parsecs : {false, true}) {
        SetDistancesInParsecs(parsecs);
        std::mt19937 random(kSeed);
        for (int i = 0; i < kSamples; ++i) {
            // A random exponent gives each power of ten an equal share of the samples; a plain
            // uniform draw would hardly ever reach the small distances.
            const double metres = std::pow(10.0, Uniform(random, 15.5, 27));
            LStr255 text;
            FormatDistanceText(metres, 4, text, kDistanceAutomatic);
            bool ok = false;
            // The check below is relative, as the unit varies: half of the fourth decimal on the
            // smallest number shown is 0.00005 / 0.0485, about 0.00103, just under the tolerance.
            const double back = ParseDistanceText(text, ok, kDistanceMetres);
            ASSERT_TRUE(ok) << Str(text);
            // Four decimals of at least 0.0485 of a unit (10 000 AU in parsecs).
            ASSERT_NEAR(back / metres, 1.0, 1.1e-3) << Str(text);
        }
    }
    // The parsec choice is a global preference and would otherwise carry over into later tests.
    ResetDisplayFormats();
    std::mt19937 random(kSeed);
    for (int i = 0; i < kSamples; ++i) {
        const double value = Uniform(random, -1e6, 1e6);
        LStr255 text;
        text.AssignDouble(value, 'f', 6);
        bool ok = false;
        // Six decimals allow an error of half the last one, 0.0000005; the extra term covers the
        // precision of a double near a million. This call also sets `ok`, so the flag is tested
        // after it.
        ASSERT_NEAR(ParseLooseNumber(text, ok), value, 0.5e-6 + 1e-9) << Str(text);
        ASSERT_TRUE(ok);
    }
}
