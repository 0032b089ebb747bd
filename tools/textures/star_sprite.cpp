// Draws the star sprite: a grey disc, brightest at the centre and fading smoothly to black at
// its rim. The drawer tints it with each star's colour and adds it to the frame, so its grey
// level is the share of the star's light at each point of the quad.
// Usage: caelix_star_sprite --out <file>
#include "tools/common/tool_support.h"
#include "tools/rescomp/png_writer.h"
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kEdge = 64;   // a power of two: uploaded as it stands, mip-mapped
// A Gaussian falling to half at about half the radius, lowered so that it meets zero at the
// rim: no seam where the quad ends.
constexpr double kFalloff = 3.0;

double Level(double distance) {
    if (distance >= 1.0) return 0.0;
    const double rim = std::exp(-kFalloff);
    return (std::exp(-kFalloff * distance * distance) - rim) / (1.0 - rim);
}

std::vector<uint8_t> Sprite() {
    std::vector<uint8_t> rgb;
    rgb.reserve(size_t(kEdge) * kEdge * 3);
    const double centre = (kEdge - 1) / 2.0;
    for (int v = 0; v < kEdge; ++v)
        for (int h = 0; h < kEdge; ++h) {
            const double d = std::hypot(h - centre, v - centre) / (kEdge / 2.0);
            const auto grey = uint8_t(std::lround(255.0 * Level(d)));
            rgb.insert(rgb.end(), {grey, grey, grey});
        }
    return rgb;
}

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    if (!tool_support::ReadNamedArguments(argc, argv, {"--out"}, options)) {
        std::fprintf(stderr, "usage: caelix_star_sprite --out <file>\n");
        return 2;
    }
    if (!tool_support::WriteWholeFile(options["--out"], rescomp::EncodePng(kEdge, kEdge, Sprite()))) {
        std::fprintf(stderr, "%s: cannot be written\n", options["--out"].c_str());
        return 1;
    }
    return 0;
}
