// caelix_object_lists_builder --stars <Stars.dat> --messier <Messier.dat> --asteroids <Asteroids.txt>
//                             --resources <Win32Data.qtr> --output <folder>
// Writes the planner's candidate lists into the folder at build time: "Stars List.txt", the
// named stars of the built catalogue brighter than magnitude 3, brightest first, and
// "<list> List.txt" for the Messier list, its 110 objects as its layer names them, and
// "Solar System List.txt", the numbered asteroids of the element file brighter than magnitude
// 10 at a mean opposition. Each file is
// written whole; on failure the status is 1.
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>

#include "foundation/io/file_stream.h"
#include "stars/catalogues/ht_stars_di.h"
#include "tools/common/resource_tool_support.h"
#include "tools/common/tool_support.h"
#include "tools/objectlists/object_lists.h"

namespace {

constexpr int32_t kStarLevelBelow = 300;   // magnitude 3
constexpr double kAsteroidMagnitudeBelow = 10.0;   // at a mean opposition

std::unique_ptr<THTStarsDI> OpenStars(const std::string& path) {
    FSSpec spec;
    if (MakeFileSpecFromPath(path.c_str(), &spec) != noErr) throw std::runtime_error(path + ": not a usable path");
    auto file = std::make_unique<LFileStream>(spec);
    file->OpenData(kReadPermission);
    std::unique_ptr<THTStarsDI> stars = THTStarsDI::Open(std::move(file), path);
    if (stars == nullptr) throw std::runtime_error(path + ": not a star catalogue");
    return stars;
}

void Write(const std::string& path, const std::vector<std::string>& names) {
    if (names.empty()) throw std::runtime_error(path + ": no names");
    if (!tool_support::WriteWholeFile(path, object_lists::ObjectListText(names)))
        throw std::runtime_error(path + ": cannot write");
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    if (!tool_support::ReadNamedArguments(argc, argv, {"--stars", "--messier", "--asteroids", "--resources", "--output"}, options)) {
        std::fprintf(stderr, "usage: caelix_object_lists_builder --stars <file> --messier <file> --asteroids <file> "
                             "--resources <file> "
                             "--output <folder>\n");
        return 2;
    }
    const ResFileRefNum refNum = tool_support::OpenProgramResources(options["--resources"]);
    if (refNum < 0) return 1;
    int status = 0;
    try {
        const std::string folder = options["--output"] + "/";
        std::unique_ptr<THTStarsDI> stars = OpenStars(options["--stars"]);
        const std::vector<std::string> starNames = object_lists::NamedBrightStars(*stars, kStarLevelBelow);
        Write(folder + "Stars List.txt", starNames);
        std::string listName;
        const std::vector<std::string> messier = object_lists::ImageListNames(options["--messier"], listName);
        Write(folder + listName + " List.txt", messier);
        std::string elements;
        if (!tool_support::ReadWholeFile(options["--asteroids"], elements))
            throw std::runtime_error(options["--asteroids"] + ": cannot read");
        const std::vector<std::string> asteroids = object_lists::BrightAsteroids(elements, kAsteroidMagnitudeBelow);
        Write(folder + "Solar System List.txt", asteroids);
        std::printf("caelix_object_lists_builder: %zu stars, %zu %s objects, %zu asteroids\n", starNames.size(),
                    messier.size(), listName.c_str(), asteroids.size());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "caelix_object_lists_builder: %s\n", e.what());
        status = 1;
    }
    CloseResourceFile(refNum);
    return status;
}
