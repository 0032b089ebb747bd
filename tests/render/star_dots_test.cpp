// Star dots: coverage weights, grey levels, coloured brightness and the dot shapes.
#include "render/pixels/pixel_formats.h"
#include "render/pixels/star_dots.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <vector>

namespace {

struct Surface {
    Surface(uint32_t format, int32_t width, int32_t height) {
        block.format = format;
        block.pixelShift = format == kPixelFormat8 ? 0 : format == kPixelFormatBGRA ? 2 : 1;
        block.width = width;
        block.height = height;
        block.rowBytes = width << block.pixelShift;
        memory.assign(size_t(block.ByteSize()), 0);
        block.base = memory.data();
    }
    uint32_t At(int32_t h, int32_t v) const { return block.GetPixelAt(h, v); }
    int CountLit() const {
        int lit = 0;
        for (int32_t v = 0; v < block.height; ++v)
            for (int32_t h = 0; h < block.width; ++h) lit += At(h, v) != 0;
        return lit;
    }
    std::vector<uint8_t> memory;
    TPixelBlock block;
    TStarLevelTable levels;
    TStarDotPlotter Plotter() { return TStarDotPlotter(block, levels); }
};

constexpr int32_t Px(int32_t pixel) { return pixel * 256 + 128; }   // a pixel's centre

TEST(StarDotTest, BrightnessCurve) {
    EXPECT_EQ(StarBrightnessCurve(1000), 3000u);
    EXPECT_EQ(StarBrightnessCurve(8518), 25554u);
    EXPECT_EQ(StarBrightnessCurve(8519), 25557u);
    EXPECT_EQ(StarBrightnessCurve(65535), 65406u);
}

TEST(StarDotTest, OnePixelDotOnACentreFillsThatPixelOnly) {
    // The row below and the column right of the square are touched with weight 0: they must
    // stay black in every path, also where a 16-bit colour would round up to one step.
    for (uint32_t format : {kPixelFormatL555, kPixelFormatL565, kPixelFormatBGRA}) {
        Surface grey(format, 8, 8);
        grey.Plotter().PlotStarDot(256, Px(3), Px(4), 0);
        EXPECT_EQ(grey.At(4, 3), grey.levels.white) << format;
        EXPECT_EQ(grey.CountLit(), 1) << format;

        Surface coloured(format, 8, 8);
        const uint32_t colour = format == kPixelFormatBGRA ? 0x00204080u : 0x0C63u;
        coloured.Plotter().PlotStarDot(256, Px(3), Px(4), colour);
        EXPECT_EQ(coloured.At(4, 3), colour) << format;
        EXPECT_EQ(coloured.CountLit(), 1) << format;
    }
}

TEST(StarDotTest, DotOnACornerSpreadsAQuarterToFourPixels) {
    Surface s(kPixelFormatBGRA, 6, 6);
    s.Plotter().PlotStarDot(256, 3 * 256, 2 * 256, 0);
    const uint16_t grey = uint16_t(6 * 65535 / 24);   // level ((16384 x 48 >> 16) + 1) >> 1
    // The saturating add leaves the alpha byte clear.
    const uint32_t level6 = s.block.ColorToPixel(TRGBColor(grey, grey, grey)) & 0x00FFFFFF;
    for (auto [h, v] : {std::pair{1, 2}, std::pair{2, 2}, std::pair{1, 3}, std::pair{2, 3}})
        EXPECT_EQ(s.At(h, v), level6) << h << "," << v;
    EXPECT_EQ(s.CountLit(), 4);
}

TEST(StarDotTest, FaintColouredCoverageIsBoosted) {
    Surface s32(kPixelFormatBGRA, 2, 2);
    s32.Plotter().PlotColouredCoverage(1, 1, 1000, 0x00FFFFFF);
    EXPECT_EQ(s32.At(1, 1), 0x000B0B0Bu);   // curve 3000: 255 x 3000 >> 16 = 11

    Surface s16(kPixelFormatL565, 2, 2);
    s16.Plotter().PlotColouredCoverage(0, 1, 200, 0xFFFF);   // curve 600, below 2049
    EXPECT_EQ(s16.At(0, 1), 0x0821u);                        // one step per channel
}

TEST(StarDotTest, IndexedSurfacesStepThroughGreyLevels) {
    std::vector<TRGBColor> palette;
    for (int i = 0; i < 256; ++i) palette.emplace_back(uint16_t(i * 257), uint16_t(i * 257), uint16_t(i * 257));
    Surface s(kPixelFormat8, 4, 4);
    s.block.palette = palette;
    auto plotter = s.Plotter();
    plotter.PlotGreyCoverage(1, 1, 16384);   // level 6
    const uint32_t first = s.At(1, 1);
    EXPECT_EQ(s.levels.indexLevel[first], 6);
    plotter.PlotGreyCoverage(1, 1, 16384);   // 6 more
    EXPECT_EQ(s.levels.indexLevel[s.At(1, 1)], 12);
    plotter.PlotGreyCoverage(1, 1, 65535);   // past 24: white
    EXPECT_EQ(s.At(1, 1), s.levels.white);
}

TEST(StarDotTest, LargeDotsAreRoundedClusters) {
    // 1023 is one square (a 4 x 4 block around the centre pixel); 1024 is the 13-square
    // cluster, wider along the axes than across the corners.
    Surface small(kPixelFormatBGRA, 16, 16);
    small.Plotter().PlotStarDot(1023, Px(8), Px(8), 0);
    Surface large(kPixelFormatBGRA, 16, 16);
    large.Plotter().PlotStarDot(1024, Px(8), Px(8), 0);
    // The square reaches its corner pixels; the cluster leaves them dark.
    EXPECT_NE(small.At(6, 6), 0u);
    EXPECT_EQ(large.At(6, 6), 0u);
    // The cluster is symmetric about its centre pixel.
    for (int d = 1; d <= 3; ++d) {
        EXPECT_EQ(large.At(8 + d, 8), large.At(8 - d, 8)) << d;
        EXPECT_EQ(large.At(8, 8 + d), large.At(8, 8 - d)) << d;
        EXPECT_EQ(large.At(8 + d, 8), large.At(8, 8 + d)) << d;
    }
    EXPECT_EQ(large.At(8, 8), large.levels.white);
}

TEST(StarDotTest, DotsAcrossTheEdgesPlotOnlyTheirInsidePart) {
    Surface s(kPixelFormatBGRA, 4, 4);
    auto plotter = s.Plotter();
    // Centred on each corner pixel's outer corner and far outside: only inside pixels change.
    plotter.PlotStarDot(512, 0, 0, 0x00FFFFFF);
    plotter.PlotStarDot(512, 4 * 256, 4 * 256, 0x00FFFFFF);
    plotter.PlotStarDot(2048, -5000, 100000, 0x00FFFFFF);
    EXPECT_EQ(s.At(0, 0), 0x00FFFFFFu);
    EXPECT_EQ(s.At(3, 3), 0x00FFFFFFu);
    EXPECT_EQ(s.At(1, 1), 0u);
    EXPECT_EQ(s.CountLit(), 2);
}

// A 32-bit square gives each pixel just what its coverage gives it through the per-pixel
// functions: on a lit background (saturation, the alpha byte), on a block whose first pixel
// is not at world (0, 0), and across each of its edges.
TEST(StarDotTest, SquaresOn32BitBlocksMatchPerPixelCoverage) {
    struct Case { int32_t size, v, h; uint32_t colour; bool changes; };
    const Case cases[] = {{256, Px(12), Px(7), 0, true},
                          {300, 12 * 256 + 40, 7 * 256 + 250, 0x00F08010, true},
                          {1023, Px(10), Px(10), 0, true},
                          {700, 5 * 256 + 3, 5 * 256 + 200, 0x00FFFFFF, true},
                          {900, Px(5), Px(20), 0x00406080, true},   // across the right edge
                          {900, Px(16), Px(4), 0, true},            // across the bottom-left corner
                          {5000, Px(4), Px(4), 0x00FFFFFF, true},   // over the top-left corner
                          {900, Px(30), Px(30), 0, false},          // wholly outside
                          {90, Px(11), Px(11), 0x00010101, false}};  // too faint to add a step
    auto fill = [](Surface& s) {
        s.block.originH = 5;
        s.block.originV = 4;
        for (size_t i = 0; i < s.memory.size(); i += 4) {
            const uint32_t pixel = 0xFF000000u | uint32_t(i * 2654435761u >> 8 & 0x00F0F0F0u);
            std::memcpy(&s.memory[i], &pixel, 4);
        }
    };
    for (const Case& c : cases) {
        Surface fast(kPixelFormatBGRA, 14, 12), reference(kPixelFormatBGRA, 14, 12);
        fill(fast);
        fill(reference);
        fast.Plotter().PlotStarSquare(c.size, c.v, c.h, c.colour);
        auto plotter = reference.Plotter();
        const int32_t half = c.size >> 1;
        const int32_t top = c.v - half, bottom = c.v + half, left = c.h - half, right = c.h + half;
        for (int32_t pv = top >> 8; pv <= bottom >> 8; ++pv)
            for (int32_t ph = left >> 8; ph <= right >> 8; ++ph) {
                const int32_t wv = std::min(256, bottom - 256 * pv) - std::max(0, top - 256 * pv);
                const int32_t wh = std::min(256, right - 256 * ph) - std::max(0, left - 256 * ph);
                if (wv <= 0 || wh <= 0) continue;
                if (c.colour == 0) plotter.PlotGreyCoverage(ph, pv, uint32_t(wv * wh));
                else plotter.PlotColouredCoverage(ph, pv, uint32_t(wv * wh), c.colour);
            }
        EXPECT_EQ(fast.memory, reference.memory) << c.size << " at " << c.v << "," << c.h;
        Surface untouched(kPixelFormatBGRA, 14, 12);
        fill(untouched);
        EXPECT_EQ(fast.memory != untouched.memory, c.changes) << c.size << " at " << c.v << "," << c.h;
    }
}

}  // namespace
