// Turns a landscape (a landscape.ini of [landscape] and [location] keys and its pictures) into
// a panorama description beside its picture: a spherical landscape's picture is copied, the
// sides of a multi-side landscape are joined into one strip, a fisheye picture is resampled
// into one (see landscapes.h). Their transparent sky is kept as drawn; they lie at infinity.
// The description is written as "<order> <name>.txt" when an order is given, so that the
// folder's name order, which the program keeps, puts the Earth's default first.
// Usage: caelix_panorama_builder --ini <landscape.ini> --out-folder <folder> [--order NN]
#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/panoramas/landscapes.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFisheyeStripWidth = 2048;
constexpr int kFisheyeStripHeight = 512;

int Fail(const std::string& ini, const std::string& why) {
    std::cerr << "caelix_panorama_builder: " << ini << ": " << why << "\n";
    return 1;
}

// The strip of a multi-side or fisheye landscape, written as a PNG into the output folder.
bool WriteStrip(const ImageRGBA& strip, const fs::path& out) { return strip.width > 0 && WritePng(out.string(), strip); }

std::optional<StripPlacement> MakeMultiSide(const IniValues& ini, const fs::path& folder, const fs::path& outFolder,
                                            std::string& error) {
    const auto landscape = ReadMultiSide(ini, error);
    if (!landscape) return std::nullopt;
    std::map<std::string, ImageRGBA> pictures;
    int sideWidth = 0, height = 0;
    for (const SideCrop& side : landscape->sides) {
        if (pictures.count(side.texture) != 0) continue;
        ImageRGBA& picture = pictures[side.texture];
        if (!ReadPng((folder / side.texture).string(), picture)) {
            error = "cannot read " + side.texture;
            return std::nullopt;
        }
        // Each side keeps the resolution of its largest crop.
        sideWidth = std::max(sideWidth, int(std::lround((side.x1 - side.x0) * picture.width)));
        height = std::max(height, int(std::lround((side.y1 - side.y0) * picture.height)));
    }
    StripPlacement strip;
    strip.name = ini.at("landscape.name");
    strip.picture = fs::path(landscape->sides.front().texture).stem().string() + "-joined.png";
    strip.top = landscape->top;
    strip.bottom = landscape->bottom;
    strip.leftAzimuth = std::fmod(std::fmod(90.0 + landscape->rotateZ, 360.0) + 360.0, 360.0);
    if (!IsBareName(strip.picture) ||
        !WriteStrip(JoinSides(*landscape, pictures, sideWidth, height), outFolder / strip.picture)) {
        error = "cannot write the joined sides";
        return std::nullopt;
    }
    return strip;
}

std::optional<StripPlacement> MakeFisheye(const IniValues& ini, const fs::path& folder, const fs::path& outFolder,
                                          std::string& error) {
    const auto landscape = ReadFisheye(ini, error);
    if (!landscape) return std::nullopt;
    ImageRGBA picture;
    if (!ReadPng((folder / landscape->texture).string(), picture)) {
        error = "cannot read " + landscape->texture;
        return std::nullopt;
    }
    StripPlacement strip;
    strip.name = ini.at("landscape.name");
    strip.picture = fs::path(landscape->texture).stem().string() + "-strip.png";
    strip.top = 90.0;
    strip.bottom = std::max(-90.0, 90.0 - landscape->fov / 2.0);
    strip.leftAzimuth = std::fmod(std::fmod(90.0 + landscape->rotateZ, 360.0) + 360.0, 360.0);
    if (!IsBareName(strip.picture) ||
        !WriteStrip(FisheyeToStrip(*landscape, picture, kFisheyeStripWidth, kFisheyeStripHeight),
                    outFolder / strip.picture)) {
        error = "cannot write the fisheye strip";
        return std::nullopt;
    }
    return strip;
}

std::optional<StripPlacement> MakeSpherical(const IniValues& ini, const fs::path& folder, const fs::path& outFolder,
                                            std::string& error) {
    auto strip = ReadSpherical(ini, error);
    if (!strip) return std::nullopt;
    std::error_code ec;
    fs::copy_file(folder / strip->picture, outFolder / strip->picture, fs::copy_options::overwrite_existing, ec);
    if (ec) {
        error = "cannot copy " + strip->picture;
        return std::nullopt;
    }
    return strip;
}

}  // namespace

int main(int argc, char** argv) {
    std::string iniPath, outFolder, order;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--ini") == 0) iniPath = argv[i + 1];
        else if (std::strcmp(argv[i], "--out-folder") == 0) outFolder = argv[i + 1];
        else if (std::strcmp(argv[i], "--order") == 0) order = argv[i + 1];
    }
    if (iniPath.empty() || outFolder.empty() || (!order.empty() && !IsBareName(order))) {
        std::cerr << "usage: caelix_panorama_builder --ini <landscape.ini> --out-folder <folder> [--order NN]\n";
        return 2;
    }
    std::ifstream in(iniPath);
    if (!in) return Fail(iniPath, "cannot be read");
    const IniValues ini = ReadIni(in);
    const fs::path folder = fs::path(iniPath).parent_path();
    std::error_code ec;
    fs::create_directories(outFolder, ec);
    const auto typeIt = ini.find("landscape.type");
    const std::string type = typeIt == ini.end() ? std::string() : typeIt->second;
    std::string error = "not a spherical, multi-side or fisheye landscape";
    std::optional<StripPlacement> strip;
    if (type == "spherical") strip = MakeSpherical(ini, folder, outFolder, error);
    else if (type == "old_style") strip = MakeMultiSide(ini, folder, outFolder, error);
    else if (type == "fisheye") strip = MakeFisheye(ini, folder, outFolder, error);
    if (!strip) return Fail(iniPath, error);
    const std::string file = (order.empty() ? std::string() : order + " ") + strip->name + ".txt";
    std::ofstream out(fs::path(outFolder) / file, std::ios::binary);
    out << DescriptionText(*strip);
    return out.good() ? 0 : 1;
}
