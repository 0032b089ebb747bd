// 'PICT': "PICT <id> testcard|star|feet|boots <width> <height>", a synthetic picture (colour
// bars, a star's glow, or the observer's feet on the ground: shoes on soil, or suit boots on
// grey dust) stored as PNG bytes (the toolbox decodes pictures through the platform's
// image codecs).
#include "tools/rescomp/kinds.h"
#include "tools/rescomp/png_writer.h"
#include "tools/rescomp/text_codec.h"
#include <algorithm>
#include <cmath>

namespace rescomp {

namespace {

// Colour bars over the top two thirds, a grey ramp left to right below.
std::vector<uint8_t> TestCard(uint32_t width, uint32_t height) {
    static constexpr uint8_t kBars[8][3] = {{255, 255, 255}, {255, 255, 0}, {0, 255, 255}, {0, 255, 0},
                                            {255, 0, 255},   {255, 0, 0},   {0, 0, 255},   {0, 0, 0}};
    std::vector<uint8_t> rgb;
    rgb.reserve(size_t(width) * height * 3);
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            if (y * 3 < height * 2) {
                const uint8_t* c = kBars[x * 8 / width];
                rgb.insert(rgb.end(), c, c + 3);
            } else {
                uint8_t grey = width > 1 ? uint8_t(x * 255 / (width - 1)) : 0;
                rgb.insert(rgb.end(), {grey, grey, grey});
            }
        }
    return rgb;
}

// A star's glow: white at the centre, fading to black at the edge of the inscribed disc.
std::vector<uint8_t> StarGlow(uint32_t width, uint32_t height) {
    std::vector<uint8_t> rgb;
    rgb.reserve(size_t(width) * height * 3);
    const double cx = (width - 1) / 2.0, cy = (height - 1) / 2.0, radius = std::min(width, height) / 2.0;
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            const double r = std::hypot(x - cx, y - cy) / radius;
            const double glow = r < 1.0 ? (1.0 - r) * (1.0 - r) : 0.0;
            const auto level = uint8_t(glow * 255.0 + 0.5);
            rgb.insert(rgb.end(), {level, level, level});
        }
    return rgb;
}

// Two soles seen from above, side by side on the ground, toes towards the top.
std::vector<uint8_t> Feet(uint32_t width, uint32_t height, bool boots) {
    const uint8_t ground[3] = {uint8_t(boots ? 128 : 92), uint8_t(boots ? 126 : 70), uint8_t(boots ? 122 : 44)};
    const uint8_t sole[3] = {uint8_t(boots ? 232 : 36), uint8_t(boots ? 232 : 28), uint8_t(boots ? 228 : 24)};
    std::vector<uint8_t> rgb;
    rgb.reserve(size_t(width) * height * 3);
    const double rx = width / 8.0, ry = height * 0.4;
    const double cy = height * 0.5;
    for (uint32_t y = 0; y < height; ++y)
        for (uint32_t x = 0; x < width; ++x) {
            bool on = false;
            for (const double cx : {width * 0.36, width * 0.64}) {
                const double dx = (x - cx) / rx, dy = (y - cy) / ry;
                on = on || dx * dx + dy * dy <= 1.0;
            }
            const uint8_t* c = on ? sole : ground;
            rgb.insert(rgb.end(), c, c + 3);
        }
    return rgb;
}

}  // namespace

std::unique_ptr<KindBlock> BeginPicture(const SourceLine& where, std::string_view arguments, Compiler& compiler) {
    constexpr ResType kPicture = FourCC("PICT");
    constexpr long kLargest = 1024;
    Split id = SplitFirst(arguments);
    Split kind = SplitFirst(id.rest);
    Split width = SplitFirst(kind.rest);
    long number = 0, w = 0, h = 0;
    if (!ParseInteger(id.first, INT16_MIN, INT16_MAX, number)) {
        compiler.Error(where, "'PICT' needs an id from -32768 to 32767");
        return nullptr;
    }
    const bool star = kind.first == "star";
    const bool feet = kind.first == "feet" || kind.first == "boots";
    if ((kind.first != "testcard" && !star && !feet) || !ParseInteger(width.first, 1, kLargest, w) ||
        !ParseInteger(width.rest, 1, kLargest, h)) {
        compiler.Error(where, "'PICT' takes: <id> testcard|star|feet|boots <width> <height>, each side 1 to 1024");
        return nullptr;
    }
    const auto pw = uint32_t(w), ph = uint32_t(h);
    if (compiler.Claim(where, kPicture, int16_t(number)))
        compiler.Put(where, kPicture, int16_t(number), EncodePng(pw, ph, star   ? StarGlow(pw, ph)
                                                                   : feet ? Feet(pw, ph, kind.first == "boots")
                                                                          : TestCard(pw, ph)));
    return nullptr;
}

}  // namespace rescomp
