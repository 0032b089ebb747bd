// caelix_galaxy_textures --sources <galaxy sources folder> --resources <Win32Data.qtr> --name <catalogue name>
//                        --output <folder>
// Makes the galaxy textures of the three-dimensional catalogue at build time from four face-on
// photographs: small and medium spirals take M 74, large ones M 101, small and medium
// ellipticals M 105 and large ones M 49 (the program falls back to class 0 for class 1).
// Each becomes a texture of every level up to the photograph's size, in the catalogue's
// folder <output>/<name>, with the parameter file naming the pictures per type and the
// photographs' credits. On failure the status is 1.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "tools/common/resource_tool_support.h"
#include "tools/common/tool_support.h"
#include "tools/galaxies/galaxy_textures.h"
#include "tools/rescomp/png_writer.h"
#include "tools/surfaces/picture_files.h"

namespace {

struct Source {
    const char* file;
    int typeCode;   // a type of the picture's kind
    int sizeClass;
};
constexpr Source kSources[] = {{"m74.png", 3, 0}, {"m101-vasey.png", 3, 2}, {"m105-vasey.png", -5, 0}, {"m49.png", -5, 2}};
constexpr int kLevels = 8;

int Usage() {
    std::fprintf(stderr, "usage: caelix_galaxy_textures --sources <folder> --resources <file> --name <name> --output <folder>\n");
    return 2;
}

bool MakeTextures(const std::string& sources, const std::string& name, const std::string& folder, std::string& credits,
                  const std::string& json) {
    for (const Source& source : kSources) {
        ImageRGBA photo;
        if (!ReadPng(sources + "/" + source.file, photo)) {
            std::fprintf(stderr, "%s/%s: cannot read\n", sources.c_str(), source.file);
            return false;
        }
        const int side = std::min(photo.width, photo.height);
        for (int level = 0; level < kLevels && (16 << level) <= side; ++level) {
            const galaxy_textures::Picture t = galaxy_textures::MakeTexture(photo.rgba, photo.width, photo.height, 16 << level);
            const std::string path = folder + "/" + galaxy_textures::TextureFileName(name, source.typeCode, level, source.sizeClass);
            if (!tool_support::WriteWholeFile(path, rescomp::EncodePng(uint32_t(t.edge), uint32_t(t.edge), t.rgb))) {
                std::fprintf(stderr, "%s: cannot write\n", path.c_str());
                return false;
            }
        }
        const std::string credit = galaxy_textures::FindCredit(json, source.file);
        credits += std::string(source.file) + ": " + (credit.empty() ? "unknown" : credit) + "\n";
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    if (!tool_support::ReadNamedArguments(argc, argv, {"--sources", "--resources", "--name", "--output"}, options))
        return Usage();
    const std::string sources = options["--sources"], name = options["--name"];
    std::string json;
    if (!tool_support::ReadInputFiles<std::string>({{sources + "/textures.json", &json}})) return 1;
    const ResFileRefNum refNum = tool_support::OpenProgramResources(options["--resources"]);
    if (refNum < 0) return 1;
    const std::string folder = options["--output"] + "/" + name;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::string credits;
    const std::string parameters = folder + "/" + galaxy_textures::ParameterFileName(name);
    const bool made = !error && MakeTextures(sources, name, folder, credits, json) &&
                      tool_support::WriteWholeFile(parameters, galaxy_textures::ParameterFileText(name)) &&
                      tool_support::WriteWholeFile(folder + "/Galaxy_Credits.txt", credits);
    CloseResourceFile(refNum);
    if (!made) {
        std::fprintf(stderr, "caelix_galaxy_textures: %s could not be made\n", folder.c_str());
        return 1;
    }
    std::printf("caelix_galaxy_textures: the textures of %s\n", name.c_str());
    return 0;
}
