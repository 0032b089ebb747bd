/*
 * Turns calendar records into text by replacing tokens in a pattern, with the order, separators
 * and padding taken from a TDateFormat. The format object starts at defaults, overlays whatever
 * the locale answers, and then builds its patterns from the result. FormatDateTime and FormatTime
 * choose a time pattern from the string list and pass it, with the date pattern, through
 * ExpandDateTimePattern, which does the replacing on a private copy. The last part compares Julian
 * days from midnight to midnight and picks a word for the day before, the same day or the day
 * after, falling back to the expanded date pattern on request.
 */
#include "foundation/time/date_text.h"

#include "foundation/foundation_string_lists.h"
#include "foundation/time/time_step.h"
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

enum : int16_t {
    kEraSuffixItem = 1,            // list 10021
    kUniversalMarkerItem = 3,
    // DescribeRelativeDay computes its item numbers from these two bases, so the three plain words
    // must stay consecutive, and the nine with a part of day must stay in groups of three ordered
    // yesterday, today, tomorrow.
    kRelativeDayFirstItem = 20,    // yesterday, today, tomorrow; 23 .. 31 with the part of day
    kPartOfDayFirstItem = 23,
    kLocaleTimeFullItem = 46,
    kLocaleTimeShortItem = 47,
    kUniversalTimeFullItem = 48,
    kUniversalTimeShortItem = 49,
};

LStr255 Text(const char* text) { return LStr255(text); }

// Replaces the first occurrence of token; false when the text holds none.
bool ReplaceFirst(LString& text, const char* token, const LString& replacement) {
    // FindBytes gives a 1-based position, so 0 is free to mean that the token was not found.
    const uint8_t position = text.FindBytes(token, uint8_t(std::strlen(token)), 1);
    if (position == 0) return false;
    text.ReplaceRange(position, uint8_t(std::strlen(token)), replacement.TextPtr(), replacement.Length());
    return true;
}

// The number as "%d" writes it, with a '0' before it when padded and below 10.
LStr255 NumberText(int64_t value, bool pad) {
    // The longest 64-bit number takes 20 characters with its sign, so 24 bytes leave room for the
    // padding zero as well; to_chars adds no terminator, and the length comes from the end
    // pointer.
    char digits[24];
    char* start = digits;
    if (pad && value < 10) *start++ = '0';
    const auto result = std::to_chars(start, digits + sizeof digits, value);
    return LStr255(digits, uint8_t(result.ptr - digits));
}

LStr255 YearText(int32_t year) {
    if (year >= 0) return NumberText(year, false);
    // The magnitude in 64 bits: the most negative year has no 32-bit magnitude.
    LStr255 text = NumberText(-int64_t(year), false);
    text.AppendChar(' ');
    text.Append(LStr255(kDateTimeWordsListID, kEraSuffixItem));
    return text;
}

// "pp" with nothing to put in its place (24-hour clock, locale style): the token goes, with
// the blank that separates it from the time.
void DropMarker(LString& text) {
    uint8_t position = text.FindBytes("pp", 2, 1);
    if (position == 0) return;
    uint8_t count = 2;
    // In "14:05 pp" the token is found at 7 and the blank at 6, so three characters go from 6 on
    // and "14:05" remains. With the token at position 1 there is no character before it to test.
    if (position > 1 && text[uint8_t(position - 1)] == ' ') {
        --position;
        ++count;
    }
    text.DeleteRange(position, count);
}

// The three fields of a date order, or null for an unknown order.
const char* const* DateFieldsForOrder(int32_t order) {
    // The row number is the dateOrder code, so the rows must keep the sequence that
    // DateOrderFromPattern returns.
    static const char* const kOrders[6][3] = {
        {"MM", "DD", "YYYY"}, {"DD", "MM", "YYYY"}, {"YYYY", "MM", "DD"},
        {"MM", "YYYY", "DD"}, {"DD", "YYYY", "MM"}, {"YYYY", "DD", "MM"},
    };
    return order >= 0 && order < 6 ? kOrders[order] : nullptr;
}

// Strings are indexed from 1, and the length test keeps an empty locale answer from being read.
bool FirstCharIs(const LString& text, unsigned char c) { return text.Length() > 0 && text[1] == c; }

// Callers hand the same style on to ExpandDateTimePattern, so that a universal pattern is also
// expanded with the 24-hour clock and the universal marker.
int16_t TimePatternItem(bool full, uint8_t style) {
    if (style == 1) return full ? kUniversalTimeFullItem : kUniversalTimeShortItem;
    return full ? kLocaleTimeFullItem : kLocaleTimeShortItem;
}

}  // namespace

// ---- The locale's formats -------------------------------------------------------------------

TDateFormat::TDateFormat() : amText("AM"), pmText("PM"), dateSeparator("/"), timeSeparator(":") {
    BuildPatterns();
}

// The delegated constructor has already set the defaults and built patterns from them; they are
// built again here because Read changes the separators, order and hour mode they depend on.
TDateFormat::TDateFormat(LocaleTextReader reader) : TDateFormat() {
    if (reader != nullptr) Read(reader);
    BuildPatterns();
}

const TDateFormat& TDateFormat::Get() {
    // Read once: the locale as it was at the first use holds for the rest of the run.
    static const TDateFormat shared(&GetLocaleText);
    return shared;
}

void TDateFormat::Read(LocaleTextReader reader) {
    // One buffer serves all items, and it is copied only after the reader returns true, so an
    // unanswered item keeps its default.
    LStr255 answer;
    if (reader(kLocaleAMText, answer)) amText = answer;
    if (reader(kLocalePMText, answer)) pmText = answer;
    if (reader(kLocaleDateSeparator, answer)) dateSeparator = answer;
    if (reader(kLocaleTimeSeparator, answer)) timeSeparator = answer;
    if (reader(kLocaleTimeFormat, answer)) shortTimePattern = answer;
    // The locale's own pattern stays here only long enough to derive dateOrder; BuildPatterns then
    // replaces it with the token form. Without an answer the default MM/DD/YYYY is still in place
    // and gives order 0.
    if (reader(kLocaleShortDate, answer)) datePattern = answer;
    if (reader(kLocaleTimeMode, answer)) hourMode = FirstCharIs(answer, '1') ? kHourMode24 : kHourMode12;
    dateOrder = DateOrderFromPattern(datePattern);
    if (reader(kLocalePadDay, answer)) padDay = FirstCharIs(answer, '1');
    if (reader(kLocalePadMonth, answer)) padMonth = FirstCharIs(answer, '1');
    if (reader(kLocalePadHour, answer)) padHour = FirstCharIs(answer, '1');
    padMinute = true;
    padSecond = true;
}

void TDateFormat::BuildPatterns() {
    shortTimePattern = Text("hh") + timeSeparator + Text("mm");
    // The long pattern must be made before " pp" is appended to the short one, or the seconds
    // would follow the marker as in "hh:mm pp:ss".
    longTimePattern = shortTimePattern + timeSeparator + Text("ss");
    if (hourMode == kHourMode12) {
        shortTimePattern.Append(Text(" pp"));
        longTimePattern.Append(Text(" pp"));
    }
    // An order outside 0 to 5 has no fields and leaves the date pattern empty.
    datePattern = Text("");
    if (const char* const* fields = DateFieldsForOrder(dateOrder)) {
        datePattern = Text(fields[0]) + dateSeparator + Text(fields[1]) + dateSeparator + Text(fields[2]);
    }
}

bool GetLocaleText(uint32_t item, LString& out) { return NativeLocaleText(item, out); }

int32_t DateOrderFromPattern(const LString& pattern) {
    if (pattern.Length() == 0) return 0;
    // Setting bit 0x20 folds capital letters to small ones, so "M/d/yyyy" and "m/D/YYYY" read
    // alike.
    const unsigned char first = (unsigned char)(pattern[1] | 0x20);
    // The first field letter that differs from the opening one settles the order. In "dd.MM.yyyy"
    // the second d and the dot match nothing, then M gives 1.
    for (uint8_t i = 2; i <= pattern.Length(); ++i) {
        const unsigned char c = (unsigned char)(pattern[i] | 0x20);
        switch (first) {
        case 'd':
            if (c == 'm') return 1;
            if (c == 'y') return 4;
            break;
        case 'm':
            if (c == 'y') return 3;
            if (c == 'd') return 0;
            break;
        case 'y':
            if (c == 'm') return 2;
            if (c == 'd') return 5;
            break;
        default: return 0;
        }
    }
    return 0;
}

int16_t ConvertTo12Hour(int16_t hour, uint8_t hourMode, bool* beforeNoon) {
    if (hourMode == kHourMode24) return hour;
    if (beforeNoon != nullptr) *beforeNoon = hour < 12;
    // Hour 15 shows as 3, and hour 12 stays 12 here; the two lines below treat noon and midnight
    // alike, as 0 in the from-zero mode and as 12 in the other.
    int16_t shown = hour > 12 ? int16_t(hour - 12) : hour;
    if (hourMode == kHourMode12FromZero && shown == 12) shown = 0;
    if (hourMode == kHourMode12 && shown == 0) shown = 12;
    return shown;
}

// ---- Expansion --------------------------------------------------------------------------------

void ExpandDateTimePattern(const DateTimeRecord& date, const LString& pattern, LString& out, uint8_t style) {
    ExpandDateTimePattern(TDateFormat::Get(), date, pattern, out, style);
}

void ExpandDateTimePattern(const TDateFormat& format, const DateTimeRecord& date, const LString& pattern,
                           LString& out, uint8_t style) {
    // A plain byte search whatever compare procedure out carries: "mm" is not "MM".
    LStr255 text(pattern);
    const bool universal = style == 1;
    const uint8_t hourMode = universal ? uint8_t(kHourMode24) : format.hourMode;
    const bool padHour = universal ? true : format.padHour;
    bool beforeNoon = false;
    // beforeNoon is left untouched in 24-hour mode, which does no harm because it is read only in
    // the branch for the other modes.
    const int16_t hour = ConvertTo12Hour(date.hour, hourMode, &beforeNoon);

    // The numbers put in are digits, so they cannot form a token that a later replacement would
    // find.
    ReplaceFirst(text, "hh", NumberText(hour, padHour));
    ReplaceFirst(text, "mm", NumberText(date.minute, format.padMinute));
    ReplaceFirst(text, "ss", NumberText(date.second, format.padSecond));
    if (hourMode != kHourMode24)
        ReplaceFirst(text, "pp", beforeNoon ? format.amText : format.pmText);
    else if (universal)
        ReplaceFirst(text, "pp", LStr255(kDateTimeWordsListID, kUniversalMarkerItem));
    else
        DropMarker(text);
    ReplaceFirst(text, "YYYY", YearText(date.year));
    ReplaceFirst(text, "MM", NumberText(date.month, format.padMonth));
    ReplaceFirst(text, "DD", NumberText(date.day, format.padDay));
    // Since out is written only at the end, it may be the same string as pattern.
    out = text;
}

void FormatDateTime(const DateTimeRecord& date, LString& dateText, LString& timeText, bool full, uint8_t style) {
    const TDateFormat& format = TDateFormat::Get();
    // Both texts are finished in local strings before either output is assigned.
    LStr255 timeOut, dateOut;
    ExpandDateTimePattern(format, date, LStr255(kDateTimeWordsListID, TimePatternItem(full, style)), timeOut, style);
    ExpandDateTimePattern(format, date, format.datePattern, dateOut, 0);
    timeText = timeOut;
    dateText = dateOut;
}

void FormatTime(const DateTimeRecord& date, LString& out, bool full, uint8_t style) {
    const TDateFormat& format = TDateFormat::Get();
    LStr255 pattern(format.datePattern);
    pattern.AppendChar(' ');
    pattern.Append(LStr255(kDateTimeWordsListID, TimePatternItem(full, style)));
    // Date and time go through a single expansion; this works because month "MM" and minute "mm"
    // differ in case.
    ExpandDateTimePattern(format, date, pattern, out, style);
}

// ---- Yesterday, today, tomorrow ---------------------------------------------------------------

namespace {

// 0 yesterday, 1 today, 2 tomorrow, -2 any other day, against the day holding reference.
int RelativeDayIndex(JulianDay day, JulianDay reference) {
    // Whole parts in doubles: a day from anywhere converts without overflow.
    const double today = std::trunc(reference + 0.5);
    // Julian days begin at noon, so adding half a day puts the whole-number boundary at midnight.
    // With reference 2451545.25 today is 2451545; day 2451544.6 gives offset 0.1 (today) and day
    // 2451544.4 gives -0.1 (yesterday). A NaN fails every comparison and counts as another day.
    const double offset = day + 0.5 - today;
    if (offset >= -1.0 && offset < 0.0) return 0;
    if (offset >= 0.0 && offset < 1.0) return 1;
    if (offset >= 1.0 && offset < 2.0) return 2;
    return -2;
}

JulianDay LocalNowJulianDay() {
    DateTimeRecord now;
    GetNowDateTime(&now);
    return DateToJulianDay(now);
}

}  // namespace

bool IsNamedRelativeDay(JulianDay day) {
    // The current time is read again on each call, so two calls on either side of midnight can
    // disagree; a caller that needs matching answers takes one reference and uses the overload
    // below.
    return IsNamedRelativeDay(day, LocalNowJulianDay());
}

bool IsNamedRelativeDay(JulianDay day, JulianDay reference) {
    return RelativeDayIndex(day, reference) >= 0;
}

bool DescribeRelativeDay(JulianDay day, LString& out, bool withPartOfDay, bool fallBackToDate) {
    return DescribeRelativeDay(day, LocalNowJulianDay(), out, withPartOfDay, fallBackToDate);
}

bool DescribeRelativeDay(JulianDay day, JulianDay reference, LString& out, bool withPartOfDay, bool fallBackToDate) {
    const int relative = RelativeDayIndex(day, reference);
    const double t = day + 0.5;
    // The fraction counts from midnight: 0.5 is noon and 0.75 is 18:00.
    const double fraction = t - std::trunc(t);
    if (relative >= 0) {
        int16_t item = int16_t(kRelativeDayFirstItem + relative);
        if (withPartOfDay) {
            const int part = fraction < 0.5 ? 0 : fraction < 0.75 ? 1 : 2;
            // For today at 19:00 the fraction is about 0.79, so part is 2 and the item is 23 + 6 +
            // 1 = 30.
            item = int16_t(kPartOfDayFirstItem + part * 3 + relative);
        }
        out.AssignResource(kDateTimeWordsListID, item);
    } else if (fallBackToDate) {
        DateTimeRecord date;
        JulianDayToDate(day, &date);
        const TDateFormat& format = TDateFormat::Get();
        ExpandDateTimePattern(format, date, format.datePattern, out, 0);
    }
    return relative == 1;
}
