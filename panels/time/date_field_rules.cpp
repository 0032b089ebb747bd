/*
 * Applies typed digits, letters and up or down steps to the parts of a date and time record. The
 * digit functions join a digit to the part's present number, or replace it when fresh is set, and
 * hold the result in range; false tells the caller that the digits were not taken as typed. Years
 * have no 0, and negative ones lie before Christ. Changing the month fits the day to it, while a
 * date typed whole is checked completely before the record is touched.
 */
#include "panels/time/date_field_rules.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

namespace {

bool IsLeapYear(int32_t year, int16_t month) {
    // With no year 0, the years before Christ are moved up by one so that the rule of four runs
    // on: -1 becomes 0 and -5 becomes -4, both leap years.
    const int64_t astronomical = year < 0 ? int64_t(year) + 1 : year;
    // Before October 1582 every fourth year is a leap year, so 1500 is one; 1700, under the later
    // rule, is not.
    const bool julian = year < 1582 || (year == 1582 && month < 10);
    auto divides = [&](int64_t n) { return astronomical % n == 0; };
    if (julian) return divides(4);
    return divides(4) && (!divides(100) || divides(400));
}

// Where the month, the day and the year stand in each order.
const std::array<int, 3>& PlacesOf(int32_t dateOrder) {
    static constexpr std::array<std::array<int, 3>, 6> kPlaces = {{
        {0, 1, 2}, {1, 0, 2}, {1, 2, 0}, {0, 2, 1}, {2, 0, 1}, {2, 1, 0},
    }};
    // An order outside 0 to 5 falls back on month, day, year.
    return kPlaces[dateOrder >= 0 && dateOrder < 6 ? dateOrder : 0];
}

int JoinDigit(int current, int digit, bool fresh) { return fresh ? digit : current * 10 + digit; }

// The joined number, or the end of the range it passed; false when the digits were replaced,
// also for a lone 0 where the part has none (shown as 1; the digit after it starts afresh).
bool JoinInRange(int& value, int digit, bool fresh, TypedRange range) {
    // With a month showing 1, typing 5 joins to 15, which is held at 12 and returns false; typing
    // 2 gives 12 and returns true.
    const int joined = JoinDigit(value, digit, fresh);
    value = std::clamp(joined, range.low, range.high);
    return value == joined;
}

}  // namespace

// A month outside 1 to 12 gives 31 and so never reaches the table.
int16_t DaysInMonth(int32_t year, int16_t month) {
    static constexpr int16_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 31;
    if (month == 2 && IsLeapYear(year, month)) return 29;
    return kDays[month - 1];
}

// Only ever lowers the day: 31 becomes 28 when the month turns to February 2023.
void FitDayToMonth(DateTimeRecord& date) {
    const int16_t days = DaysInMonth(date.year, date.month);
    if (date.day > days) date.day = days;
}

// The digits are kept apart from the record because a leading 0 makes no valid year: the record
// then stays as it was until another digit comes. The cap at each digit keeps a long run from
// overflowing, and the era stays as it was.
bool TypeYearDigits(DateTimeRecord& date, int64_t& typed, int digit, bool fresh) {
    typed = std::min<int64_t>((fresh ? 0 : typed) * 10 + digit, kLargestTypedYear);
    if (typed == 0) return false;
    date.year = int32_t(date.year < 0 ? -typed : typed);
    return true;
}

// Steps from -1 straight to 1 and back, as there is no year 0.
void StepYear(DateTimeRecord& date, bool up) {
    if (up) {
        date.year = date.year == -1 ? 1 : date.year + 1;
    } else {
        date.year = date.year == 1 ? -1 : date.year - 1;
    }
}

void FlipEra(DateTimeRecord& date) { date.year = -date.year; }

// Returns true only if the era changed; the letter of the present era does nothing.
bool TypeEraLetter(DateTimeRecord& date, char c) {
    // The cast is needed because toupper is undefined for negative values other than EOF.
    const char upper = char(std::toupper(static_cast<unsigned char>(c)));
    if ((upper == 'A' && date.year < 0) || (upper == 'B' && date.year > 0)) {
        FlipEra(date);
        return true;
    }
    return false;
}

bool TypeMonthDigit(DateTimeRecord& date, int digit, bool fresh) {
    int month = date.month;
    const bool whole = JoinInRange(month, digit, fresh, {1, 12});
    date.month = int16_t(month);
    // Done after each digit, so the day may already be lowered by a month that is only half typed.
    FitDayToMonth(date);
    return whole;
}

// Going up from December or down from January leaves the record unchanged, and the caller gets
// false with 30.0 or -30.0 instead.
FieldStep StepMonth(DateTimeRecord& date, bool up) {
    if (up ? date.month < 12 : date.month > 1) {
        date.month = int16_t(date.month + (up ? 1 : -1));
        FitDayToMonth(date);
        return {true, 0.0};
    }
    return {false, up ? 30.0 : -30.0};
}

TypedRange DayRange(const DateTimeRecord& date) { return {1, DaysInMonth(date.year, date.month)}; }

bool TypeDayDigit(DateTimeRecord& date, int digit, bool fresh) {
    int day = date.day;
    const bool whole = JoinInRange(day, digit, fresh, DayRange(date));
    date.day = int16_t(day);
    return whole;
}

// On a twelve-hour clock 0 and 12 both show as 12, and 13 shows as 1.
int16_t DisplayedHour(int16_t hour, HourClock clock) {
    if (!clock.UsesTwelve()) return hour;
    const int16_t shown = hour >= 12 ? int16_t(hour - 12) : hour;
    return shown == 0 ? int16_t(12) : shown;
}

TypedRange ShownHourRange(HourClock clock) { return clock.UsesTwelve() ? TypedRange{1, 12} : TypedRange{0, 23}; }

bool TypeHourDigit(DateTimeRecord& date, int digit, bool fresh, HourClock clock) {
    // Digits join the hour as shown, not as stored: 13 shows as 1, so a following 2 makes 12 and
    // not 132.
    int shown = DisplayedHour(date.hour, clock);
    const bool whole = JoinInRange(shown, digit, fresh, ShownHourRange(clock));
    if (!clock.UsesTwelve()) {
        date.hour = int16_t(shown);
        return whole;
    }
    // A typed 12 always means noon; other hours keep their half of the day.
    const bool afternoon = date.hour >= 12;
    // With 15 stored, a fresh 4 becomes 16; with 3 stored it becomes 4.
    date.hour = int16_t(shown == 12 ? 12 : afternoon ? shown + 12 : shown);
    return whole;
}

bool TypeMinuteDigit(DateTimeRecord& date, int digit, bool fresh) {
    int minute = date.minute;
    const bool whole = JoinInRange(minute, digit, fresh, {0, 59});
    date.minute = int16_t(minute);
    return whole;
}

bool TypeSecondDigit(DateTimeRecord& date, int digit, bool fresh) {
    int second = date.second;
    const bool whole = JoinInRange(second, digit, fresh, {0, 59});
    date.second = int16_t(second);
    return whole;
}

// Moves by twelve hours within the day: 0 becomes 12 and 23 becomes 11.
void ToggleHalfDay(DateTimeRecord& date) { date.hour = int16_t(date.hour >= 12 ? date.hour - 12 : date.hour + 12); }

bool TypeHalfDayLetter(DateTimeRecord& date, char c) {
    const char upper = char(std::toupper(static_cast<unsigned char>(c)));
    if ((upper == 'A' && date.hour >= 12) || (upper == 'P' && date.hour < 12)) {
        ToggleHalfDay(date);
        return true;
    }
    return false;
}

bool IsDateSeparator(char c) { return c == '/' || c == '.' || c == ',' || c == ' '; }

// A minus is accepted only in the year's part, which is reached when as many separators are typed
// as the year's place. With the year last, "3/15/" qualifies and "3/" does not. With the year
// first, some text must already be there.
bool TakesYearMinus(std::string_view typed, int32_t dateOrder) {
    const auto separators = std::count_if(typed.begin(), typed.end(), IsDateSeparator);
    return !typed.empty() && separators == PlacesOf(dateOrder)[2] && typed.find('-') == std::string_view::npos;
}

bool TypesWholeDate(std::string_view typed) {
    return std::count_if(typed.begin(), typed.end(), IsDateSeparator) == 2;
}

// The record is written only when everything fits; on any other result it keeps its old date.
WholeDate ReadWholeDate(std::string_view typed, int32_t dateOrder, DateTimeRecord& date) {
    // Each number as typed, capped so that a run of digits cannot overflow.
    std::array<int64_t, 3> numbers{};
    std::array<int, 3> digits{};
    const auto& places = PlacesOf(dateOrder);
    size_t part = 0;
    bool beforeChrist = false;
    for (const char c : typed) {
        if (IsDateSeparator(c)) {
            // A third separator ends the reading. Two in a row leave an empty part, which the
            // digit count catches below.
            if (++part > 2) return WholeDate::kNotWhole;
        } else if (c == '-' && int(part) == places[2] && !beforeChrist) {
            beforeChrist = true;
        } else if (c >= '0' && c <= '9') {
            numbers[part] = std::min<int64_t>(numbers[part] * 10 + (c - '0'), kLargestTypedYear);
            // Counted separately, because a number of 0 could mean either a typed 0 or nothing
            // typed.
            ++digits[part];
        } else {
            return WholeDate::kNotWhole;
        }
    }
    if (part != 2 || digits[0] == 0 || digits[1] == 0 || digits[2] == 0) return WholeDate::kNotWhole;
    const int64_t month = numbers[places[0]], day = numbers[places[1]], year = numbers[places[2]];
    if (year == 0) return WholeDate::kNoYear;
    if (month < 1 || month > 12) return WholeDate::kNoSuchMonth;
    // Without a minus the year keeps the era of the record, so typing 44 over a year before Christ
    // gives -44.
    const int32_t signedYear = int32_t(beforeChrist || date.year < 0 ? -year : year);
    // The month has been checked by now, and the signed year decides about 29 February: it is
    // refused for 1900 and taken for -1.
    if (day < 1 || day > DaysInMonth(signedYear, int16_t(month))) return WholeDate::kNoSuchDay;
    date.year = signedYear;
    date.month = int16_t(month);
    date.day = int16_t(day);
    return WholeDate::kTaken;
}
