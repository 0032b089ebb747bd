/*
 * Adds a magnitude offset and a bright and faint limit to the label options, and works out from
 * them the magnitudes for a scene. One field table drives defaults, value lists, streams and
 * copying, and each of those methods lets TLabelOptions do its part first. Values are whole
 * hundredths of a magnitude.
 */
#include "scene/options/magnitude_options.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int32_t kFirstMagnitudeVersion = 21;
// Hundredths of a magnitude that make sense in a document.
constexpr int32_t kMagnitudeBound = 10000;

int32_t TruncatedHundredths(double value) {
    // Converting a NaN or an out-of-range double to an integer is undefined, so the first becomes
    // 0 and the rest is clamped before the cast.
    if (!std::isfinite(value)) return 0;
    return int32_t(std::clamp(std::trunc(value), double(-kMagnitudeBound), double(kMagnitudeBound)));
}

}  // namespace

// The panes are the subclass's (their ids are set before attaching): shown and heard by hand.
std::span<const TOptionField<TMagnitudeOptions>> TMagnitudeOptions::Fields() {
    using M = TMagnitudeOptions;
    constexpr int16_t K = kMagnitudeKeysListID;
    constexpr auto versions = FromVersion(kFirstMagnitudeVersion);
    constexpr int32_t low = -kMagnitudeBound;
    constexpr int32_t high = kMagnitudeBound;
    // The default limits of -200 and 600 stand for magnitudes -2.00 and 6.00.
    static const std::array<TOptionField<M>, 4> fields{{
        {&M::magnitudeOffset, {.listID = K, .item = 1, .low = low, .high = high, .versions = versions,
                               .plainRead = true}},
        {&M::limitsOn, {.listID = K, .item = 2, .versions = versions}},
        {&M::brightLimit, {.listID = K, .item = 3, .defaultValue = -200, .low = low, .high = high,
                           .versions = versions, .plainRead = true}},
        {&M::faintLimit, {.listID = K, .item = 4, .defaultValue = 600, .low = low, .high = high,
                          .versions = versions, .plainRead = true}},
    }};
    return fields;
}

// Sets this class's own fields only; TLabelOptions' constructor has already run, and
// ResetToDefaults would also send a message to listeners.
TMagnitudeOptions::TMagnitudeOptions(int32_t group) : TLabelOptions(group) { SetDefaults(); }

void TMagnitudeOptions::SetDefaults() { ResetOptionFields(*this, Fields()); }

void TMagnitudeOptions::ResetToDefaults() {
    TLabelOptions::ResetToDefaults();
    SetDefaults();
}

void TMagnitudeOptions::ReadFromValueList(const TValueList& list) {
    TLabelOptions::ReadFromValueList(list);
    ReadOptionFields(*this, list, Fields());
}

void TMagnitudeOptions::WriteToValueList(TValueList& list) const {
    TLabelOptions::WriteToValueList(list);
    WriteOptionFields(*this, list, Fields());
}

void TMagnitudeOptions::ReadFromStream(LStream& stream, int32_t fileVersion) {
    TLabelOptions::ReadFromStream(stream, fileVersion);
    ReadOptionFields(*this, stream, fileVersion, Fields());
    // Brings numbers read from a document back within the table's bounds.
    ClampOptionFields(*this, Fields());
}

void TMagnitudeOptions::WriteToStream(LStream& stream, int32_t fileVersion) const {
    TLabelOptions::WriteToStream(stream, fileVersion);
    WriteOptionFields(*this, stream, fileVersion, Fields());
}

void TMagnitudeOptions::CopyFrom(const TOptions& other) {
    TLabelOptions::CopyFrom(other);
    if (const auto* o = dynamic_cast<const TMagnitudeOptions*>(&other)) CopyOptionFields(*this, *o, Fields());
}

int16_t TMagnitudeOptions::GetMagnitudeRange(const TMagnitudeFrame& frame, int16_t& adjusted, int16_t& lesser) {
    // Results are worked out once per scene serial; later calls with the same serial return the
    // stored values, even if an option has changed meanwhile.
    if (mCacheStamp != frame.GetSceneSerial()) {
        mCacheStamp = frame.GetSceneSerial();
        const int16_t base = frame.GetLimitingMagnitude();
        mCachedAdjusted = base;
        mCachedLesser = base;
        mCachedFaint = int16_t(base + magnitudeOffset);
        // Only a negative offset matters here: base 550 with offset -100 gives 450 for both.
        if (mCachedLesser > mCachedFaint) mCachedLesser = mCachedFaint;
        if (limitsOn) {
            if (mCachedLesser > faintLimit) mCachedLesser = int16_t(faintLimit);
            if (mCachedFaint > faintLimit) mCachedFaint = int16_t(faintLimit);
        }
        // With base 550, offset 100, faint limit 600 and brightness 0.5, the faint value is 650
        // cut to 600, the lesser stays 550, and the shift of 150 makes the adjusted value 700.
        // Offset and limits do not touch the adjusted value.
        const double shift = std::trunc(frame.GetStarBrightness() * 500.0 - 100.0);
        mCachedAdjusted = int16_t(mCachedAdjusted + (std::isfinite(shift) ? int32_t(shift) : 0));
    }
    adjusted = mCachedAdjusted;
    lesser = mCachedLesser;
    return mCachedFaint;
}

void TMagnitudeOptions::TakeLimitsSlider(double low, double high) {
    // This slider works in whole magnitudes, so 6.5 is stored as 650.
    brightLimit = TruncatedHundredths(low * 100.0);
    faintLimit = TruncatedHundredths(high * 100.0);
}

void TMagnitudeOptions::TakeOffsetSlider(double high, bool shift) {
    // This slider already gives hundredths; shift adds one magnitude, so 50 becomes 150.
    magnitudeOffset = TruncatedHundredths(high) + (shift ? 100 : 0);
}
