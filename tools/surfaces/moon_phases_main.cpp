// Renders the date popup's 29 Moon-phase pictures from the Moon's map.
// Usage: caelix_moon_phases --map <moon map jpeg> --out <folder>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "moon_phase_pictures.h"

int main(int argc, char** argv) {
    std::string map, out;
    // Arguments are taken in pairs: unknown names are passed over with their value, and a last
    // name without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--map") == 0) map = argv[i + 1];
        if (std::strcmp(argv[i], "--out") == 0) out = argv[i + 1];
    }
    if (map.empty() || out.empty()) {
        std::fprintf(stderr, "usage: caelix_moon_phases --map <jpeg> --out <folder>\n");
        return 2;
    }
    Image moon;
    if (!ReadJpeg(map, moon) || moon.width < 2 || moon.height < 2) {
        std::fprintf(stderr, "caelix_moon_phases: cannot read %s\n", map.c_str());
        return 1;
    }
    // Must come before the loop, because WriteJpeg opens its file with fopen, which creates no
    // folders.
    std::filesystem::create_directories(out);
    constexpr int kPictures = 29, kSize = 60;
    for (int i = 0; i < kPictures; ++i) {
        // File numbers start at 1 while ages start at index 0: MoonPhase1.jpg shows age 0.5 days
        // and MoonPhase29.jpg age 28.5.
        const std::string path = out + "/MoonPhase" + std::to_string(i + 1) + ".jpg";
        if (!WriteJpeg(path, RenderMoonPhase(moon, MoonPhasePictureAge(i), kSize))) {
            std::fprintf(stderr, "caelix_moon_phases: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
