#include "location/location_io.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "foundation/core/exceptions.h"
#include "foundation/core/lstring.h"
#include "foundation/io/stream.h"
#include "foundation/time/clock_owner.h"
#include "foundation/values/value_list.h"
#include "location/location.h"
#include "location/planet_location.h"

namespace {

template <class Location, class... Args>
TLocationCreator Creator(Args... args) {
    return [=](LStream& s) -> std::unique_ptr<TLocation> {
        auto l = std::make_unique<Location>(args...);
        l->ReadFromStream(s, GetDocumentFileVersion());
        return l;
    };
}

std::map<uint32_t, TLocationCreator>& Registry() {
    static std::map<uint32_t, TLocationCreator> registry = {
        {'none', Creator<TLocation>()},
        {kStationaryLocationId, Creator<TLocation>()},
        {kPlanetLocationId, Creator<TPlanetLocation>(int32_t(4))},
    };
    return registry;
}

constexpr int16_t kZoneKey = 5;
constexpr int16_t kDaylightKey = 6;
constexpr int16_t kBodyKey = 7;
constexpr int16_t kLongitudeKey = 8;
constexpr int16_t kLatitudeKey = 9;
constexpr int16_t kElevationKey = 10;
constexpr int32_t kMaxZoneSeconds = 14 * 3600;

// Angles and heights from documents: numbers only, inside their ranges.
double Checked(double value, double low, double high, double fallback) {
    return std::isfinite(value) && value >= low && value <= high ? value : fallback;
}

}  // namespace

void RegisterLocationClass(uint32_t classId, TLocationCreator creator) { Registry()[classId] = std::move(creator); }

std::unique_ptr<TLocation> CreateLocationFromStream(uint32_t classId, LStream& stream) {
    auto it = Registry().find(classId);
    if (it == Registry().end()) ThrowLException(kNilPointerCode);
    return it->second(stream);
}

// ---- value-list forms ----

void TLocation::WriteToValueList(TValueList& list) const {
    LStr255 kind;
    kind.AssignStringListItem(kLocationKeysListID, GetKindItem());
    list.SetString(kLocationKeysListID, 1, kind, false);
    list.SetLong(kLocationKeysListID, kZoneKey, GetTimeZoneOffset(), false);
    list.SetBoolean(kLocationKeysListID, kDaylightKey, IsDaylightSaving(), false);
}

void TLocation::ReadFromValueList(const TValueList& list) {
    int32_t zone = 0;
    if (list.GetLong(kLocationKeysListID, kZoneKey, zone))
        StoreTimeZoneOffset(std::clamp(zone, -kMaxZoneSeconds, kMaxZoneSeconds));
    bool daylight = false;
    if (list.GetBoolean(kLocationKeysListID, kDaylightKey, daylight)) SetDaylightSaving(daylight);
    BroadcastChanged();
}

bool TLocation::MatchesValueList(const TValueList& list) const {
    LStr255 text;
    if (!list.GetString(kLocationKeysListID, 1, text)) return true;
    LStr255 mine;
    mine.AssignStringListItem(kLocationKeysListID, GetKindItem());
    return CompareByteRuns(text.TextPtr(), mine.TextPtr(), text.Length(), mine.Length()) == 0;
}

void TPlanetLocation::WriteToValueList(TValueList& list) const {
    TLocation::WriteToValueList(list);
    list.SetLong(kLocationKeysListID, kBodyKey, mBodyCode, false);
    list.SetDouble(kLocationKeysListID, kLongitudeKey, mLongitude, 'f', 15, false);
    list.SetDouble(kLocationKeysListID, kLatitudeKey, mLatitude, 'f', 15, false);
    list.SetDouble(kLocationKeysListID, kElevationKey, mElevation, 'f', 6, false);
}

void TPlanetLocation::ReadFromValueList(const TValueList& list) {
    int32_t code = mBodyCode;
    if (list.GetLong(kLocationKeysListID, kBodyKey, code) && code != mBodyCode) {
        mBodyCode = code;
        SetBody(GetSituation() != nullptr ? GetSituation()->FindBodyByCode(code) : nullptr);
    }
    TLocation::ReadFromValueList(list);
    double v = 0.0;
    if (list.GetDouble(kLocationKeysListID, kLongitudeKey, v))
        SetLongitude(Checked(v, -std::numbers::pi, std::numbers::pi, mLongitude), false, false);
    if (list.GetDouble(kLocationKeysListID, kLatitudeKey, v))
        SetLatitude(Checked(v, -std::numbers::pi / 2, std::numbers::pi / 2, mLatitude), false);
    if (list.GetDouble(kLocationKeysListID, kElevationKey, v)) SetRange(Checked(v, -1e7, 1e12, mElevation));
}
