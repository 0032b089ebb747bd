// The date and time fields' typing and stepping rules over the edited record.
#include "panels/time/date_field_rules.h"
#include "tests/foundation/time/date_record.h"
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using date_test::Date;

// Plays single keystrokes, steps and whole typed dates on date records, then compares the results
// as text, so that a failed check prints both dates readably. The typing functions edit the record
// in place and are told whether a digit starts a fresh entry; later digits build on the value
// already there, while the year keeps its digits in a counter owned by the caller. Their answer
// tells whether the number stood as typed. Years have no zero: -1 is 1 BC and is followed by 1.
// Only the six parts written here are compared.
std::string Show(const DateTimeRecord& d) {
    return std::to_string(d.year) + "-" + std::to_string(d.month) + "-" + std::to_string(d.day) + " " +
           std::to_string(d.hour) + ":" + std::to_string(d.minute) + ":" + std::to_string(d.second);
}

// Zeros typed alone are no year: it stays, and the answer says so ("0000" once became 1000,
// a first zero read as 1 and the next ones appended). Leading zeros count as nothing.
TEST(DateFieldRules, ZerosTypedAsAYearAreNoYear) {
    DateTimeRecord d = Date(-44, 6, 1);
    // Carries the year's digits from one call to the next, so the same variable must be passed
    // throughout an entry. It holds no sign: the era comes from the record, which is why 12 is
    // stored as -12 here.
    int64_t typed = 0;
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(TypeYearDigits(d, typed, 0, i == 0));
    EXPECT_EQ(d.year, -44);
    EXPECT_TRUE(TypeYearDigits(d, typed, 1, false));
    EXPECT_TRUE(TypeYearDigits(d, typed, 2, false));
    EXPECT_EQ(d.year, -12);   // "000012" in BC
    // The fresh flag drops the 12 collected so far; without it the digit would be appended and
    // give 125.
    EXPECT_TRUE(TypeYearDigits(d, typed, 5, true));
    EXPECT_EQ(d.year, -5);    // a fresh entry starts again
}

// Without a year 0, a BC year is a leap year when the year plus one divides by four: -5 gives -4
// and has 29 days, -2 gives -1 and has 28. The years 1500 and 1700 tell the calendars apart: the
// Julian rule gives 1500 its 29th, the Gregorian one denies it to 1700.
TEST(DateFieldRules, MonthLengthsFollowTheRecordsCalendar) {
    struct Case {
        int32_t year;
        int16_t month, days;
    };
    const Case cases[] = {
        {2024, 2, 29}, {2023, 2, 28}, {1900, 2, 28}, {2000, 2, 29},   // Gregorian
        {1500, 2, 29}, {1582, 2, 28}, {1300, 2, 29}, {1301, 2, 28},   // Julian: every fourth year
        {-1, 2, 29},   {-5, 2, 29},   {-2, 2, 28},                   // 1 BC and 5 BC are leap years
        {1700, 2, 28}, {1600, 2, 29}, {2024, 4, 30}, {2024, 12, 31},
    };
    for (const Case& c : cases) EXPECT_EQ(DaysInMonth(c.year, c.month), c.days) << c.year << "/" << c.month;
}

TEST(DateFieldRules, TypedAndSteppedFieldsGiveTheseRecords) {
    using Edit = void (*)(DateTimeRecord&);
    struct Case {
        const char* what;
        DateTimeRecord from;
        // Makes all the keystrokes of a case on one record, since a second digit depends on what
        // the first one left there. Lambdas without captures convert to this plain function
        // pointer.
        Edit edit;
        DateTimeRecord expected;
    };
    const Case cases[] = {
        {"month 4 on 31 January", Date(2024, 1, 31), [](DateTimeRecord& d) { TypeMonthDigit(d, 4, true); },
         Date(2024, 4, 30)},
        {"month 2 on 31 January 2024", Date(2024, 1, 31), [](DateTimeRecord& d) { TypeMonthDigit(d, 2, true); },
         Date(2024, 2, 29)},
        {"month 2 on 29 January 2023", Date(2023, 1, 29), [](DateTimeRecord& d) { TypeMonthDigit(d, 2, true); },
         Date(2023, 2, 28)},
        {"month 1 then 2", Date(2023, 5, 3),
         [](DateTimeRecord& d) { TypeMonthDigit(d, 1, true), TypeMonthDigit(d, 2, false); }, Date(2023, 12, 3)},
        {"month 1 then 3 is pulled in to December", Date(2023, 5, 3),
         [](DateTimeRecord& d) { TypeMonthDigit(d, 1, true), TypeMonthDigit(d, 3, false); }, Date(2023, 12, 3)},
        {"month 0", Date(2023, 5, 3), [](DateTimeRecord& d) { TypeMonthDigit(d, 0, true); }, Date(2023, 1, 3)},
        {"year down from 1", Date(1, 6, 1), [](DateTimeRecord& d) { StepYear(d, false); }, Date(-1, 6, 1)},
        {"year up from -1", Date(-1, 6, 1), [](DateTimeRecord& d) { StepYear(d, true); }, Date(1, 6, 1)},
        {"year 1 9 9 9", Date(2024, 6, 1),
         [](DateTimeRecord& d) {
             int64_t typed = 0;
             // The counter runs 1, 19, 199, 1999; only the first call is fresh.
             TypeYearDigits(d, typed, 1, true), TypeYearDigits(d, typed, 9, false), TypeYearDigits(d, typed, 9, false),
                 TypeYearDigits(d, typed, 9, false);
         },
         Date(1999, 6, 1)},
        {"long year saturates", Date(2024, 6, 1),
         [](DateTimeRecord& d) {
             int64_t typed = 0;
             // Twelve nines are far beyond 32 bits, hence the 64-bit counter. The year stops at
             // the largest one allowed instead of wrapping round.
             for (int i = 0; i < 12; ++i) TypeYearDigits(d, typed, 9, i == 0);
         },
         Date(kLargestTypedYear, 6, 1)},
        {"era B in AD", Date(44, 3, 15), [](DateTimeRecord& d) { TypeEraLetter(d, 'b'); }, Date(-44, 3, 15)},
        {"era A in AD is not taken", Date(44, 3, 15), [](DateTimeRecord& d) { TypeEraLetter(d, 'A'); },
         Date(44, 3, 15)},
        {"day 3 then 1 in April", Date(2024, 4, 2),
         [](DateTimeRecord& d) { TypeDayDigit(d, 3, true), TypeDayDigit(d, 1, false); }, Date(2024, 4, 30)},
        {"day 2 then 9 in February 2023", Date(2023, 2, 2),
         [](DateTimeRecord& d) { TypeDayDigit(d, 2, true), TypeDayDigit(d, 9, false); }, Date(2023, 2, 28)},
        {"day 3 then 0 in February 2026", Date(2026, 2, 2),
         [](DateTimeRecord& d) { TypeDayDigit(d, 3, true), TypeDayDigit(d, 0, false); }, Date(2026, 2, 28)},
        {"day 3 then 0 in February 2024", Date(2024, 2, 2),
         [](DateTimeRecord& d) { TypeDayDigit(d, 3, true), TypeDayDigit(d, 0, false); }, Date(2024, 2, 29)},
        {"day 0", Date(2023, 2, 2), [](DateTimeRecord& d) { TypeDayDigit(d, 0, true); }, Date(2023, 2, 1)},
        {"minute 6 then 5", Date(2023, 2, 2, 1, 7), [](DateTimeRecord& d) {
             // 6 is a valid minute by itself; the second digit makes 65, which is pulled in to 59.
             TypeMinuteDigit(d, 6, true), TypeMinuteDigit(d, 5, false); }, Date(2023, 2, 2, 1, 59)},
        {"second 5 then 9", Date(2023, 2, 2, 1, 7, 0), [](DateTimeRecord& d) {
             TypeSecondDigit(d, 5, true), TypeSecondDigit(d, 9, false); }, Date(2023, 2, 2, 1, 7, 59)},
        {"12-hour 1 then 2 in the morning", Date(2023, 2, 2, 9), [](DateTimeRecord& d) {
             // The braces hold two switches: the first asks for a 12-hour clock, the second for
             // universal time. Typing 12 gives noon here, and also in the night case below that
             // starts at 22.
             TypeHourDigit(d, 1, true, {true, false}), TypeHourDigit(d, 2, false, {true, false}); },
         Date(2023, 2, 2, 12)},
        {"12-hour 3 in the afternoon", Date(2023, 2, 2, 15), [](DateTimeRecord& d) {
             // A 12-hour digit keeps the half of the day the record was in, so 3 typed at 15 hours
             // stays 15 and does not become 3 in the morning.
             TypeHourDigit(d, 3, true, {true, false}); }, Date(2023, 2, 2, 15)},
        {"12-hour 1 then 2 at night", Date(2023, 2, 2, 22), [](DateTimeRecord& d) {
             TypeHourDigit(d, 1, true, {true, false}), TypeHourDigit(d, 2, false, {true, false}); },
         Date(2023, 2, 2, 12)},
        {"universal 1 then 7", Date(2023, 2, 2, 9), [](DateTimeRecord& d) {
             // With both switches on, universal time wins and the hour runs to 23, so 17 is stored
             // as typed.
             TypeHourDigit(d, 1, true, {true, true}), TypeHourDigit(d, 7, false, {true, true}); },
         Date(2023, 2, 2, 17)},
        {"24-hour 2 then 3", Date(2023, 2, 2, 9), [](DateTimeRecord& d) {
             TypeHourDigit(d, 2, true, {}), TypeHourDigit(d, 3, false, {}); }, Date(2023, 2, 2, 23)},
        {"24-hour 2 then 5 is pulled in", Date(2023, 2, 2, 9), [](DateTimeRecord& d) {
             // Empty braces leave both switches off, which is the 24-hour clock: 25 is pulled in
             // to 23.
             TypeHourDigit(d, 2, true, {}), TypeHourDigit(d, 5, false, {}); }, Date(2023, 2, 2, 23)},
        {"12-hour 1 then 3 is pulled in to noon", Date(2023, 2, 2, 9), [](DateTimeRecord& d) {
             TypeHourDigit(d, 1, true, {true, false}), TypeHourDigit(d, 3, false, {true, false}); },
         Date(2023, 2, 2, 12)},
        {"A in the afternoon", Date(2023, 2, 2, 15), [](DateTimeRecord& d) { TypeHalfDayLetter(d, 'a'); },
         Date(2023, 2, 2, 3)},
        {"A in the morning is not taken", Date(2023, 2, 2, 3), [](DateTimeRecord& d) { TypeHalfDayLetter(d, 'A'); },
         Date(2023, 2, 2, 3)},
    };
    for (const Case& c : cases) {
        // The table is constant, so each edit works on a copy. The answers of the typing functions
        // are ignored here; a later test checks them.
        DateTimeRecord d = c.from;
        c.edit(d);
        EXPECT_EQ(Show(d), Show(c.expected)) << c.what;
    }
}

// Inside a year the step edits the record and sets apply. Past December or January it leaves the
// record alone and returns a distance in days, positive or negative, by which the time is to be
// moved instead.
TEST(DateFieldRules, MonthStepsMoveTheTimePastTheYearsEnds) {
    DateTimeRecord december = Date(2023, 12, 15);
    FieldStep step = StepMonth(december, true);
    EXPECT_FALSE(step.apply);
    EXPECT_EQ(step.moveDays, 30.0);
    EXPECT_EQ(december.month, 12);

    DateTimeRecord january = Date(2023, 1, 15);
    step = StepMonth(january, false);
    EXPECT_EQ(step.moveDays, -30.0);

    DateTimeRecord march = Date(2023, 3, 31);
    step = StepMonth(march, false);
    EXPECT_TRUE(step.apply);
    // February 2023 has no 31st, so stepping back from 31 March also pulls the day in to 28.
    EXPECT_EQ(Show(march), Show(Date(2023, 2, 28)));
}

// On the 12-hour clock both midnight and noon show as 12, and 13 shows as 1. The universal switch
// overrides this, and the 24-hour clock shows a plain 0.
TEST(DateFieldRules, ShownHoursFollowTheClock) {
    EXPECT_EQ(DisplayedHour(0, {true, false}), 12);
    EXPECT_EQ(DisplayedHour(13, {true, false}), 1);
    EXPECT_EQ(DisplayedHour(12, {true, false}), 12);
    EXPECT_EQ(DisplayedHour(13, {true, true}), 13);
    EXPECT_EQ(DisplayedHour(0, {}), 0);
}

// A digit whose number lies outside its part's range answers false, so that the field tells
// the user: past its end, or a lone zero where the part has none (shown as 1 meanwhile).
TEST(DateFieldRules, ANumberOutsideItsRangeAnswersThatItWasReplaced) {
    using Type = bool (*)(DateTimeRecord&, int, bool);
    struct Case {
        const char* what;
        DateTimeRecord from;
        Type type;
        int first, second;
        // The answer expected to the second digit: true if the two-digit number stood, false if it
        // was replaced.
        bool whole;
    };
    const Case cases[] = {
        {"day 30 in February", Date(2026, 2, 2), TypeDayDigit, 3, 0, false},
        {"day 28 in February", Date(2026, 2, 2), TypeDayDigit, 2, 8, true},
        {"day 31 in April", Date(2026, 4, 2), TypeDayDigit, 3, 1, false},
        {"day 31 in May", Date(2026, 5, 2), TypeDayDigit, 3, 1, true},
        {"month 13", Date(2026, 5, 2), TypeMonthDigit, 1, 3, false},
        {"month 12", Date(2026, 5, 2), TypeMonthDigit, 1, 2, true},
        {"minute 60", Date(2026, 5, 2), TypeMinuteDigit, 6, 0, false},
        {"second 59", Date(2026, 5, 2), TypeSecondDigit, 5, 9, true},
        {"second 60", Date(2026, 5, 2), TypeSecondDigit, 6, 0, false},
        {"hour 24", Date(2026, 5, 2), [](DateTimeRecord& r, int digit, bool fresh) { return TypeHourDigit(r, digit, fresh, {}); }, 2, 4, false},
    };
    for (const Case& c : cases) {
        DateTimeRecord d = c.from;
        // Each first digit is a valid number by itself, such as the 6 of minute 60, so a refusal
        // can only come from the number that the second digit completes.
        EXPECT_TRUE(c.type(d, c.first, true)) << c.what;
        EXPECT_EQ(c.type(d, c.second, false), c.whole) << c.what;
    }
    struct Zero {
        const char* what;
        Type type;
        // A pointer to the member that the typing function changes, so that one loop can read back
        // the day, the month or a time part.
        int16_t DateTimeRecord::*part;
        bool whole;
    };
    // The hour function takes the clock's switches as a fourth argument; these wrappers fix them
    // so that it fits the common signature.
    const Type twelveHour = [](DateTimeRecord& r, int digit, bool fresh) { return TypeHourDigit(r, digit, fresh, {true, false}); };
    const Type twentyFourHour = [](DateTimeRecord& r, int digit, bool fresh) { return TypeHourDigit(r, digit, fresh, {}); };
    const Zero zeros[] = {
        {"day", TypeDayDigit, &DateTimeRecord::day, false},
        {"month", TypeMonthDigit, &DateTimeRecord::month, false},
        {"12-hour hour", twelveHour, &DateTimeRecord::hour, false},
        {"24-hour hour", twentyFourHour, &DateTimeRecord::hour, true},
        {"minute", TypeMinuteDigit, &DateTimeRecord::minute, true},
        {"second", TypeSecondDigit, &DateTimeRecord::second, true},
    };
    for (const Zero& z : zeros) {
        // No part tested here starts at 0 or 1, so the value found afterwards must come from the
        // typed zero. The hour is a morning one, where stored and shown hours agree.
        DateTimeRecord d = Date(2026, 2, 2, 9, 30, 30);
        EXPECT_EQ(z.type(d, 0, true), z.whole) << "a lone 0 in the " << z.what;
        // A part whose range includes zero stores it and answers true; the others store 1 and
        // answer false, so one flag gives both expectations.
        EXPECT_EQ(d.*z.part, z.whole ? 0 : 1) << "a lone 0 in the " << z.what;
    }
    // The upper end depends on the record's own month and year, the lower end of the hour on the
    // clock. These ranges agree with the replacements above.
    EXPECT_EQ(DayRange(Date(2026, 2, 2)).high, 28);
    EXPECT_EQ(ShownHourRange({true, false}).low, 1);
}

// A date typed whole is read in the locale's order, whichever part had the focus, and a day
// past its month's end is refused, never read as another order of the parts ("2/30/2026"
// once became 12/2/30). What is refused leaves the record as it was.
TEST(DateFieldRules, WholeDatesAreReadInTheLocalesOrder) {
    struct Case {
        const char* typed;
        // Which part stands where, as the first six rows show by all giving 28 February 2026: 0 is
        // month, day, year; 1 day, month, year; 2 year, month, day; 3 month, year, day; 4 day,
        // year, month; 5 year, day, month.
        int32_t order;
        WholeDate answer;
        // The date expected afterwards. Refused rows repeat 4 July 2000, the date the record
        // starts with, to show that nothing was written, not even a month that was valid by
        // itself.
        int32_t year;
        int16_t month, day;
    } cases[] = {
        {"2/28/2026", 0, WholeDate::kTaken, 2026, 2, 28},
        {"28.2.2026", 1, WholeDate::kTaken, 2026, 2, 28},
        {"2026/2/28", 2, WholeDate::kTaken, 2026, 2, 28},
        {"2 2026 28", 3, WholeDate::kTaken, 2026, 2, 28},
        {"28,2026,2", 4, WholeDate::kTaken, 2026, 2, 28},
        {"2026/28/2", 5, WholeDate::kTaken, 2026, 2, 28},
        {"02/09/0044", 0, WholeDate::kTaken, 44, 2, 9},
        {"2/29/2024", 0, WholeDate::kTaken, 2024, 2, 29},
        {"2/30/2026", 0, WholeDate::kNoSuchDay, 2000, 7, 4},
        {"2/29/2026", 0, WholeDate::kNoSuchDay, 2000, 7, 4},
        {"4/31/2026", 0, WholeDate::kNoSuchDay, 2000, 7, 4},
        {"30.2.2026", 1, WholeDate::kNoSuchDay, 2000, 7, 4},
        {"2/0/2026", 0, WholeDate::kNoSuchDay, 2000, 7, 4},
        {"13/1/2026", 0, WholeDate::kNoSuchMonth, 2000, 7, 4},
        {"0/1/2026", 0, WholeDate::kNoSuchMonth, 2000, 7, 4},
        {"99/1/2026", 0, WholeDate::kNoSuchMonth, 2000, 7, 4},
        {"1.13.2026", 1, WholeDate::kNoSuchMonth, 2000, 7, 4},
        {"2026/0/1", 2, WholeDate::kNoSuchMonth, 2000, 7, 4},
        {"13 2026 1", 3, WholeDate::kNoSuchMonth, 2000, 7, 4},
        {"1,2026,0", 4, WholeDate::kNoSuchMonth, 2000, 7, 4},
        {"2026/1/13", 5, WholeDate::kNoSuchMonth, 2000, 7, 4},
        {"13/1/-500", 0, WholeDate::kNoSuchMonth, 2000, 7, 4},
        {"2/3/0", 0, WholeDate::kNoYear, 2000, 7, 4},
        {"2/3/", 0, WholeDate::kNotWhole, 2000, 7, 4},
        {"2//2026", 0, WholeDate::kNotWhole, 2000, 7, 4},
        {"2/3/4/5", 0, WholeDate::kNotWhole, 2000, 7, 4},
        {"2/3", 0, WholeDate::kNotWhole, 2000, 7, 4},
        {"2/3/2026x", 0, WholeDate::kNotWhole, 2000, 7, 4},
        {"12/31/99999999999999", 0, WholeDate::kTaken, kLargestTypedYear, 12, 31},
        // A minus in the year's part is the era ("3/15/-5000" became 5000 AD); elsewhere it
        // is no date.
        {"3/15/-5000", 0, WholeDate::kTaken, -5000, 3, 15},
        {"3/15/5000-", 0, WholeDate::kTaken, -5000, 3, 15},
        {"15.3.-5000", 1, WholeDate::kTaken, -5000, 3, 15},
        {"-5000/3/15", 2, WholeDate::kTaken, -5000, 3, 15},
        {"3/-5000/15", 3, WholeDate::kTaken, -5000, 3, 15},
        {"2/29/-45", 0, WholeDate::kTaken, -45, 2, 29},   // 45 BC is a Julian leap year
        {"2/29/-46", 0, WholeDate::kNoSuchDay, 2000, 7, 4},
        {"3/15/-0", 0, WholeDate::kNoYear, 2000, 7, 4},
        {"3/15/--5", 0, WholeDate::kNotWhole, 2000, 7, 4},
        {"-3/15/5000", 0, WholeDate::kNotWhole, 2000, 7, 4},
        {"3/-15/5000", 0, WholeDate::kNotWhole, 2000, 7, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The time of day is set to odd values because a whole date must replace only the date:
        // 15:30:12 has to survive both a taken and a refused entry.
        DateTimeRecord d = Date(2000, 7, 4, 15, 30, 12);
        EXPECT_EQ(ReadWholeDate(c.typed, c.order, d), c.answer);
        EXPECT_EQ(Show(d), Show(Date(c.year, c.month, c.day, 15, 30, 12)));
    }
}

TEST(DateFieldRules, AWholeDateKeepsTheEraAndItsCalendar) {
    DateTimeRecord d = Date(-44, 3, 15);
    // A year typed without a minus takes the record's era, so 45 becomes -45 before the day is
    // checked. Checked as 45 AD, which is no leap year, the 29th would be refused.
    EXPECT_EQ(ReadWholeDate("2/29/45", 0, d), WholeDate::kTaken);   // 45 BC is a Julian leap year
    EXPECT_EQ(Show(d), Show(Date(-45, 2, 29)));
    EXPECT_EQ(ReadWholeDate("2/29/1900", 0, d = Date(1, 1, 1)), WholeDate::kNoSuchDay);
    // The assignment in the argument first puts the record back in AD and then passes it on by
    // reference. Left in BC, 1500 would be read as 1500 BC, whose February has 28 days. In AD the
    // Julian rule accepts the day, while the Gregorian one refuses it for 1900.
    EXPECT_EQ(ReadWholeDate("2/29/1500", 0, d = Date(1, 1, 1)), WholeDate::kTaken);
}

// A minus joins a date being typed only where its year stands, once.
TEST(DateFieldRules, AMinusJoinsTheTypedDateInTheYearsPartOnly) {
    struct Case {
        const char* typed;
        int32_t order;
        bool takes;
    } cases[] = {
        {"3/15/", 0, true},  {"3/15/50", 0, true},  {"3/15", 0, false}, {"3/15/-", 0, false},
        {"", 0, false},      {"", 2, false},        {"50", 2, true},    {"3/", 3, true},
        {"3/15/", 3, false}, {"15/3/", 1, true},    {"3", 0, false},
    };
    // The separators typed so far tell which part is being entered, and the order tells whether
    // that is the year. "3/" is in the year for order 3, but "3/15/" is already past it. Digits
    // may come before the minus, as in "3/15/50", yet empty text takes none even where the year
    // comes first.
    for (const Case& c : cases) EXPECT_EQ(TakesYearMinus(c.typed, c.order), c.takes) << c.typed << " " << c.order;
}

TEST(DateFieldRules, OnlyTwoSeparatorsMakeAWholeDate) {
    const std::pair<const char*, bool> cases[] = {
        {"2", false},       {"2/", false},         {"2/30", false},   {"2.30.", true},
        {"2 30 2026", true}, {"2,3,2026", true},   {"2/3/4/", false},
        {"12:30:15", false},   // the time's separator is not the date's
    };
    // Only separators are counted, and there must be exactly two: "2.30." passes although its year
    // is still to come, and "2/3/4/" has one too many. Whether the parts make a real date is left
    // to ReadWholeDate.
    for (const auto& [typed, whole] : cases) EXPECT_EQ(TypesWholeDate(typed), whole) << typed;
}

}  // namespace
