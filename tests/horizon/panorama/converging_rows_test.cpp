// A picture wrapped around an axis is averaged along its rows where its columns converge, so
// that a texel drawn near the pole stands for the run of columns it covers there, and the
// panorama tells each block of its picture where its rows lie.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "horizon/panorama/converging_rows.h"
#include "horizon/panorama/panorama.h"
#include "render/pixels/pixel_block.h"

namespace {

struct Block {
    std::vector<uint8_t> bytes;
    TPixelBlock pixels;
    Block(int32_t w, int32_t h) : bytes(size_t(w) * size_t(h) * 4) {
        pixels.base = bytes.data();
        pixels.rowBytes = w * 4;
        pixels.width = w;
        pixels.height = h;
    }
    uint8_t* At(int32_t x, int32_t y) { return bytes.data() + (size_t(y) * pixels.width + x) * 4; }
};

// Columns alternately black and white: the streaks a pole shows when one texel stands alone.
Block Stripes(int32_t w, int32_t h) {
    Block b(w, h);
    for (int32_t y = 0; y < h; ++y)
        for (int32_t x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c) b.At(x, y)[c] = (x % 2 == 0) ? 255 : 0;
    return b;
}

double RowSpread(Block& b, int32_t y) {   // the standard deviation of a row's red channel
    double sum = 0.0, squares = 0.0;
    for (int32_t x = 0; x < b.pixels.width; ++x) {
        const double v = b.At(x, y)[0];
        sum += v;
        squares += v * v;
    }
    const double n = b.pixels.width, mean = sum / n;
    return std::sqrt(std::max(0.0, squares / n - mean * mean));
}

double RowMean(Block& b, int32_t y) {
    double sum = 0.0;
    for (int32_t x = 0; x < b.pixels.width; ++x) sum += b.At(x, y)[0];
    return sum / b.pixels.width;
}

TEST(ConvergingRows, RunGrowsTowardTheAxis) {
    const TConvergingRows rows{90.0, -90.0, 1.0, 1.0, true};
    struct Case {
        double elevation;
        int32_t run;
    } cases[] = {{0.0, 1}, {45.0, 1}, {-60.0, 2}, {80.0, 5}, {89.5, 114}, {90.0, 360}};
    for (const Case& c : cases) EXPECT_EQ(ConvergingRunLength(rows, c.elevation, 360), c.run) << c.elevation;
    // Texels twice as tall as they are wide along the row: the run doubles.
    EXPECT_EQ(ConvergingRunLength(TConvergingRows{90.0, -90.0, 1.0, 2.0, true}, 60.0, 360), 4);
}

TEST(ConvergingRows, PoleRowsSmoothTheEquatorStays) {
    Block b = Stripes(64, 32);
    AverageConvergingRows(b.pixels, TConvergingRows{90.0, -90.0, 360.0 / 64, 180.0 / 32, true});
    EXPECT_LT(RowSpread(b, 0), 10.0) << "the row at the pole is one grey";
    EXPECT_LT(RowSpread(b, 31), 10.0) << "so is the row at the other pole";
    EXPECT_DOUBLE_EQ(RowSpread(b, 16), 127.5) << "the rows near the equator keep their columns";
    for (int32_t y : {0, 2, 5, 31}) EXPECT_NEAR(RowMean(b, y), 127.5, 2.0) << "a row keeps its light: " << y;
    EXPECT_EQ(b.At(0, 0)[3], b.At(1, 0)[3]) << "the alpha is averaged with the colours";
}

TEST(ConvergingRows, OpenRowsTakeTheirEndsNotTheOtherSide) {
    // A row of one white texel at the left end, the rest black: a closed row carries the white
    // to the far right end, an open one does not.
    for (bool wraps : {true, false}) {
        Block b(16, 1);
        for (int c = 0; c < 4; ++c) b.At(0, 0)[c] = 255;
        AverageConvergingRows(b.pixels, TConvergingRows{80.0, 80.0, 1.0, 3.0 * std::cos(80.0 * std::numbers::pi / 180.0), wraps});
        EXPECT_GT(b.At(0, 0)[0], 0);
        EXPECT_EQ(b.At(15, 0)[0] > 0, wraps) << wraps;
    }
}

TEST(ConvergingRows, OtherBlocksStayAsTheyAre) {
    std::vector<uint16_t> small{0x7FFF, 0x0000, 0x7FFF, 0x0000};
    TPixelBlock block;
    block.base = reinterpret_cast<uint8_t*>(small.data());
    block.rowBytes = 8;
    block.width = 4;
    block.height = 1;
    block.pixelShift = 1;
    AverageConvergingRows(block, TConvergingRows{90.0, 90.0, 1.0, 1.0, true});
    EXPECT_EQ(small, (std::vector<uint16_t>{0x7FFF, 0x0000, 0x7FFF, 0x0000}));
}

// The Milky Way's picture: a whole turn about the celestial pole, 179.9 degrees high about
// the equator, in two pieces of 1024 texels square.
TEST(ConvergingRows, PanoramaPlacesItsPiecesRows) {
    TPanorama panorama;
    panorama.centreLongitude = 266.4;
    panorama.centreLatitude = 0.0;
    panorama.axisLongitude = 0.0;
    panorama.axisLatitude = 90.0;
    panorama.span = 360.0;
    panorama.height = 179.9;
    const TConvergingRows piece = panorama.RowsOfBlock(2, 1024, 1024);
    EXPECT_NEAR(piece.topElevation, 89.95, 1e-9);
    EXPECT_NEAR(piece.bottomElevation, -89.95, 1e-9);
    EXPECT_NEAR(piece.rowDegreesPerTexel, 180.0 / 1024, 1e-12);
    EXPECT_NEAR(piece.columnDegreesPerTexel, 179.9 / 1024, 1e-12);
    EXPECT_FALSE(piece.wraps) << "half a turn does not close";
    EXPECT_TRUE(panorama.RowsOfBlock(1, 2048, 1024).wraps) << "the whole picture closes round the pole";
    // A ground panorama about the zenith, its centre 10 degrees below the horizon.
    panorama.axisLongitude = 0.0;
    panorama.axisLatitude = 90.0;
    panorama.centreLatitude = -10.0;
    panorama.height = 100.0;
    panorama.span = -360.0;
    const TConvergingRows ground = panorama.RowsOfBlock(4, 512, 512);
    EXPECT_NEAR(ground.topElevation, 40.0, 1e-9);
    EXPECT_NEAR(ground.bottomElevation, -60.0, 1e-9);
    EXPECT_NEAR(ground.rowDegreesPerTexel, 90.0 / 512, 1e-12);
}

}  // namespace
