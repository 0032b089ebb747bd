// caelix_nomenclature_places --table <nomenclature text> --output <folder>
// Writes the built-in places file of every body in the IAU feature table into the folder
// ("<Body>Locations.txt"), each whole through a temporary file, and says how many features
// it wrote and how many it left out. Status 1 when the table cannot be read or a file not
// written.
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "location/places_file.h"
#include "tools/common/tool_support.h"
#include "tools/places/nomenclature.h"

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    if (!tool_support::ReadNamedArguments(argc, argv, {"--table", "--output"}, options)) {
        std::fprintf(stderr, "usage: caelix_nomenclature_places --table <file> --output <folder>\n");
        return 2;
    }
    std::string table;
    if (!tool_support::ReadInputFiles<std::string>({{options["--table"], &table}})) return 1;
    const places::NomenclaturePlaces result = places::ConvertNomenclature(table);
    std::error_code error;
    std::filesystem::create_directories(options["--output"], error);
    for (const auto& [body, text] : result.files) {
        const std::string path = options["--output"] + "/" + PlacesFileName("*Locations$.txt", body, "");
        if (!tool_support::WriteWholeFile(path, text)) {
            std::fprintf(stderr, "%s: cannot write\n", path.c_str());
            return 1;
        }
    }
    std::printf("caelix_nomenclature_places: %zu features of %zu bodies; %zu names outside the code page, %zu "
                "lines not read\n",
                result.features, result.files.size(), result.unrepresentable, result.malformed);
    return 0;
}
