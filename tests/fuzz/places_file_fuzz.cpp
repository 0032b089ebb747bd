// Places files from arbitrary text: every place read lies on the globe (latitude within
// the poles, longitude within a half turn, all finite) with its zone within a day, and the
// line written for it reads back as the same place.
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <string_view>

#include "location/places_file.h"

namespace {

void Expect(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 20)) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const PlaceRecord& place : ReadPlacesText(text)) {
        Expect(std::isfinite(place.latitude) && std::fabs(place.latitude) <= std::numbers::pi / 2 + 1e-12);
        Expect(std::isfinite(place.longitude) && std::fabs(place.longitude) <= std::numbers::pi + 1e-12);
        Expect(std::fabs(place.zoneSeconds) <= 86400.0);
        const std::string line = FormatPlaceLine(place.name, place.country, place.province, place.latitude,
                                                 place.longitude, int32_t(place.zoneSeconds));
        PlaceRecord back;
        Expect(ParsePlaceLine(line.substr(0, line.size() - 2), back));
        Expect(std::fabs(back.latitude - place.latitude) <= 1e-12);
        Expect(std::fabs(back.longitude - place.longitude) <= 1e-12);
        Expect(std::fabs(back.zoneSeconds - place.zoneSeconds) <= 181.0);   // written in tenths of an hour
    }
    return 0;
}
