/*
 * Turns value-list text into range-held numbers and colours. ParseWholeLong serves both readers
 * and accepts or refuses a text as a whole. Results are built in locals and stored last, so a
 * refused text leaves the caller's field alone.
 */
#include "scene/options/option_values.h"

#include <algorithm>
#include <string>

#include "foundation/values/value_list.h"

bool ParseWholeLong(const LString& text, int64_t& value) {
    std::string s(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
    size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) negative = s[i++] == '-';
    int64_t number = 0;
    size_t digits = 0;
    // Below 2^56 one more digit cannot overflow 64 bits. Above it digits are only counted, so a
    // 30-digit text still ends far outside int32 and clamps to a bound.
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, ++digits) {
        // Past 19 digits the value is surely out of every field's range: saturate.
        if (number < int64_t(1) << 56) number = number * 10 + (s[i] - '0');
    }
    while (i < s.size() && s[i] == ' ') ++i;
    if (digits == 0 || i != s.size()) return false;
    value = negative ? -number : number;
    return true;
}

bool ReadBoundedLong(const TValueList& list, const LString& key, int32_t low, int32_t high, int32_t& field) {
    LStr255 text;
    int64_t value = 0;
    if (!list.GetString(key, text) || !ParseWholeLong(text, value)) return false;
    // Clamped before it is narrowed: 4294967297 would cast to 1, but with bounds 1 to 512 it gives
    // 512.
    field = int32_t(std::clamp<int64_t>(value, low, high));
    return true;
}

bool ReadCheckedColour(const TValueList& list, const LString& key, TRGBColor& field) {
    LStr255 text;
    if (!list.GetString(key, text)) return false;
    uint16_t channels[3] = {0, 0, 0};
    int channel = 0;
    const unsigned char* p = text.TextPtr();
    const unsigned char* end = p + text.Length();
    while (channel < 3) {
        const unsigned char* comma = std::find(p, end, ',');
        LStr255 part;
        part.AssignRaw(p, size_t(comma - p));
        int64_t value = 0;
        if (!ParseWholeLong(part, value)) return false;
        channels[channel++] = uint16_t(std::clamp<int64_t>(value, 0, 0xFFFF));
        if (comma == end) break;
        p = comma + 1;
    }
    // "1,2" leaves the loop with two channels and is refused here; "70000,-5,12" gives 65535, 0
    // and 12.
    if (channel != 3) return false;
    field = TRGBColor{channels[0], channels[1], channels[2]};
    return true;
}
