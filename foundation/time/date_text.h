#pragma once
// Dates and times as text in the user's locale formats. A pattern holds the tokens "hh",
// "mm", "ss", "pp" (AM/PM), "YYYY", "MM" and "DD"; the locale (read once per run into the
// shared TDateFormat) gives the order of the date, the separators, the 12- or 24-hour clock
// and the leading zeros. The words come from string list 10021.
#include "foundation/core/lstring.h"
#include "foundation/time/calendar.h"
#include <cstdint>

// Win32 locale items read.
enum : uint32_t {
    kLocaleShortDate = 0x1F,       // LOCALE_SSHORTDATE
    kLocaleDateSeparator = 0x1D,   // LOCALE_SDATE
    kLocaleTimeSeparator = 0x1E,   // LOCALE_STIME
    kLocaleTimeMode = 0x23,        // LOCALE_ITIME
    kLocalePadHour = 0x25,         // LOCALE_ITLZERO
    kLocalePadDay = 0x26,          // LOCALE_IDAYLZERO
    kLocalePadMonth = 0x27,        // LOCALE_IMONLZERO
    kLocaleAMText = 0x28,          // LOCALE_S1159
    kLocalePMText = 0x29,          // LOCALE_S2359
    kLocaleTimeFormat = 0x1003,    // LOCALE_STIMEFORMAT
};

// Hour modes.
enum : uint8_t {
    kHourMode24 = 0,          // 0 .. 23
    kHourMode12FromZero = 1,  // 0 .. 11
    kHourMode12 = 255,        // 12, 1 .. 11
};

// Reads one locale item into out; false when the locale does not answer (out unusable).
using LocaleTextReader = bool (*)(uint32_t item, LString& out);

class TDateFormat {
public:
    // Every field at its default (the state of a locale that answers nothing), then the
    // patterns built.
    TDateFormat();
    // Filled from the locale that reader answers for.
    explicit TDateFormat(LocaleTextReader reader);

    // The shared object of the run, read from the user's locale on first use.
    static const TDateFormat& Get();

    LStr255 amText;
    LStr255 pmText;
    LStr255 dateSeparator;
    LStr255 timeSeparator;
    LStr255 shortTimePattern;   // hh:mm, then " pp" in 12-hour mode
    LStr255 longTimePattern;    // hh:mm:ss, then " pp" in 12-hour mode
    LStr255 datePattern;        // by date order, e.g. MM/DD/YYYY
    uint8_t hourMode = kHourMode12;
    int32_t dateOrder = 0;      // 0 MDY, 1 DMY, 2 YMD, 3 MYD, 4 DYM, 5 YDM
    bool padDay = false;
    bool padMonth = false;
    bool padHour = false;
    bool padMinute = true;
    bool padSecond = true;

private:
    void Read(LocaleTextReader reader);
    void BuildPatterns();
};

// The user default locale's item (Win32: GetLocaleInfoA; host: a fixed English (United
// States) stand-in).
bool GetLocaleText(uint32_t item, LString& out);
// The system side (win32/ or posix/ folder).
bool NativeLocaleText(uint32_t item, LString& out);

// 0 .. 5 from a locale short-date pattern such as "M/d/yyyy"; 0 when undecided.
int32_t DateOrderFromPattern(const LString& shortDatePattern);

// The hour to show; beforeNoon (may be null) is set except in 24-hour mode.
int16_t ConvertTo12Hour(int16_t hour, uint8_t hourMode, bool* beforeNoon);

// Style 0 follows the locale; style 1 forces a padded 24-hour clock and writes "pp" as the
// universal-time marker. Only the first occurrence of each token is replaced. With a
// 24-hour clock outside style 1 there is nothing to put for "pp": an unreplaced "pp" is
// dropped with the blank before it.
void ExpandDateTimePattern(const DateTimeRecord& date, const LString& pattern, LString& out, uint8_t style);
void ExpandDateTimePattern(const TDateFormat& format, const DateTimeRecord& date, const LString& pattern,
                           LString& out, uint8_t style);

// The date in the locale pattern, and the time in the time pattern of list 10021 (with or
// without seconds as full says; style 1: the universal-time patterns).
void FormatDateTime(const DateTimeRecord& date, LString& dateText, LString& timeText, bool full, uint8_t style);
// The date, a blank and the time, in one text.
void FormatTime(const DateTimeRecord& date, LString& out, bool full, uint8_t style);

// Names yesterday, today or tomorrow (with the part of the day when asked) for a local-time
// Julian day; other days give the locale date when fallBackToDate is set, else leave out
// alone. True exactly when the day is today.
bool DescribeRelativeDay(JulianDay day, LString& out, bool withPartOfDay, bool fallBackToDate);
// True when DescribeRelativeDay names the day (yesterday, today or tomorrow) rather than
// giving a date.
bool IsNamedRelativeDay(JulianDay day);
// The same against the day holding reference, a Julian day in the same zone as day: a
// place's own "now" where the day is written in that place's time.
bool DescribeRelativeDay(JulianDay day, JulianDay reference, LString& out, bool withPartOfDay, bool fallBackToDate);
bool IsNamedRelativeDay(JulianDay day, JulianDay reference);
