/*
 * Reads landscape settings and resamples their pictures into one strip that runs once around the
 * horizon. ReadIni flattens the settings into a map keyed "section.key", from which one reader per
 * landscape type builds a checked description, or returns nothing and sets the error text.
 * JoinSides and FisheyeToStrip turn such a description and its decoded pictures into pixels, and
 * DescriptionText writes out where a strip sits in the sky. The image functions report unusable
 * input by returning an empty image, so callers must test for that.
 */
#include "tools/panoramas/landscapes.h"
#include "foundation/geometry/angle_functions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr double kRadians = kAnglePi / 180.0;

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return std::string();
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// A missing key and an empty value look the same to the callers.
std::string Text(const IniValues& ini, const std::string& key) {
    const auto it = ini.find(key);
    return it == ini.end() ? std::string() : it->second;
}

// The fallback also replaces text that does not start with a number, and infinities and NaN, so
// callers can compare the result without further checks. Text after the number is ignored.
double Number(const IniValues& ini, const std::string& key, double fallback) {
    const auto it = ini.find(key);
    if (it == ini.end()) return fallback;
    char* end = nullptr;
    const double value = std::strtod(it->second.c_str(), &end);
    return end != it->second.c_str() && std::isfinite(value) ? value : fallback;
}

// The error text is written on failure only.
bool IsType(const IniValues& ini, const char* type, std::string& error) {
    if (Text(ini, "landscape.type") == type && IsBareName(Text(ini, "landscape.name"))) return true;
    error = std::string("not a usable ") + type + " landscape";
    return false;
}

std::string Fixed(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

std::string Entry(const char* key, const std::string& value) {
    return std::string("<entry key=\"") + key + "\" value=\"" + value + "\">\n";
}

// The inner fmod can be negative, so a turn is added and folded again: -90 gives 270, and 450
// gives 90.
double Normalised(double degrees) { return std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0); }

// Bilinear sample at picture coordinates (pixel centres at +0.5), clamped to the edges.
void Sample(const ImageRGBA& picture, double x, double y, uint8_t* out) {
    // Pixel centres sit at half positions, so x = 2.25 becomes 1.75, which blends a quarter of
    // pixel 1 with three quarters of pixel 2. The picture must have at least one pixel each way,
    // or the clamp's bounds would be reversed.
    const double fx = std::clamp(x - 0.5, 0.0, double(picture.width - 1));
    const double fy = std::clamp(y - 0.5, 0.0, double(picture.height - 1));
    const int x0 = int(fx), y0 = int(fy);
    const int x1 = std::min(x0 + 1, picture.width - 1), y1 = std::min(y0 + 1, picture.height - 1);
    const double ax = fx - x0, ay = fy - y0;
    auto at = [&](int px, int py, int c) { return double(picture.rgba[(size_t(py) * picture.width + px) * 4 + c]); };
    for (int c = 0; c < 4; ++c) {
        const double top = at(x0, y0, c) * (1 - ax) + at(x1, y0, c) * ax;
        const double bottom = at(x0, y1, c) * (1 - ax) + at(x1, y1, c) * ax;
        // The weights add up to 1, so the rounded result stays within a byte.
        out[c] = uint8_t(std::lround(top * (1 - ay) + bottom * ay));
    }
}

// "tex3:0:0.005:1:1" with the texture key resolved to its file name.
std::optional<SideCrop> ReadSide(const IniValues& ini, const std::string& text) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    SideCrop side;
    // An unknown texture key gives an empty name, which the last check refuses.
    side.texture = Text(ini, "landscape." + text.substr(0, colon));
    double v[4] = {0, 0, 1, 1};
    const char* p = text.c_str() + colon + 1;
    for (double& value : v) {
        char* end = nullptr;
        value = std::strtod(p, &end);
        // All four numbers are required; when one is missing, strtod consumes nothing and the side
        // is refused.
        if (end == p || !std::isfinite(value)) return std::nullopt;
        p = *end == ':' ? end + 1 : end;
    }
    side.x0 = v[0];
    side.y0 = v[1];
    side.x1 = v[2];
    side.y1 = v[3];
    // The crop must have a positive width and height. Its y runs upward, with y0 at the bottom
    // edge.
    if (!IsBareName(side.texture) || !(side.x1 > side.x0) || !(side.y1 > side.y0)) return std::nullopt;
    return side;
}

}  // namespace

IniValues ReadIni(std::istream& in) {
    IniValues values;
    std::string line, section;
    while (std::getline(in, line)) {
        line = Trim(line);
        // Comment marks count at the start of a line only; later in a line they are part of the
        // value.
        if (line.empty() || line[0] == '#' || line[0] == ';') continue;
        if (line.front() == '[' && line.back() == ']') {
            section = line.substr(1, line.size() - 2);
            continue;
        }
        const size_t eq = line.find('=');
        // The first equals sign splits the line, so a value may contain others. A repeated key
        // replaces the earlier value, and a line without the sign is ignored.
        if (eq != std::string::npos) values[section + "." + Trim(line.substr(0, eq))] = Trim(line.substr(eq + 1));
    }
    return values;
}

// Refuses folder separators, colons and any "..", so an accepted name has no path part. The empty
// name is refused too, which is how missing settings are caught.
bool IsBareName(const std::string& name) {
    return !name.empty() && name.find_first_of("/\\:") == std::string::npos && name.find("..") == std::string::npos;
}

// A strip from 90 down to -90 degrees with its left edge at azimuth 90 gets centre longitude 270,
// centre latitude 0 and height 180.
std::string DescriptionText(const StripPlacement& strip) {
    // The strip's centre column lies half a turn from its left edge; such pictures run with
    // increasing azimuth to the right, so the span is written negative.
    return Entry("Picture", strip.picture) + Entry("Name", strip.name) + Entry("Frame", "1") +
           Entry("CentreLongitude", Fixed(Normalised(strip.leftAzimuth + 180.0))) +
           Entry("CentreLatitude", Fixed((strip.top + strip.bottom) / 2)) + Entry("AxisLongitude", "0") +
           Entry("AxisLatitude", "90") + Entry("Span", "-360") + Entry("Height", Fixed(strip.top - strip.bottom)) +
           Entry("KeepPictureAlpha", "Yes") + Entry("RenderPreset", "4") + Entry("TopDistance", "0") +
           Entry("BottomDistance", "0");
}

std::optional<StripPlacement> ReadSpherical(const IniValues& ini, std::string& error) {
    if (!IsType(ini, "spherical", error)) return std::nullopt;
    StripPlacement strip;
    strip.name = Text(ini, "landscape.name");
    strip.picture = Text(ini, "landscape.maptex");
    // Without limits of its own the picture covers the whole sphere from zenith to nadir.
    strip.top = Number(ini, "landscape.maptex_top", 90.0);
    strip.bottom = Number(ini, "landscape.maptex_bottom", -90.0);
    // An unrotated picture starts at azimuth 90, and a rotation of 300 gives 390, folded to 30.
    strip.leftAzimuth = Normalised(90.0 + Number(ini, "landscape.angle_rotatez", 0.0));
    if (!IsBareName(strip.picture) || !(strip.top > strip.bottom) || strip.top > 90.0 || strip.bottom < -90.0) {
        error = "no usable picture band";
        return std::nullopt;
    }
    return strip;
}

std::optional<MultiSideLandscape> ReadMultiSide(const IniValues& ini, std::string& error) {
    if (!IsType(ini, "old_style", error)) return std::nullopt;
    MultiSideLandscape landscape;
    // A missing count becomes 0 and is refused below.
    const int count = int(Number(ini, "landscape.nbside", 0));
    if (count < 1 || count > 64) {
        error = "no sides";
        return std::nullopt;
    }
    for (int i = 0; i < count; ++i) {
        const auto side = ReadSide(ini, Text(ini, "landscape.side" + std::to_string(i)));
        // One unusable side rejects the whole landscape, since skipping it would shift the sides
        // after it.
        if (!side) {
            error = "side " + std::to_string(i) + " is unusable";
            return std::nullopt;
        }
        landscape.sides.push_back(*side);
    }
    // An odd repeat count is pulled into 1 to 8 instead of being refused.
    landscape.repeat = std::clamp(int(Number(ini, "landscape.nb_decor_repeat", 1)), 1, 8);
    landscape.bottom = Number(ini, "landscape.decor_angle_shift", 0.0);
    const double span = Number(ini, "landscape.decor_alt_angle", 0.0);
    landscape.tanMode = Text(ini, "landscape.tan_mode") == "true" || Text(ini, "landscape.tan_mode") == "1";
    // A cylinder's span adds in tan: its top edge lies at atan(tan(shift) + tan(span)), which puts
    // a site's far field edge just above the horizon (shift + span would sink it by degrees).
    landscape.top = landscape.bottom + span;
    // With a shift of -45 and a span of 60 the tangents add to about 0.732, so the top lies near
    // 36.2 degrees, not at 15. A span outside 0 to 90 sets the top equal to the bottom, which the
    // band check below then refuses.
    if (landscape.tanMode)
        landscape.top = span > 0.0 && span < 90.0
                            ? std::atan(std::tan(landscape.bottom * kRadians) + std::tan(span * kRadians)) / kRadians
                            : landscape.bottom;
    landscape.rotateZ = Number(ini, "landscape.decor_angle_rotatez", 0.0);
    // A cylinder's picture cannot reach the zenith or the nadir.
    const double limit = landscape.tanMode ? 89.0 : 90.0;
    // Besides ordering the edges, this keeps both tangents finite and different, and JoinSides
    // divides by their difference.
    if (!(landscape.top > landscape.bottom) || landscape.top > limit || landscape.bottom < -limit) {
        error = "no usable band of altitude";
        return std::nullopt;
    }
    return landscape;
}

std::optional<FisheyeLandscape> ReadFisheye(const IniValues& ini, std::string& error) {
    if (!IsType(ini, "fisheye", error)) return std::nullopt;
    FisheyeLandscape landscape;
    landscape.texture = Text(ini, "landscape.maptex");
    // The default of 180 degrees reaches from the zenith down to the horizon on every side.
    landscape.fov = Number(ini, "landscape.texturefov", 180.0);
    landscape.rotateZ = Number(ini, "landscape.angle_rotatez", 0.0);
    if (!IsBareName(landscape.texture) || !(landscape.fov > 0.0) || landscape.fov > 360.0) {
        error = "no usable fisheye picture";
        return std::nullopt;
    }
    return landscape;
}

// The sides are laid left to right in list order, each sideWidth pixels wide. The landscape's
// rotateZ is not applied to the pixels, so whoever places the strip has to account for it.
ImageRGBA JoinSides(const MultiSideLandscape& landscape, const std::map<std::string, ImageRGBA>& pictures,
                    int sideWidth, int height) {
    const int sides = int(landscape.sides.size()) * landscape.repeat;
    ImageRGBA strip;
    if (sideWidth < 1 || height < 1 || sides < 1) return strip;
    strip.width = sideWidth * sides;
    strip.height = height;
    strip.rgba.assign(size_t(strip.width) * height * 4, 0);
    const double tanBottom = std::tan(landscape.bottom * kRadians), tanTop = std::tan(landscape.top * kRadians);
    for (int s = 0; s < sides; ++s) {
        // The whole sequence repeats: with 4 sides and a repeat of 2, strip position 5 shows side
        // 1 again.
        const SideCrop& side = landscape.sides[size_t(s) % landscape.sides.size()];
        const auto found = pictures.find(side.texture);
        // A missing picture gives up the whole strip instead of leaving a transparent gap.
        if (found == pictures.end() || found->second.width < 1) return ImageRGBA{};
        const ImageRGBA& picture = found->second;
        for (int y = 0; y < height; ++y) {
            // The row's altitude, then its height up the side (0 bottom edge, 1 top edge).
            const double altitude = landscape.top - (landscape.top - landscape.bottom) * (y + 0.5) / height;
            // Rows are evenly spaced in altitude, but a cylinder's picture is evenly spaced in the
            // tangent, hence the two formulas. In the plain case, a band from 10 to -10 over 4
            // rows puts row 0 at 7.5 degrees, so up is 0.875.
            const double up = landscape.tanMode ? (std::tan(altitude * kRadians) - tanBottom) / (tanTop - tanBottom)
                                                : (altitude - landscape.bottom) / (landscape.top - landscape.bottom);
            const double ty = side.y0 + up * (side.y1 - side.y0);
            for (int x = 0; x < sideWidth; ++x) {
                const double tx = side.x0 + (x + 0.5) / sideWidth * (side.x1 - side.x0);
                uint8_t* out = &strip.rgba[(size_t(y) * strip.width + size_t(s) * sideWidth + x) * 4];
                // Crop coordinates count up from the bottom while picture rows count down from the
                // top, so y is flipped: ty 0.875 in a picture 512 high gives 64.
                Sample(picture, tx * picture.width, (1.0 - ty) * picture.height, out);
            }
        }
    }
    return strip;
}

ImageRGBA FisheyeToStrip(const FisheyeLandscape& landscape, const ImageRGBA& picture, int width, int height) {
    ImageRGBA strip;
    if (width < 1 || height < 1 || picture.width < 1 || picture.height < 1) return strip;
    strip.width = width;
    strip.height = height;
    strip.rgba.assign(size_t(width) * height * 4, 0);
    const double halfFov = landscape.fov / 2.0;
    const double cx = picture.width / 2.0, cy = picture.height / 2.0;
    // The shorter half side is used, so the image circle fits inside a picture that is not square.
    const double radius = std::min(cx, cy);
    for (int y = 0; y < height; ++y) {
        const double zenithDistance = halfFov * (y + 0.5) / height;
        // Distance from the centre grows evenly with zenith distance. For a field of 180 degrees,
        // 90 rows and a radius of 512, row 0 lies 0.5 degrees from the zenith and about 2.8 pixels
        // from the centre.
        const double r = zenithDistance / halfFov * radius;
        for (int x = 0; x < width; ++x) {
            // The rotation added here is subtracted again for theta, so the pixels do not depend
            // on it; it tells which azimuth a column stands for, and the left edge is at 90 +
            // rotateZ.
            const double azimuth = 90.0 + landscape.rotateZ + 360.0 * (x + 0.5) / width;
            // Looking up with south at the top: east to the right, west to the left.
            const double theta = (180.0 - (azimuth - landscape.rotateZ)) * kRadians;
            // Picture rows grow downward, so subtracting the cosine puts theta 0 above the centre.
            // The first column has theta just under 90 and is read from the right-hand side.
            Sample(picture, cx + r * std::sin(theta), cy - r * std::cos(theta),
                   &strip.rgba[(size_t(y) * width + x) * 4]);
        }
    }
    return strip;
}
