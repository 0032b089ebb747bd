#include "foundation/time/calendar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Date {
    int32_t year;
    int month, day, hour, minute, second;
};

DateTimeRecord Read(double jd) {
    DateTimeRecord r;
    JulianDayToDate(jd, &r);
    return r;
}

void ExpectDate(const DateTimeRecord& r, const Date& d, const char* what) {
    EXPECT_EQ(r.year, d.year) << what;
    EXPECT_EQ(r.month, d.month) << what;
    EXPECT_EQ(r.day, d.day) << what;
    EXPECT_EQ(r.hour, d.hour) << what;
    EXPECT_EQ(r.minute, d.minute) << what;
    EXPECT_EQ(r.second, d.second) << what;
}

bool IsLeap(int32_t year, bool gregorian) {
    const int32_t y = year < 0 ? year + 1 : year;   // astronomical
    if (!gregorian) return y % 4 == 0;
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int MonthLength(int32_t year, int month, bool gregorian) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year, gregorian) ? 29 : kDays[month - 1];
}

// The next civil date by the calendar rules alone (Julian, then Gregorian from 1582 Oct 15).
Date NextDay(Date d) {
    if (d.year == 1582 && d.month == 10 && d.day == 4) {
        d.day = 15;
        return d;
    }
    const bool gregorian = d.year > 1582 || (d.year == 1582 && d.month >= 10);
    if (++d.day > MonthLength(d.year, d.month, gregorian)) {
        d.day = 1;
        if (++d.month > 12) {
            d.month = 1;
            d.year = d.year == -1 ? 1 : d.year + 1;
        }
    }
    return d;
}

// Calendar date and time to Julian day: the reference dates (Meeus, Astronomical
// Algorithms, chapter 7, years converted to historical numbering; fractions of a day given
// as hours, since the day field counts whole days) and the calendar's edge cases.
TEST(Calendar, CalendarToJulianDayReferenceTable) {
    struct Case {
        double year, month, day, hour, minute, second;
        double jd;
    };
    const Case cases[] = {
        {2000, 1, 1, 12, 0, 0, 2451545.0},
        {2000, 1, 1, 0, 0, 0, 2451544.5},
        {1957, 10, 4, 19.44, 0, 0, 2436116.31},   // 1957 Oct 4.81
        {333, 1, 27, 12, 0, 0, 1842713.0},
        {1987, 1, 27, 0, 0, 0, 2446822.5},
        {1988, 6, 19, 12, 0, 0, 2447332.0},
        {1600, 12, 31, 0, 0, 0, 2305812.5},
        {837, 4, 10, 7.2, 0, 0, 2026871.8},        // 837 Apr 10.3
        {-1001, 7, 12, 12, 0, 0, 1356001.0},       // astronomical -1000
        {1999, 1, 1, 0, 0, 0, 2451179.5},
        {1900, 1, 1, 0, 0, 0, 2415020.5},
        {-124, 12, 31, 0, 0, 0, 1676496.5},        // astronomical -123
        {-123, 1, 1, 0, 0, 0, 1676497.5},
        {-1001, 2, 29, 0, 0, 0, 1355866.5},
        {-1002, 8, 17, 21.6, 0, 0, 1355671.4},     // astronomical -1001 Aug 17.9
        // The Gregorian reform: Oct 4 and Oct 15 are consecutive; the lost days read Julian.
        {1582, 10, 15, 12, 0, 0, 2299161.0},
        {1582, 10, 4, 12, 0, 0, 2299160.0},
        {1582, 10, 10, 12, 0, 0, 2299166.0},
        {1900, 3, 1, 0, 0, 0, 2415079.5},
        // The start of the count and the years around 1 BC.
        {-4713, 1, 1, 12, 0, 0, 0.0},
        {-4712, 1, 1, 12, 0, 0, 366.0},            // 4713 BC is a Julian leap year
        {-1, 1, 1, 12, 0, 0, 1721058.0},
        {0, 1, 1, 12, 0, 0, 1721058.0},            // year 0 is read as 1 BC
        {1, 1, 1, 12, 0, 0, 1721424.0},
        // Rounding to 0.00001 day, and fields out of range adding their length.
        {1, 1, 1, 0, 0, 0.43, 1721423.5},
        {2000, 1, 1, 0, 90, 0, 2451544.5625},
        {2000, 1, 1, 36, 0, 0, 2451546.0},
        {2000, 1, 1, -6, 0, 0, 2451544.25},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CalendarToJulianDay(c.year, c.month, c.day, c.hour, c.minute, c.second), c.jd)
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << "h";
    }
}

TEST(Calendar, JulianDayToDateReferenceTable) {
    struct Case {
        double jd;
        Date date;
        int dayOfWeek;
    };
    const Case cases[] = {
        {2451545.0, {2000, 1, 1, 12, 0, 0}, 7},          // Saturday
        {2451545.5, {2000, 1, 2, 0, 0, 0}, 1},           // Sunday
        {2436116.31, {1957, 10, 4, 19, 26, 24}, 6},      // Friday
        {1842713.0, {333, 1, 27, 12, 0, 0}, 7},
        {1507900.13, {-585, 5, 28, 15, 7, 12}, 4},       // astronomical -584 May 28.63
        {2434923.5, {1954, 6, 30, 0, 0, 0}, 4},          // a Wednesday
        {2299160.5, {1582, 10, 15, 0, 0, 0}, 6},
        {2299160.0, {1582, 10, 4, 12, 0, 0}, 5},
        {2415079.5, {1900, 3, 1, 0, 0, 0}, 5},
        {1721423.5, {1, 1, 1, 0, 0, 0}, 7},
        {1721057.5, {-1, 1, 1, 0, 0, 0}, 5},
        {0.0, {-4713, 1, 1, 12, 0, 0}, 2},               // Monday
        {-1.0, {-4714, 12, 31, 12, 0, 0}, 1},            // Sunday
        {-1000000.0, {-7451, 2, 24, 12, 0, 0}, 1},
        // Whole seconds, rounded, never carried into the next day.
        {2451545.99999, {2000, 1, 2, 11, 59, 59}, 1},
        {2451544.999995, {2000, 1, 1, 12, 0, 0}, 7},
        {2451545.5 - 0.4 / 86400.0, {2000, 1, 1, 23, 59, 59}, 7},   // 23:59:59.6
    };
    for (const Case& c : cases) {
        const DateTimeRecord r = Read(c.jd);
        ExpectDate(r, c.date, std::to_string(c.jd).c_str());
        EXPECT_EQ(r.dayOfWeek, c.dayOfWeek) << c.jd;
    }
}

// Every Gregorian century year: February 28 and March 1 are consecutive unless the year
// is divisible by 400, and both directions agree.
TEST(Calendar, CenturyYearsFollowTheGregorianLeapRule) {
    for (int32_t year = 1700; year <= 2500; year += 100) {
        const double feb28 = CalendarToJulianDay(year, 2, 28, 0, 0, 0);
        const double mar1 = CalendarToJulianDay(year, 3, 1, 0, 0, 0);
        EXPECT_EQ(mar1 - feb28, year % 400 == 0 ? 2.0 : 1.0) << year;
        ExpectDate(Read(mar1), {year, 3, 1, 0, 0, 0}, "March 1");
        ExpectDate(Read(mar1 - 1.0), {year, 2, year % 400 == 0 ? 29 : 28, 0, 0, 0}, "day before");
    }
}

// Day by day over 4713 BC to AD 2300 and near both ends of the accepted range, every civil
// day must read as the next date of the calendar, with the weekday advancing by one, and
// convert back to the same day.
TEST(Calendar, ConsecutiveDaysFollowTheCalendar) {
    const double starts[] = {-0.5, kEarliestCalendarJulianDay + 0.5,
                             kLatestCalendarJulianDay - 20000.5};
    const double lengths[] = {2561000.0, 20000.0, 20000.0};
    for (int s = 0; s < 3; ++s) {
        const DateTimeRecord first = Read(starts[s]);
        Date expected{first.year, first.month, first.day, 0, 0, 0};
        int dayOfWeek = first.dayOfWeek;
        for (double jd = starts[s]; jd < starts[s] + lengths[s]; jd += 1.0) {
            const DateTimeRecord r = Read(jd);
            if (r.year != expected.year || r.month != expected.month || r.day != expected.day ||
                r.hour != 0 || r.dayOfWeek != dayOfWeek) {
                ADD_FAILURE() << "at " << jd << ": read " << r.year << "-" << r.month << "-"
                              << r.day << " dow " << r.dayOfWeek << ", expected "
                              << expected.year << "-" << expected.month << "-" << expected.day
                              << " dow " << dayOfWeek;
                return;
            }
            if (r.year == 0) {
                ADD_FAILURE() << "year 0 at " << jd;
                return;
            }
            if (DateToJulianDay(r) != jd) {
                ADD_FAILURE() << "at " << jd << ": back to " << DateToJulianDay(r);
                return;
            }
            expected = NextDay(expected);
            dayOfWeek = dayOfWeek % 7 + 1;
        }
    }
}

// Random instants over the whole accepted range: a whole-second date converts to a day
// that reads back as the same date, and a day reads as a date within the 0.00001-day
// rounding of itself.
TEST(Calendar, RoundTripsOverRandomDays) {
    std::mt19937_64 random(20261214);
    std::uniform_real_distribution<double> days(kEarliestCalendarJulianDay, kLatestCalendarJulianDay);
    std::uniform_int_distribution<int> seconds(0, 86399);
    for (int i = 0; i < 20000; ++i) {
        const double civil = std::floor(days(random) + 0.5) - 0.5;   // a midnight
        const double jd = civil + seconds(random) / 86400.0;
        DateTimeRecord date = Read(jd);
        ASSERT_NE(date.year, 0);
        ASSERT_GE(date.month, 1);
        ASSERT_LE(date.month, 12);
        ASSERT_GE(date.day, 1);
        ASSERT_LE(date.day, 31);
        const double back = DateToJulianDay(date);
        ASSERT_NEAR(back, jd, 0.6e-5) << jd;
        const DateTimeRecord again = Read(back);
        ExpectDate(again, {date.year, date.month, date.day, date.hour, date.minute, date.second},
                   std::to_string(jd).c_str());
    }
}

TEST(Calendar, LimitJulianDayKeepsEveryDayFiniteAndInRange) {
    EXPECT_EQ(LimitJulianDay(kNaN), kJ2000JulianDay);
    EXPECT_EQ(LimitJulianDay(kInf), kLatestCalendarJulianDay);
    EXPECT_EQ(LimitJulianDay(-kInf), kEarliestCalendarJulianDay);
    EXPECT_EQ(LimitJulianDay(1e300), kLatestCalendarJulianDay);
    EXPECT_EQ(LimitJulianDay(-1e300), kEarliestCalendarJulianDay);
    EXPECT_EQ(LimitJulianDay(2451545.25), 2451545.25);
    // Every edition's range (-99997 January 1 to 100000 January 1) is inside.
    EXPECT_EQ(LimitJulianDay(-34802846.5), -34802846.5);
    EXPECT_EQ(LimitJulianDay(38245309.5), 38245309.5);
}

// Non-finite and huge days read as a defined date: NaN as J2000, the rest as the nearer
// end of the range, whose dates convert back exactly.
TEST(Calendar, ExtremeDaysReadAsDefinedDates) {
    ExpectDate(Read(kNaN), {2000, 1, 1, 12, 0, 0}, "NaN");
    const DateTimeRecord latest = Read(kLatestCalendarJulianDay);
    const DateTimeRecord earliest = Read(kEarliestCalendarJulianDay);
    EXPECT_EQ(DateToJulianDay(latest), kLatestCalendarJulianDay);
    EXPECT_EQ(DateToJulianDay(earliest), kEarliestCalendarJulianDay);
    EXPECT_GT(latest.year, 270000);
    EXPECT_LT(earliest.year, -270000);
    for (double jd : {kInf, 1e300, 1e20}) {
        const DateTimeRecord r = Read(jd);
        ExpectDate(r, {latest.year, latest.month, latest.day, latest.hour, latest.minute,
                       latest.second}, "huge");
    }
    for (double jd : {-kInf, -1e300, -1e20}) {
        const DateTimeRecord r = Read(jd);
        ExpectDate(r, {earliest.year, earliest.month, earliest.day, earliest.hour,
                       earliest.minute, earliest.second}, "very negative");
    }
}

TEST(Calendar, ConversionsIntoADayAreDefinedForAnyFields) {
    EXPECT_TRUE(std::isnan(CalendarToJulianDay(kNaN, 1, 1, 0, 0, 0)));
    EXPECT_TRUE(std::isnan(CalendarToJulianDay(2000, 1, 1, kNaN, 0, 0)));
    DateTimeRecord extreme{INT32_MAX, 32767, 32767, 32767, 32767, 32767, 0};
    EXPECT_TRUE(std::isfinite(DateToJulianDay(extreme)));
    EXPECT_GT(DateToJulianDay(extreme), kLatestCalendarJulianDay);
    extreme = {INT32_MIN, -32768, -32768, -32768, -32768, -32768, 0};
    EXPECT_TRUE(std::isfinite(DateToJulianDay(extreme)));
    EXPECT_LT(DateToJulianDay(extreme), kEarliestCalendarJulianDay);
    // The day of week of the record is ignored.
    DateTimeRecord date{2000, 1, 1, 12, 0, 0, 3};
    EXPECT_EQ(DateToJulianDay(date), 2451545.0);
}

TEST(Calendar, CopyRecordsFillTheProgramsRecord) {
    const SystemTimeRecord clock{2026, 12, 1, 14, 15, 3, 35, 999};   // a Monday
    DateTimeRecord out;
    CopyDateTimeRecord(&clock, &out);
    ExpectDate(out, {2026, 12, 14, 15, 3, 35}, "clock");
    EXPECT_EQ(out.dayOfWeek, 2);

    const CompactDateRecord compact{-4713, 1, 1, 12, 0, 0, 2};
    CopyCompactDateRecord(&compact, &out);
    ExpectDate(out, {-4713, 1, 1, 12, 0, 0}, "compact");
    EXPECT_EQ(out.dayOfWeek, 2);
}

SystemTimeRecord gFixedNow;
void FixedNow(SystemTimeRecord& out) { out = gFixedNow; }

struct FixedLocalClock {
    explicit FixedLocalClock(const SystemTimeRecord& now) {
        gFixedNow = now;
        SetLocalClockSource(&FixedNow);
    }
    ~FixedLocalClock() { SetLocalClockSource(nullptr); }
};

TEST(Calendar, GetNowDateTimeReadsTheInjectedLocalClock) {
    FixedLocalClock fixed({1954, 6, 3, 30, 23, 59, 59, 750});   // a Wednesday
    DateTimeRecord now;
    GetNowDateTime(&now);
    ExpectDate(now, {1954, 6, 30, 23, 59, 59}, "now");
    EXPECT_EQ(now.dayOfWeek, 4);
}

// The system's own clock: a plausible date whose weekday agrees with the calendar's.
TEST(Calendar, GetNowDateTimeReadsTheSystemClock) {
    DateTimeRecord now;
    GetNowDateTime(&now);
    EXPECT_GE(now.year, 2024);
    EXPECT_GE(now.month, 1);
    EXPECT_LE(now.month, 12);
    EXPECT_GE(now.day, 1);
    EXPECT_LE(now.day, 31);
    EXPECT_LE(now.hour, 23);
    EXPECT_LE(now.minute, 59);
    EXPECT_LE(now.second, 59);
    DateTimeRecord noon = now;
    noon.hour = 12;
    noon.minute = 0;
    noon.second = 0;
    EXPECT_EQ(Read(DateToJulianDay(noon)).dayOfWeek, now.dayOfWeek);
}

}  // namespace
