// A panorama's skyline: read from the opaque pixels of its picture's columns, and looked up
// in a direction by the column the panorama lays there.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "horizon/panorama/panorama.h"
#include "render/pixels/pixel_block.h"
#include "support/angle_units.h"

namespace {

using caelix_test::kDegree;

TEST(PanoramaSkyline, EachColumnGivesTheRowOfItsFirstOpaquePixel) {
    // Three columns, four rows, 32 bits: ground from row 2 down, none, ground from the top.
    // An alpha under half does not count.
    std::vector<uint32_t> pixels(12, 0);
    auto at = [&](int h, int v) -> uint8_t* { return reinterpret_cast<uint8_t*>(&pixels[size_t(v * 3 + h)]); };
    at(0, 1)[3] = 0x7F;
    at(0, 2)[3] = 0x80;
    at(0, 3)[3] = 0xFF;
    for (int v = 0; v < 4; ++v) at(2, v)[3] = 0xFF;
    TPixelBlock block;
    block.base = reinterpret_cast<uint8_t*>(pixels.data());
    block.rowBytes = 12;
    block.width = 3;
    block.height = 4;
    std::vector<float> skyline{0.25f};   // a column before, from another piece, stays
    AppendSkylineColumns(block, skyline);
    EXPECT_EQ(skyline, (std::vector<float>{0.25f, 0.5f, 1.0f, 0.0f}));

    // 16 bits: the top bit is the alpha.
    std::vector<uint16_t> small{0x0000, 0x8000, 0x7FFF, 0x8001};
    block.base = reinterpret_cast<uint8_t*>(small.data());
    block.rowBytes = 4;
    block.width = 2;
    block.height = 2;
    block.pixelShift = 1;
    skyline.clear();
    AppendSkylineColumns(block, skyline);
    EXPECT_EQ(skyline, (std::vector<float>{1.0f, 0.0f}));
}

// A whole turn running counter-clockwise (a negative span), laid as the ground panoramas are:
// its left edge at longitude 0.9, its top at 11.25 degrees, its bottom at the nadir.
TEST(PanoramaSkyline, ADirectionReadsTheColumnThePanoramaLaysThere) {
    TPanorama panorama;
    panorama.centreLongitude = 180.9;
    panorama.centreLatitude = -39.375;
    panorama.span = -360.0;
    panorama.height = 101.25;
    EXPECT_TRUE(std::isnan(panorama.SkylineElevation(UnitAtDegrees(10.0, 0.0))));   // not read yet
    // 72 columns of 5 degrees: ground up to 1 degree, a hill of 7.7 degrees in columns 20 to 23.
    const auto down = [](double altitude) { return float((11.25 - altitude) / 101.25); };
    std::vector<float> skyline(72, down(1.0));
    for (size_t i = 20; i <= 23; ++i) skyline[i] = down(7.7);
    panorama.SetSkyline(skyline);
    struct Case {
        double longitude, latitude, skyline;
    } cases[] = {
        {113.5, 3.7, 7.7},     // column 22
        {113.5, 60.0, 7.7},    // the direction's height does not count
        {101.2, 0.0, 7.7},     // column 20
        {98.5, 0.0, 1.0},      // column 19
        {200.0, -5.0, 1.0},
        {0.5, 0.0, 1.0},       // the last column, just before the left edge
    };
    for (const Case& c : cases)
        EXPECT_NEAR(panorama.SkylineElevation(UnitAtDegrees(c.longitude, c.latitude)), c.skyline * kDegree, 1e-6)
            << c.longitude << ", " << c.latitude;
}

// A quarter turn running clockwise: the columns from longitude 45 down to -45; beyond, none.
TEST(PanoramaSkyline, APartPanoramaHasNoSkylineOutsideItsSpan) {
    TPanorama panorama;
    panorama.centreLongitude = 0.0;
    panorama.centreLatitude = 0.0;
    panorama.span = 90.0;
    panorama.height = 20.0;
    panorama.SetSkyline({0.0f, 0.5f, 0.75f});   // 10, 0 and -5 degrees
    EXPECT_NEAR(panorama.SkylineElevation(UnitAtDegrees(40.0, 0.0)), 10.0 * kDegree, 1e-9);
    EXPECT_NEAR(panorama.SkylineElevation(UnitAtDegrees(0.0, 30.0)), 0.0, 1e-9);
    EXPECT_NEAR(panorama.SkylineElevation(UnitAtDegrees(-40.0, 0.0)), -5.0 * kDegree, 1e-9);
    EXPECT_TRUE(std::isnan(panorama.SkylineElevation(UnitAtDegrees(50.0, 0.0))));
    EXPECT_TRUE(std::isnan(panorama.SkylineElevation(UnitAtDegrees(-50.0, 0.0))));
    EXPECT_TRUE(std::isnan(panorama.SkylineElevation(UnitAtDegrees(180.0, 0.0))));
}

}  // namespace
