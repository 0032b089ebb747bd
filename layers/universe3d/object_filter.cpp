/*
 * Decides whether a catalogue object falls inside the magnitude window and whether it is
 * highlighted, and carries those settings to and from value lists, streams and other filters.
 * Passes and ApplyHighlight are separate tests that change nothing in the filter, so a caller has
 * to apply both. Highlighting paints with highlightPixel, not highlightColour, so a new colour
 * shows once that pixel has been refreshed. Both readers test a stored number before it replaces a
 * member, and a refused one leaves the current setting in place.
 */
#include "layers/layer_string_lists.h"
#include "layers/universe3d/object_filter.h"
#include "foundation/io/stream.h"
#include "foundation/values/value_list.h"
#include "layers/universe3d/object_record.h"
#include "scene/options/options.h"
#include <algorithm>
#include <cmath>

namespace {

constexpr double kFarthestDepth = 1e12;   // light years: far beyond any catalogue

// A stored number replaces the value only when it is a finite one within the range.
void ReadChecked(const TValueList& list, const LString& key, double low, double high, double& value) {
    double read = 0.0;
    if (list.GetDouble(key, read) && std::isfinite(read) && read >= low && read <= high) value = read;
}

}  // namespace

T3dObjectArrayFilter::T3dObjectArrayFilter() { ResetToDefaults(); }

T3dObjectArrayFilter::~T3dObjectArrayFilter() = default;

// These values repeat the initialisers in the class, so change both together. The id lists and
// highlightPixel are not touched here.
void T3dObjectArrayFilter::ResetToDefaults() {
    viewDepth = 250000000.0;
    windowOn = false;
    brightest = -20.0;
    faintest = -15.0;
    highlightOn = true;
    highlightMode = kByFilament;
    highlightColour = TRGBColor(65535, 65535, 0);
}

bool T3dObjectArrayFilter::Passes(const T3dObject* record) const {
    if (record == nullptr) return false;
    if (!windowOn) return true;
    const double m = record->absoluteMagnitude;
    // NaN would fail both comparisons below, so this test is what lets an object without a
    // magnitude through.
    if (std::isnan(m)) return true;
    // Brighter means smaller, so brightest is the lower bound and both ends count as inside. With
    // -20 and -15, a magnitude of -17.2 passes while -21 and -14 do not.
    return brightest <= m && m <= faintest;
}

bool T3dObjectArrayFilter::ApplyHighlight(const T3dObject* record, uint32_t& pixel, int32_t& size) const {
    if (record == nullptr || !highlightOn) return false;
    bool on = false;
    // The three filament modes share one id list, and a mode outside the enum highlights nothing.
    switch (highlightMode) {
    case kByFilament:
    case kByFilamentName:
    case kByFilamentFamily: on = filaments.IsOn(record->filamentId); break;
    case kByGroup: on = groups.IsOn(record->groupId); break;
    case kByType: on = types.IsOn(record->type); break;
    default: break;
    }
    if (!on) return false;
    pixel = highlightPixel;
    // In 1/256 pixel: 512 becomes 768 and 0 becomes 256. The lower bound matters for negative
    // sizes, where -300 would otherwise give -44.
    size = std::max(size + 256, 256);
    return true;
}

void T3dObjectArrayFilter::WriteToValueList(TValueList& list, const TOptions& options) const {
    // One buffer serves all the keys, so each is used up before the next is made. The item numbers
    // must match those in ReadFromValueList, or saved settings are no longer found.
    LStr255 key;
    list.SetDouble(options.MakeKey(kFamilyKeysListID, 5, key), viewDepth, 1, 18, false);
    list.SetBoolean(options.MakeKey(kFamilyKeysListID, 18, key), windowOn, false);
    list.SetDouble(options.MakeKey(kFamilyKeysListID, 19, key), brightest, 1, 18, false);
    list.SetDouble(options.MakeKey(kFamilyKeysListID, 20, key), faintest, 1, 18, false);
    list.SetBoolean(options.MakeKey(kFamilyKeysListID, 16, key), highlightOn, false);
    list.SetLong(options.MakeKey(kFamilyKeysListID, 17, key), highlightMode, false);
    list.SetRGBColor(options.MakeKey(kFamilyKeysListID, 21, key), highlightColour, false);
    types.WriteToValueList(list, options.MakeKey(kFamilyKeysListID, 7, key));
    groups.WriteToValueList(list, options.MakeKey(kFamilyKeysListID, 8, key));
    filaments.WriteToValueList(list, options.MakeKey(kFamilyKeysListID, 6, key));
}

void T3dObjectArrayFilter::ReadFromValueList(const TValueList& list, const TOptions& options) {
    LStr255 key;
    ReadChecked(list, options.MakeKey(kFamilyKeysListID, 5, key), 0.0, kFarthestDepth, viewDepth);
    list.GetBoolean(options.MakeKey(kFamilyKeysListID, 18, key), windowOn);
    ReadChecked(list, options.MakeKey(kFamilyKeysListID, 19, key), -1e6, 1e6, brightest);
    ReadChecked(list, options.MakeKey(kFamilyKeysListID, 20, key), -1e6, 1e6, faintest);
    list.GetBoolean(options.MakeKey(kFamilyKeysListID, 16, key), highlightOn);
    int32_t mode = highlightMode;
    // The range test relies on the enum values running from 1 to 5 without gaps.
    if (list.GetLong(options.MakeKey(kFamilyKeysListID, 17, key), mode) && mode >= kByFilament && mode <= kByType)
        highlightMode = mode;
    list.GetRGBColor(options.MakeKey(kFamilyKeysListID, 21, key), highlightColour);
    types.ReadFromValueList(list, options.MakeKey(kFamilyKeysListID, 7, key));
    groups.ReadFromValueList(list, options.MakeKey(kFamilyKeysListID, 8, key));
    filaments.ReadFromValueList(list, options.MakeKey(kFamilyKeysListID, 6, key));
}

void T3dObjectArrayFilter::WriteToStream(LStream& stream) const {
    // The stream has no keys, so this order is the format: ReadFromStream must take the same
    // values in the same order.
    stream.WriteDouble(viewDepth);
    stream.WriteBoolean(windowOn);
    stream.WriteDouble(brightest);
    stream.WriteDouble(faintest);
    stream.WriteBoolean(highlightOn);
    stream.WriteLong(highlightMode);
    filaments.WriteToStream(stream);
    types.WriteToStream(stream);
    groups.WriteToStream(stream);
}

void T3dObjectArrayFilter::ReadFromStream(LStream& stream) {
    // Each number is read before any is judged, so a refused value does not shift the ones after
    // it.
    const double depth = stream.ReadDouble();
    windowOn = stream.ReadBoolean();
    const double low = stream.ReadDouble();
    const double high = stream.ReadDouble();
    highlightOn = stream.ReadBoolean();
    const int32_t mode = stream.ReadLong();
    if (std::isfinite(depth) && depth >= 0.0 && depth <= kFarthestDepth) viewDepth = depth;
    // Any finite magnitude is taken here, without the limits of a million that the value list
    // reader sets.
    if (std::isfinite(low)) brightest = low;
    if (std::isfinite(high)) faintest = high;
    if (mode >= kByFilament && mode <= kByType) highlightMode = mode;
    // The order of the lists is that of WriteToStream. Clearing drops the ids held before the
    // read.
    for (TStateList* ids : {&filaments, &types, &groups}) {
        ids->Clear();
        ids->ReadFromStream(stream);
    }
}

void T3dObjectArrayFilter::CopyFrom(const T3dObjectArrayFilter& other) {
    viewDepth = other.viewDepth;
    windowOn = other.windowOn;
    brightest = other.brightest;
    faintest = other.faintest;
    highlightOn = other.highlightOn;
    highlightMode = other.highlightMode;
    filaments.CopyFrom(other.filaments);
    types.CopyFrom(other.types);
    groups.CopyFrom(other.groups);
}
