/*
 * Names the theme icons for button images, copies icon pixels into the strip, and writes the
 * finished strip as an 8-bit BMP file in memory. The strip keeps straight RGBA until the file is
 * made; only then is each pixel blended over the face grey, greyed if asked, and matched to a
 * fixed palette. Icons and drawings must therefore be in place before StripBitmapFile is called.
 */
#include "tools/buttonbar/button_strips.h"
#include <algorithm>
#include <array>

namespace {

constexpr int kFaceGrey = 192;

// Images that come from the icon theme's standard actions, by image index.
const std::array<const char*, kButtonImageCount> kStandardIcons = {
    "edit-cut", "edit-copy", "edit-paste", "edit-undo", "edit-redo", "document-new", "document-open",
    "document-save", "insert-text", "edit-find", "document-print", nullptr, "mark-location", "zoom-in",
    "zoom-out", "zoom-original", "go-bottom", "go-top", "go-home", "go-up", "go-down", "go-next",
    "go-previous", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, "object-flip-horizontal", "object-flip-vertical", nullptr, nullptr, nullptr,
    nullptr, nullptr, nullptr, "help-about", "find-location", nullptr};

struct Rgb {
    int r, g, b;
};

// A 6 x 6 x 6 colour cube and 40 greys; the greys start with the three the 3-D colour mapping
// replaces (face, shadow, light), so the face grey is matched exactly.
std::array<Rgb, 256> MakePalette() {
    std::array<Rgb, 256> palette{};
    int n = 0;
    // Six levels, 0 to 255 in steps of 51, fill entries 0 to 215; the three special greys follow
    // as 216 to 218.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b) palette[n++] = Rgb{r * 51, g * 51, b * 51};
    for (int grey : {kFaceGrey, 128, 223}) palette[n++] = Rgb{grey, grey, grey};
    for (int i = 0; n < 256; ++i) {
        const int grey = 7 + i * 7;
        palette[n++] = Rgb{grey, grey, grey};
    }
    return palette;
}

uint8_t Nearest(const std::array<Rgb, 256>& palette, Rgb c) {
    int best = 0;
    int bestDistance = 1 << 30;
    for (int i = 0; i < 256; ++i) {
        const int dr = palette[i].r - c.r, dg = palette[i].g - c.g, db = palette[i].b - c.b;
        const int distance = dr * dr + dg * dg + db * db;
        // The strict comparison lets the lowest index win a tie. An exact match has distance 0 and
        // can't be displaced.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return uint8_t(best);
}

// Straight RGBA over the face grey; greyed pictures keep a third of their contrast.
Rgb OverFace(const uint8_t* p, bool greyed) {
    const int a = p[3];
    // Alpha 0 gives the face grey, 192, and alpha 255 the picture's own colour.
    auto mix = [&](int c) { return (c * a + kFaceGrey * (255 - a)) / 255; };
    Rgb c{mix(p[0]), mix(p[1]), mix(p[2])};
    if (greyed) {
        const int lum = (c.r * 30 + c.g * 59 + c.b * 11) / 100;
        // Pulls the brightness towards the face grey: black becomes 192 - 64 = 128, white becomes
        // 213, and the face grey itself stays 192, so the background doesn't change.
        const int grey = kFaceGrey - (kFaceGrey - lum) / 3;
        c = Rgb{grey, grey, grey};
    }
    return c;
}

// Writes the low byte first, as BMP fields need, whatever the byte order of the machine.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

}  // namespace

// An index out of range and an image without a theme icon both give an empty string.
std::string StandardIconName(int image) {
    if (image < 0 || image >= kButtonImageCount || kStandardIcons[image] == nullptr) return {};
    return std::string(kStandardIcons[image]) + "-symbolic.symbolic.png";
}

// Overwrites the image's square, alpha included, without blending. The icon must hold at least
// kButtonSide x kButtonSide RGBA pixels and the image must lie within the strip; neither is
// checked here.
void PlaceIcon(ButtonStrip& strip, int image, const std::vector<uint8_t>& iconRGBA) {
    for (int y = 0; y < kButtonSide; ++y)
        std::copy_n(iconRGBA.begin() + y * kButtonSide * 4, kButtonSide * 4,
                    strip.rgba.begin() + (size_t(y) * strip.width + image * kButtonSide) * 4);
}

std::vector<uint8_t> StripBitmapFile(const ButtonStrip& strip, bool greyed) {
    const auto palette = MakePalette();
    // BMP rows are padded to a multiple of 4 bytes: a width of 750 takes 752.
    const int rowBytes = (strip.width + 3) & ~3;
    // File header, info header and 256 palette entries of 4 bytes come to 1078 bytes, which is
    // also the offset of the pixels.
    const uint32_t headers = 14 + 40 + 256 * 4;
    std::vector<uint8_t> out;
    out.reserve(headers + size_t(rowBytes) * strip.height);
    out.push_back('B');
    out.push_back('M');
    Put32(out, headers + uint32_t(rowBytes * strip.height));
    Put32(out, 0);
    Put32(out, headers);
    Put32(out, 40);
    Put32(out, uint32_t(strip.width));
    Put32(out, uint32_t(strip.height));   // bottom-up rows
    Put16(out, 1);
    Put16(out, 8);
    Put32(out, 0);
    Put32(out, uint32_t(rowBytes * strip.height));
    Put32(out, 2835);
    Put32(out, 2835);
    Put32(out, 256);
    Put32(out, 0);
    for (const Rgb& c : palette) {
        // BMP palette entries are stored blue, green, red and a zero byte.
        out.push_back(uint8_t(c.b));
        out.push_back(uint8_t(c.g));
        out.push_back(uint8_t(c.r));
        out.push_back(0);
    }
    // The positive height in the header means the bottom row comes first, so the strip is read
    // from its last row upwards.
    for (int y = strip.height - 1; y >= 0; --y) {
        for (int x = 0; x < strip.width; ++x)
            out.push_back(Nearest(palette, OverFace(&strip.rgba[(size_t(y) * strip.width + x) * 4], greyed)));
        for (int pad = strip.width; pad < rowBytes; ++pad) out.push_back(0);
    }
    return out;
}
