#pragma once
// Dates and times in fixed, locale-free forms: a stamp with a six-digit year, a duration as
// hh:mm:ss, and a reader of date texts with a four-digit year in fixed columns.
#include "foundation/core/lstring.h"
#include "foundation/time/calendar.h"
#include <cstdint>

// "YYYYYY/MM/DD hh:mm:ss" ('b' in place of the first '/' for a year before Christ); a record
// with year 0 gives "hh:mm:ss" alone.
void FormatDateTimeStamp(const DateTimeRecord& record, LString& out);

// Zeros before text until it has width characters (at most 46 zeros, and never past the
// string's capacity); a text already that long is unchanged.
void PadLeftWithZeros(LString& text, int16_t width);

// The duration as hh:mm:ss, the hour taken modulo a day; a negative count is read back from
// midnight (-5 gives 23:59:55).
void FormatSecondsAsClock(int16_t seconds, LString& out);

// Reads "YYYY/MM/DD hh:mm:ss" by column: 'b' in column 5 makes the year negative, the other
// separators are skipped whatever they hold, and fields past the end of the text read as 0.
// The day of week is set to 0. A null out is left alone.
void ParseDateText(const LString& text, DateTimeRecord* out);
