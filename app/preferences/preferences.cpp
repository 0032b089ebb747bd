/*
 * Fills, checks and partly resets the preference record. The table behind PreferenceFields drives
 * the factory values, the range checks and the copying by key, while SetFactoryDefaults sets by
 * hand what the table cannot give. CheckValues and ResetPreferenceKeys build a temporary factory
 * record and copy single fields out of it, so fields that were not asked for stay as they are.
 */
#include "app/preferences/preferences.h"
#include "app/product/product.h"
#include "foundation/foundation_string_lists.h"
#include "framework/framework_string_lists.h"
#include "foundation/values/value_list.h"
#include "foundation/io/find_data_file.h"
#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int16_t kOptionsFileItem = 8;
// Unit lengths are in days: a day has 24 * 60 = 1440 minutes.
constexpr double kOneMinuteDays = 1.0 / 1440.0;
constexpr int16_t kMinutesNameItem = 7;
constexpr double kLargestStepMultiplier = 500.0;

// The multiplier stays as the TTimeStep constructor leaves it; only the unit length and the name
// are set.
TTimeStep FactoryTimeStep() {
    TTimeStep step;
    step.SetUnitLength(kOneMinuteDays);
    step.GetName().AssignStringListItem(kDateTimeWordsListID, kMinutesNameItem);
    return step;
}

bool Within(double value, double low, double high) { return value >= low && value <= high; }   // NaN: false

}  // namespace

TPreferences::TPreferences() = default;

void TPreferences::SetFactoryDefaults(const TProduct* edition) {
    SetPreferenceFlagAndNotify(false);
    SetFactoryFieldValues(*this);
    // What the table holds no number for, and what the file does not keep.
    mDefaultTimeStep = FactoryTimeStep();
    mSColColour = TRGBColor{0xDDDD, 0, 0};
    mOptionsFileName.AssignResource(kFileNamesListID, kOptionsFileItem);
    // Must follow SetFactoryFieldValues, which gives mDefaultViewAzimuth its factory value.
    mFramingHoldAzimuth = mDefaultViewAzimuth;
    mFramingHoldAltitude = 80.0;
    mDefaultStepRate = 3.0;
    mTextureFlag = 0;
    mSharedPanelSwitch = true;
    const int16_t panels[7] = {0, 300, 300, 300, 200, 300, 250};
    std::copy(std::begin(panels), std::end(panels), mPanelLayout);
    // The edition comes last, so that its adjustments win over the values set above.
    if (edition == nullptr) return;
    mLinkNumber = edition->GetPreferenceDefaultB();
    mMovieBrowserMode = uint8_t(edition->GetPreferenceDefaultA());
    edition->AdjustPreferenceDefaults(*this);
}

void TPreferences::SetPreferenceFlagAndNotify(bool wholeSkyZoom) {
    // Stored before the message goes out, so a listener that reads the record back finds the new
    // state. The message is sent even when the value did not change.
    mWholeSkyZoom = wholeSkyZoom;
    TMessage message(msg_WholeSkyZoomChanged);
    SendToListeners(&message);
}

double TPreferences::GetAngleSetting() const { return mWholeSkyZoom ? std::numbers::pi : mPreferredFieldOfView; }

int32_t TPreferences::CheckValues(const TProduct* edition) {
    TPreferences factory;
    // Silenced first, because SetFactoryDefaults sends the whole-sky zoom message.
    factory.StopBroadcasting();
    factory.SetFactoryDefaults(edition);
    int32_t resets = 0;
    auto resetIf = [&](bool bad, int16_t listID, int16_t item) {
        if (!bad) return;
        CopyPreferenceKey(listID, item, factory, *this);
        ++resets;
    };
    for (const PreferenceField& f : PreferenceFields()) {
        double value = 0;
        // Switches, texts and the other kinds without a number are passed over here; the step and
        // the file name get their own tests below.
        if (!f.HasRange() || !PreferenceFieldNumber(f, *this, value)) continue;
        resetIf(!Within(value, f.low, f.high), f.listID, f.item);
    }
    const double multiplier = mDefaultTimeStep.GetMultiplier();
    // Written as a negated comparison so that NaN is reset too. A multiplier of exactly 500 still
    // passes.
    resetIf(!(multiplier <= kLargestStepMultiplier), kValueListWordsListID, 12);
    // The options file is looked up by this name inside its folder: nothing else may come in.
    resetIf(!IsBareFileName(mOptionsFileName), kPreferenceKeysListID, 68);
    return resets;
}

void CopyPreferenceKey(int16_t listID, int16_t item, const TPreferences& from, TPreferences& to) {
    // The loop does not stop at the first match, so a key shared by several table entries copies
    // them all. An unknown key copies nothing.
    for (const PreferenceField& f : PreferenceFields()) {
        if (f.listID == listID && f.item == item) CopyPreferenceField(f, from, to);
    }
}

void ResetPreferenceKeys(TPreferences& record, std::initializer_list<PreferenceKey> keys) {
    // A whole factory record is built so that kinds without a number in the table, such as the
    // time step, can be reset by the same copy.
    TPreferences factory;
    factory.SetFactoryDefaults(nullptr);
    for (const PreferenceKey& key : keys) CopyPreferenceKey(key.listID, key.item, factory, record);
}

TPreferences& ApplicationPreferences() {
    // Made on the first call, by an initializer the language runs only once. This function never
    // deletes it, so references stay usable while static objects are destroyed.
    static TPreferences* record = [] {
        auto* made = new TPreferences;
        made->SetFactoryDefaults(nullptr);
        return made;
    }();
    return *record;
}
