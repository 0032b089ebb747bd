// Draws the appearance theme's texture pictures (and the scene's pole markers) into the textures folder, under the file
// names of the resource file's texture-name list. Black is clear when the program draws
// them, so shapes stand on black.
// Usage: caelix_theme_textures --names <texture-name list source> --out <folder>
#include "tools/common/tool_support.h"
#include "tools/rescomp/png_writer.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Colour = uint32_t;   // 0xRRGGBB
constexpr Colour kClear = 0x000000;

struct Canvas {
    Canvas(int w, int h) : width(w), height(h), pixels(size_t(w) * size_t(h), kClear) {}
    void Set(int x, int y, Colour c) {
        if (x >= 0 && y >= 0 && x < width && y < height) pixels[size_t(y) * size_t(width) + size_t(x)] = c;
    }
    void Fill(int left, int top, int right, int bottom, Colour c) {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) Set(x, y, c);
    }
    std::vector<uint8_t> Png() const {
        std::vector<uint8_t> rgb;
        rgb.reserve(pixels.size() * 3);
        for (Colour c : pixels) rgb.insert(rgb.end(), {uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)});
        return rescomp::EncodePng(uint32_t(width), uint32_t(height), rgb);
    }
    int width, height;
    std::vector<Colour> pixels;
};

// One look per state group: active off and on, inactive off and on, pressed off and on.
struct Look {
    Colour face, border;
};
constexpr std::array<Look, 6> kLooks{{{0xF0F0F0, 0x707070},
                                      {0xC8D8F0, 0x4060A0},
                                      {0xF6F6F6, 0xB0B0B0},
                                      {0xE2E6EE, 0xA0A8B8},
                                      {0xD0D0D0, 0x505050},
                                      {0xA8C0E8, 0x304880}}};

// The alternate skin of the choice buttons: darker faces.
constexpr std::array<Look, 6> kAlternateLooks{{{0x8A96A8, 0x303848},
                                               {0x5A78B4, 0x1C2C58},
                                               {0xA8B0BC, 0x707888},
                                               {0x8898B8, 0x506080},
                                               {0x6A7486, 0x202630},
                                               {0x405C98, 0x101C40}}};

// Five cells of `unit` pixels per group: start cap, plain end, plain start, middle, end cap.
// Caps close the shape with a side line and clipped corners; plain ends run on.
Canvas StateStrip(int unit, int height, const std::array<Look, 6>& looks = kLooks) {
    Canvas strip(unit * 30, height);
    for (int g = 0; g < 6; ++g) {
        const Look& look = looks[size_t(g)];
        for (int k = 0; k < 5; ++k) {
            const int left = (5 * g + k) * unit, right = left + unit;
            strip.Fill(left, 0, right, height, look.face);
            strip.Fill(left, 0, right, 1, look.border);
            strip.Fill(left, height - 1, right, height, look.border);
            if (k == 0) {
                strip.Fill(left, 0, left + 1, height, look.border);
                strip.Set(left, 0, kClear);
                strip.Set(left, height - 1, kClear);
            }
            if (k == 4) {
                strip.Fill(right - 1, 0, right, height, look.border);
                strip.Set(right - 1, 0, kClear);
                strip.Set(right - 1, height - 1, kClear);
            }
        }
    }
    return strip;
}

void Tick(Canvas& canvas, int left, int top, Colour c) {
    for (int i = 0; i < 3; ++i) canvas.Fill(left + i, top + 3 + i, left + i + 1, top + 5 + i, c);
    for (int i = 0; i < 5; ++i) canvas.Fill(left + 3 + i, top + 4 - i, left + 4 + i, top + 6 - i, c);
}

// One 13 x 13 box per state group, ticked in the groups that are on.
Canvas CheckBoxes() {
    Canvas boxes(13 * 6, 13);
    for (int g = 0; g < 6; ++g) {
        const Look& look = kLooks[size_t(g)];
        const int left = 13 * g;
        boxes.Fill(left, 0, left + 13, 13, look.border);
        boxes.Fill(left + 1, 1, left + 12, 12, look.face);
        if (g % 2 == 1) Tick(boxes, left + 2, 2, 0x202020);
    }
    return boxes;
}

// A triangle on black: rows of (first, last) columns.
Canvas Triangle(int w, int h, Colour c, const std::function<std::pair<int, int>(int row)>& span) {
    Canvas canvas(w, h);
    for (int y = 0; y < h; ++y) {
        const auto [first, last] = span(y);
        canvas.Fill(first, y, last + 1, y + 1, c);
    }
    return canvas;
}

Canvas DownArrow(Colour c) { return Triangle(11, 6, c, [](int y) { return std::pair{y, 10 - y}; }); }

Canvas DividerBar(Colour top, Colour bottom) {
    Canvas bar(16, 8);
    for (int y = 0; y < 8; ++y) {
        Colour row = 0;
        for (int shift : {16, 8, 0}) {
            const int a = int(top >> shift & 0xFF), b = int(bottom >> shift & 0xFF);
            row |= Colour(a + (b - a) * y / 7) << shift;
        }
        bar.Fill(0, y, 16, y + 1, row);
    }
    return bar;
}

// A slider thumb 16 pixels high: a bordered body over the groove, narrowing to a point at
// the bottom towards `tip` (left, centre or right of the picture).
Canvas Thumb(int width, int tip) {
    Canvas thumb(width, 16);
    for (int y = 0; y < 16; ++y) {
        int first = 0, last = width - 1;
        if (y >= 10) {
            const int shrink = y - 9;
            first = std::min(tip, shrink * tip / 6);
            last = std::max(tip, width - 1 - shrink * (width - 1 - tip) / 6);
        }
        thumb.Fill(first, y, last + 1, y + 1, 0x5A6E96);
        if (y > 0 && y < 15 && last - first >= 2) thumb.Fill(first + 1, y, last, y + 1, 0xC8D4EC);
    }
    return thumb;
}

// A ring of 16 pixels with a cross inside: upright for the up pole, turned for the down pole.
Canvas PoleMarker(bool turned) {
    constexpr Colour kMarker = 0x60C060;
    Canvas marker(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const double dx = x - 7.5, dy = y - 7.5, r = std::hypot(dx, dy);
            const bool ring = r >= 6.0 && r <= 7.5;
            const bool cross = turned ? std::fabs(std::fabs(dx) - std::fabs(dy)) < 1.0 && r < 5.0
                                      : (std::fabs(dx) < 1.0 || std::fabs(dy) < 1.0) && r < 5.0;
            if (ring || cross) marker.Set(x, y, kMarker);
        }
    return marker;
}

// The tool popup's background: a bordered face, lighter while active.
Canvas ToolBackground(bool active) {
    Canvas back(32, 22);
    back.Fill(0, 0, 32, 22, active ? 0x5A6E96 : 0x8A8A8A);
    back.Fill(1, 1, 31, 21, active ? 0xE4EAF4 : 0xD6D6D6);
    return back;
}

// The bar behind a top-level row of the options list: a vertical shade with a rule at its
// foot, bluer while active. It is stretched to the row's width.
Canvas GroupRowBar(bool active) {
    Canvas bar(8, 20);
    for (int y = 0; y < 19; ++y) {
        const int shade = 0xE8 - y * 2;
        const Colour c = active ? Colour((shade - 0x18) << 16 | (shade - 0x0C) << 8 | shade)
                                : Colour(shade << 16 | shade << 8 | shade);
        bar.Fill(0, y, 8, y + 1, c);
    }
    bar.Fill(0, 19, 8, 20, active ? 0x7A8AA6 : 0xA0A0A0);
    return bar;
}

void Line(Canvas& canvas, int x0, int y0, int x1, int y1, Colour c) {
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= steps; ++i)
        canvas.Set(x0 + (steps ? (x1 - x0) * i / steps : 0), y0 + (steps ? (y1 - y0) * i / steps : 0), c);
}

// Seven 18-pixel icons of the mouse tools: automatic hand, hand, constellations, location
// scroller, arrow, separation and zoom.
Canvas ToolIcons() {
    constexpr Colour kInk = 0x203050, kAccent = 0xC06020;
    Canvas strip(18 * 7, 18);
    auto hand = [&](int left) {
        for (int f = 0; f < 4; ++f) strip.Fill(left + 4 + 3 * f, 2 + (f == 0 || f == 3), left + 6 + 3 * f, 10, kInk);
        strip.Fill(left + 4, 9, left + 15, 16, kInk);
        strip.Fill(left + 1, 8, left + 4, 10, kInk);
    };
    hand(0);
    strip.Fill(1, 1, 4, 4, kAccent);   // the automatic mark
    hand(18);
    const int stars[4][2] = {{38, 4}, {43, 9}, {49, 6}, {46, 14}};
    for (int i = 0; i + 1 < 4; ++i) Line(strip, stars[i][0], stars[i][1], stars[i + 1][0], stars[i + 1][1], kInk);
    for (const auto& star : stars) strip.Fill(star[0] - 1, star[1] - 1, star[0] + 2, star[1] + 2, kAccent);
    strip.Fill(54 + 8, 2, 54 + 10, 16, kInk);
    strip.Fill(54 + 2, 8, 54 + 16, 10, kInk);
    for (int d = 0; d < 3; ++d) {
        strip.Fill(54 + 8 - d, 2 + d, 54 + 10 + d, 3 + d, kInk);
        strip.Fill(54 + 8 - d, 15 - d, 54 + 10 + d, 16 - d, kInk);
        strip.Fill(54 + 2 + d, 8 - d, 54 + 3 + d, 10 + d, kInk);
        strip.Fill(54 + 15 - d, 8 - d, 54 + 16 - d, 10 + d, kInk);
    }
    for (int y = 0; y < 12; ++y) strip.Fill(72 + 5, 2 + y, 72 + 6 + y * 2 / 3, 3 + y, kInk);
    Line(strip, 72 + 9, 13, 72 + 12, 16, kInk);
    Line(strip, 90 + 2, 15, 90 + 15, 15, kInk);
    Line(strip, 90 + 2, 15, 90 + 12, 3, kInk);
    Line(strip, 90 + 8, 15, 90 + 9, 10, kAccent);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x) {
            const double r = std::hypot(x - 7.0, y - 7.0);
            if (r >= 4.0 && r <= 5.5) strip.Set(108 + x, y, kInk);
        }
    Line(strip, 108 + 11, 11, 108 + 16, 16, kInk);
    Line(strip, 108 + 11, 12, 108 + 15, 16, kInk);
    return strip;
}

// The daylight-saving button, 15 x 18: a sun, filled while on, a ring while off.
Canvas DaylightMark(bool on) {
    constexpr Colour kSun = 0xE0A020, kRing = 0x707070;
    Canvas mark(15, 18);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 15; ++x) {
            const double r = std::hypot(x - 7.0, y - 9.0);
            if (on ? r <= 5.5 : r >= 4.5 && r <= 5.5) mark.Set(x, y, on ? kSun : kRing);
        }
    return mark;
}

// The picture of a texture-name item; false for items this tool does not draw.
bool PictureOf(int item, Canvas& out) {
    switch (item) {
        case 4: out = DownArrow(0x303030); return true;
        case 6: out = GroupRowBar(true); return true;
        case 7: out = GroupRowBar(false); return true;
        case 10: out = DownArrow(0x9A9A9A); return true;
        case 8: out = DownArrow(0x303030); return true;    // the time fields' popup arrow
        case 9: out = DownArrow(0x9A9A9A); return true;
        case 11: out = Triangle(12, 12, 0x505050, [](int y) { return std::pair{3, 3 + std::min(y, 10 - y)}; }); return true;
        case 12: out = Triangle(12, 12, 0x505050, [](int y) { return y >= 3 && y <= 8 ? std::pair{y - 2, 11 - (y - 2)} : std::pair{1, 0}; }); return true;
        case 13: out = Canvas(8, 8); out.Fill(2, 2, 6, 6, 0x303030); return true;
        case 14: out = Canvas(8, 8); Tick(out, 0, 0, 0x303030); return true;
        case 18: out = PoleMarker(false); return true;
        case 19: out = PoleMarker(true); return true;
        case 20: out = Thumb(11, 10); return true;
        case 21: out = Thumb(11, 0); return true;
        case 22: out = Thumb(11, 5); return true;
        case 24:
        case 26:
        case 25:
        case 27: out = StateStrip(5, 20); return true;
        case 28: out = CheckBoxes(); return true;
        case 30: out = StateStrip(10, 22); return true;
        case 31: out = StateStrip(10, 22, kAlternateLooks); return true;
        case 16: out = DaylightMark(true); return true;
        case 17: out = DaylightMark(false); return true;
        case 32: out = DividerBar(0x5A626A, 0x383E44); return true;
        case 33: out = DividerBar(0xECECEC, 0xC8C8C8); return true;
        case 35: out = ToolBackground(true); return true;
        case 36: out = ToolBackground(false); return true;
        case 37: out = ToolIcons(); return true;
        default: return false;
    }
}

// The toolbar's scene buttons, named by number: zoom in, zoom out, raise, lower; and the
// graph window's time steps, earlier and later.
Canvas SceneButtonIcon(int number) {
    constexpr Colour kInk = 0x203050;
    Canvas icon(14, 14);
    if (number == 2454 || number == 2455) {
        const bool later = number == 2455;
        for (int i = 0; i < 6; ++i) icon.Fill(later ? 4 + i : 9 - i, 1 + i, later ? 5 + i : 10 - i, 13 - i, kInk);
        return icon;
    }
    if (number == 2450 || number == 2451) {
        for (int y = 0; y < 14; ++y)
            for (int x = 0; x < 14; ++x) {
                const double r = std::hypot(x - 5.5, y - 5.5);
                if (r >= 3.5 && r <= 5.0) icon.Set(x, y, kInk);
            }
        Line(icon, 9, 9, 13, 13, kInk);
        Line(icon, 9, 10, 12, 13, kInk);
        icon.Fill(4, 5, 8, 7, kInk);                       // minus
        if (number == 2450) icon.Fill(5, 4, 7, 8, kInk);   // plus
        return icon;
    }
    const bool up = number == 2452;
    for (int i = 0; i < 6; ++i) icon.Fill(6 - i, up ? 2 + i : 11 - i, 8 + i, up ? 3 + i : 12 - i, kInk);
    icon.Fill(5, up ? 8 : 1, 9, up ? 13 : 6, kInk);
    return icon;
}
constexpr int kSceneButtonIcons[] = {2450, 2451, 2452, 2453, 2454, 2455};

}  // namespace

int main(int argc, char** argv) {
    std::map<std::string, std::string> options;
    if (!tool_support::ReadNamedArguments(argc, argv, {"--names", "--out"}, options)) {
        std::fprintf(stderr, "usage: caelix_theme_textures --names <list source> --out <folder>\n");
        return 2;
    }
    std::string source;
    if (!tool_support::ReadInputFiles<std::string>({{options["--names"], &source}})) return 1;
    std::istringstream lines(source);
    std::string line;
    int written = 0;
    while (std::getline(lines, line)) {
        int item = 0;
        std::string name;
        std::istringstream fields(line);
        if (line.empty() || line[0] < '0' || line[0] > '9' || !(fields >> item >> name)) continue;
        Canvas picture(1, 1);
        if (!PictureOf(item, picture)) continue;
        const std::string path = options["--out"] + "/" + name;
        if (!tool_support::WriteWholeFile(path, picture.Png())) {
            std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
            return 1;
        }
        ++written;
    }
    for (int number : kSceneButtonIcons) {
        const std::string path = options["--out"] + "/" + std::to_string(number) + ".png";
        if (!tool_support::WriteWholeFile(path, SceneButtonIcon(number).Png())) {
            std::fprintf(stderr, "%s: cannot be written\n", path.c_str());
            return 1;
        }
    }
    if (written == 0) {
        std::fprintf(stderr, "%s: no texture names\n", options["--names"].c_str());
        return 1;
    }
    return 0;
}
