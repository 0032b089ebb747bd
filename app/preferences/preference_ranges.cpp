#include "app/preferences/preference_ranges.h"
#include "app/preferences/preferences.h"
#include <algorithm>

const PreferenceField* FindPreferenceRange(int16_t listID, int16_t item) {
    for (const PreferenceField& f : PreferenceFields()) {
        if (f.listID == listID && f.item == item) return f.HasRange() ? &f : nullptr;
    }
    return nullptr;
}

double ClampToPreferenceRange(int16_t listID, int16_t item, double value) {
    const PreferenceField* range = FindPreferenceRange(listID, item);
    if (range == nullptr) return value;
    if (!(value >= range->low)) return range->low;   // NaN too
    return std::min(value, range->high);
}

int32_t ClampToPreferenceRange(int16_t listID, int16_t item, int32_t value) {
    const PreferenceField* range = FindPreferenceRange(listID, item);
    if (range == nullptr) return value;
    return int32_t(std::clamp(double(value), range->low, range->high));
}

bool ParseWholeNumber(const char* text, size_t length, int32_t& out) {
    size_t at = 0, end = length;
    while (at < end && (text[at] == ' ' || text[at] == '\t')) ++at;
    while (end > at && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
    bool negative = false;
    if (at < end && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
    if (at == end) return false;
    int64_t value = 0;
    for (; at < end; ++at) {
        if (text[at] < '0' || text[at] > '9') return false;
        value = value * 10 + (text[at] - '0');
        if (value > int64_t(INT32_MAX) + 1) return false;
    }
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return false;
    out = int32_t(value);
    return true;
}
