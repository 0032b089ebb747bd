// Date and time text: locale formats, pattern expansion, relative days. The host build reads
// its fixed English (United States) locale stand-in and is checked exactly; under wine the
// locale is whatever wine reports, so those checks compare structure.
#include "foundation/time/date_text.h"
#include "foundation/time/local_clock.h"
#include "tests/foundation/core/lstring_test_support.h"
#include "tests/foundation/time/date_record.h"
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <string>
#ifdef _WIN32
#include <windows.h>
#endif

namespace {

using caelix_test::Bytes;

// Fetches the expected wording by number from the program's own texts, so the checks do not repeat
// that wording.
std::string Item(int16_t index) { return Bytes(LStr255(int16_t(10021), index)); }

using date_test::Date;

// A locale given as a table; items it lacks do not answer.
std::map<uint32_t, std::string> gLocale;
// A missing item returns false and leaves out alone, while an item stored as "" returns true with
// an empty text. The format tests depend on that difference: the first case falls back to a
// default, the second does not.
bool TableLocale(uint32_t item, LString& out) {
    auto found = gLocale.find(item);
    if (found == gLocale.end()) return false;
    out = LStr255(found->second.c_str());
    return true;
}

// TDateFormat takes a plain function, which can carry no table of its own, so the table is passed
// through gLocale. Each call replaces the table. Tests that hold two formats at once therefore
// rely on the constructor reading what it needs straight away.
TDateFormat FormatOf(const std::map<uint32_t, std::string>& locale) {
    gLocale = locale;
    return TDateFormat(&TableLocale);
}

// Runs one pattern through the expansion and returns the bytes. Style 0 follows the given format,
// and style 1 is the universal clock.
std::string Expand(const TDateFormat& format, const DateTimeRecord& date, const char* pattern, uint8_t style = 0) {
    LStr255 out;
    ExpandDateTimePattern(format, date, LStr255(pattern), out, style);
    return Bytes(out);
}

// A locale that differs from the defaults in separator, field order, clock and padding. A time
// mode of "1" selects the 24-hour clock, and the AM and PM texts are present but empty.
const std::map<uint32_t, std::string> kGermanLike = {
    {kLocaleAMText, ""},        {kLocalePMText, ""},           {kLocaleDateSeparator, "."},
    {kLocaleTimeSeparator, ":"}, {kLocaleTimeFormat, "HH:mm:ss"}, {kLocaleShortDate, "dd.MM.yyyy"},
    {kLocaleTimeMode, "1"},     {kLocalePadHour, "1"},         {kLocalePadDay, "1"},
    {kLocalePadMonth, "1"},
};

TEST(DateOrder, FirstLetterAndFirstDecidingLetter) {
    struct Case {
        const char* pattern;
        int32_t order;
    };
    // The first letter names the leading field, and the next letter that names a different field
    // settles the order, in either case. In "ddd d MMM" the repeated d and the spaces are passed
    // over until M gives 1. A pattern that starts with another character, or names a single field,
    // yields 0.
    const Case cases[] = {
        {"M/d/yyyy", 0}, {"MM/dd/yy", 0},   {"d/M/yy", 1},     {"dd.MM.yyyy", 1}, {"yyyy-MM-dd", 2},
        {"yy/M/d", 2},   {"MM yyyy dd", 3}, {"d yyyy M", 4},   {"yyyy d M", 5},   {"Y-D-M", 5},
        {"dddd", 0},     {"", 0},           {"x/d/M", 0},      {"M", 0},          {"ddd d MMM", 1},
        {"d-yy-M", 4},   {"mmm", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(DateOrderFromPattern(LStr255(c.pattern)), c.order) << c.pattern;
}

TEST(DateText, TwelveHourConversion) {
    struct Case {
        int16_t hour;
        uint8_t mode;
        int16_t shown;
        bool beforeNoon;
    };
    // Mode 255 shows hours 0 and 12 as 12, while mode 1 shows both as 0. The hour alone cannot
    // tell noon from midnight in either mode, so the flag has to.
    const Case cases[] = {
        {0, 255, 12, true},  {1, 255, 1, true},   {11, 255, 11, true}, {12, 255, 12, false},
        {13, 255, 1, false}, {23, 255, 11, false}, {0, 1, 0, true},     {12, 1, 0, false},
        {13, 1, 1, false},   {11, 1, 11, true},
    };
    for (const Case& c : cases) {
        // The flag starts with the wrong value, so a call that never wrote it would fail.
        bool beforeNoon = !c.beforeNoon;
        EXPECT_EQ(ConvertTo12Hour(c.hour, c.mode, &beforeNoon), c.shown) << c.hour << " mode " << int(c.mode);
        EXPECT_EQ(beforeNoon, c.beforeNoon) << c.hour << " mode " << int(c.mode);
    }
    // Hour 17 would set the flag to false if mode 0 wrote it, so a flag that is still true proves
    // it was left alone.
    bool untouched = true;
    EXPECT_EQ(ConvertTo12Hour(17, 0, &untouched), 17);   // 24-hour: unchanged, flag left
    EXPECT_TRUE(untouched);
    EXPECT_EQ(ConvertTo12Hour(15, 255, nullptr), 3);
}

TEST(DateText, FormatFromALocaleThatAnswersNothingUsesTheDefaults) {
    TDateFormat format = FormatOf({});
    EXPECT_EQ(Bytes(format.amText), "AM");
    EXPECT_EQ(Bytes(format.pmText), "PM");
    EXPECT_EQ(Bytes(format.shortTimePattern), "hh:mm pp");
    EXPECT_EQ(Bytes(format.longTimePattern), "hh:mm:ss pp");
    EXPECT_EQ(Bytes(format.datePattern), "MM/DD/YYYY");
    EXPECT_EQ(format.hourMode, 255);
    EXPECT_EQ(format.dateOrder, 0);
    // Without an answer, day, month and hour are written without a leading zero, but minutes and
    // seconds keep theirs, as in "9:05:07".
    EXPECT_FALSE(format.padDay || format.padMonth || format.padHour);
    EXPECT_TRUE(format.padMinute && format.padSecond);
}

TEST(DateText, FormatFromATwentyFourHourLocale) {
    TDateFormat format = FormatOf(kGermanLike);
    EXPECT_EQ(Bytes(format.shortTimePattern), "hh:mm");
    EXPECT_EQ(Bytes(format.longTimePattern), "hh:mm:ss");
    // The locale's "dd.MM.yyyy" comes out in capitals because date tokens are upper case, which
    // keeps the month "MM" apart from the minute "mm".
    EXPECT_EQ(Bytes(format.datePattern), "DD.MM.YYYY");
    EXPECT_EQ(format.hourMode, 0);
    EXPECT_EQ(format.dateOrder, 1);
    EXPECT_TRUE(format.padDay && format.padMonth && format.padHour);
    EXPECT_EQ(format.amText.Length(), 0);   // an empty answer is an answer

    // The copy changes the date order, both separators and the time mode, to show that the
    // patterns are built from these items. The 12-hour mode also brings the " pp" marker back.
    auto locale = kGermanLike;
    locale[kLocaleShortDate] = "yyyy-MM-dd";
    locale[kLocaleDateSeparator] = "-";
    locale[kLocaleTimeSeparator] = ".";
    locale[kLocaleTimeMode] = "";   // no first character: 12-hour
    format = FormatOf(locale);
    EXPECT_EQ(Bytes(format.datePattern), "YYYY-MM-DD");
    EXPECT_EQ(Bytes(format.longTimePattern), "hh.mm.ss pp");
    EXPECT_EQ(format.hourMode, 255);
}

TEST(DateText, DatePatternForEveryOrder) {
    // The array index is the order number that each short date must produce. The short date
    // supplies nothing but that order: its single letters and slashes do not reach the pattern,
    // which has full-width tokens joined by the separate separator item.
    const char* const shortDates[] = {"M/d/y", "d/M/y", "y/M/d", "M/y/d", "d/y/M", "y/d/M"};
    const char* const patterns[] = {"MM|DD|YYYY", "DD|MM|YYYY", "YYYY|MM|DD",
                                    "MM|YYYY|DD", "DD|YYYY|MM", "YYYY|DD|MM"};
    for (int order = 0; order < 6; ++order) {
        TDateFormat format = FormatOf({{kLocaleShortDate, shortDates[order]}, {kLocaleDateSeparator, "|"}});
        EXPECT_EQ(format.dateOrder, order);
        EXPECT_EQ(Bytes(format.datePattern), patterns[order]);
    }
}

TEST(DateText, TwelveHourClockWithTheDefaults) {
    const TDateFormat format = FormatOf({});
    // Half past midnight shows hour 12 with AM, and noon shows 12 with PM. Hours below 10 stay a
    // single digit because this format does not pad them.
    EXPECT_EQ(Expand(format, Date(2001, 1, 1, 0, 30), "hh:mm pp"), "12:30 AM");
    EXPECT_EQ(Expand(format, Date(2001, 1, 1, 12, 0), "hh:mm pp"), "12:00 PM");
    EXPECT_EQ(Expand(format, Date(2001, 1, 1, 13, 5), "hh:mm pp"), "1:05 PM");
    // The hour follows the format's clock even when the pattern has no marker, and no marker is
    // added.
    EXPECT_EQ(Expand(format, Date(2001, 1, 1, 9, 5, 7), "hh:mm:ss"), "9:05:07");
}

TEST(DateText, UniversalStyleForcesAPaddedTwentyFourHourClock) {
    // One format has a 12-hour clock without padding and the other a 24-hour clock with it. Style
    // 1 must give the same text for both, with its own item in place of the AM or PM text.
    for (const TDateFormat& format : {FormatOf({}), FormatOf(kGermanLike)}) {
        EXPECT_EQ(Expand(format, Date(2001, 1, 1, 9, 5, 7), "hh:mm:ss pp", 1), "09:05:07 " + Item(3));
        EXPECT_EQ(Expand(format, Date(2001, 1, 1, 21, 5, 7), "hh:mm:ss pp", 1), "21:05:07 " + Item(3));
    }
}

TEST(DateText, TokensAndFields) {
    const TDateFormat us = FormatOf({});
    const TDateFormat de = FormatOf(kGermanLike);
    EXPECT_EQ(Expand(us, Date(-44, 3, 15), "YYYY"), "44 " + Item(1));
    // The lowest int32_t is written as a subtraction because 2147483648 is too large for an int
    // literal. Its magnitude must still print in full.
    EXPECT_EQ(Expand(us, Date(-2147483647 - 1, 1, 1), "YYYY"), "2147483648 " + Item(1));
    EXPECT_EQ(Expand(us, Date(12345, 1, 1), "YYYY"), "12345");
    EXPECT_EQ(Expand(us, Date(2001, 1, 1, 7, 8), "hh-hh"), "7-hh");   // only the first occurrence
    EXPECT_EQ(Expand(us, Date(1999, 7, 4, 13, 5, 9), "MM/DD/YYYY"), "7/4/1999");
    EXPECT_EQ(Expand(de, Date(1999, 7, 4, 13, 5, 9), "DD.MM.YYYY hh:mm"), "04.07.1999 13:05");
    EXPECT_EQ(Expand(de, Date(1999, 7, 4, 3, 5, 9), "hh:mm"), "03:05");
    // Case matters: "mm" is the minute, "MM" the month.
    EXPECT_EQ(Expand(us, Date(1999, 7, 4, 13, 5, 9), "MM mm"), "7 05");
    // The search is by byte, whatever compare procedure the output carries.
    LStr255 out;
    // If the search ignored case, looking for "mm" could stop at "MM" and put the minutes where
    // the month belongs.
    out.SetCompareProc(CompareBytesIgnoringCase);
    ExpandDateTimePattern(us, Date(1999, 7, 4, 13, 5, 9), LStr255("MM mm"), out, 0);
    EXPECT_EQ(Bytes(out), "7 05");
}

TEST(DateText, TwentyFourHourClockDropsAnUnreplacedMarker) {
    const TDateFormat de = FormatOf(kGermanLike);
    // A marker at the end takes the space before it along, so no trailing blank remains. In the
    // next row the marker comes first, and the space after it stays.
    EXPECT_EQ(Expand(de, Date(1999, 7, 4, 14, 5, 9), "hh:mm:ss pp"), "14:05:09");
    EXPECT_EQ(Expand(de, Date(1999, 7, 4, 14, 5, 9), "pp hh:mm"), " 14:05");
    EXPECT_EQ(Expand(de, Date(1999, 7, 4, 14, 5, 9), "hh:mmpp!"), "14:05!");
    EXPECT_EQ(Expand(de, Date(1999, 7, 4, 14, 5, 9), "DD.MM.YYYY"), "04.07.1999");
}

TEST(DateText, LongFieldsAreCutAtTheStringLimit) {
    const TDateFormat us = FormatOf({});
    std::string pattern(250, 'x');
    pattern += "YYYY";
    // The 250 fill characters leave room for 5 more in a 255-character string. The year expands to
    // "2000000" and a suffix, so just its first five digits fit and the rest is dropped without
    // overrunning the text.
    const std::string text = Expand(us, Date(-2000000, 1, 1), pattern.c_str());
    EXPECT_EQ(text.size(), 255u);
    EXPECT_EQ(text.substr(250), "20000");
}

// ---- The locale of the run --------------------------------------------------------------------

#ifndef _WIN32
TEST(DateTextHostLocale, EnglishUnitedStatesStandIn) {
    // Get gives the format built from the locale of the run, not from gLocale, so the tables set
    // by the tests above have no effect here.
    const TDateFormat& format = TDateFormat::Get();
    EXPECT_EQ(Bytes(format.datePattern), "MM/DD/YYYY");
    EXPECT_EQ(format.hourMode, 255);
    LStr255 date, time;
    const DateTimeRecord when = Date(1999, 7, 4, 13, 5, 9);
    // The fourth argument turns the seconds on or off, and the last one is the style.
    FormatDateTime(when, date, time, true, 0);
    EXPECT_EQ(Bytes(date), "7/4/1999");
    EXPECT_EQ(Bytes(time), "1:05:09 PM");
    FormatDateTime(when, date, time, false, 0);
    EXPECT_EQ(Bytes(time), "1:05 PM");
    FormatDateTime(when, date, time, true, 1);
    EXPECT_EQ(Bytes(date), "7/4/1999");   // the date always follows the locale
    EXPECT_EQ(Bytes(time), "13:05:09 " + Item(3));
    LStr255 both;
    // FormatTime writes both the date and the time, joined by one space. Five minutes past
    // midnight checks the 12-hour clock here and the padded hour "00" in the universal style
    // below.
    FormatTime(Date(1999, 7, 4, 0, 5, 9), both, false, 0);
    EXPECT_EQ(Bytes(both), "7/4/1999 12:05 AM");
    FormatTime(Date(-44, 3, 15, 0, 5, 9), both, true, 1);
    EXPECT_EQ(Bytes(both), "3/15/44 " + Item(1) + " 00:05:09 " + Item(3));
    LStr255 unanswered;
    EXPECT_FALSE(GetLocaleText(0x1001, unanswered));   // an item the stand-in does not know
}
#else
// GetLocaleInfoA returns a length that counts the closing null, so one is taken off. It returns 0
// on failure, which becomes "?" here and so cannot be mistaken for an item that is really empty.
std::string LocaleItem(LCTYPE item) {
    char buffer[256] = {};
    int length = GetLocaleInfoA(GetUserDefaultLCID(), item, buffer, 255);
    return length > 0 ? std::string(buffer, size_t(length - 1)) : std::string("?");
}

TEST(DateTextWineLocale, FormatFollowsTheLocaleWineReports) {
    const TDateFormat& format = TDateFormat::Get();
    EXPECT_EQ(Bytes(format.amText), LocaleItem(LOCALE_S1159));
    EXPECT_EQ(Bytes(format.pmText), LocaleItem(LOCALE_S2359));
    EXPECT_EQ(Bytes(format.dateSeparator), LocaleItem(LOCALE_SDATE));
    EXPECT_EQ(Bytes(format.timeSeparator), LocaleItem(LOCALE_STIME));
    // Windows reports "1" for a 24-hour clock, which the format stores as mode 0. Other answers,
    // an empty one included, mean 255.
    EXPECT_EQ(format.hourMode, LocaleItem(LOCALE_ITIME).substr(0, 1) == "1" ? 0 : 255);
    EXPECT_EQ(format.dateOrder, DateOrderFromPattern(LStr255(LocaleItem(LOCALE_SSHORTDATE).c_str())));
    EXPECT_EQ(format.padDay, LocaleItem(LOCALE_IDAYLZERO).substr(0, 1) == "1");

    // The texts hold the fields in the locale's order, joined by its separators.
    const DateTimeRecord when = Date(1999, 11, 24, 13, 5, 9);
    // Day 24 and month 11 both have two digits, so the expected date is the same whether or not
    // the locale pads them.
    LStr255 date, time;
    FormatDateTime(when, date, time, true, 0);
    const std::string sep = Bytes(format.dateSeparator);
    const std::string day = "24", month = "11", year = "1999";
    // Indexed by dateOrder, so the rows must stay in the numbering of DateOrderFromPattern: 0 is
    // month, day, year and 5 is year, day, month.
    const std::string orders[6] = {month + sep + day + sep + year, day + sep + month + sep + year,
                                   year + sep + month + sep + day, month + sep + year + sep + day,
                                   day + sep + year + sep + month, year + sep + day + sep + month};
    EXPECT_EQ(Bytes(date), orders[format.dateOrder]);
    const std::string ts = Bytes(format.timeSeparator);
    const std::string expectedTime = format.hourMode == 0 ? "13" + ts + "05" + ts + "09"
                                                          : "1" + ts + "05" + ts + "09 " + Bytes(format.pmText);
    EXPECT_EQ(Bytes(time), expectedTime);
    // The marker must not survive on either clock: it is replaced on the 12-hour one and removed
    // on the 24-hour one.
    EXPECT_EQ(Bytes(time).find("pp"), std::string::npos);
    LStr255 both;
    FormatTime(when, both, true, 0);
    EXPECT_EQ(Bytes(both), Bytes(date) + " " + Bytes(time));
}
#endif

// ---- Yesterday, today, tomorrow ---------------------------------------------------------------

void FixedNow(SystemTimeRecord& out) {
    // Clearing the record first leaves the seconds and the other unset fields at zero. The time is
    // mid-afternoon on purpose: an offset of 0.0 lies more than 15 hours before it and must still
    // count as today, so days are divided at midnight and not measured from the current moment.
    // Weekday 0 is Sunday here, unlike in the long date record, where counting starts at 1.
    out = SystemTimeRecord{};
    out.year = 2024;
    out.month = 3;
    out.day = 10;
    out.dayOfWeek = 0;
    out.hour = 15;
    out.minute = 20;
}

// Replaces the local clock with a fixed one for each test. The clock source is shared by the whole
// program, so TearDown must clear it, or tests that run later would still see March 10, 2024.
class RelativeDayTest : public testing::Test {
protected:
    void SetUp() override { SetLocalClockSource(&FixedNow); }
    void TearDown() override { SetLocalClockSource(nullptr); }
    // Local midnight that begins 2024 March 10.
    static constexpr JulianDay kTodayMidnight = 2460379.5;
};

TEST_F(RelativeDayTest, NamesTheThreeDaysAndTheirParts) {
    struct Case {
        double offsetDays;   // from today's midnight
        int16_t plain, withPart;
        bool today;
    };
    // Items 20, 21 and 22 name yesterday, today and tomorrow. The part of the day adds 3 before
    // noon, 6 from noon and 9 at 18:00 and later, so 18:00 today is 21 + 9 = 30. One second before
    // midnight already belongs to yesterday, so a negative offset must round down and not toward
    // zero.
    const Case cases[] = {
        {-1.0, 20, 23, false},            // the midnight that begins yesterday
        {-0.5, 20, 26, false},
        {-0.25, 20, 29, false},
        {-1.0 / 86400.0, 20, 29, false},
        {0.0, 21, 24, true},
        {0.75, 21, 30, true},             // 18:00 today
        {0.5 - 1.0 / 1440.0, 21, 24, true},
        {1.0, 22, 25, false},
        {1.0 + 11.0 / 24 + 59.0 / 1440, 22, 25, false},   // 11:59 tomorrow
        {1.5, 22, 28, false},
        {1.99, 22, 31, false},
    };
    for (const Case& c : cases) {
        LStr255 out;
        // The return value is true for today alone, although yesterday and tomorrow also get their
        // text. The third argument asks for the part of the day.
        EXPECT_EQ(DescribeRelativeDay(kTodayMidnight + c.offsetDays, out, false, false), c.today) << c.offsetDays;
        EXPECT_EQ(Bytes(out), Item(c.plain)) << c.offsetDays;
        EXPECT_EQ(DescribeRelativeDay(kTodayMidnight + c.offsetDays, out, true, false), c.today) << c.offsetDays;
        EXPECT_EQ(Bytes(out), Item(c.withPart)) << c.offsetDays;
    }
}

TEST_F(RelativeDayTest, OtherDaysFallBackToTheDateOrLeaveTheText) {
    // The first two offsets sit just outside the named days: one second before yesterday begins,
    // and the midnight that ends tomorrow. With the last argument false, the caller's text must
    // stay as it was.
    for (double offset : {-1.0 - 1.0 / 86400.0, 2.0, 3.25, -400.0}) {
        LStr255 out("untouched");
        EXPECT_FALSE(DescribeRelativeDay(kTodayMidnight + offset, out, true, false));
        EXPECT_EQ(Bytes(out), "untouched");
    }
    LStr255 out;
    // With the last argument true, the date is written instead, but the result is still false
    // because the day is not today.
    EXPECT_FALSE(DescribeRelativeDay(kTodayMidnight + 3.25, out, true, true));
    DateTimeRecord expected;
    // Converts the same moment separately to confirm that 3.25 days after the start of March 10
    // falls on the 13th, the number that the text checks look for.
    JulianDayToDate(kTodayMidnight + 3.25, &expected);
    EXPECT_EQ(expected.day, 13);
#ifndef _WIN32
    EXPECT_EQ(Bytes(out), "3/13/2024");
#else
    EXPECT_NE(Bytes(out).find("2024"), std::string::npos) << Bytes(out);
    EXPECT_NE(Bytes(out).find("13"), std::string::npos) << Bytes(out);
#endif
    // Days far outside the calendar still give a date, not undefined behaviour.
    EXPECT_FALSE(DescribeRelativeDay(1e300, out, false, true));
    // For these values just the result is checked, since no particular date text is expected. NaN
    // needs its own call because each ordered comparison with it is false, so a range check can
    // let it through.
    EXPECT_FALSE(DescribeRelativeDay(-1e300, out, false, true));
    EXPECT_FALSE(DescribeRelativeDay(std::numeric_limits<double>::quiet_NaN(), out, false, true));
}

}  // namespace
