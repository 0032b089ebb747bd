/*
 * Filters a request's values down to those that may touch the view. CopyViewValues first goes
 * through a table of numeric keys with their bounds, then walks the request's pairs for layer
 * switches, recognised by the form of their key. Values are parsed and stored anew, not copied as
 * text, and one that fails is skipped without stopping the others.
 */
#include "app/server/server_view_values.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/values/value_list.h"
#include "location/location_string_lists.h"
#include "scene/scene_string_lists.h"
#include <charconv>
#include <cmath>
#include <string_view>

namespace {

constexpr int16_t kShownSuffixItem = 1;

// Both bounds are themselves allowed, so a value of exactly 90 passes where highest is 90.
struct RangedKey {
    int16_t listID;
    int16_t item;
    double lowest;
    double highest;
    bool whole;   // an integer
};

// Julian days from 4713 BC to AD 9999; places on or near a surface; a time zone within
// fourteen hours; a field of view above nothing and up to the whole sky.
constexpr RangedKey kRangedKeys[] = {
    {kTimeKeysListID, 1, 0.0, 5373484.5, false},
    {kLocationKeysListID, 11, -90.0, 90.0, false},
    {kLocationKeysListID, 12, -180.0, 180.0, false},
    {kLocationKeysListID, 10, -12000.0, 1.0e6, false},
    {kLocationKeysListID, 13, -50400.0, 50400.0, true},
    {kSceneKeysListID, 2, -90.0, 90.0, false},
    {kSceneKeysListID, 3, -360.0, 360.0, false},
    {kSceneKeysListID, 4, 1.0e-6, 360.0, false},
};

// The view points into the string's own bytes, so the string must outlive it.
std::string_view TextOf(const LString& text) {
    return {reinterpret_cast<const char*>(text.TextPtr()), text.Length()};
}

// The whole text is one finite number.
bool ParseNumber(std::string_view text, double& number) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // std::from_chars takes neither leading blanks nor a plus sign, so both are removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // "12abc" stops at the a and fails. The finite test matters for "nan", which from_chars
    // accepts and which would slip through both range comparisons, as each is false for it.
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(number);
}

// A layer's switch: a set name of letters, digits, blanks and '_' followed by "_Shown".
bool IsLayerSwitchKey(std::string_view key, std::string_view suffix) {
    // The name before the suffix needs at least one character. An empty suffix would let every key
    // of allowed characters pass as a switch.
    if (suffix.empty() || key.size() <= suffix.size() || key.size() > 127) return false;
    if (key.substr(key.size() - suffix.size()) != suffix) return false;
    for (char c : key.substr(0, key.size() - suffix.size())) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             c == '_' || c == ' ';
        if (!allowed) return false;
    }
    return true;
}

}  // namespace

void CopyViewValues(const TValueList& request, TValueList& view) {
    for (const RangedKey& key : kRangedKeys) {
        LStr255 text;
        double number = 0;
        if (!request.GetString(key.listID, key.item, text) || !ParseNumber(TextOf(text), number)) continue;
        if (number < key.lowest || number > key.highest) continue;
        if (key.whole) {
            // A fraction is refused, not rounded: 3600.5 is skipped. The range test above has
            // already made sure that the number fits an int32_t.
            if (number != std::floor(number)) continue;
            view.SetLong(key.listID, key.item, int32_t(number), false);
        } else {
            view.SetDouble(key.listID, key.item, number, 'f', 10, false);
        }
    }
    const LStr255 shown(kOptionKeysListID, kShownSuffixItem);
    const TArray<TValuePair*>& pairs = request.Pairs();
    // The array counts its items from 1, so the last index is the count itself.
    for (ArrayIndexT i = 1; i <= pairs.GetCount(); ++i) {
        TValuePair* pair = nullptr;
        if (!pairs.FetchItemAt(i, pair) || pair == nullptr) continue;
        LStr255 key;
        pair->GetKey(key);
        if (!IsLayerSwitchKey(TextOf(key), TextOf(shown))) continue;
        bool on = false;
        // A switch whose value does not read as a boolean is left out, not taken as off.
        if (request.GetBoolean(key, on)) view.SetBoolean(key, on, false);
    }
}
