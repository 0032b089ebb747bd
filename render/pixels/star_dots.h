#pragma once
// Anti-aliased star dots plotted straight into surface pixels: squares (or rounded clusters
// of 13 squares) placed and sized in 1/256 pixel, whose exact coverage of each pixel is added
// with saturation. Colour 0 plots white by grey levels.
#include "render/pixels/pixel_block.h"
#include <array>
#include <cstdint>

// Grey levels of one surface: 24 level pixels (level L is the grey L x 65535 / 24), white,
// and for 8-bit surfaces each palette index's level.
struct TStarLevelTable {
    uint32_t white = 0;
    std::array<uint32_t, 24> levels{};
    std::array<uint8_t, 256> indexLevel{};
    bool built = false;

    void Build(const TPixelBlock& block);
};

// 16.16 brightness for a partial coverage: faint coverage boosted threefold, then linear.
uint32_t StarBrightnessCurve(uint32_t weight);

class TStarDotPlotter {
public:
    TStarDotPlotter(const TPixelBlock& block, TStarLevelTable& levels) : mBlock(block), mLevels(levels) {}

    // A dot of the diameter centred on (v, h), all in 1/256 pixel: one square below 4
    // pixels, else a rounded cluster of 13.
    void PlotStarDot(int32_t size, int32_t v, int32_t h, uint32_t colour);
    void PlotStarSquare(int32_t size, int32_t v, int32_t h, uint32_t colour);
    // One pixel's share of a dot (integer pixel coordinates, 16.16 weight).
    void PlotColouredCoverage(int32_t h, int32_t v, uint32_t weight, uint32_t colour);
    void PlotGreyCoverage(int32_t h, int32_t v, uint32_t weight);

private:
    void PlotSquare32(int32_t top, int32_t bottom, int32_t left, int32_t right, uint32_t colour);
    void PlotGreyIndexed(int32_t h, int32_t v, uint32_t weight);

    const TPixelBlock& mBlock;
    TStarLevelTable& mLevels;
};
