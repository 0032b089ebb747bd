/*
 * Creates locations from binary streams and carries their fields to and from value lists. A
 * registry maps class ids to creators, and each creator builds an object and lets it read itself
 * at the document's file version. In value lists every field sits under an item number of one
 * string list, with angles in degrees there and radians in memory. Reading a place on a body goes
 * in a fixed order: body, coordinates, zone and flags, then the anchor, which depends on the
 * coordinates, and last the stored name and one broadcast.
 */
#include "location/location_io.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "foundation/core/exceptions.h"
#include "foundation/core/lstring.h"
#include "foundation/io/stream.h"
#include "foundation/time/clock_owner.h"
#include "foundation/values/refused_values.h"
#include "foundation/values/value_list.h"
#include "location/location.h"
#include "location/location_string_lists.h"
#include "location/planet_location.h"
#include "location/spaceship_location.h"
#include "location/stationary_location.h"
#include "foundation/geometry/unit_factors.h"

namespace {

// Wraps a class in a creator. The constructor arguments are captured by value, as the lambda
// outlives this call, and the file version is asked for at each read, so it is that of the
// document then being read.
template <class Location, class... Args>
TLocationCreator Creator(Args... args) {
    return [=](LStream& s) -> std::unique_ptr<TLocation> {
        auto l = std::make_unique<Location>(args...);
        l->ReadFromStream(s, GetDocumentFileVersion());
        return l;
    };
}

std::map<uint32_t, TLocationCreator>& Registry() {
    // Built on the first call, so a class can register during static initialisation whatever the
    // order of the source files.
    static std::map<uint32_t, TLocationCreator> registry = {
        {'none', Creator<TLocation>()},
        {kStationaryLocationId, [](LStream& s) { return ReadStationaryLocation(s, GetDocumentFileVersion()); }},
        {kSpaceShipLocationId, [](LStream& s) { return ReadSpaceShipLocation(s, GetDocumentFileVersion()); }},
        {kPlanetLocationId, Creator<TPlanetLocation>(int32_t(4))},
    };
    return registry;
}

// These numbers select the keys for both writing and reading; a changed number would make existing
// lists lose that field.
constexpr int16_t kNameKey = 5;
constexpr int16_t kBodyKey = 9;
constexpr int16_t kElevationKey = 10;
constexpr int16_t kLatitudeKey = 11;
constexpr int16_t kLongitudeKey = 12;
constexpr int16_t kZoneKey = 13;
constexpr int16_t kDaylightKey = 14;
constexpr int16_t kAnchoredKey = 15;
constexpr int16_t kFollowsRotationKey = 16;
constexpr int16_t kAnchorModeKey = 18;
constexpr int16_t kAnchorVectorKey = 19;
// 50400 seconds.
constexpr int32_t kMaxZoneSeconds = 14 * 3600;
constexpr double kElevationWhenAbsent = 1.0;

// Angles and heights from documents: numbers only, inside their ranges; any other keeps
// the fallback, and the reading document tells the user.
double Checked(const TValueList& list, int16_t key, double value, double low, double high, double fallback) {
    // Both ends of the range are accepted. A latitude of 95 degrees arrives as about 1.658
    // radians, above the limit of about 1.571, and so the fallback is returned.
    if (std::isfinite(value) && value >= low && value <= high) return value;
    LStr255 text;
    // The note carries the text as it stands in the list, not the converted value, so the user
    // sees what the document says.
    list.GetString(kLocationKeysListID, key, text);
    NoteRefusedValue(kLocationKeysListID, key, text);
    return fallback;
}

// The key's text starts with a number (a list gives 0 for one that does not).
bool IsNumberValue(const TValueList& list, int16_t key) {
    LStr255 text;
    return list.GetString(kLocationKeysListID, key, text) && !std::isnan(text.ToDouble());
}

}  // namespace

// Registering an id again replaces its creator, built-in ones included.
void RegisterLocationClass(uint32_t classId, TLocationCreator creator) { Registry()[classId] = std::move(creator); }

std::unique_ptr<TLocation> CreateLocationFromStream(uint32_t classId, LStream& stream) {
    auto it = Registry().find(classId);
    // An unknown id throws instead of returning null, so callers always go on with a creator's
    // result.
    if (it == Registry().end()) ThrowLException(kNilPointerCode);
    return it->second(stream);
}

// ---- value-list forms ----

void TLocation::WriteToValueList(TValueList& list) const {
    LStr255 kind;
    // GetKindItem is virtual, so this one line writes the right kind text for derived places too.
    kind.AssignStringListItem(kLocationKeysListID, GetKindItem());
    list.SetString(kLocationKeysListID, 1, kind, false);
    list.SetString(kLocationKeysListID, kNameKey, mName, false);
}

void TLocation::ReadFromValueList(const TValueList& list) {
    LStr255 name;
    // A list without a name keeps the present one.
    if (list.GetString(kLocationKeysListID, kNameKey, name)) mName = name;
}

bool TLocation::MatchesValueList(const TValueList& list) const {
    LStr255 text;
    if (!list.GetString(kLocationKeysListID, 1, text)) return true;
    LStr255 mine;
    mine.AssignStringListItem(kLocationKeysListID, GetKindItem());
    return CompareByteRuns(text.TextPtr(), mine.TextPtr(), text.Length(), mine.Length()) == 0;
}

void TPlanetLocation::WriteToValueList(TValueList& list) const {
    // An anchored place is written under its anchor at the current time.
    const_cast<TPlanetLocation*>(this)->ApplyAnchor();
    TLocation::WriteToValueList(list);
    list.SetLong(kLocationKeysListID, kBodyKey, mBodyCode, false);
    list.SetDouble(kLocationKeysListID, kElevationKey, mElevation, 'f', 18, false);
    // The mode below says more than this flag; the reader uses the flag only when the list has no
    // mode key.
    list.SetBoolean(kLocationKeysListID, kAnchoredKey, mAnchorMode != 0, false);
    list.SetLong(kLocationKeysListID, kAnchorModeKey, mAnchorMode, false);
    mAnchorVector.WriteToValueList(list, kLocationKeysListID, kAnchorVectorKey);
    // Converted to degrees here and back in ReadFromValueList: pi/4 is written as 45.
    list.SetDouble(kLocationKeysListID, kLatitudeKey, mLatitude * kDegreesPerRadian, 'f', 18, false);
    list.SetDouble(kLocationKeysListID, kLongitudeKey, mLongitude * kDegreesPerRadian, 'f', 18, false);
    list.SetLong(kLocationKeysListID, kZoneKey, GetTimeZoneOffset(), false);
    list.SetBoolean(kLocationKeysListID, kDaylightKey, mDaylightSaving, false);
    list.SetBoolean(kLocationKeysListID, kFollowsRotationKey, mFollowsRotation, false);
}

void TPlanetLocation::ReadFromValueList(const TValueList& list) {
    TLocation::ReadFromValueList(list);
    // Taken now, since the anchoring further down would clear it.
    const LStr255 name = GetName();
    int32_t code = mBodyCode;
    // An unchanged code keeps the body already bound. A new code is kept even with no situation to
    // look it up in; the body is then null.
    if (list.GetLong(kLocationKeysListID, kBodyKey, code) && code != mBodyCode) {
        mBodyCode = code;
        SetBody(GetSituation() != nullptr ? GetSituation()->FindBodyByCode(code) : nullptr);
    }
    // Three cases: a missing key applies this preset of 1.0, a number is checked against its
    // range, and any other text leaves the elevation alone. Missing latitude or longitude keeps
    // the value held instead.
    double v = kElevationWhenAbsent;
    // A text that reads as no number is noted by the list and keeps the value held.
    if (!list.GetDouble(kLocationKeysListID, kElevationKey, v) || IsNumberValue(list, kElevationKey))
        ApplyElevation(Checked(list, kElevationKey, v, -1e7, kMaximumRangeMetres, mElevation));
    if (list.GetDouble(kLocationKeysListID, kLatitudeKey, v) && IsNumberValue(list, kLatitudeKey))
        SetLatitude(Checked(list, kLatitudeKey, v * kRadiansPerDegree, -std::numbers::pi / 2, std::numbers::pi / 2, mLatitude),
                    false);
    if (list.GetDouble(kLocationKeysListID, kLongitudeKey, v) && IsNumberValue(list, kLongitudeKey))
        SetLongitude(Checked(list, kLongitudeKey, v * kRadiansPerDegree, -std::numbers::pi, std::numbers::pi, mLongitude),
                     false, false);
    int32_t zone = 0;
    // Out-of-range zones are clamped, not refused: 60000 becomes 50400. The silent setter is used
    // because the broadcast at the end informs listeners.
    if (list.GetLong(kLocationKeysListID, kZoneKey, zone))
        StoreTimeZoneOffset(std::clamp(zone, -kMaxZoneSeconds, kMaxZoneSeconds));
    bool flag = false;
    // Daylight saving holds only on the Earth, so this test must follow the reading of the body.
    if (list.GetBoolean(kLocationKeysListID, kDaylightKey, flag)) mDaylightSaving = flag && IsOnEarth();
    if (list.GetBoolean(kLocationKeysListID, kFollowsRotationKey, flag)) mFollowsRotation = flag;
    int32_t mode = 0;
    if (list.GetLong(kLocationKeysListID, kAnchorModeKey, mode)) {
        // Cleared first, so that a vector left from an earlier anchor cannot pass for one read
        // from this list.
        mAnchorVector = TCartesian();
        // Only the low byte counts: 257 is stored as mode 1.
        StoreAnchorMode(uint8_t(mode & 0xff));
        mAnchorVector.ReadFromValueList(list, kLocationKeysListID, kAnchorVectorKey);
        // A vector from the list determines the place; a zero one means none was given, and the
        // anchor is taken from the coordinates just read.
        if (mAnchorVector.Length() != 0.0) {
            ApplyAnchor();
        } else {
            CaptureAnchorVector();
        }
    } else if (list.GetBoolean(kLocationKeysListID, kAnchoredKey, flag) && flag) {
        // The flag without a mode key stands for mode 1, anchored at the coordinates read above.
        StoreAnchorMode(1);
        CaptureAnchorVector();
    } else {
        mAnchorMode = 0;
    }
    // Anchoring clears the name; the place read keeps the name it was stored with.
    SetName(name);
    BroadcastChanged();
}
