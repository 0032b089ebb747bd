#include "scene/data_files/user_places.h"

#include "location/places_file.h"
#include "location/planet_location.h"
#include "foundation/io/find_data_file.h"
#include "scene/scene_services.h"

namespace {

constexpr const char* kPlacesFolder = "Places";
constexpr const char* kPlacesFileTemplate = "*Locations$.txt";
constexpr const char* kUserSuffix = "-user";


}  // namespace


int16_t LocatePlacesFile(const std::string& bodyName, FSSpec& out, bool user) {
    const std::string name = PlacesFileName(kPlacesFileTemplate, bodyName, user ? kUserSuffix : "");
    return FindDataFile(user ? kPreferencesFolderKind : kDataFolderKind, LStr255(kPlacesFolder),
                        LStr255(name.c_str()), out, user);
}

OSErr AddUserPlace(const std::string& country, const std::string& province, const std::string& city,
                   const TPlanetLocation& location, const std::string& bodyName) {
    FSSpec file{};
    const int16_t found = LocatePlacesFile(bodyName, file, true);
    if (found != 0 && found != -43) {
        ReportPlaceWriteFailure(found);
        return found;
    }
    return AddUserPlaceToFile(file, country, province, city, location);
}

OSErr AddUserPlaceToFile(const FSSpec& file, const std::string& country, const std::string& province,
                         const std::string& city, const TPlanetLocation& location) {
    const std::string line = FormatPlaceLine(city, country, province, location.GetLatitude(), location.GetLongitude(),
                                             location.GetTimeZoneOffset());
    const OSErr error = AppendPlaceLine(file, line);
    if (error != 0) ReportPlaceWriteFailure(error);
    return error;
}

void ReportPlaceWriteFailure(OSErr error) {
    if (const auto report = SceneServices().placeWriteFailure) report(error);
    else NativePlaceWriteAlert(error);
}
