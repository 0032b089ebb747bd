#pragma once
// How the date and time fields change the record being edited when a digit or letter is
// typed or the field is stepped. Pure rules over the record, so the fields stay thin.
#include "foundation/time/calendar.h"
#include <cstdint>
#include <string_view>

// Days of the month in the record's own calendar: Julian before 15 October 1582,
// Gregorian from then on. Years use historical numbering (-1 is 1 BC).
int16_t DaysInMonth(int32_t year, int16_t month);
// The day pulled into the month after the month changed.
void FitDayToMonth(DateTimeRecord& date);

// What a step asks of the editor: write the record, or move the time itself.
struct FieldStep {
    bool apply = false;         // write the edited record at once
    double moveDays = 0.0;      // else: move the time by this many days (0: nothing)
};

// Year (historical numbering): the magnitude of the digits typed in this entry, which typed
// keeps (a fresh digit starts it again); leading zeros count as nothing ("0012" is 12). While
// the digits read 0 the year stays as it was and the answer is false: there is no year 0.
// Steps skip year 0.
bool TypeYearDigits(DateTimeRecord& date, int64_t& typed, int digit, bool fresh);
void StepYear(DateTimeRecord& date, bool up);
// Era: "A" while BC, "B" while AD flip the sign; anything else is not taken.
bool TypeEraLetter(DateTimeRecord& date, char c);
void FlipEra(DateTimeRecord& date);
// Month, day, hour, minute and second: a digit joins those typed before it in the entry. A
// number outside the part's range is pulled in to its nearest end and the answer is false, so
// that the user is told (Feb 30 becomes Feb 28, not the 1 a restart from the 0 would give; a
// lone 0 where the part has none shows as 1).
// Month: then the day is fitted to the month.
bool TypeMonthDigit(DateTimeRecord& date, int digit, bool fresh);
// Inside the year the month moves; past December or January the time moves 30 days.
FieldStep StepMonth(DateTimeRecord& date, bool up);
bool TypeDayDigit(DateTimeRecord& date, int digit, bool fresh);

// Hours as shown: 0 .. 23 with a 24-hour clock or in universal mode, else 12, 1 .. 11.
struct HourClock {
    bool twelveHour = false;
    bool universal = false;
    bool UsesTwelve() const { return twelveHour && !universal; }
};
int16_t DisplayedHour(int16_t hour, HourClock clock);
// The digits make the shown hour; the record's hour keeps its half of the day (a typed 12
// means noon).
bool TypeHourDigit(DateTimeRecord& date, int digit, bool fresh, HourClock clock);
bool TypeMinuteDigit(DateTimeRecord& date, int digit, bool fresh);
bool TypeSecondDigit(DateTimeRecord& date, int digit, bool fresh);
// The range a typed part must lie in, for the message when one was pulled in.
struct TypedRange {
    int32_t low = 0;
    int32_t high = 0;
};
TypedRange DayRange(const DateTimeRecord& date);
TypedRange ShownHourRange(HourClock clock);
// AM/PM: "A" in the afternoon, "P" in the morning toggle the half; else not taken.
bool TypeHalfDayLetter(DateTimeRecord& date, char c);
void ToggleHalfDay(DateTimeRecord& date);

// A date typed whole ("2/30/2026"): three runs of digits parted by one separator each
// ('/', '.', ',' or a space, as the fields take them), read in the locale's date order (0 MDY, 1 DMY, 2 YMD,
// 3 MYD, 4 DYM, 5 YDM) whichever part the typing began in. A minus in the year's part makes
// it a year before Christ ("3/15/-5000"); without one the era is kept. Taken: the record's
// year, month and day are set; any other answer leaves the record alone.
enum class WholeDate { kNotWhole, kTaken, kNoSuchMonth, kNoSuchDay, kNoYear };
WholeDate ReadWholeDate(std::string_view typed, int32_t dateOrder, DateTimeRecord& date);
// The entry stands in the year's part and holds no minus yet: a minus typed now is the era's.
bool TakesYearMinus(std::string_view typed, int32_t dateOrder);
// The typed text holds the two separators of a whole date.
bool TypesWholeDate(std::string_view typed);
bool IsDateSeparator(char c);

// Typed years never grow past this magnitude; the edition's limits pull them in later.
inline constexpr int32_t kLargestTypedYear = 99999999;
