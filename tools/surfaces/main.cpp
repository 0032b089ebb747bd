// Builds the bodies' surface maps and the Sun's flare pictures from the fetched sources: each
// map becomes a folder of resolution levels (256 x 128 and 512 x 256 as one picture, finer
// ones as grids of 512 x 512 tiles) with the description the program's tiled images read;
// the flare pictures are copied beside a flare list of our own, with the glare, the corona,
// the ring bands, the comet tail and the satellite picture (body_pictures.cpp).
// Usage: caelix_surface_maps --sources <folder> --maps <folder> --flares <folder>
#include <cstddef>
#include <cstdio>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "body_pictures.h"
#include "picture_files.h"

namespace {

namespace fs = std::filesystem;

// The source resampled (box filter) to a width x height map from 90°N to 90°S; a source that
// covers less latitude (north..south) leaves its edge rows stretched over the caps.
Image Resample(const Image& src, int width, int height, double north, double south) {
    Image out;
    out.width = width;
    out.height = height;
    out.rgb.assign(size_t(width) * height * 3, 0);
    for (int y = 0; y < height; ++y) {
        const double lat0 = 90.0 - 180.0 * y / height, lat1 = 90.0 - 180.0 * (y + 1) / height;
        auto rowOf = [&](double lat) { return (north - lat) / (north - south) * src.height; };
        int r0 = std::clamp(int(std::floor(rowOf(lat0))), 0, src.height - 1);
        int r1 = std::clamp(int(std::ceil(rowOf(lat1))), r0 + 1, src.height);
        for (int x = 0; x < width; ++x) {
            const int c0 = int(int64_t(x) * src.width / width);
            const int c1 = std::max(c0 + 1, int(int64_t(x + 1) * src.width / width));
            uint64_t sum[3] = {0, 0, 0};
            for (int r = r0; r < r1; ++r)
                for (int c = c0; c < c1; ++c)
                    for (int k = 0; k < 3; ++k) sum[k] += src.rgb[(size_t(r) * src.width + c) * 3 + k];
            const uint64_t n = uint64_t(r1 - r0) * uint64_t(c1 - c0);
            for (int k = 0; k < 3; ++k) out.rgb[(size_t(y) * width + x) * 3 + k] = uint8_t(sum[k] / n);
        }
    }
    return out;
}

void WriteLine(std::ofstream& out, const std::string& key, const std::string& value) {
    out << "<entry key=\"" << key << "\" value=\"" << value << "\">\r\n";
}

struct Body {
    const char* name;
    const char* source;   // relative to the sources folder
    double north, south;
};

constexpr Body kBodies[] = {
    {"Earth", "earth.jpg", 90.0, -90.0},
    {"Moon", "moon_4k.jpg", 90.0, -90.0},
    {"Mercury", "mercury.jpg", 90.0, -90.0},
    {"Mars", "mars.jpg", 90.0, -90.0},
    {"Jupiter", "jupiter.jpg", 90.0, -90.0},
    {"Saturn", "saturn.jpg", 90.0, -90.0},
    {"Neptune", "neptune.jpg", 90.0, -90.0},
    {"Pluto", "pluto.jpg", 90.0, -90.0},
    {"Io", "io.jpg", 90.0, -90.0},
    {"Europa", "europa.jpg", 90.0, -90.0},
    {"Ganymede", "ganymede.jpg", 90.0, -90.0},
    {"Callisto", "callisto.jpg", 90.0, -90.0},
};

constexpr int kTile = 512;

// Levels of 256, 512, 1024 and 2048 columns, as far as the source's own width carries.
bool BuildMap(const Body& body, const fs::path& sources, const fs::path& maps) {
    Image src;
    if (!ReadJpeg((sources / body.source).string(), src)) {
        std::fprintf(stderr, "caelix_surface_maps: cannot read %s\n", body.source);
        return false;
    }
    const fs::path folder = maps / body.name;
    fs::create_directories(folder);
    std::ofstream description(folder / (std::string(body.name) + ".txt"), std::ios::binary);
    description << "<!-- Caelix value list -->\r\n<values>\r\n";
    WriteLine(description, "Caelix_CharacterSet", "Windows");
    int level = 0;
    for (int width = 256; width <= 2048 && (width <= src.width || width == 256); width *= 2, ++level) {
        const Image map = Resample(src, width, width / 2, body.north, body.south);
        const std::string key = body.name + std::to_string(level);
        const int columns = width <= kTile ? 1 : width / kTile, rows = width <= kTile ? 1 : width / 2 / kTile;
        // A level's scale: the disc diameter in pixels up to which it is sharp enough.
        const int scale = width / 2;
        if (columns * rows == 1) {
            if (!WriteJpeg((folder / (key + ".jpg")).string(), map, 0, 0, map.width, map.height)) return false;
        } else {
            fs::create_directories(folder / key);
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < columns; ++c) {
                    const std::string tile = key + "_" + std::to_string(r * columns + c + 1) + ".jpg";
                    if (!WriteJpeg((folder / key / tile).string(), map, c * kTile, r * kTile, kTile, kTile)) return false;
                }
        }
        WriteLine(description, key,
                  "0, " + std::to_string(scale) + ", 1, " + std::to_string(columns) + ", " + std::to_string(rows));
    }
    description << "</values>\r\n";
    return bool(description);
}

// Name, position, intensity, brightness, tinted: the images along the line from the Sun
// through the view centre.
constexpr const char* kFlareList[] = {
    "flare1.jpg, 0, 0.6, 1, 1",      "flare2.jpg, 0.4, 0.4, 0.8, 1", "flare3.jpg, 0.8, 0.3, 0.7, 0",
    "flare4.jpg, 1.3, 0.35, 0.8, 1", "flare5.jpg, 1.7, 0.3, 0.7, 1", "flare6.jpg, 2.2, 0.4, 0.9, 0",
};

bool BuildFlares(const fs::path& sources, const fs::path& flares) {
    fs::create_directories(flares);
    for (int i = 1; i <= 6; ++i) {
        const std::string name = "flare" + std::to_string(i) + ".jpg";
        std::error_code error;
        fs::copy_file(sources / name, flares / name, fs::copy_options::overwrite_existing, error);
        if (error) {
            std::fprintf(stderr, "caelix_surface_maps: cannot copy %s\n", name.c_str());
            return false;
        }
    }
    std::ofstream list(flares / "Flares.txt", std::ios::binary);
    list << "<!-- Caelix value list -->\r\n<values>\r\n";
    WriteLine(list, "Caelix_CharacterSet", "Windows");
    for (size_t i = 0; i < std::size(kFlareList); ++i) WriteLine(list, "Flare" + std::to_string(i), kFlareList[i]);
    list << "</values>\r\n";
    return bool(list) && BuildGlarePicture(sources, flares) && BuildCoronaPicture(sources, flares) &&
           BuildRingPictures(sources, flares) && BuildCometTailPicture(flares) && BuildSatellitePicture(flares);
}

}  // namespace

int main(int argc, char** argv) {
    fs::path sources, maps, flares;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--sources") sources = argv[i + 1];
        else if (flag == "--maps") maps = argv[i + 1];
        else if (flag == "--flares") flares = argv[i + 1];
    }
    if (sources.empty() || maps.empty() || flares.empty()) {
        std::fprintf(stderr, "usage: caelix_surface_maps --sources <folder> --maps <folder> --flares <folder>\n");
        return 2;
    }
    for (const Body& body : kBodies)
        if (!BuildMap(body, sources, maps)) return 1;
    return BuildFlares(sources, flares) ? 0 : 1;
}
