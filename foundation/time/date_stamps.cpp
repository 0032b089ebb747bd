/*
 * Writes dates and times as zero-padded text and reads them from fixed columns.
 * FormatDateTimeStamp builds its text from padded numbers, and FormatSecondsAsClock passes through
 * it after the calendar has spread the seconds over the fields. ParseDateText cuts its fields by
 * position and does not check their ranges or the separators, apart from the era mark.
 */
#include "foundation/time/date_stamps.h"

#include "foundation/core/numeric_convert.h"
#include "foundation/os/windows_os.h"
#include "foundation/time/long_date.h"
#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kMostZeros = 46;

LStr255 PaddedNumber(int64_t value, int16_t width) {
    // int64_t: the magnitude of the most negative year still fits.
    LStr255 text;
    if (value < 0) {
        text.AppendChar('-');
        value = -value;
    }
    char digits[24];
    int count = 0;
    // Digits come out lowest first and are appended in reverse. The loop runs at least once, so 0
    // still gives one digit.
    do {
        digits[count++] = char('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0) text.AppendChar(static_cast<unsigned char>(digits[--count]));
    PadLeftWithZeros(text, width);
    return text;
}

int32_t FieldAt(const LString& text, uint8_t position, uint8_t count) {
    return text.Substring(position, count).ToLong();
}

}  // namespace

void PadLeftWithZeros(LString& text, int16_t width) {
    const int wanted = int(width) - int(text.Length());
    const int room = int(text.GetMaxLength()) - int(text.Length());
    // A text already at or over the width gives a count of zero or less and stays as it is. "42"
    // at width 6 gets four zeros, "000042", and the count never exceeds the string's free room.
    const int zeros = std::min({wanted, kMostZeros, room});
    if (zeros <= 0) return;
    static const unsigned char kZeros[kMostZeros] = {
        '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0',
        '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0',
        '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0', '0'};
    text.InsertBytes(kZeros, uint8_t(zeros), 1);
}

void FormatDateTimeStamp(const DateTimeRecord& record, LString& out) {
    LStr255 text;
    // Year 0 does not exist in the calendar's numbering, so here it means no date, and only the
    // time is written.
    if (record.year != 0) {
        // Widened before abs, since the most negative 32-bit year has no positive 32-bit
        // counterpart. Year -44 is written as "000044b".
        text.Append(PaddedNumber(std::abs(int64_t(record.year)), 6));
        text.AppendChar(record.year < 0 ? 'b' : '/');
        text.Append(PaddedNumber(record.month, 2));
        text.AppendChar('/');
        text.Append(PaddedNumber(record.day, 2));
        text.AppendChar(' ');
    }
    text.Append(PaddedNumber(record.hour, 2));
    text.AppendChar(':');
    text.Append(PaddedNumber(record.minute, 2));
    text.AppendChar(':');
    text.Append(PaddedNumber(record.second, 2));
    out = text;
}

void FormatSecondsAsClock(int16_t seconds, LString& out) {
    // A fixed day with the seconds added lets the calendar carry them into minutes and hours.
    const SLongDateRec date(1978, 2, 3, 0, 0, seconds);
    DateTimeRecord time;
    TWindowsOS::InitEventRecord(time, date);
    FormatDateTimeStamp(time, out);
}

void ParseDateText(const LString& text, DateTimeRecord* out) {
    if (out == nullptr) return;
    // Four digits at most: the year and its negation stay far inside 32 bits, and two-digit
    // fields inside 16 bits.
    int32_t year = FieldAt(text, 1, 4);
    // Column 5 holds the era mark, and the length test keeps a shorter text from being indexed
    // there. In "1987/02/24 07:35:00" the month starts at column 6, the day at 9 and the hour at
    // 12.
    if (text.Length() >= 5 && text[5] == 'b') year = -year;
    out->year = year;
    out->month = LowBits16(FieldAt(text, 6, 2));
    out->day = LowBits16(FieldAt(text, 9, 2));
    out->hour = LowBits16(FieldAt(text, 12, 2));
    out->minute = LowBits16(FieldAt(text, 15, 2));
    out->second = LowBits16(FieldAt(text, 18, 2));
    // The text carries no weekday; 0 lies outside the calendar's 1 to 7.
    out->dayOfWeek = 0;
}
