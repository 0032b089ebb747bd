// Fixed-format date stamps: the six-digit-year stamp, durations as hh:mm:ss, the fixed-column
// reader, and the long date record whose construction carries out-of-range fields.
#include "foundation/time/date_stamps.h"
#include "foundation/os/windows_os.h"
#include "foundation/time/long_date.h"
#include "tests/foundation/core/lstring_test_support.h"
#include "tests/foundation/time/date_record.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

using caelix_test::Bytes;

using date_test::Date;

// Compares the six date and time fields and leaves dayOfWeek out, so a test that cares about the
// weekday checks it separately. A mismatch does not stop the comparison, and the label in where
// tells which table row failed.
void ExpectSameDateTime(const DateTimeRecord& actual, const DateTimeRecord& expected, const std::string& where) {
    EXPECT_EQ(actual.year, expected.year) << where;
    EXPECT_EQ(actual.month, expected.month) << where;
    EXPECT_EQ(actual.day, expected.day) << where;
    EXPECT_EQ(actual.hour, expected.hour) << where;
    EXPECT_EQ(actual.minute, expected.minute) << where;
    EXPECT_EQ(actual.second, expected.second) << where;
}

// The output starts as "stale" so that a formatter that appended to it, or returned without
// writing, would show up in the result.
std::string Stamp(const DateTimeRecord& r) {
    LStr255 out("stale");
    FormatDateTimeStamp(r, out);
    return Bytes(out);
}

TEST(DateTimeStamp, WritesSixDigitYearAndPaddedFields) {
    struct Case {
        DateTimeRecord record;
        const char* expected;
    };
    // A negative year is written as its magnitude with "b" in place of the first slash, so -44
    // gives "000044b03/15". The lowest int32_t is the hard case: its magnitude, 2147483648, does
    // not fit in an int32_t.
    const Case cases[] = {
        {Date(2000, 1, 2, 3, 4, 5), "002000/01/02 03:04:05"},
        {Date(-44, 3, 15, 12, 0, 0), "000044b03/15 12:00:00"},
        {Date(0, 7, 8, 3, 4, 5), "03:04:05"},              // year 0: the time alone
        {Date(123456, 12, 31, 23, 59, 59), "123456/12/31 23:59:59"},
        {Date(-1234567, 1, 1, 0, 0, 0), "1234567b01/01 00:00:00"},   // wider than six: kept whole
        {Date(std::numeric_limits<int32_t>::min(), 1, 1, 0, 0, 0), "2147483648b01/01 00:00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(Stamp(c.record), c.expected);
}

TEST(DateTimeStamp, PadLeftWithZeros) {
    struct Case {
        const char* text;
        int16_t width;
        std::string expected;
    };
    // The width is the total length wanted, and a text already that long, or a width of zero or
    // less, changes nothing. Width 200 for "5" would need 199 zeros, but the cap of 46 leaves a
    // text of 47 characters.
    const Case cases[] = {
        {"123456", 6, "123456"},
        {"1234567", 6, "1234567"},
        {"7", 2, "07"},
        {"", 3, "000"},
        {"5", 0, "5"},
        {"5", -4, "5"},
        {"5", 200, std::string(46, '0') + "5"},   // at most 46 zeros
    };
    for (const Case& c : cases) {
        LStr255 text(c.text);
        PadLeftWithZeros(text, c.width);
        EXPECT_EQ(Bytes(text), c.expected) << c.text << " to " << c.width;
    }
}

TEST(DateTimeStamp, PadLeftWithZerosStopsAtCapacity) {
    // Width 300 asks for 50 zeros in front of 250 characters, yet a 255-character string has room
    // for just 5. The zeros are what gets cut, and the existing text stays whole.
    LStr255 text(std::string(250, 'x').c_str());
    PadLeftWithZeros(text, 300);
    EXPECT_EQ(Bytes(text), std::string(5, '0') + std::string(250, 'x'));
}

TEST(SecondsAsClock, CarriesAndBorrowsThroughTheDay) {
    struct Case {
        int16_t seconds;
        const char* expected;
    };
    // Negative counts run back from midnight: -32768 + 86400 is 53632 seconds, which is 14:53:52.
    // The two ends of int16_t are included because the day's 86400 seconds do not fit in that
    // type.
    const Case cases[] = {
        {0, "00:00:00"},       {5, "00:00:05"},       {90, "00:01:30"},      {3725, "01:02:05"},
        {-5, "23:59:55"},      {-3600, "23:00:00"},   {32767, "09:06:07"},   {-32768, "14:53:52"},
    };
    for (const Case& c : cases) {
        LStr255 out("stale");
        FormatSecondsAsClock(c.seconds, out);
        EXPECT_EQ(Bytes(out), c.expected) << c.seconds;
    }
}

TEST(ParseDateText, ReadsFixedColumns) {
    struct Case {
        const char* text;
        DateTimeRecord expected;
    };
    // The columns are year 0-3, month 5-6, day 8-9, hour 11-12, minute 14-15 and second 17-18. A
    // "b" in column 4 negates the year, which is why "-999b" reads as 999. A minus sign inside a
    // two-character field counts as well, so "-9" reads as -9.
    const Case cases[] = {
        {"2004/05/06 07:08:09", Date(2004, 5, 6, 7, 8, 9)},
        {"0044b03/15 12:00:00", Date(-44, 3, 15, 12, 0, 0)},
        {"2004x05y06z07w08v09", Date(2004, 5, 6, 7, 8, 9)},   // separators skipped, whatever they hold
        {"2004-05-06T07:08:09Z trailing", Date(2004, 5, 6, 7, 8, 9)},
        {"2004/05", Date(2004, 5, 0, 0, 0, 0)},                // missing fields read as 0
        {"2004", Date(2004, 0, 0, 0, 0, 0)},
        {"", Date(0, 0, 0, 0, 0, 0)},
        {"abcd/ef/gh ij:kl:mn", Date(0, 0, 0, 0, 0, 0)},      // no digits: 0
        {"-999b-9/-9 -9:-9:-9", Date(999, -9, -9, -9, -9, -9)},
    };
    for (const Case& c : cases) {
        // The record starts with nonzero fields, so one that the reader failed to write would keep
        // its old value and fail the row. The weekday is not in the text and must come back as 0.
        DateTimeRecord out = Date(1, 1, 1, 1, 1, 1);
        out.dayOfWeek = 5;
        ParseDateText(LStr255(c.text), &out);
        ExpectSameDateTime(out, c.expected, c.text);
        EXPECT_EQ(out.dayOfWeek, 0) << c.text;
    }
}

TEST(ParseDateText, LongAndNullInputsAreHarmless) {
    DateTimeRecord out;
    // Each field takes its own columns and no more, and nothing is clamped to the calendar: month,
    // day and hour all come back as 99.
    ParseDateText(LStr255(std::string(255, '9').c_str()), &out);
    ExpectSameDateTime(out, Date(9999, 99, 99, 99, 99, 99), "255 nines");
    ParseDateText(LStr255("2004/05/06 07:08:09"), nullptr);   // nothing to fill
}

TEST(ParseDateText, ReadsBackTheStampWithoutItsFirstTwoYearDigits) {
    // The stamp's year has six digits, the reader's four: for years up to 9999 the stamp
    // without its two leading zeros is the reader's format.
    std::mt19937 random(20041);
    // Days stop at 28 so that each date exists in whatever month is drawn. The fixed seed makes a
    // failing record come up again on the next run.
    std::uniform_int_distribution<int32_t> year(-9999, 9999), month(1, 12), day(1, 28), hour(0, 23), sixty(0, 59);
    for (int i = 0; i < 200; ++i) {
        int32_t y = year(random);
        // The stamp of year 0 holds the time alone, so it has no date columns to read back.
        if (y == 0) y = 1;
        const DateTimeRecord record = Date(y, int16_t(month(random)), int16_t(day(random)), int16_t(hour(random)),
                                           int16_t(sixty(random)), int16_t(sixty(random)));
        const std::string stamp = Stamp(record);
        // The cut below is valid only if these two characters are padding, so the test stops here
        // when they are not. For -44, "000044b03/15" becomes "0044b03/15".
        ASSERT_EQ(stamp.substr(0, 2), "00");
        DateTimeRecord back;
        ParseDateText(LStr255(stamp.substr(2).c_str()), &back);
        ExpectSameDateTime(back, record, stamp);
    }
}

TEST(LongDateRec, NormalizesOutOfRangeFields) {
    struct Case {
        int16_t year, month, day, hour, minute, second;
        DateTimeRecord expected;
    };
    // Overflow carries upward through as many fields as needed: 23:59:60 on December 31, 2000
    // becomes midnight of January 1, 2001. Day 0 means the last day of the month before, here
    // February 29 because 2000 is a leap year.
    const Case cases[] = {
        {1978, 2, 3, 0, 0, 90, Date(1978, 2, 3, 0, 1, 30)},
        {1978, 2, 3, 0, 0, -5, Date(1978, 2, 2, 23, 59, 55)},
        {2000, 1, 1, 0, -1, 0, Date(1999, 12, 31, 23, 59, 0)},
        {2000, 12, 31, 23, 59, 60, Date(2001, 1, 1, 0, 0, 0)},
        {2000, 1, 1, 25, 0, 0, Date(2000, 1, 2, 1, 0, 0)},
        {2000, 3, 0, 12, 0, 0, Date(2000, 2, 29, 12, 0, 0)},
        {2004, 5, 6, 7, 8, 9, Date(2004, 5, 6, 7, 8, 9)},
        {1978, 2, 3, 0, 0, 32767, Date(1978, 2, 3, 9, 6, 7)},
    };
    for (const Case& c : cases) {
        const SLongDateRec rec(c.year, c.month, c.day, c.hour, c.minute, c.second);
        // The fields are copied into a DateTimeRecord so that the shared comparison can be used.
        DateTimeRecord actual = Date(rec.year, rec.month, rec.day, rec.hour, rec.minute, rec.second);
        ExpectSameDateTime(actual, c.expected, std::to_string(c.year) + " " + std::to_string(c.second));
    }
}

// Weekdays count from 1 for Sunday. The weekday belongs to the date after carrying, not to the
// arguments: five seconds before Friday, February 3 gives Thursday, 5.
TEST(LongDateRec, FillsTheDayOfWeek) {
    EXPECT_EQ(SLongDateRec(2000, 1, 1, 0, 0, 0).dayOfWeek, 7);   // a Saturday
    EXPECT_EQ(SLongDateRec(1978, 2, 3, 0, 0, 0).dayOfWeek, 6);   // a Friday
    EXPECT_EQ(SLongDateRec(1978, 2, 3, 0, 0, -5).dayOfWeek, 5);  // borrowed into Thursday
}

TEST(WindowsOS, InitEventRecordKeepsOnlyTheTimeOfDay) {
    // The target starts with a full date and a weekday, to show that they are cleared and not just
    // left out of the copy. The date of the source must not come through either.
    DateTimeRecord target = Date(2004, 5, 6, 1, 2, 3);
    target.dayOfWeek = 4;
    TWindowsOS::InitEventRecord(target, SLongDateRec(1978, 2, 3, 13, 14, 15));
    ExpectSameDateTime(target, Date(0, 0, 0, 13, 14, 15), "time of day");
    EXPECT_EQ(target.dayOfWeek, 0);
}

}  // namespace
