#include "panels/time/date_field_rules.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

bool IsLeapYear(int32_t year, int16_t month) {
    const int64_t astronomical = year < 0 ? int64_t(year) + 1 : year;
    const bool julian = year < 1582 || (year == 1582 && month < 10);
    auto divides = [&](int64_t n) { return astronomical % n == 0; };
    if (julian) return divides(4);
    return divides(4) && (!divides(100) || divides(400));
}

int JoinDigit(int current, int digit, bool fresh) { return fresh ? digit : current * 10 + digit; }

}  // namespace

int16_t DaysInMonth(int32_t year, int16_t month) {
    static constexpr int16_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 31;
    if (month == 2 && IsLeapYear(year, month)) return 29;
    return kDays[month - 1];
}

void FitDayToMonth(DateTimeRecord& date) {
    const int16_t days = DaysInMonth(date.year, date.month);
    if (date.day > days) date.day = days;
}

bool TypeYearDigits(DateTimeRecord& date, int64_t& typed, int digit, bool fresh) {
    typed = std::min<int64_t>((fresh ? 0 : typed) * 10 + digit, kLargestTypedYear);
    if (typed == 0) return false;
    date.year = int32_t(date.year < 0 ? -typed : typed);
    return true;
}

void StepYear(DateTimeRecord& date, bool up) {
    if (up) {
        date.year = date.year == -1 ? 1 : date.year + 1;
    } else {
        date.year = date.year == 1 ? -1 : date.year - 1;
    }
}

void FlipEra(DateTimeRecord& date) { date.year = -date.year; }

bool TypeEraLetter(DateTimeRecord& date, char c) {
    const char upper = char(std::toupper(static_cast<unsigned char>(c)));
    if ((upper == 'A' && date.year < 0) || (upper == 'B' && date.year > 0)) {
        FlipEra(date);
        return true;
    }
    return false;
}

void TypeMonthDigit(DateTimeRecord& date, int digit, bool fresh) {
    int month = JoinDigit(date.month, digit, fresh);
    if (month > 12) month = digit;
    if (month == 0) month = 1;
    date.month = int16_t(month);
    FitDayToMonth(date);
}

FieldStep StepMonth(DateTimeRecord& date, bool up) {
    if (up ? date.month < 12 : date.month > 1) {
        date.month = int16_t(date.month + (up ? 1 : -1));
        FitDayToMonth(date);
        return {true, 0.0};
    }
    return {false, up ? 30.0 : -30.0};
}

void TypeDayDigit(DateTimeRecord& date, int digit, bool fresh) {
    int day = JoinDigit(date.day, digit, fresh);
    if (day > DaysInMonth(date.year, date.month)) day = digit;
    if (day == 0) day = 1;
    date.day = int16_t(day);
}

int16_t DisplayedHour(int16_t hour, HourClock clock) {
    if (!clock.UsesTwelve()) return hour;
    const int16_t shown = hour >= 12 ? int16_t(hour - 12) : hour;
    return shown == 0 ? int16_t(12) : shown;
}

void TypeHourDigit(DateTimeRecord& date, int digit, bool fresh, HourClock clock) {
    const bool twelve = clock.UsesTwelve();
    auto valid = [&](int h) { return twelve ? h >= 1 && h <= 12 : h >= 0 && h <= 23; };
    int shown = JoinDigit(DisplayedHour(date.hour, clock), digit, fresh);
    if (!fresh && !valid(shown)) shown = digit;
    if (!twelve) {
        date.hour = int16_t(shown);
        return;
    }
    // A typed 12 always means noon; other hours keep their half of the day.
    const bool afternoon = date.hour >= 12;
    date.hour = int16_t(shown == 12 ? 12 : afternoon ? shown + 12 : shown);
}

void TypeMinuteDigit(DateTimeRecord& date, int digit, bool fresh) {
    int minute = JoinDigit(date.minute, digit, fresh);
    if (minute > 59) minute = digit;
    date.minute = int16_t(minute);
}

void TypeSecondDigit(DateTimeRecord& date, int digit, bool fresh) {
    int second = JoinDigit(date.second, digit, fresh);
    if (second > 59) second = digit;
    date.second = int16_t(second);
}

void ToggleHalfDay(DateTimeRecord& date) { date.hour = int16_t(date.hour >= 12 ? date.hour - 12 : date.hour + 12); }

bool TypeHalfDayLetter(DateTimeRecord& date, char c) {
    const char upper = char(std::toupper(static_cast<unsigned char>(c)));
    if ((upper == 'A' && date.hour >= 12) || (upper == 'P' && date.hour < 12)) {
        ToggleHalfDay(date);
        return true;
    }
    return false;
}
