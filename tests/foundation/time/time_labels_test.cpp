// Time labels along a span: the choice of coarseness from the span, the label of each
// coarseness under a fixed locale, and the legend built from string list 10116.
#include "foundation/time/time_labels.h"
#include "foundation/time/date_text.h"
#include "tests/foundation/core/lstring_test_support.h"
#include "tests/foundation/time/date_record.h"
#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

using caelix_test::Bytes;

// Expected legends are built from the same string list the labels use, so they follow a change of
// its words; the literal "hour:minute" further down is the exception.
std::string UnitWord(int16_t index) { return Bytes(LStr255(int16_t(10116), index)); }
std::string UniversalMarker() { return Bytes(LStr255(int16_t(10021), int16_t(3))); }

JulianDay Day(int32_t year, int16_t month, int16_t day, int16_t hour, int16_t minute, int16_t second) {
    return DateToJulianDay(date_test::Date(year, month, day, hour, minute, second));
}

// Separators that differ, so a label shows which one it used.
TDateFormat Locale(uint8_t hourMode, bool pad) {
    TDateFormat format;
    format.dateSeparator = LStr255("/");
    format.timeSeparator = LStr255(":");
    format.amText = LStr255("AM");
    format.pmText = LStr255("PM");
    format.hourMode = hourMode;
    // One flag drives all three paddings. A field that stays bare although the flag is true, such
    // as the month in "3/05", therefore shows that its position ignores the setting.
    format.padMonth = pad;
    format.padDay = pad;
    format.padHour = pad;
    return format;
}

// The output starts as "stale", so an empty result proves that FormatLabel cleared the string and
// did not merely leave it alone.
std::string Label(const TDateFormat& format, double span, JulianDay day, uint8_t style = 0, bool legend = false) {
    LStr255 out("stale");
    TTimeLabelFormat(span).FormatLabel(format, day, out, legend, style);
    return Bytes(out);
}

constexpr double kSecond = 1.0 / 86400.0;
// Spans that select each unit.
constexpr double kSpanYear = 100 * 365.0, kSpanYearMonth = 10 * 365.0, kSpanMonthDay = 60.0, kSpanDayHour = 40.0,
                 kSpanHourMinute = 1.0, kSpanMinuteSecond = 0.04, kSpanSecond = 30 * kSecond;

TEST(TimeLabelFormat, SpanChoosesUnitWithStrictThresholds) {
    struct Case {
        double span;
        int16_t unit;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {kSpanYear, kLabelYear},
        {30 * 365.0, kLabelYearMonth},          // exactly 30 years: not more than 30
        {30 * 365.0 + 1, kLabelYear},
        {kSpanYearMonth, kLabelYearMonth},
        {1.5 * 365.0, kLabelMonthDay},          // exactly 1.5 years
        {kSpanMonthDay, kLabelMonthDay},
        {kSpanDayHour, kLabelDayHour},
        {1.5, kLabelHourMinute},                // exactly 1.5 days
        {kSpanHourMinute, kLabelHourMinute},
        {0.0625, kLabelMinuteSecond},           // exactly 1.5 hours
        {kSpanMinuteSecond, kLabelMinuteSecond},
        {kSpanSecond, kLabelSecond},
        {1.0 * kSecond, kLabelYear},            // below every threshold
        {-kSpanDayHour, kLabelDayHour},         // the sign is dropped
        {-kSpanYear, kLabelYear},
        {0.0, kLabelYear},
        {nan, kLabelYear},
        {inf, kLabelYear},
    };
    for (const Case& c : cases) EXPECT_EQ(TTimeLabelFormat(c.span).GetUnit(), c.unit) << "span " << c.span;
}

// The leading field stays bare and the padding setting acts on the month, day or hour that comes
// second: "2004/03", "3/05", "5:07". A minute or second in second place has two digits whatever
// the setting. Day and hour are joined by the time separator, not the date separator.
TEST(TimeLabelFormat, LabelOfEachUnit) {
    struct Case {
        double span;
        bool pad;
        const char* expected;
    };
    const JulianDay day = Day(2004, 3, 5, 7, 8, 9);
    const Case cases[] = {
        {kSpanYear, true, "2004"},
        {kSpanYearMonth, true, "2004/03"},
        {kSpanYearMonth, false, "2004/3"},
        {kSpanMonthDay, true, "3/05"},
        {kSpanMonthDay, false, "3/5"},
        {kSpanDayHour, true, "5:07"},
        {kSpanDayHour, false, "5:7"},
        {kSpanHourMinute, true, "7:08"},        // the hour is never padded here
        {kSpanMinuteSecond, false, "8:09"},     // minute and second always two digits after T
        {kSpanSecond, false, "09"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Label(Locale(kHourMode24, c.pad), c.span, day), c.expected) << "span " << c.span;
}

// In "5:07PM" the 5 is the day and 07 the hour 19 on a 12-hour clock. The two 12-hour modes differ
// at midnight and noon: kHourMode12 writes 12, kHourMode12FromZero writes 0.
TEST(TimeLabelFormat, TwelveHourClockAppendsAmPmWithoutBlank) {
    const TDateFormat twelve = Locale(kHourMode12, true);
    EXPECT_EQ(Label(twelve, kSpanDayHour, Day(2004, 3, 5, 19, 8, 9)), "5:07PM");
    EXPECT_EQ(Label(twelve, kSpanHourMinute, Day(2004, 3, 5, 19, 8, 9)), "7:08PM");
    EXPECT_EQ(Label(twelve, kSpanHourMinute, Day(2004, 3, 5, 0, 30, 0)), "12:30AM");
    EXPECT_EQ(Label(Locale(kHourMode12FromZero, false), kSpanHourMinute, Day(2004, 3, 5, 12, 5, 0)), "0:05PM");
    // Units without an hour take no suffix.
    EXPECT_EQ(Label(twelve, kSpanMinuteSecond, Day(2004, 3, 5, 19, 8, 9)), "8:09");
    EXPECT_EQ(Label(twelve, kSpanSecond, Day(2004, 3, 5, 19, 8, 5)), "05");
}

// Style 1 overrides the format passed in. This one asks for a 12-hour clock without padding, yet 7
// h comes out as "07" and 19 h as "19", with the marker where AM or PM would stand.
TEST(TimeLabelFormat, UniversalStyleForcesPadded24HourClockAndMarker) {
    const TDateFormat twelve = Locale(kHourMode12, false);
    EXPECT_EQ(Label(twelve, kSpanDayHour, Day(2004, 3, 5, 7, 8, 9), 1), "5:07" + UniversalMarker());
    EXPECT_EQ(Label(twelve, kSpanHourMinute, Day(2004, 3, 5, 19, 8, 9), 1), "19:08" + UniversalMarker());
}

TEST(TimeLabelFormat, YearBeforeChristWithMinusSign) {
    EXPECT_EQ(Label(Locale(kHourMode24, true), kSpanYear, Day(-44, 3, 15, 12, 0, 0)), "-44");
    EXPECT_EQ(Label(Locale(kHourMode24, true), kSpanYearMonth, Day(-44, 3, 15, 12, 0, 0)), "-44/03");
}

// The separators differ from those of Locale, which shows that the legend takes them from the
// format given. As soon as an hour is involved the time separator is used, also between day and
// hour.
TEST(TimeLabelFormat, UnitPatternJoinsWordsWithLocaleSeparators) {
    TDateFormat format = Locale(kHourMode24, true);
    format.dateSeparator = LStr255(".");
    format.timeSeparator = LStr255("h");
    struct Case {
        double span;
        std::string expected;
    };
    const Case cases[] = {
        {kSpanYear, UnitWord(1)},
        {kSpanYearMonth, UnitWord(2) + "." + UnitWord(3)},
        {kSpanMonthDay, UnitWord(3) + "." + UnitWord(4)},
        {kSpanDayHour, UnitWord(4) + "h" + UnitWord(5)},
        {kSpanHourMinute, UnitWord(5) + "h" + UnitWord(6)},
        {kSpanMinuteSecond, UnitWord(6) + "h" + UnitWord(7)},
        {kSpanSecond, UnitWord(7)},
    };
    for (const Case& c : cases) {
        // If the string list could not be read, the single-word rows would compare two empty
        // strings and pass; this stops the test first.
        ASSERT_FALSE(c.expected.empty());
        LStr255 out("stale");
        TTimeLabelFormat(c.span).GetUnitPattern(format, out);
        EXPECT_EQ(Bytes(out), c.expected) << "span " << c.span;
    }
    EXPECT_EQ(UnitWord(5) + ":" + UnitWord(6), "hour:minute");
}

TEST(TimeLabelFormat, LabelWithUnitPatternAppendsLegendInParentheses) {
    const TDateFormat format = Locale(kHourMode24, true);
    EXPECT_EQ(Label(format, kSpanHourMinute, Day(2004, 3, 5, 7, 8, 9), 0, true),
              "7:08 (" + UnitWord(5) + ":" + UnitWord(6) + ")");
}

// GetUnit reports kLabelYear for these spans, so the unit alone does not tell that there is
// nothing to label. The empty strings do, and the legend flag adds no parentheses to them.
TEST(TimeLabelFormat, ZeroSpanGivesEmptyLabelAndLegend) {
    for (double span : {0.0, -0.0, std::numeric_limits<double>::quiet_NaN()}) {
        EXPECT_EQ(Label(Locale(kHourMode24, true), span, Day(2004, 3, 5, 7, 8, 9), 0, true), "");
        LStr255 legend("stale");
        TTimeLabelFormat(span).GetUnitPattern(legend);
        EXPECT_EQ(Bytes(legend), "");
    }
}

// Converting NaN or a huge double to an integer is undefined in C++, so the day has to be limited
// before it is split into date fields. Both the coarsest and the finest unit are tried.
TEST(TimeLabelFormat, OutOfRangeDaysStillGiveALabel) {
    // Days from anywhere are limited by the calendar: no undefined conversion.
    const TDateFormat format = Locale(kHourMode24, true);
    for (double day : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), -1e300}) {
        EXPECT_FALSE(Label(format, kSpanYear, day).empty());
        EXPECT_FALSE(Label(format, kSpanSecond, day).empty());
    }
}

// The locale of the run decides the wording, so no literal can be expected. The two overloads are
// compared with each other, and the last check keeps two empty strings from passing as equal.
TEST(TimeLabelFormat, DefaultOverloadsUseTheRunsLocale) {
    const TTimeLabelFormat labels(kSpanDayHour);
    const JulianDay day = Day(2004, 3, 5, 19, 8, 9);
    LStr255 viaDefault, viaExplicit;
    labels.FormatLabel(day, viaDefault, true, 0);
    labels.FormatLabel(TDateFormat::Get(), day, viaExplicit, true, 0);
    EXPECT_EQ(Bytes(viaDefault), Bytes(viaExplicit));
    EXPECT_FALSE(Bytes(viaDefault).empty());
}

}  // namespace
