#include "location/location_io.h"

#include <cmath>
#include <numbers>
#include <map>

#include "foundation/core/exceptions.h"
#include "foundation/io/stream.h"
#include "foundation/values/value_list.h"
#include "foundation/time/location_time.h"
#include "location/planet_location.h"

namespace {

std::map<uint32_t, TLocationCreator>& Registry() {
    static std::map<uint32_t, TLocationCreator> registry = {
        {kStationaryLocationId,
         [](LStream& s) {
             auto l = std::make_unique<TLocation>();
             l->ReadData(s);
             return l;
         }},
        {kPlanetLocationId,
         [](LStream& s) -> std::unique_ptr<TLocation> {
             auto l = std::make_unique<TPlanetLocation>(4);
             l->ReadData(s);
             return l;
         }},
    };
    return registry;
}

constexpr int16_t kBodyKey = 7;
constexpr int16_t kLongitudeKey = 8;
constexpr int16_t kLatitudeKey = 9;
constexpr int16_t kElevationKey = 10;


// Angles and heights from documents: numbers only, inside their ranges.
double Checked(double value, double low, double high, double fallback) {
    return std::isfinite(value) && value >= low && value <= high ? value : fallback;
}

}  // namespace

namespace {
TLocation* gHomeLocation = nullptr;
}

TLocation* GetHomeLocation() { return gHomeLocation; }
void SetHomeLocation(TLocation* location) { gHomeLocation = location; }

void RegisterLocationClass(uint32_t classId, TLocationCreator creator) { Registry()[classId] = std::move(creator); }

std::unique_ptr<TLocation> CreateLocationFromStream(uint32_t classId, LStream& stream) {
    auto it = Registry().find(classId);
    if (it == Registry().end()) ThrowLException(kNilPointerCode);
    return it->second(stream);
}

// ---- TPlanetLocation ----

uint32_t TPlanetLocation::GetClassId() const { return kPlanetLocationId; }

std::unique_ptr<TLocation> TPlanetLocation::Clone() const {
    auto copy = std::make_unique<TPlanetLocation>(mBodyCode);
    CopyBaseTo(*copy);
    copy->longitude = longitude;
    copy->latitude = latitude;
    copy->elevation = elevation;
    return copy;
}

void TPlanetLocation::WriteData(LStream& stream) const {
    TLocation::WriteData(stream);
    stream.WriteLong(mBodyCode);
    stream.WriteDouble(longitude);
    stream.WriteDouble(latitude);
    stream.WriteDouble(elevation);
}

void TPlanetLocation::ReadData(LStream& stream) {
    TLocation::ReadData(stream);
    mBodyCode = stream.ReadLong();
    longitude = Checked(stream.ReadDouble(), -std::numbers::pi, std::numbers::pi, 0.0);
    latitude = Checked(stream.ReadDouble(), -std::numbers::pi / 2, std::numbers::pi / 2, 0.0);
    elevation = Checked(stream.ReadDouble(), -1e7, 1e12, 0.0);
    MarkOrientationStale();
}

void TPlanetLocation::WriteToValueList(TValueList& list) const {
    TLocation::WriteToValueList(list);
    list.SetLong(kLocationKeysListID, kBodyKey, mBodyCode, false);
    list.SetDouble(kLocationKeysListID, kLongitudeKey, longitude, 'f', 15, false);
    list.SetDouble(kLocationKeysListID, kLatitudeKey, latitude, 'f', 15, false);
    list.SetDouble(kLocationKeysListID, kElevationKey, elevation, 'f', 6, false);
}

void TPlanetLocation::ReadFromValueList(const TValueList& list) {
    TLocation::ReadFromValueList(list);
    list.GetLong(kLocationKeysListID, kBodyKey, mBodyCode);
    double v = 0.0;
    if (list.GetDouble(kLocationKeysListID, kLongitudeKey, v)) longitude = Checked(v, -std::numbers::pi, std::numbers::pi, longitude);
    if (list.GetDouble(kLocationKeysListID, kLatitudeKey, v)) latitude = Checked(v, -std::numbers::pi / 2, std::numbers::pi / 2, latitude);
    if (list.GetDouble(kLocationKeysListID, kElevationKey, v)) elevation = Checked(v, -1e7, 1e12, elevation);
    MarkOrientationStale();
}

bool TPlanetLocation::IsSameAs(const TLocation& other) const {
    auto* o = dynamic_cast<const TPlanetLocation*>(&other);
    return o != nullptr && o->mBodyCode == mBodyCode && o->longitude == longitude && o->latitude == latitude &&
           o->elevation == elevation;
}
