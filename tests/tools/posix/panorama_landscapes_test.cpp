// The panorama builder's conversions: multi-side landscapes cropped and joined into one strip,
// cylindrical sides resampled to even altitude steps, fisheye pictures unrolled by azimuth,
// their descriptions, and the real landscapes of the horizon sources.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tools/panoramas/landscapes.h"

namespace {

IniValues Ini(const std::string& text) {
    std::istringstream in(text);
    return ReadIni(in);
}

// A picture whose every pixel is fill(x, y) as 0xRRGGBBAA.
template <class Fill>
ImageRGBA Picture(int width, int height, Fill fill) {
    ImageRGBA picture;
    picture.width = width;
    picture.height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const uint32_t c = fill(x, y);
            for (int shift : {24, 16, 8, 0}) picture.rgba.push_back(uint8_t(c >> shift));
        }
    return picture;
}

uint32_t At(const ImageRGBA& picture, int x, int y) {
    const uint8_t* p = &picture.rgba[(size_t(y) * picture.width + x) * 4];
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

constexpr const char* kTwoSides = R"([landscape]
name = Coast
type = old_style
tex0 = a.png
tex1 = b.png
nbside = 2
side0 = tex0:0:0:1:0.5
side1 = tex1:0:0:1:0.5
nb_decor_repeat = 2
decor_alt_angle = 40
decor_angle_shift = -10
decor_angle_rotatez = 200
)";

TEST(PanoramaLandscapes, MultiSideSidesAreCroppedJoinedAndRepeatedInOrder) {
    std::string error;
    const auto landscape = ReadMultiSide(Ini(kTwoSides), error);
    ASSERT_TRUE(landscape) << error;
    ASSERT_EQ(landscape->sides.size(), 2u);
    EXPECT_EQ(landscape->sides[1].texture, "b.png");
    EXPECT_EQ(landscape->repeat, 2);
    EXPECT_EQ(landscape->bottom, -10.0);
    EXPECT_EQ(landscape->top, 30.0);
    EXPECT_FALSE(landscape->tanMode);
    // The upper half of each picture (outside the crop, y up from the bottom) is magenta.
    auto side = [](uint32_t colour) {
        return Picture(8, 8, [colour](int, int y) { return y < 4 ? 0xFF00FFFFu : colour; });
    };
    const std::map<std::string, ImageRGBA> pictures{{"a.png", side(0xFF0000FF)}, {"b.png", side(0x0000FF80)}};
    const ImageRGBA strip = JoinSides(*landscape, pictures, 8, 4);
    ASSERT_EQ(strip.width, 32);
    ASSERT_EQ(strip.height, 4);
    for (int y = 0; y < 4; ++y)
        for (int s = 0; s < 4; ++s)
            for (int x : {0, 7}) EXPECT_EQ(At(strip, s * 8 + x, y), s % 2 == 0 ? 0xFF0000FFu : 0x0000FF80u) << s << "," << y;
    // A side whose picture is missing gives no strip.
    EXPECT_EQ(JoinSides(*landscape, {{"a.png", side(0)}}, 8, 4).width, 0);
}

TEST(PanoramaLandscapes, CylindricalSidesAreResampledToEvenAltitudeSteps) {
    std::string text = kTwoSides;
    text += "tan_mode = true\n";
    // tan(-45) + tan(63.43...) = 1: the span adds in tan, so the top edge stands at 45.
    text.replace(text.find("decor_alt_angle = 40"), 20, "decor_alt_angle = 63.434948822922");
    text.replace(text.find("decor_angle_shift = -10"), 23, "decor_angle_shift = -45");
    std::string error;
    auto landscape = ReadMultiSide(Ini(text), error);
    ASSERT_TRUE(landscape) << error;
    EXPECT_TRUE(landscape->tanMode);
    EXPECT_NEAR(landscape->top, 45.0, 1e-9);
    landscape->sides.resize(1);
    landscape->sides[0].y1 = 1.0;
    landscape->repeat = 1;
    // Each source row carries its number (top row 0) in red.
    const ImageRGBA rows = Picture(4, 1000, [](int, int y) { return uint32_t(y / 4) << 24 | 0xFF; });
    const ImageRGBA strip = JoinSides(*landscape, {{"a.png", rows}}, 4, 90);
    ASSERT_EQ(strip.height, 90);
    // Output row 14 is centred on altitude 30: on a cylinder from tan(-45) to tan(45) it lies
    // (1 - tan 30) / 2 of the way down, not the 1/6 of an even spread.
    const double down = (1.0 - std::tan(30.5 * M_PI / 180.0)) / 2.0;
    EXPECT_NEAR(double(At(strip, 1, 14) >> 24), down * 250.0, 1.0);
    // Altitude 0 stays in the middle either way.
    EXPECT_NEAR(double(At(strip, 1, 44) >> 24), (1.0 - std::tan(0.5 * M_PI / 180.0)) / 2.0 * 250.0, 1.0);
    // A cylinder cannot reach the zenith.
    for (const char* span : {"decor_alt_angle = 89.9", "decor_alt_angle = 90", "decor_alt_angle = 140"}) {
        std::string far = text;
        far.replace(far.find("decor_alt_angle = 63.434948822922"), 33, span);
        EXPECT_FALSE(ReadMultiSide(Ini(far), error)) << span;
    }
}

TEST(PanoramaLandscapes, UnusableDescriptionsAreRefused) {
    struct Case {
        const char* from;
        const char* to;
    };
    for (const Case c : {Case{"type = old_style", "type = spherical"}, Case{"name = Coast", "name = ../Coast"},
                         Case{"tex0 = a.png", "tex0 = ../a.png"}, Case{"nbside = 2", "nbside = 0"},
                         Case{"side1 = tex1:0:0:1:0.5", "side1 = tex1:0:0.5:1:0.5"},
                         Case{"side1 = tex1:0:0:1:0.5", "side1 = tex9:0:0:1:0.5"},
                         Case{"decor_alt_angle = 40", "decor_alt_angle = -5"}}) {
        std::string text = kTwoSides;
        text.replace(text.find(c.from), std::strlen(c.from), c.to);
        std::string error;
        EXPECT_FALSE(ReadMultiSide(Ini(text), error)) << c.to;
        EXPECT_FALSE(error.empty()) << c.to;
    }
}

// Looking up with south at the top of the picture: east lies to the right, west to the left.
TEST(PanoramaLandscapes, AFisheyeUnrollsByAzimuthFromTheZenithDown) {
    std::string error;
    const auto landscape =
        ReadFisheye(Ini("[landscape]\nname = Trees\ntype = fisheye\nmaptex = t.png\ntexturefov = 210\n"), error);
    ASSERT_TRUE(landscape) << error;
    EXPECT_EQ(landscape->fov, 210.0);
    // Quadrants of the disc by the side they face; the middle white.
    const ImageRGBA disc = Picture(200, 200, [](int x, int y) {
        const int dx = x - 100, dy = y - 100;
        if (dx * dx + dy * dy < 100) return 0xFFFFFFFFu;
        if (std::abs(dy) > std::abs(dx)) return dy < 0 ? 0xFF0000FFu : 0x0000FFFFu;   // south, north
        return dx > 0 ? 0x00FF00FFu : 0xFFFF00FFu;                                  // east, west
    });
    const ImageRGBA strip = FisheyeToStrip(*landscape, disc, 360, 105);
    ASSERT_EQ(strip.width, 360);
    // Column c is centred on azimuth 90 + c + 0.5; row 90 on altitude 90 - 90.5 (the horizon).
    struct Case {
        int azimuth;
        uint32_t colour;
    };
    for (const Case c : {Case{180, 0xFF0000FF}, Case{90, 0x00FF00FF}, Case{0, 0x0000FFFF}, Case{270, 0xFFFF00FF}}) {
        const int column = (c.azimuth - 90 + 360) % 360;
        EXPECT_EQ(At(strip, column, 90), c.colour) << c.azimuth;
    }
    EXPECT_EQ(At(strip, 33, 0), 0xFFFFFFFFu);
    // The description puts the strip's top at the zenith and its bottom 105° below.
    StripPlacement placement{"Trees", "t-strip.png", 90.0, -15.0, 90.0};
    const std::string text = DescriptionText(placement);
    for (const char* entry : {"<entry key=\"CentreLongitude\" value=\"270\">", "<entry key=\"CentreLatitude\" value=\"37.5\">",
                              "<entry key=\"Height\" value=\"105\">", "<entry key=\"Span\" value=\"-360\">"})
        EXPECT_NE(text.find(entry), std::string::npos) << entry << "\n" << text;
}

// The landscapes of the horizon sources, as the builder reads them.
TEST(PanoramaLandscapes, TheRealMultiSideAndFisheyeLandscapesAreRead) {
    struct Case {
        const char* folder;
        size_t sides;
        double bottom, top;
    };
    for (const Case c : {Case{"garching", 4, -60, 12.98322}, Case{"guereins", 8, -21.4, 18.6}, Case{"ocean", 8, -45, 0}}) {
        std::ifstream in(std::string(CAELIX_SCENERY_SOURCES) + "/landscapes/" + c.folder + "/landscape.ini");
        ASSERT_TRUE(in.good()) << c.folder;
        std::string error;
        const auto landscape = ReadMultiSide(ReadIni(in), error);
        ASSERT_TRUE(landscape) << c.folder << ": " << error;
        EXPECT_EQ(landscape->sides.size(), c.sides) << c.folder;
        EXPECT_NEAR(landscape->bottom, c.bottom, 1e-9) << c.folder;
        EXPECT_NEAR(landscape->top, c.top, 1e-4) << c.folder;
    }
    std::ifstream in(std::string(CAELIX_SCENERY_SOURCES) + "/landscapes/trees/landscape.ini");
    std::string error;
    const auto trees = ReadFisheye(ReadIni(in), error);
    ASSERT_TRUE(trees) << error;
    EXPECT_EQ(trees->fov, 210.0);
    ImageRGBA picture;
    ASSERT_TRUE(ReadPng(std::string(CAELIX_SCENERY_SOURCES) + "/landscapes/trees/" + trees->texture, picture));
    EXPECT_EQ(picture.width, 512);
}

}  // namespace

namespace {

// Garching's pictures are cylindrical: the opaque ground ends at the far field's trees and roofs,
// which stand a degree or two above the horizon, not several degrees below it.
TEST(PanoramaLandscapes, GarchingsFieldEdgeStandsJustAboveTheHorizon) {
    const std::string folder = std::string(CAELIX_SCENERY_SOURCES) + "/landscapes/garching/";
    std::ifstream in(folder + "landscape.ini");
    std::string error;
    const auto landscape = ReadMultiSide(ReadIni(in), error);
    ASSERT_TRUE(landscape) << error;
    std::map<std::string, ImageRGBA> pictures;
    for (const SideCrop& side : landscape->sides)
        ASSERT_TRUE(ReadPng(folder + side.texture, pictures[side.texture])) << side.texture;
    const int height = 730;   // a tenth of a degree a row
    const ImageRGBA strip = JoinSides(*landscape, pictures, 64, height);
    ASSERT_EQ(strip.height, height);
    std::vector<double> edges;
    for (int x = 0; x < strip.width; ++x) {
        int y = 0;
        while (y < height && strip.rgba[(size_t(y) * strip.width + x) * 4 + 3] < 128) ++y;
        edges.push_back(landscape->top - (landscape->top - landscape->bottom) * (y + 0.5) / height);
    }
    std::sort(edges.begin(), edges.end());
    const double median = edges[edges.size() / 2];
    EXPECT_GT(median, 0.0);
    EXPECT_LT(median, 5.0);
}

}  // namespace
