#include "scene/options/magnitude_options.h"

#include <algorithm>
#include <cmath>

#include "foundation/io/stream.h"
#include "foundation/values/value_list.h"

namespace {

constexpr int32_t kFirstMagnitudeVersion = 21;
// Hundredths of a magnitude that make sense in a document.
constexpr int32_t kMagnitudeBound = 10000;

int32_t Bounded(int32_t value) { return std::clamp(value, -kMagnitudeBound, kMagnitudeBound); }

int32_t TruncatedHundredths(double value) {
    if (!std::isfinite(value)) return 0;
    return int32_t(std::clamp(std::trunc(value), double(-kMagnitudeBound), double(kMagnitudeBound)));
}

}  // namespace

TMagnitudeOptions::TMagnitudeOptions(int32_t group) : TLabelOptions(group) { SetDefaults(); }

void TMagnitudeOptions::SetDefaults() {
    magnitudeOffset = 0;
    limitsOn = false;
    brightLimit = -200;
    faintLimit = 600;
}

void TMagnitudeOptions::ResetToDefaults() {
    TLabelOptions::ResetToDefaults();
    SetDefaults();
}

void TMagnitudeOptions::ReadFromValueList(const TValueList& list) {
    TLabelOptions::ReadFromValueList(list);
    LStr255 key;
    int32_t value = 0;
    MakeKey(kMagnitudeKeysListID, 1, key);
    if (list.GetLong(key, value)) magnitudeOffset = Bounded(value);
    MakeKey(kMagnitudeKeysListID, 2, key);
    list.GetBoolean(key, limitsOn);
    MakeKey(kMagnitudeKeysListID, 3, key);
    if (list.GetLong(key, value)) brightLimit = Bounded(value);
    MakeKey(kMagnitudeKeysListID, 4, key);
    if (list.GetLong(key, value)) faintLimit = Bounded(value);
}

void TMagnitudeOptions::WriteToValueList(TValueList& list) const {
    TLabelOptions::WriteToValueList(list);
    LStr255 key;
    MakeKey(kMagnitudeKeysListID, 1, key);
    list.SetLong(key, magnitudeOffset, false);
    MakeKey(kMagnitudeKeysListID, 2, key);
    list.SetBoolean(key, limitsOn, false);
    MakeKey(kMagnitudeKeysListID, 3, key);
    list.SetLong(key, brightLimit, false);
    MakeKey(kMagnitudeKeysListID, 4, key);
    list.SetLong(key, faintLimit, false);
}

void TMagnitudeOptions::ReadFromStream(LStream& stream, int32_t fileVersion) {
    TLabelOptions::ReadFromStream(stream, fileVersion);
    SetDefaults();
    if (fileVersion < kFirstMagnitudeVersion) return;
    magnitudeOffset = Bounded(stream.ReadLong());
    limitsOn = stream.ReadBoolean();
    brightLimit = Bounded(stream.ReadLong());
    faintLimit = Bounded(stream.ReadLong());
}

void TMagnitudeOptions::WriteToStream(LStream& stream, int32_t fileVersion) const {
    TLabelOptions::WriteToStream(stream, fileVersion);
    if (fileVersion < kFirstMagnitudeVersion) return;
    stream.WriteLong(magnitudeOffset);
    stream.WriteBoolean(limitsOn);
    stream.WriteLong(brightLimit);
    stream.WriteLong(faintLimit);
}

void TMagnitudeOptions::CopyFrom(const TOptions& other) {
    TLabelOptions::CopyFrom(other);
    auto* o = dynamic_cast<const TMagnitudeOptions*>(&other);
    if (o == nullptr) return;
    magnitudeOffset = o->magnitudeOffset;
    limitsOn = o->limitsOn;
    brightLimit = o->brightLimit;
    faintLimit = o->faintLimit;
}

int16_t TMagnitudeOptions::GetMagnitudeRange(const TMagnitudeFrame& frame, int16_t& adjusted, int16_t& lesser) {
    if (mCacheStamp != frame.GetSceneSerial()) {
        mCacheStamp = frame.GetSceneSerial();
        const int16_t base = frame.GetLimitingMagnitude();
        mCachedAdjusted = base;
        mCachedLesser = base;
        mCachedFaint = int16_t(base + magnitudeOffset);
        if (mCachedLesser > mCachedFaint) mCachedLesser = mCachedFaint;
        if (limitsOn) {
            if (mCachedLesser > faintLimit) mCachedLesser = int16_t(faintLimit);
            if (mCachedFaint > faintLimit) mCachedFaint = int16_t(faintLimit);
        }
        const double shift = std::trunc(frame.GetStarBrightness() * 500.0 - 100.0);
        mCachedAdjusted = int16_t(mCachedAdjusted + (std::isfinite(shift) ? int32_t(shift) : 0));
    }
    adjusted = mCachedAdjusted;
    lesser = mCachedLesser;
    return mCachedFaint;
}

void TMagnitudeOptions::TakeLimitsSlider(double low, double high) {
    brightLimit = TruncatedHundredths(low * 100.0);
    faintLimit = TruncatedHundredths(high * 100.0);
}

void TMagnitudeOptions::TakeOffsetSlider(double high, bool shift) {
    magnitudeOffset = TruncatedHundredths(high) + (shift ? 100 : 0);
}
