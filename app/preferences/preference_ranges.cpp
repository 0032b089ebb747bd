#include "app/preferences/preference_ranges.h"
#include "app/preferences/preferences.h"
#include "foundation/foundation_string_lists.h"
#include "framework/framework_string_lists.h"
#include <algorithm>

namespace {

constexpr int16_t A = kPreferenceKeysListID;
constexpr int16_t B = kMorePreferenceKeysListID;
constexpr double kLargest = 1000000.0;

const PreferenceRange kRanges[] = {
    {A, 42, 0, kLargest},             // flight step outward
    {A, 43, 0, 1},                    // flight step inward: v / (1 + v)
    {A, 50, 0, kLargest},             // zoom step
    {A, 53, 0, kLargest},             // undo levels
    {A, 4, -kLargest, kLargest},      // default view azimuth, degrees
    {A, 39, -kLargest, kLargest},     // default view altitude, degrees
    {A, 25, -kLargest, kLargest},     // preferred field of view
    {A, 29, -500, 500},               // sound set
    {A, 49, 0, kLargest},             // panning speed
    {A, 51, 0, kLargest},             // least time between steps, 60ths of a second
    {A, 52, -kLargest, kLargest},     // the 'Real' setting
    {A, 67, 0, kLargest},             // go speed
    {B, 49, 1, 1000},                 // frame rate: every scene divides by it
    {B, 61, 1, 32767},                // movie height
    {B, 62, 1, 32767},                // movie width
    {B, 64, 0, 10},                   // night-vision strength
};

}  // namespace

std::span<const PreferenceRange> PreferenceRanges() { return kRanges; }

const PreferenceRange* FindPreferenceRange(int16_t listID, int16_t item) {
    for (const PreferenceRange& r : kRanges) {
        if (r.listID == listID && r.item == item) return &r;
    }
    return nullptr;
}

double ClampToPreferenceRange(int16_t listID, int16_t item, double value) {
    const PreferenceRange* range = FindPreferenceRange(listID, item);
    if (range == nullptr) return value;
    if (!(value >= range->low)) return range->low;   // NaN too
    return std::min(value, range->high);
}

int32_t ClampToPreferenceRange(int16_t listID, int16_t item, int32_t value) {
    const PreferenceRange* range = FindPreferenceRange(listID, item);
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
