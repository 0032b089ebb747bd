// Star colours: the model's worked values, the table lookups and the brightness factor.
#include "render/pixels/pixel_formats.h"
#include "render/pixels/star_colors.h"
#include <gtest/gtest.h>

namespace {

// Allows one step of 65535 per channel, enough for a rounding difference. The label names only the
// saturation, not the B-V value that failed.
void ExpectNear(const TRGBColor& got, const TRGBColor& want, const char* what) {
    EXPECT_NEAR(got.Red(), want.Red(), 1) << what;
    EXPECT_NEAR(got.Green(), want.Green(), 1) << what;
    EXPECT_NEAR(got.Blue(), want.Blue(), 1) << what;
}

TEST(StarColorsTest, WorkedColoursAtBothSaturations) {
    struct Case {
        double bv;
        double kelvin;
        TRGBColor half, full;
    };
    // Each half channel is the midpoint between its full value and 65535, rounded down: at B-V
    // -0.5, red is (31321 + 65535) / 2 = 48428.
    const Case cases[] = {
        {-0.5, 88058, {48428, 48950, 65535}, {31321, 32366, 65535}},
        {0.0, 8908, {61431, 56807, 65535}, {57328, 48080, 65535}},
        {0.5, 6517, {65535, 57304, 60292}, {65535, 49073, 55049}},
        {1.0, 4768, {65535, 57343, 53605}, {65535, 49151, 41675}},
        {2.0, 2552, {65535, 51011, 37887}, {65535, 36488, 10240}},
    };
    // Left as constructed and checked against the half column, which pins the default saturation
    // at 0.5.
    TStarColors main;
    TStarColors full;
    full.SetSaturation(1.0);
    full.RebuildTables();
    for (const Case& c : cases) {
        EXPECT_NEAR(TStarColors::ColorIndexToTemperature(c.bv), c.kelvin, 1.0) << c.bv;
        TRGBColor got;
        main.ColorIndexToRGB(c.bv, got);
        ExpectNear(got, c.half, "saturation 0.5");
        full.ColorIndexToRGB(c.bv, got);
        ExpectNear(got, c.full, "saturation 1.0");
    }
    EXPECT_NEAR(TStarColors::ColorIndexToTemperature(3.0), 1366, 1.0);
    // The two formulas meet where they change over.
    EXPECT_NEAR(TStarColors::ColorIndexToTemperature(-0.0413234),
                TStarColors::ColorIndexToTemperature(-0.0413235), 10.0);
}

TEST(StarColorsTest, StarPixelsIndexTheTables) {
    TStarColors model;
    // Colour 20 is B-V 0.0; out-of-range indices land on the ends.
    EXPECT_EQ(model.GetStarPixel(0, kPixelFormatBGRA, false), PackColorBGRA(model.ColourAt(20)));
    // Indices below the first colour give colour 0, and those above the last give colour 100.
    EXPECT_EQ(model.GetStarPixel(-600, kPixelFormatL565, false), PackColor565(model.ColourAt(0)));
    EXPECT_EQ(model.GetStarPixel(5000, kPixelFormatL555, false), PackColor555(model.ColourAt(100)));
    // Indexed surfaces get no direct colour. Zero is also the colour that makes PlotStarDot draw
    // in grey levels.
    EXPECT_EQ(model.GetStarPixel(0, kPixelFormat8, false), 0u);
    EXPECT_EQ(model.GetStarPixel(0, kPixelFormatBGRA, true), 0xFFFF0000u);
    EXPECT_EQ(model.GetMarkerPixel(kPixelFormatL565), 0xF800u);
    // Red fills bits 10 to 14 (0x7C00), and the 555 packing also sets the top bit, which gives
    // 0xFC00.
    EXPECT_EQ(model.GetMarkerPixel(kPixelFormatL555), 0xFC00u);
    // White stars override the red flag for star and ramp pixels, but the marker stays red.
    model.SetWhiteStars(true);
    EXPECT_EQ(model.GetStarPixel(0, kPixelFormatBGRA, true), 0u);
    EXPECT_EQ(model.GetRampPixel(40, kPixelFormatBGRA, true), 0u);
    EXPECT_EQ(model.GetMarkerPixel(kPixelFormatBGRA), 0xFFFF0000u);
}

TEST(StarColorsTest, RampPixels) {
    TStarColors model;
    // Index 40 is neutral grey. At index 0 red and green are 9800 lower and blue is 9800 higher,
    // so that end is bluish.
    EXPECT_EQ(model.GetRampPixel(40, kPixelFormatBGRA, false), PackColorBGRA(TRGBColor(55674, 55674, 55674)));
    EXPECT_EQ(model.GetRampPixel(0, kPixelFormatBGRA, false), PackColorBGRA(TRGBColor(45874, 45874, 65474)));
    // The ramp stops at index 80, so 95 gives the same pixel.
    EXPECT_EQ(model.GetRampPixel(95, kPixelFormatL565, false), model.GetRampPixel(80, kPixelFormatL565, false));
    EXPECT_EQ(model.GetRampPixel(10, kPixelFormat8, false), 0u);
}

TEST(StarColorsTest, BrightnessFactor) {
    TStarColors model;
    // With the first flag set the factor falls from 9.4 at index 0 to exactly 1.0 once the index
    // passes the limit of 600. The second flag alone gives 7.0 at index 0, and neither flag gives
    // 1.0.
    StarBrightnessContext drawing{true, false, 1.0};
    EXPECT_NEAR(model.GetBrightnessFactor(drawing, 0, 600), 9.4, 1e-9);
    EXPECT_NEAR(model.GetBrightnessFactor(drawing, 500, 600), 1.5715, 1e-4);
    EXPECT_DOUBLE_EQ(model.GetBrightnessFactor(drawing, 700, 600), 1.0);
    EXPECT_DOUBLE_EQ(model.GetBrightnessFactor(StarBrightnessContext{false, true, 1.0}, 0, 600), 7.0);
    EXPECT_DOUBLE_EQ(model.GetBrightnessFactor(StarBrightnessContext{}, 0, 600), 1.0);
    EXPECT_EQ(model.GetFadeIndex(), 500);
}

}  // namespace
