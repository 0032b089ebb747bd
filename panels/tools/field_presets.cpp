/*
 * Holds the one shared list of field-of-view presets and moves it to and from the preferences.
 * Loading filters the stored entries, falls back to built-in angles when none survive, and ends by
 * sorting; saving numbers the entries in reverse. The list is empty until Load or FillDefaults has
 * run. Angles are kept in radians; the built-in tables are in degrees.
 */
#include "panels/tools/field_presets.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/foundation_string_lists.h"
#include "foundation/text/angle_text.h"
#include "foundation/values/product_identity.h"
#include "foundation/values/value_list.h"

namespace {

constexpr int16_t kIndicatorSwitchItem = 10;
constexpr int16_t kPresetPrefixItem = 9;
constexpr int16_t kPresetCountItem = 10;
constexpr double kDegree = std::numbers::pi / 180.0;
constexpr double kWideDefaults[] = {180.0, 120.0};
constexpr double kDefaults[] = {90.0, 60.0, 30.0, 15.0, 10.0, 7.0, 5.0, 3.0, 1.0, 0.5, 0.25};

LStr255 IndexText(int32_t n) {
    LStr255 text;
    text.AssignLong(n);
    return text;
}

void AppendDefault(std::vector<TUnit>& presets, double degrees) {
    TUnit preset;
    preset.SetUnitLength(degrees * kDegree);
    LStr255 name;
    FormatAngleLargestUnit(preset.GetUnitLength(), name, true);
    preset.SetName(name);
    presets.push_back(preset);
}

}  // namespace

TFieldPresets& TFieldPresets::Get() {
    static TFieldPresets presets;
    return presets;
}

void FormatFieldOfView(double field, LString& out) { FormatAngleLargestUnit(field, out, false); }

bool IsUsablePresetAngle(double angle) { return std::isfinite(angle) && angle > 0.0; }

double UsableFieldAngle(double angle) {
    const TProductIdentity* edition = GetProductIdentity(false);
    // With no product identity the floor is 0, so only negative angles are raised. There is no
    // upper limit here.
    const double smallest = edition != nullptr ? edition->GetSmallestFieldOfView(false) : 0.0;
    return std::max(angle, smallest);
}

void TFieldPresets::Load(TValueList& list, bool widePresets) {
    list.GetBoolean(kMorePreferenceKeysListID, kIndicatorSwitchItem, mShowIndicators);
    mPresets.clear();
    int32_t count = 0;
    if (list.GetLong(kTimeKeysListID, kPresetCountItem, count) && count >= 1) {
        const LStr255 prefix(kTimeKeysListID, kPresetPrefixItem);
        // Counting down undoes the reverse numbering of Save and gives an ascending list back in
        // order. A stored count of 250 reads entries 100 down to 1.
        for (int32_t n = std::min(count, kMostFieldPresets); n >= 1; --n) {
            TUnit preset;
            if (preset.ReadFromValueList(list, prefix, IndexText(n)) && preset.GetName().Length() > 0 &&
                IsUsablePresetAngle(preset.GetUnitLength()))
                mPresets.push_back(preset);
        }
    }
    if (mPresets.empty()) FillDefaults(widePresets);
    Sort();
}

void TFieldPresets::Save(TValueList& list) const {
    list.SetBoolean(kMorePreferenceKeysListID, kIndicatorSwitchItem, mShowIndicators, false);
    const int32_t count = int32_t(mPresets.size());
    list.SetLong(kTimeKeysListID, kPresetCountItem, count, false);
    const LStr255 prefix(kTimeKeysListID, kPresetPrefixItem);
    // Of three presets the first goes under 3 and the last under 1. Entries left above the count
    // by a longer list are not read again, as Load starts at the count; a count of 0 brings the
    // defaults back.
    for (int32_t i = 0; i < count; ++i) mPresets[size_t(i)].WriteToValueList(list, prefix, IndexText(count - i));
}

void TFieldPresets::FillDefaults(bool widePresets) {
    mPresets.clear();
    if (widePresets)
        for (double degrees : kWideDefaults) AppendDefault(mPresets, degrees);
    for (double degrees : kDefaults) AppendDefault(mPresets, degrees);
    Sort();
}

void TFieldPresets::Sort() {
    std::stable_sort(mPresets.begin(), mPresets.end(),
                     [](const TUnit& a, const TUnit& b) { return TUnitComparator::Compare(a, b) < 0; });
}
