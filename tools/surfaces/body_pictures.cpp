#include "body_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "picture_files.h"

namespace fs = std::filesystem;

namespace {

constexpr double kSaturnRadiusKm = 60268.0;

uint8_t Byte(double v) { return uint8_t(std::lround(std::clamp(v, 0.0, 255.0))); }

void Put(Image& image, int x, int y, double r, double g, double b) {
    uint8_t* p = image.rgb.data() + (size_t(y) * image.width + x) * 3;
    p[0] = Byte(r);
    p[1] = Byte(g);
    p[2] = Byte(b);
}

Image Blank(int width, int height) {
    Image image;
    image.width = width;
    image.height = height;
    image.rgb.assign(size_t(width) * height * 3, 0);
    return image;
}

bool Fail(const char* what) {
    std::fprintf(stderr, "caelix_surface_maps: %s\n", what);
    return false;
}

bool Write(const fs::path& file, const Image& image) {
    return WriteJpeg(file.string(), image) || Fail("cannot write a body picture");
}

// The inner and outer radius (km) that the ring profile's first and last pixel stand for,
// from the Saturn section of the planet table (the section that names the profile).
bool ReadRingSpan(const fs::path& table, double& inner, double& outer) {
    std::ifstream in(table);
    std::string line;
    double i = 0, o = 0;
    bool saturn = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '[') {
            if (saturn) break;
            i = o = 0;
            continue;
        }
        if (line.rfind("ring_inner_size=", 0) == 0) i = std::atof(line.c_str() + 16);
        if (line.rfind("ring_outer_size=", 0) == 0) o = std::atof(line.c_str() + 16);
        if (line.rfind("tex_ring=saturn_rings_radial.png", 0) == 0) saturn = true;
    }
    if (!saturn || !(i > 0) || !(o > i)) return false;
    inner = i;
    outer = o;
    return true;
}

struct RingSample {
    double r = 0, g = 0, b = 0, alpha = 0;
};

// The profile at a radius (km), interpolated on premultiplied colour.
RingSample SampleProfile(const ImageRGBA& profile, double inner, double outer, double radius) {
    const double x = std::clamp((radius - inner) / (outer - inner) * profile.width - 0.5, 0.0, profile.width - 1.0);
    const int x0 = int(x), x1 = std::min(x0 + 1, profile.width - 1);
    const double f = x - x0;
    RingSample s;
    for (int k = 0; k < 2; ++k) {
        const uint8_t* p = profile.rgba.data() + size_t(k == 0 ? x0 : x1) * 4;
        const double w = k == 0 ? 1 - f : f, a = p[3] / 255.0;
        s.r += w * p[0] * a;
        s.g += w * p[1] * a;
        s.b += w * p[2] * a;
        s.alpha += w * a;
    }
    if (s.alpha > 0) {
        s.r /= s.alpha;
        s.g /= s.alpha;
        s.b /= s.alpha;
    }
    return s;
}

struct Band {
    const char* letter;
    double inner, outer;   // planet radii
};
constexpr Band kBands[] = {{"A", 2.021, 2.265}, {"B", 1.523, 1.946}, {"C", 1.233, 1.523}};

}  // namespace

double RingLitFraction(double tau) { return tau > 0 ? 1.0 - std::exp(-tau) : 0.0; }

double RingUnlitFraction(double tau) { return tau > 0 ? tau * std::exp(-tau) : 0.0; }

// Rows run from the band's outer edge (top) to its inner edge; every column is the same
// (the picture is laid round the ring). A pixel's opacity alpha gives the optical depth
// tau = -ln(1 - alpha); its colour is the profile's, scaled by the light of that face.
bool BuildRingPictures(const fs::path& sources, const fs::path& pictures) {
    ImageRGBA profile;
    double inner = 0, outer = 0;
    if (!ReadPng((sources / "saturn_rings_radial.png").string(), profile)) return Fail("cannot read the ring profile");
    if (!ReadRingSpan(sources / "ssystem_major.ini", inner, outer)) return Fail("no ring span for Saturn");
    constexpr int kWidth = 16, kHeight = 128;
    double brightest = 1;
    for (int x = 0; x < profile.width; ++x)
        for (int k = 0; k < 3; ++k) brightest = std::max(brightest, double(profile.rgba[size_t(x) * 4 + k]));
    for (const Band& band : kBands) {
        Image lit = Blank(kWidth, kHeight), unlit = Blank(kWidth, kHeight);
        for (int y = 0; y < kHeight; ++y) {
            const double radius = kSaturnRadiusKm * (band.outer - (y + 0.5) / kHeight * (band.outer - band.inner));
            const RingSample s = SampleProfile(profile, inner, outer, radius);
            const double tau = -std::log(1.0 - std::min(s.alpha, 0.995));
            const double front = 255.0 * RingLitFraction(tau) / brightest, back = 255.0 * RingUnlitFraction(tau) / brightest;
            for (int x = 0; x < kWidth; ++x) {
                Put(lit, x, y, s.r * front, s.g * front, s.b * front);
                Put(unlit, x, y, s.r * back, s.g * back, s.b * back);
            }
        }
        const std::string stem = std::string("Ring") + band.letter;
        if (!Write(pictures / (stem + "Lit.jpg"), lit) || !Write(pictures / (stem + "Unlit.jpg"), unlit)) return false;
    }
    return true;
}

// A steady outflow from the head at a constant speed keeps the matter per unit of length
// constant while it spreads sideways in a cone, so the surface brightness falls as the
// tail's width grows; the matter fades over the tail's length. Sunward of the head only the
// coma shows. Brightness is stored with the display's gamma (2.2).
double CometTailBrightness(double s, double y) {
    constexpr double kHead = 0.015;   // where the head sits: the picture starts sunward of it
    constexpr double kComa = 0.006;   // the coma's radius along the tail
    const double x = s - kHead;
    // The picture is ten times longer than wide: across, the coma spans a tenth as much.
    const double coma = std::exp(-(x * x + y * y * 0.01) / (2 * kComa * kComa));
    if (x < 0) return coma;
    const double width = 0.08 + 0.55 * x;   // the cone's half-width, in units of the picture's
    const double across = std::exp(-y * y / (2 * width * width));
    return std::min(1.0, (0.08 / width) * std::exp(-x) * across + coma);
}

bool BuildCometTailPicture(const fs::path& pictures) {
    constexpr int kLength = 256, kAcross = 64;
    Image tail = Blank(kLength, kAcross);
    for (int row = 0; row < kAcross; ++row)
        for (int col = 0; col < kLength; ++col) {
            const double s = (col + 0.5) / kLength, y = ((row + 0.5) / kAcross) * 2 - 1;
            const double v = 255.0 * std::pow(CometTailBrightness(s, y), 1 / 2.2);
            Put(tail, col, row, v * 0.85, v * 0.92, v);   // ions and dust: a blue-white
        }
    return Write(pictures / "CometTail.jpg", tail);
}

bool BuildGlarePicture(const fs::path& sources, const fs::path& pictures) {
    ImageRGBA halo;
    if (!ReadPng((sources / "halo.png").string(), halo)) return Fail("cannot read the glare picture");
    Image glare = Blank(halo.width, halo.height);
    for (int y = 0; y < halo.height; ++y)
        for (int x = 0; x < halo.width; ++x) {
            const uint8_t* p = halo.rgba.data() + (size_t(y) * halo.width + x) * 4;
            const double a = p[3] / 255.0;
            Put(glare, x, y, p[0] * a, p[1] * a, p[2] * a);
        }
    return Write(pictures / "SunGlow.jpg", glare);
}

// The corona picture is cut so that its half-width is 1.9617 times the radius of the Moon's
// dark disc in it, the size the eclipse drawing lays it over, and fades to black before the
// circle inscribed in it.
bool BuildCoronaPicture(const fs::path& sources, const fs::path& pictures) {
    ImageRGBA corona;
    if (!ReadPng((sources / "corona.png").string(), corona)) return Fail("cannot read the corona picture");
    const int cx = corona.width / 2, cy = corona.height / 2;
    auto lit = [&](int x, int y) {
        const uint8_t* p = corona.rgba.data() + (size_t(y) * corona.width + x) * 4;
        return p[0] + p[1] + p[2] > 90;
    };
    double sum = 0;
    const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (const auto& d : steps) {
        int r = 0;
        while (r < cx - 1 && r < cy - 1 && !lit(cx + d[0] * r, cy + d[1] * r)) ++r;
        sum += r;
    }
    const double disc = sum / 4;
    const double half = std::min({disc * 1.9616858237547892, double(cx), double(cy)});
    if (!(disc > 8)) return Fail("no dark disc in the corona picture");
    constexpr int kSize = 512;
    Image out = Blank(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Box filter over the source pixels this one covers.
            const double x0 = cx - half + 2 * half * x / kSize, x1 = cx - half + 2 * half * (x + 1) / kSize;
            const double y0 = cy - half + 2 * half * y / kSize, y1 = cy - half + 2 * half * (y + 1) / kSize;
            double acc[3] = {0, 0, 0};
            int n = 0;
            for (int sy = int(y0); sy < std::max(int(y0) + 1, int(std::ceil(y1))); ++sy)
                for (int sx = int(x0); sx < std::max(int(x0) + 1, int(std::ceil(x1))); ++sx) {
                    const int qx = std::clamp(sx, 0, corona.width - 1), qy = std::clamp(sy, 0, corona.height - 1);
                    const uint8_t* p = corona.rgba.data() + (size_t(qy) * corona.width + qx) * 4;
                    for (int k = 0; k < 3; ++k) acc[k] += p[k];
                    ++n;
                }
            Put(out, x, y, acc[0] / n, acc[1] / n, acc[2] / n);
        }
    // The source's corona runs past the square cut from it: its outer part fades so that no
    // square edge shows round the eclipse.
    FadeToBlackOutsideCircle(out, 0.3);
    return Write(pictures / "Corona.jpg", out);
}

// An artificial satellite seen from afar: a box in gold foil with a solar wing on each side,
// on black (black is clear when drawn).
bool BuildSatellitePicture(const fs::path& pictures) {
    constexpr int kSize = 64;
    Image satellite = Blank(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const bool body = x >= 25 && x < 39 && y >= 22 && y < 42;
            const bool boom = (x >= 19 && x < 25) || (x >= 39 && x < 45);
            const bool wing = (x >= 2 && x < 19) || (x >= 45 && x < 62);
            if (body)
                Put(satellite, x, y, 210, 175, 80);
            else if (boom && y >= 31 && y < 33)
                Put(satellite, x, y, 150, 150, 150);
            else if (wing && y >= 24 && y < 40) {
                const bool seam = x % 5 == 0 || y % 4 == 0;   // between the cells
                Put(satellite, x, y, seam ? 50 : 35, seam ? 75 : 55, seam ? 175 : 150);
            }
        }
    return Write(pictures / "Satellite.jpg", satellite);
}
