// The self-normalising date record: stepping by years, months, days and hours across month,
// year and calendar boundaries, and its comparisons.
#include "foundation/time/long_date.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Fields are printed without leading zeros, and the day of week is left out, so tests that care
// about it check it separately.
std::string Text(const SLongDateRec& d) {
    return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day) + " " +
           std::to_string(d.hour) + ":" + std::to_string(d.minute) + ":" + std::to_string(d.second);
}

TEST(LongDateSteps, CarryAcrossMonthYearAndCalendarEnds) {
    struct Case {
        SLongDateRec start;
        std::function<void(SLongDateRec&)> step;
        const char* expected;
    };
    // A step changes one field and the overflow carries on. January 31 plus a month is February
    // 31, which is March 3 in 2023 (31 - 28) and March 2 in 2024 (31 - 29). Day 0 is the last day
    // of the month before. In 1582, October 4 is followed directly by October 15, in both
    // directions. A fraction of a day becomes time: 0.75 gives 18:00.
    const Case cases[] = {
        {{2023, 1, 31, 8, 0, 0}, [](SLongDateRec& d) { d.AddMonths(1); }, "2023-3-3 8:0:0"},
        {{2024, 1, 31, 8, 0, 0}, [](SLongDateRec& d) { d.AddMonths(1); }, "2024-3-2 8:0:0"},
        {{2023, 12, 15, 0, 0, 0}, [](SLongDateRec& d) { d.AddMonths(1); }, "2024-1-15 0:0:0"},
        {{2024, 1, 15, 0, 0, 0}, [](SLongDateRec& d) { d.AddMonths(-1); }, "2023-12-15 0:0:0"},
        {{2004, 2, 29, 0, 0, 0}, [](SLongDateRec& d) { d.AddYears(1); }, "2005-3-1 0:0:0"},
        {{1582, 10, 4, 0, 0, 0}, [](SLongDateRec& d) { d.AddDays(1.0); }, "1582-10-15 0:0:0"},
        {{1582, 10, 15, 0, 0, 0}, [](SLongDateRec& d) { d.AddDays(-1.0); }, "1582-10-4 0:0:0"},
        {{2024, 3, 10, 0, 0, 0}, [](SLongDateRec& d) { d.SetDay(0); }, "2024-2-29 0:0:0"},
        {{2024, 1, 1, 0, 0, 0}, [](SLongDateRec& d) { d.AddHours(36); }, "2024-1-2 12:0:0"},
        {{2024, 1, 1, 0, 0, 0}, [](SLongDateRec& d) { d.AddMinutes(-1); }, "2023-12-31 23:59:0"},
        {{2024, 1, 1, 0, 0, 0}, [](SLongDateRec& d) { d.AddDays(0.75); }, "2024-1-1 18:0:0"},
    };
    for (const Case& c : cases) {
        // The step works on a copy, so the untouched start can be printed if the case fails.
        SLongDateRec d = c.start;
        c.step(d);
        EXPECT_EQ(Text(d), c.expected) << Text(c.start);
    }
}

TEST(LongDateSteps, StepsKeepTheDayOfWeekRight) {
    SLongDateRec d(2024, 12, 31, 0, 0, 0);   // a Tuesday
    // Days count from Sunday as 1 to Saturday as 7; five days after Tuesday is 3 + 5 = 8, which
    // wraps round to 1.
    EXPECT_EQ(d.dayOfWeek, 3);
    d.AddDays(5.0);                          // Sunday 5 January
    EXPECT_EQ(Text(d), "2025-1-5 0:0:0");
    EXPECT_EQ(d.dayOfWeek, 1);
}

TEST(LongDateRecord, DefaultIsAllZeroUntilNormalised) {
    SLongDateRec a, b;
    EXPECT_EQ(Text(a), "0-0-0 0:0:0");
    EXPECT_EQ(a.dayOfWeek, 0);
    EXPECT_TRUE(a.IsEqual(b));
    // Month 0 and day 0 reach back before the start of the year, much as day 0 reaches into the
    // month before, so the year cannot stay 0.
    a.Normalize();
    EXPECT_NE(a.year, 0);
    EXPECT_FALSE(a.IsEqual(b));
}

TEST(LongDateRecord, SameDayIgnoresTheTimeAndEqualDoesNot) {
    const SLongDateRec morning(2024, 6, 1, 8, 0, 0), evening(2024, 6, 1, 20, 0, 0);
    EXPECT_TRUE(morning.IsSameDay(evening));
    EXPECT_FALSE(morning.IsEqual(evening));
    SLongDateRec copy;
    copy.Assign(SLongDateRec(2024, 6, 1, 8, 0, 0));
    EXPECT_TRUE(copy.IsEqual(morning));
}

TEST(LongDateRecord, MadeFromARecordOutOfRangeIsNormalised) {
    DateTimeRecord raw;
    raw.year = 2024;
    // Month 13 of 2024 is January 2025, and its day 32 is February 1, a Saturday. The time fields
    // keep their default of zero.
    raw.month = 13;
    raw.day = 32;
    const SLongDateRec d(raw);
    EXPECT_EQ(Text(d), "2025-2-1 0:0:0");
    EXPECT_EQ(d.dayOfWeek, 7);
}

// The widest edition reaches 99,998 BC and AD 100,000: a year made from its fields is held
// whole (a 16-bit year turned 99999 into -31073).
TEST(LongDateRecord, HoldsEveryYearTheWidestEditionShows) {
    EXPECT_EQ(Text(SLongDateRec(99999, 12, 31, 12, 0, 0)), "99999-12-31 12:0:0");
    EXPECT_EQ(Text(SLongDateRec(-99998, 1, 1, 12, 0, 0)), "-99998-1-1 12:0:0");
    EXPECT_EQ(Text(SLongDateRec(32767, 12, 31, 0, 0, 0) /* the last 16-bit year */), "32767-12-31 0:0:0");
    SLongDateRec next(32767, 12, 31, 0, 0, 0);
    // The carry has to reach year 32768, one more than a signed 16-bit number holds.
    next.AddDays(1.0);
    EXPECT_EQ(Text(next), "32768-1-1 0:0:0");
}

TEST(LongDateRecord, SecondsCountFromTheToolboxEpoch) {
    SLongDateRec d;
    d.SetFromSeconds(0);
    EXPECT_EQ(Text(d), "1904-1-1 0:0:0");
    // The first number is 43830 days of 86400 s, the 120 years from 1904 to 2024. The sum is
    // beyond the signed 32-bit range, hence the unsigned constants.
    d.SetFromSeconds(3786912000u + 86400u + 3661u);   // 2024-01-01 plus a day and 1:01:01
    EXPECT_EQ(Text(d), "2024-1-2 1:1:1");
}

TEST(LongDateRecord, TodayHasNoTimeAndIsToday) {
    SLongDateRec today;
    today.SetToToday();
    // None of the three can be negative in a normalised record, so a zero sum means each is zero.
    EXPECT_EQ(today.hour + today.minute + today.second, 0);
    EXPECT_TRUE(today.IsToday());
    SLongDateRec other = today;
    // Two days ahead is still not today if midnight passes while the test runs.
    other.AddDays(2.0);
    EXPECT_FALSE(other.IsToday());
}

TEST(LongDateRecord, ClearTimeDoesNotMoveTheDay) {
    SLongDateRec d(2024, 6, 1, 23, 59, 59);
    // One second before midnight, rounding to the nearest day would give June 2; the time must be
    // cut off instead.
    d.ClearTime();
    EXPECT_EQ(Text(d), "2024-6-1 0:0:0");
    // Julian days begin at noon, so midnight falls on the half.
    EXPECT_DOUBLE_EQ(d.GetJulianDay(), 2460462.5);
}

}  // namespace
