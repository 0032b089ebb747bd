// Lightness tweaks, checked through the colour model's own lightness.
#include "foundation/os/os_utilities.h"
#include "render/colour/colour_tweaks.h"
#include <gtest/gtest.h>

namespace {

uint16_t Lightness(const TRGBColor& c) {
    HSLColor hsl;
    RgbToHsl(c, hsl);
    return hsl.lightness;
}

TEST(ColourTweaksTest, LightnessChangesStopAtTheEnds) {
    TRGBColor white(0xFFFF, 0xFFFF, 0xFFFF);
    LightenRGB(&white, 0x1234);
    EXPECT_EQ(white, TRGBColor(0xFFFF, 0xFFFF, 0xFFFF));
    TRGBColor dark(0x1000, 0x1000, 0x1000);
    ASSERT_EQ(Lightness(dark), 0x1000);
    DarkenRGB(&dark, 0x2000);
    EXPECT_EQ(dark, TRGBColor(0, 0, 0));
    TRGBColor black(0, 0, 0);
    InvertLightness(&black);
    EXPECT_EQ(black, TRGBColor(0xFFFF, 0xFFFF, 0xFFFF));
    TRGBColor grey(0x8000, 0x8000, 0x8000);
    InvertLightness(&grey);
    EXPECT_EQ(Lightness(grey), 0x7FFF);
    // A colour keeps its hue while it lightens.
    TRGBColor red(0x8000, 0, 0);
    LightenRGB(&red, 0x2000);
    EXPECT_GT(red.Red(), 0x8000);
    EXPECT_EQ(red.Green(), red.Blue());
    LightenRGB(nullptr, 1);
}

TEST(ColourTweaksTest, PixMapByteSizeIgnoresTheFlagBits) {
    EXPECT_EQ(PixMapByteSize(0x8000 + 400, 0, 300), 120000);
}

}  // namespace
