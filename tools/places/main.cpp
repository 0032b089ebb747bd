// caelix_places_builder --cities <cityMap.json> --countries <iso_3166-1.json>
//                       --provinces <iso_3166-2.json> --output <EarthLocations.txt>
// Builds the Earth's built-in places file at build time. Zones are taken from the tz
// database of $TZDIR (default /usr/share/zoneinfo). The output is written whole through a
// temporary file; on any failure it stays as it was and the status is 1.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "tools/common/tool_support.h"
#include "tools/places/city_gazetteer.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: caelix_places_builder --cities <file> --countries <file> --provinces <file> "
                         "--output <file>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    if (!tool_support::ReadNamedArguments(argc, argv, {"--cities", "--countries", "--provinces", "--output"}, options))
        return Usage();

    std::string cities, countries, provinces;
    if (!tool_support::ReadInputFiles<std::string>({{options["--cities"], &cities},
                                                    {options["--countries"], &countries},
                                                    {options["--provinces"], &provinces}}))
        return 1;
    const char* tzdir = std::getenv("TZDIR");
    const std::string zones = tzdir != nullptr && *tzdir != '\0' ? tzdir : "/usr/share/zoneinfo";
    std::string text;
    try {
        text = places::BuildEarthPlaces(places::ReadCityGazetteer(cities, countries, provinces), zones);
    } catch (const places::SourceError& e) {
        std::fprintf(stderr, "caelix_places_builder: %s\n", e.what());
        return 1;
    }
    if (!tool_support::WriteWholeFile(options["--output"], text)) {
        std::fprintf(stderr, "%s: cannot write\n", options["--output"].c_str());
        return 1;
    }
    return 0;
}
