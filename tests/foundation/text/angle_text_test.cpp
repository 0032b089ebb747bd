// Angles shown as text: each formatter, the display-format preferences, the unit words.
#include "app/preferences/display_formats.h"
#include "foundation/text/angle_text.h"
#include "text_test_support.h"
#include <gtest/gtest.h>
#include <cmath>
#include <functional>
#include <string>

using text_test::Rad;
using text_test::Str;

namespace {

// The text starts as "old", so a formatter has to replace what it is given rather than append to
// it. One that leaves its output alone returns "old", which the style tests use to recognise items
// without a format.
std::string Shown(const std::function<void(LString&)>& format) {
    LStr255 out("old");
    format(out);
    return Str(out);
}

}  // namespace

TEST(AngleText, SignedDMS) {
    struct Case {
        double degrees;
        bool compact;
        const char* text;
    } cases[] = {
        {-0.5, false, "-0\xB0 30' 00\""},
        {12, true, "12\xB0 "},
        {12, false, "12\xB0 00' 00\""},
        {12.5, true, "12\xB0 30' "},
        {12 + 5.5 / 3600.0, true, "12\xB0 00' 05\""},
        {-12.5, false, "-12\xB0 30' 00\""},
        {-(1 / 60.0 + 1.5 / 3600.0), true, "-0\xB0 01' 01\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(Shown([&](LString& out) { FormatSignedDMS(Rad(c.degrees), out, c.compact); }), c.text);
    }
}

// 15 degrees make an hour, and a negative angle wraps into the day: -15 is 23h. The full form has
// tenths of a second, so 5.25 s shows as 05.2; the compact form has whole seconds and drops zero
// parts from the end.
TEST(AngleText, HMS) {
    struct Case {
        double degrees;
        bool compact;
        const char* text;
    } cases[] = {
        {0, false, "0h 00m 00.0s"},
        {-15, false, "23h 00m 00.0s"},
        {30, true, "2h "},
        {37.5, true, "2h 30m "},
        {37.5 + 15 * 5.25 / 3600, false, "2h 30m 05.2s"},
        {37.5 + 15 * 5.25 / 3600, true, "2h 30m 05s"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(Shown([&](LString& out) { FormatHMS(Rad(c.degrees), out, c.compact); }), c.text);
    }
}

TEST(AngleText, DecimalMinuteStyles) {
    // The third argument trims zeros from the end and the fourth is the number of decimals.
    EXPECT_EQ(Shown([](LString& o) { FormatDegreesDecimalMinutes(Rad(10.5), o, true, 3); }), "10\xB0 30'");
    // Trimming drops zero minutes altogether but leaves the blank after the degree sign.
    EXPECT_EQ(Shown([](LString& o) { FormatDegreesDecimalMinutes(Rad(10), o, true, 3); }), "10\xB0 ");
    EXPECT_EQ(Shown([](LString& o) { FormatDegreesDecimalMinutes(Rad(10.5), o, false, 3); }), "10\xB0 30.000'");
    // 0.2575 of a degree is 15.45', so of three decimals the last zero is trimmed.
    EXPECT_EQ(Shown([](LString& o) { FormatDegreesDecimalMinutes(Rad(10.2575), o, true, 3); }), "10\xB0 15.45'");
    EXPECT_EQ(Shown([](LString& o) { FormatDegreesDecimalMinutes(Rad(10.26), o, false, 1); }), "10\xB0 15.6'");
    EXPECT_EQ(Shown([](LString& o) { FormatDegreesDecimalMinutes(Rad(-0.5), o, true, 3); }), "-0\xB0 30'");
    EXPECT_EQ(Shown([](LString& o) { FormatDegreesDecimalMinutes(Rad(-12.25), o, true, 3); }), "-12\xB0 15'");
    EXPECT_EQ(Shown([](LString& o) { FormatHoursDecimalMinutes(Rad(37.5), o, true); }), "2h 30m");
    EXPECT_EQ(Shown([](LString& o) { FormatHoursDecimalMinutes(Rad(37.5), o, false); }), "2h 30.000m");
    EXPECT_EQ(Shown([](LString& o) { FormatHoursDecimalMinutes(Rad(30), o, true); }), "2h ");
    // Hours wrap where degrees keep their sign: -15 degrees is 23h, while -12.25 above stays
    // negative.
    EXPECT_EQ(Shown([](LString& o) { FormatHoursDecimalMinutes(Rad(-15), o, true); }), "23h ");
}

TEST(AngleText, DecimalStylesAndHemispheres) {
    EXPECT_EQ(Shown([](LString& o) { FormatDecimalDegrees(Rad(12.3456), o, 4); }), "12.3456\xB0");
    // Decimal degrees are neither wrapped nor limited to one turn.
    EXPECT_EQ(Shown([](LString& o) { FormatDecimalDegrees(Rad(-400), o, 1); }), "-400.0\xB0");
    // A negative value that rounds to zero loses its sign.
    EXPECT_EQ(Shown([](LString& o) { FormatDecimalDegrees(Rad(-1e-7), o, 4); }), "0.0000\xB0");
    EXPECT_EQ(Shown([](LString& o) { FormatDecimalHours(Rad(37.5), o); }), "2.5000h");
    // Decimal hours keep the sign, unlike hours with minutes, which wrap to 0..24.
    EXPECT_EQ(Shown([](LString& o) { FormatDecimalHours(Rad(-37.5), o); }), "-2.5000h");

    // 0.1 is in radians, about 5° 43.775'. The hemisphere formatters must give this same unsigned
    // text for either sign and let the letter tell the direction: negative is west or south.
    const std::string plus = Shown([](LString& o) { FormatDegreesDecimalMinutes(0.1, o, true, 3); });
    EXPECT_EQ(Shown([](LString& o) { FormatLongitude(-0.1, o, true, 3); }), plus + " W");
    EXPECT_EQ(Shown([](LString& o) { FormatLongitude(0.1, o, true, 3); }), plus + " E");
    EXPECT_EQ(Shown([](LString& o) { FormatLatitude(-0.1, o, true, 3); }), plus + " S");
    EXPECT_EQ(Shown([](LString& o) { FormatLatitude(Rad(51.5), o, true, 3); }), "51\xB0 30' N");
}

TEST(AngleText, DecimalsHelpers) {
    // The fewest decimals that show the value exactly: 1.25 needs 2 and 1.125 needs 3. The sign
    // makes no difference.
    struct Count {
        double value;
        int16_t decimals;
    } counts[] = {{0, 0}, {30, 0}, {1.5, 1}, {1.25, 2}, {1.125, 3}, {-1.5, 1}};
    for (const Count& c : counts) EXPECT_EQ(CountDecimalsNeeded(c.value), c.decimals) << c.value;
    // The count stays within 3 even for a value with no usable fraction, so it can still serve as
    // a number of decimals.
    for (double v : {1e300, double(NAN)}) EXPECT_LE(CountDecimalsNeeded(v), 3);

    // Leading zeros do not count as digits: 0.05 to three digits is 0.0500, four decimals. Zero
    // itself is treated like a number of one digit, so three digits give 0.00. The result never
    // goes below 0 here, as 5000 to one digit shows.
    struct Significant {
        double value;
        int16_t digits, decimals;
    } sig[] = {{0, 3, 2}, {0, 0, 0}, {0.05, 3, 4}, {0.005, 3, 5}, {5, 3, 2}, {50, 3, 1}, {500, 3, 0}, {5000, 1, 0}};
    for (const Significant& c : sig)
        EXPECT_EQ(DecimalsForSignificantDigits(c.value, c.digits), c.decimals) << c.value;
}

TEST(AngleText, LargestUnitAndDegrees) {
    // The word follows the number shown: singular for 1, plural for -2 and for 0.
    EXPECT_EQ(Shown([](LString& o) { FormatAngleLargestUnit(Rad(1), o, false); }), "1 degree");
    EXPECT_EQ(Shown([](LString& o) { FormatAngleLargestUnit(Rad(-2), o, false); }), "-2 degrees");
    // 90 arcseconds are 1.5 arcminutes; the unit is the largest that holds at least one, and the
    // fraction is not shown.
    EXPECT_EQ(Shown([](LString& o) { FormatAngleLargestUnit(Rad(90 / 3600.0), o, false); }), "1 arcminute");
    EXPECT_EQ(Shown([](LString& o) { FormatAngleLargestUnit(Rad(45 / 3600.0), o, true); }), "45\"");
    EXPECT_EQ(Shown([](LString& o) { FormatAngleLargestUnit(Rad(5 / 60.0), o, true); }), "5'");
    // Zero is given in degrees here, whereas `FormatDegrees` below gives it in arcseconds, its
    // smallest unit.
    EXPECT_EQ(Shown([](LString& o) { FormatAngleLargestUnit(0, o, true); }), "0\xB0");
    EXPECT_EQ(Shown([](LString& o) { FormatAngleLargestUnit(0, o, false); }), "0 degrees");

    EXPECT_EQ(Shown([](LString& o) { FormatDegrees(0, o, 3, true); }), "0.00\"");
    // 1e-9 radians is about 0.0002 arcseconds, which rounds to zero at three significant digits.
    EXPECT_EQ(Shown([](LString& o) { FormatDegrees(1e-9, o, 3, false); }), "0.00 arcseconds");
    EXPECT_EQ(Shown([](LString& o) { FormatDegrees(Rad(12.5), o, 3, true); }), "12.5\xB0");
    // Half a degree moves down to arcminutes, and three significant digits make it 30.0.
    EXPECT_EQ(Shown([](LString& o) { FormatDegrees(Rad(0.5), o, 3, false); }), "30.0 arcminutes");
}

TEST(AngleText, CompassAndLightSpeed) {
    // Sectors are 45 degrees wide and centred on their direction, so north runs from 337.5 to
    // 22.5: 23 is already northeast and 337 still northwest. Negative angles wrap, and NaN falls
    // back to north.
    struct Case {
        double degrees;
        const char *longName, *shortName;
    } cases[] = {{350, "north", "N"}, {23, "northeast", "NE"}, {337, "northwest", "NW"},
                 {180, "south", "S"}, {-90, "west", "W"},      {NAN, "north", "N"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        EXPECT_EQ(Shown([&](LString& o) { DescribeDirection(Rad(c.degrees), o, true); }), c.longName);
        EXPECT_EQ(Shown([&](LString& o) { DescribeDirection(Rad(c.degrees), o, false); }), c.shortName);
    }
    // Half of the speed that the function takes as that of light, shown with two decimals.
    EXPECT_EQ(Shown([](LString& o) { FormatFractionOfLightSpeed(7.214359735740139 / 2, o, 2); }),
              "0.50 \xD7 speed of light");
}

// The format preferences are global, and `TearDown` also runs after a failed assertion, so one
// test's choice does not reach the next.
class AngleStyles : public ::testing::Test {
protected:
    void TearDown() override { ResetDisplayFormats(); }
};

TEST_F(AngleStyles, RightAscensionAndAzimuthFormats) {
    struct Case {
        int32_t item;
        const char* text;
    } ra[] = {{1, "2h 30m 00.0s"}, {2, "2h 30.000m"}, {3, "2.5000h"}, {4, "old"}, {0, "old"}};
    // 37.5 degrees is 2.5 hours. Items 0 and 4 have no format and leave the text untouched, hence
    // "old". Coordinate kind 1 has to follow the same preference.
    for (const Case& c : ra) {
        SetRightAscensionFormat(c.item);
        EXPECT_EQ(Shown([](LString& o) { FormatAngleForStyle(Rad(37.5), o, false); }), c.text) << c.item;
        EXPECT_EQ(Shown([](LString& o) { FormatCoordinateByKind(1, Rad(37.5), o, false); }), c.text) << c.item;
    }
    // Items 1 to 3 are the hour forms, 5 and 6 degrees, and 8 and 9 the same degree forms turned
    // by half a circle: 37.5 + 180 = 217.5. Items 4, 7 and 10 write nothing. Coordinate kind 4
    // follows this preference.
    Case az[] = {{1, "2h 30m 00.0s"}, {2, "2h 30.000m"},  {3, "2.5000h"}, {4, "old"},
                 {5, "37\xB0 30.000'"}, {6, "37.5000\xB0"}, {7, "old"},     {8, "217\xB0 30.000'"},
                 {9, "217.5000\xB0"},  {10, "old"}};
    for (const Case& c : az) {
        SetAzimuthFormat(c.item);
        EXPECT_EQ(Shown([](LString& o) { FormatAngleBySwitch(Rad(37.5), o, false); }), c.text) << c.item;
        EXPECT_EQ(Shown([](LString& o) { FormatCoordinateByKind(4, Rad(37.5), o, false); }), c.text) << c.item;
    }
    // The half turn wraps: 192.5 + 180 = 372.5, shown as 12.5.
    SetAzimuthFormat(8);
    EXPECT_EQ(Shown([](LString& o) { FormatAngleBySwitch(Rad(192.5), o, true); }), "12\xB0 30'");
}

TEST_F(AngleStyles, DeclinationAndAltitudeFormats) {
    struct Case {
        int32_t item;
        const char* text;
    } cases[] = {{1, "12\xB0 30' 00\""}, {2, "12\xB0 30.000'"}, {3, "12.5000\xB0"}, {4, "old"}, {-1, "old"}};
    // Both preferences get the same item, so kinds 2 and 3 should show the same text whichever of
    // the two each follows.
    for (const Case& c : cases) {
        SetDeclinationFormat(c.item);
        SetAltitudeFormat(c.item);
        EXPECT_EQ(Shown([](LString& o) { FormatDeclinationForStyle(Rad(12.5), o, false); }), c.text) << c.item;
        EXPECT_EQ(Shown([](LString& o) { FormatCoordinateByKind(2, Rad(12.5), o, false); }), c.text) << c.item;
        EXPECT_EQ(Shown([](LString& o) { FormatCoordinateByKind(3, Rad(12.5), o, false); }), c.text) << c.item;
    }
    // The declination format still holds the loop's last item, -1, which writes nothing, so this
    // text can come from the altitude format alone. The last argument sets the decimals: 2 instead
    // of the 4 seen above.
    SetAltitudeFormat(3);
    EXPECT_EQ(Shown([](LString& o) { FormatAngleStyled(Rad(12.5), o, false, 2); }), "12.50\xB0");
    SetDeclinationFormat(1);
    EXPECT_EQ(Shown([](LString& o) { FormatDeclinationForStyle(Rad(12.5), o, true); }), "12\xB0 30' ");
}

// Kind 0 empties the text, while 15 and -1, outside the known kinds, leave it as it was. Kinds 5
// and 14 write a fixed name and ignore the angle.
TEST_F(AngleStyles, CoordinateKindsWithFixedNames) {
    EXPECT_EQ(Shown([](LString& o) { FormatCoordinateByKind(0, 1.0, o, false); }), "");
    EXPECT_EQ(Shown([](LString& o) { FormatCoordinateByKind(5, 1.0, o, false); }), "Celestial Equator");
    EXPECT_EQ(Shown([](LString& o) { FormatCoordinateByKind(14, 1.0, o, false); }), "Supergalactic Meridian");
    EXPECT_EQ(Shown([](LString& o) { FormatCoordinateByKind(15, 1.0, o, false); }), "old");
    EXPECT_EQ(Shown([](LString& o) { FormatCoordinateByKind(-1, 1.0, o, false); }), "old");
}

// Decimal minutes that round to 60 go into the degrees or hours; no negative minutes, and no
// sign before a text of zeros.
TEST(AngleText, MinutesThatRoundToSixtyCarry) {
    // Without the carry, 12 - 1e-9 would show as 11° 60.000'. Negative angles carry away from
    // zero, so -12 + 1e-9 shows as -12. After a carry the minutes are zero, and trimming then
    // drops them. The sign depends on the rounded text: -1e-9 loses it, but -0.0001 degree is
    // 0.006' and keeps it.
    const struct {
        double degrees;
        bool trim;
        const char* text;
    } cases[] = {
        {12 - 1e-9, false, "12\xB0 0.000'"},
        {12 - 1e-9, true, "12\xB0 "},
        {-12 + 1e-9, false, "-12\xB0 0.000'"},
        {12 - 2e-6, false, "12\xB0 0.000'"},      // 59.99988' rounds up
        {12 - 1e-5, false, "11\xB0 59.999'"},     // 59.9994' does not
        {-12 + 1e-5, false, "-11\xB0 59.999'"},
        {-1 + 1e-9, true, "-1\xB0 "},
        {-1e-9, false, "0\xB0 0.000'"},   // a hair below zero is written without a sign
        {-1e-9, true, "0\xB0 "},
        {-0.0001, false, "-0\xB0 0.006'"},
    };
    for (const auto& c : cases) {
        LStr255 text;
        FormatDegreesDecimalMinutes(Rad(c.degrees), text, c.trim, 3);
        EXPECT_EQ(Str(text), c.text) << c.degrees;
    }
    // A degree is 4 minutes of time, so 1e-4 degree short of 6h is 0.0004 minutes short and rounds
    // up to the hour.
    LStr255 hours;
    FormatHoursDecimalMinutes(Rad(90 - 1e-4), hours, false);   // 59.9996m
    EXPECT_EQ(Str(hours), "6h 0.000m");
}

TEST(AngleText, NonFiniteAnglesFormatWithoutFault) {
    // 1e300 is finite but far beyond the range of an integer, and converting such a value, an
    // infinity or a NaN to one is undefined in C++.
    for (double a : {double(NAN), HUGE_VAL, -HUGE_VAL, 1e300}) {
        LStr255 out;
        FormatSignedDMS(a, out, false);
        FormatHMS(a, out, false);
        FormatHoursDecimalMinutes(a, out, true);
        FormatDegreesDecimalMinutes(a, out, true, 3);
        FormatAngleLargestUnit(a, out, false);
        FormatDegrees(a, out, 3, true);
        DescribeDirection(a, out, true);
        EXPECT_GT(out.Length(), 0);
    }
}

// A direction around the circle never reads as the full turn: north is 0°, and an azimuth or a
// right ascension that rounds up to the turn reads 0 in every style.
TEST_F(AngleStyles, FullTurnReadsAsZero) {
    constexpr double kPi = 3.141592653589793;
    // 1e-9 radians is about 0.00000006 degrees, too little for any of the formats below to show,
    // so their rounding would reach the full turn.
    const double justBelow = 2.0 * kPi - 1e-9;
    EXPECT_EQ(Shown([&](LString& o) { FormatHMS(justBelow, o, false); }), "0h 00m 00.0s");
    EXPECT_EQ(Shown([&](LString& o) { FormatHoursDecimalMinutes(justBelow, o, false); }), "0h 0.000m");
    // Items 4, 7 and 10 are left out because they write no text. Items 8 and 9 add half a turn, so
    // north reads 180 there.
    const struct {
        int32_t item;
        const char* text;
    } az[] = {{1, "0h 00m 00.0s"}, {2, "0h 0.000m"}, {3, "0.0000h"}, {5, "0\xB0 0.000'"},
              {6, "0.0000\xB0"}, {8, "180\xB0 0.000'"}, {9, "180.0000\xB0"}};
    // The angles come at north from both sides and from a second turn; -1e-12 wraps to just below
    // the full turn and has to read as zero as well.
    for (double angle : {2.0 * kPi, justBelow, -1e-12, 4.0 * kPi}) {
        for (const auto& c : az) {
            SetAzimuthFormat(c.item);
            EXPECT_EQ(Shown([&](LString& o) { FormatAngleBySwitch(angle, o, false); }), c.text) << c.item << " " << angle;
        }
        SetAzimuthFormat(5);
        EXPECT_EQ(Shown([&](LString& o) { FormatAngleBySwitch(angle, o, true); }), "0\xB0 ") << angle;
        // The three right ascension items have the same texts as the first three azimuth rows, so
        // those rows must stay first and in this order.
        for (int32_t item : {1, 2, 3}) {
            SetRightAscensionFormat(item);
            EXPECT_EQ(Shown([&](LString& o) { FormatAngleForStyle(angle, o, false); }), az[item - 1].text) << item;
        }
    }
    // Half a turn on from just below south is just below north again.
    SetAzimuthFormat(8);
    EXPECT_EQ(Shown([](LString& o) { FormatAngleBySwitch(kPi - 1e-9, o, false); }), "0\xB0 0.000'");
    SetAzimuthFormat(5);
    EXPECT_EQ(Shown([](LString& o) { FormatAngleBySwitch(Rad(-22.5), o, false); }), "337\xB0 30.000'");
    // Close to the turn but not rounding to it: 0.99 of a degree is 59.4', so nothing is reset to
    // zero.
    EXPECT_EQ(Shown([](LString& o) { FormatAngleBySwitch(Rad(359.99), o, false); }), "359\xB0 59.400'");
}

// A direction in the largest unit (the view's azimuth, a longitude in space) never reads the
// full turn: north and what rounds up to the turn read 0 in degrees, with the turn's decimals.
TEST(AngleText, TurnDegreesNeverReadTheFullTurn) {
    // The digits are significant ones: with 5, an angle near the turn has two decimals, so 359.996
    // would round to 360.00 and reads 0.00, while 359.994 stays 359.99. Angles are first brought
    // into one turn, -90 to 270 and 400 to 40. A small angle still moves to a smaller unit, as 0.5
    // shows, but north itself stays in degrees.
    const struct {
        double degrees;
        int16_t digits;
        bool symbols;
        const char* text;
    } cases[] = {
        {0, 0, true, "0\xB0"},          {359.6, 0, true, "0\xB0"},          {360, 0, true, "0\xB0"},
        {-1e-9, 0, true, "0\xB0"},      {359.4, 0, true, "359\xB0"},        {359.996, 5, true, "0.00\xB0"},
        {359.994, 5, true, "359.99\xB0"}, {360 - 1e-9, 5, false, "0.00 degrees"}, {-90, 5, true, "270.00\xB0"},
        {0.5, 0, true, "30'"},          {400, 3, true, "40.0\xB0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shown([&](LString& o) { FormatTurnDegrees(Rad(c.degrees), o, c.digits, c.symbols); }), c.text)
            << c.degrees << " with " << c.digits << " digits";
}

// The number readers of a direction get: in [0, 2π), and 0 where the text would read the turn.
TEST(AngleText, WrapTurnForText) {
    // `turn` is how many units of the text make a full circle, 360 for degrees or 24 for hours,
    // and `decimals` is how many places the text will have. At four decimals of an hour, 1e-4
    // degree is 0.0000067h short and would read 24.0000, so it becomes 0; 1e-2 degree is 0.00067h
    // short, reads 23.9993 and stays.
    const struct {
        double degrees;
        double turn;
        int16_t decimals;
        double wrapped;   // degrees
    } cases[] = {
        {360, 360, 6, 0},          {360 - 1e-7, 360, 6, 0},    {360 - 1e-5, 360, 6, 360 - 1e-5},
        {359.6, 360, 0, 0},        {359.4, 360, 0, 359.4},     {-90, 360, 4, 270},
        {720 + 45, 360, 4, 45},    {360 - 1e-4, 24, 4, 0},     {360 - 1e-2, 24, 4, 360 - 1e-2},
    };
    // The result is in radians and is not itself rounded: 359.4 with no decimals comes back as
    // 359.4 degrees, not 359.
    for (const auto& c : cases)
        EXPECT_NEAR(WrapTurnForText(Rad(c.degrees), c.turn, c.decimals), Rad(c.wrapped), 1e-12)
            << c.degrees << " in " << c.decimals << " decimals of " << c.turn;
}
