/*
 * Turns a face-on photograph into a square, sky-free texture, and produces the names, parameter
 * text and credit that go with it. MakeTexture takes the sky level from the corners with
 * BackgroundLevel, averages and fades the pixels with DiscWeight, then stretches the result.
 * ParameterFileText and TextureFileName both start from the list NamePictures fills, so a written
 * file's name agrees with the parameters that point to it. FindCredit stands apart and works on
 * the JSON text alone.
 */
#include "tools/galaxies/galaxy_textures.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "foundation/io/memory_streams.h"
#include "foundation/values/value_list.h"
#include "foundation/values/value_list_text.h"
#include "layers/galaxies/galactic_parameters.h"
#include "layers/galaxies/galaxy_shapes.h"
#include "layers/layer_string_lists.h"
#include "toolbox/memory_handles.h"

namespace galaxy_textures {

namespace {

// The sky's level: the median of each channel over the square's corners outside the
// inscribed disc, where a face-on photograph shows no galaxy.
void BackgroundLevel(const std::vector<uint8_t>& rgba, int width, int left, int top, int side, double level[3]) {
    std::vector<uint8_t> channel[3];
    const double r = side / 2.0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Pixel centres are measured, hence the 0.5. With a side of 1 to 3 even the corner
            // pixels lie inside the disc, so no sample is taken and the level becomes 0.
            if (std::hypot(x + 0.5 - r, y + 0.5 - r) < r) continue;
            const size_t at = (size_t(top + y) * size_t(width) + size_t(left + x)) * 4;
            for (int c = 0; c < 3; ++c) channel[c].push_back(rgba[at + size_t(c)]);
        }
    for (int c = 0; c < 3; ++c) {
        std::vector<uint8_t>& v = channel[c];
        if (v.empty()) {
            level[c] = 0.0;
            continue;
        }
        // Only the middle element has to be in its sorted place, so a full sort is not needed. For
        // an even count this takes the upper of the two middle values: index 2 of 4.
        std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
        level[c] = v[v.size() / 2];
    }
}

// 1 inside 85 % of the radius, fading to 0 at the rim and beyond.
double DiscWeight(double distance, double radius) {
    const double t = distance / radius;
    if (t <= 0.85) return 1.0;
    if (t >= 1.0) return 0.0;
    // The fade is a smooth step with no visible edge at either end: at 92.5 % of the radius f is
    // 0.5 and the weight 0.5.
    const double f = (1.0 - t) / 0.15;
    return f * f * (3.0 - 2.0 * f);
}

// A value list that names each type's picture.
constexpr int32_t kFirstType = TGalacticParameterTable::kLowestType;
// One past the last type, so loops run while t < kEndType.
constexpr int32_t kEndType = kFirstType + TGalacticParameterTable::kSetCount;

// Each key is the type number followed directly by the image name key, which is what ties a
// picture to its type.
void NamePictures(TValueList& names) {
    for (int32_t t = kFirstType; t < kEndType; ++t) {
        LStr255 key;
        key.AppendLong(t);
        key.Append(LStr255(kFamilyKeysListID, kImageNameKeyItem));
        names.SetString(key, LStr255(IsSpiralType(t) ? kSpiralPicture : kEllipticalPicture), false);
    }
}


}  // namespace

std::string ParameterFileText(const std::string& catalogueName) {
    TValueList names(nullptr);
    NamePictures(names);
    TValueList file(nullptr);
    // The names list is only the input; each type's set writes its keys into the one shared output
    // list.
    for (int32_t t = kFirstType; t < kEndType; ++t)
        TGalacticParameterSet(&names, t, LStr255(catalogueName.c_str())).WriteToValueList(file);
    LHandleStream stream;
    TValueListText::WriteText(file, stream, 32767, 0);
    const Handle h = stream.GetHandle();
    // The length comes from the stream, not from a terminator, and the bytes are copied while the
    // stream still exists.
    return std::string(*h, size_t(stream.Size()));
}

std::string ParameterFileName(const std::string& catalogueName) {
    return catalogueName + ToStdString(LStr255(kUniverseTextsListID, kParameterFileItem));
}

std::string TextureFileName(const std::string& catalogueName, int typeCode, int level, int sizeClass) {
    TValueList names(nullptr);
    NamePictures(names);
    const TGalacticParameterSet set(&names, typeCode, LStr255(catalogueName.c_str()));
    LStr255 name;
    set.MakeTextureFileName(level, sizeClass, kTextureSuffixItem, name);
    return ToStdString(name);
}

Picture MakeTexture(const std::vector<uint8_t>& rgba, int width, int height, int edge) {
    Picture out;
    out.edge = edge;
    out.rgb.assign(size_t(edge) * size_t(edge) * 3, 0);
    const int side = std::min(width, height);
    // Leaves before any pixel is read or divided by edge; the caller then gets the all-black
    // picture.
    if (side <= 0 || edge <= 0 || rgba.size() < size_t(width) * size_t(height) * 4) return out;
    const int left = (width - side) / 2, top = (height - side) / 2;
    double background[3];
    BackgroundLevel(rgba, width, left, top, side, background);
    // Each texel is the mean of the photograph's pixels under it, less the sky, inside the disc.
    std::vector<double> texels(out.rgb.size(), 0.0);
    double brightest = 0.0;
    const double r = edge / 2.0;
    for (int y = 0; y < edge; ++y) {
        // Source rows y0 up to but not including y1 fall under this texel: side 1000 and edge 16
        // give 0 to 62, then 62 to 125. When edge exceeds side the range could be empty, so at
        // least one row is taken and n below is never zero.
        const int y0 = y * side / edge, y1 = std::max(y0 + 1, (y + 1) * side / edge);
        for (int x = 0; x < edge; ++x) {
            const int x0 = x * side / edge, x1 = std::max(x0 + 1, (x + 1) * side / edge);
            double sum[3] = {0.0, 0.0, 0.0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const size_t at = (size_t(top + sy) * size_t(width) + size_t(left + sx)) * 4;
                    for (int c = 0; c < 3; ++c) sum[c] += rgba[at + size_t(c)];
                }
            const double n = double(y1 - y0) * double(x1 - x0);
            const double weight = DiscWeight(std::hypot(x + 0.5 - r, y + 0.5 - r), r);
            for (int c = 0; c < 3; ++c) {
                // Taking off 110 % of the median also removes sky a little brighter than it: with
                // a level of 20, a mean of 22 drops to 0 and a mean of 122 leaves about 100.
                const double v = std::max(0.0, sum[c] / n - background[c] * 1.1) * weight;
                texels[(size_t(y) * size_t(edge) + size_t(x)) * 3 + size_t(c)] = v;
                // One maximum serves all three channels, so the stretch keeps the colour balance.
                brightest = std::max(brightest, v);
            }
        }
    }
    // Stretched to the full range; what stays faint becomes black, that is clear.
    const double scale = brightest > 0.0 ? 255.0 / brightest : 0.0;
    for (size_t i = 0; i < texels.size(); i += 3) {
        uint8_t v[3];
        for (size_t c = 0; c < 3; ++c) v[c] = uint8_t(std::clamp(std::lround(texels[i + c] * scale), 0L, 255L));
        // The brightest channel decides for the whole texel: (3, 2, 0) becomes black, while (4, 1,
        // 0) stays as it is.
        if (std::max({v[0], v[1], v[2]}) < 4) v[0] = v[1] = v[2] = 0;
        std::copy(v, v + 3, out.rgb.begin() + std::ptrdiff_t(i));
    }
    return out;
}

std::string FindCredit(const std::string& json, const std::string& imageFile) {
    const std::string quoted = "\"" + imageFile + "\"";
    size_t at = 0;
    while ((at = json.find(quoted, at)) != std::string::npos) {
        const size_t key = json.rfind("\"imageUrl\"", at);
        const size_t previous = key == std::string::npos ? std::string::npos : json.rfind("\"imageUrl\"", key - 1);
        // The file name counts only as the value of the nearest "imageUrl" key before it, with
        // nothing but blanks and a colon between; 10 is the length of that key with its quotes.
        if (key != std::string::npos && json.find_first_not_of(" \t\r\n:", key + 10) == at) {
            // The entry's credits come before its image, after the previous entry's image.
            const size_t from = previous == std::string::npos ? 0 : previous + 10;
            const size_t credits = json.rfind("\"imageCredits\"", at);
            // Credits found before the start of this entry belong to an earlier one and must not
            // be returned.
            if (credits == std::string::npos || credits < from) return {};
            const size_t close = json.find('}', credits);
            std::string lower = json.substr(credits, close == std::string::npos ? std::string::npos : close - credits);
            // Lowering the case keeps every offset, so the key matches in any case while the
            // credit is cut from the original text at the same positions.
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
            const size_t name = lower.find("\"short\"");
            if (name == std::string::npos) return {};
            const size_t open = lower.find('"', lower.find(':', name) + 1);
            const size_t end = open == std::string::npos ? std::string::npos : lower.find('"', open + 1);
            if (end == std::string::npos) return {};
            return json.substr(credits + open + 1, end - open - 1);
        }
        // Steps past a mention that was not an image value, so the search moves on and ends.
        at += quoted.size();
    }
    return {};
}

}  // namespace galaxy_textures
