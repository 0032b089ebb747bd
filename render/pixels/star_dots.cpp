/*
 * Plots antialiased star dots built from squares whose sizes and positions are in 1/256 pixel. A
 * square is split into pixels, and the area covered in each, 0 to 65536, becomes its weight:
 * colour 0 picks one of 24 grey steps or white, other colours are scaled by a brightness curve.
 * Light is added to what the pixel holds, so overlapping stars brighten each other. The level
 * table is built from the block on first use and must exist before a grey or indexed pixel is
 * plotted.
 */
#include "render/pixels/star_dots.h"
#include "render/pixels/colour_ops.h"
#include "render/pixels/pixel_formats.h"
#include <algorithm>
#include <cstring>

namespace {

// Below the knee the curve has slope 3; the offset is its height there, 25557, so the flatter
// upper line starts where the steep one ends.
constexpr int32_t kKnee = 8519;
constexpr int32_t kOffset = 3 * kKnee;
constexpr int32_t kSlope = 45952;   // trunc((65536 - offset) / (65536 - knee) x 65536)

// The weight in 24ths, rounded.
uint32_t LevelOf(uint32_t weight) { return (((weight * 48) >> 16) + 1) >> 1; }

// The three colour channels of two 32-bit pixels added with saturation (the top byte
// cleared), as the block's own addition does.
inline uint32_t AddSaturated32(uint32_t a, uint32_t b) {
    uint32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8)
        result |= std::min(((a >> shift) & 0xFFu) + ((b >> shift) & 0xFFu), 0xFFu) << shift;
    return result;
}

// The factor is a 16.16 fraction: 32768 turns a channel of 255 into 127. The top byte of the
// result is 0.
inline uint32_t Scaled32(uint32_t factor, uint32_t pixel) {
    uint32_t result = 0;
    for (int shift = 0; shift <= 16; shift += 8)
        result |= uint32_t((uint64_t((pixel >> shift) & 0xFFu) * factor) >> 16) << shift;
    return result;
}

}  // namespace

// Lifts faint coverage so that thin edges stay visible. Half coverage, 32768, gives 24249 >> 8 =
// 94, then 94 * 45952 >> 8 = 16873, plus 25557 = 42430. The early shift makes the upper part climb
// in steps of 256 weights.
uint32_t StarBrightnessCurve(uint32_t weight) {
    if (weight < uint32_t(kKnee)) return 3 * weight;
    return uint32_t((((int64_t(weight) - kKnee) >> 8) * kSlope >> 8) + kOffset);
}

void TStarLevelTable::Build(const TPixelBlock& block) {
    white = block.ColorToPixel(TRGBColor(0xFFFF, 0xFFFF, 0xFFFF));
    const bool indexed = block.pixelShift == 0;
    if (indexed) {
        for (size_t i = 0; i < 256; ++i) {
            const TRGBColor c = i < block.palette.size() ? block.palette[i] : TRGBColor();
            // Rates a palette colour by its mean intensity, truncated to 0..24, so that light can
            // later be added to whatever the pixel already shows.
            indexLevel[i] = uint8_t((uint64_t(c.Red()) + c.Green() + c.Blue()) * 24 / (3 * 65535));
        }
    }
    // Runs after the palette pass to overwrite the ratings of the indices chosen for the greys, so
    // a pixel written at one level reads back as that level. Where two levels share an index the
    // higher one wins, and white, set last, wins over both.
    for (uint32_t level = 0; level < 24; ++level) {
        const uint16_t grey = uint16_t(level * 65535 / 24);
        levels[level] = block.ColorToPixel(TRGBColor(grey, grey, grey));
        if (indexed) indexLevel[levels[level] & 0xFF] = uint8_t(level);
    }
    if (indexed) indexLevel[white & 0xFF] = 24;
    built = true;
}

void TStarDotPlotter::PlotStarDot(int32_t size, int32_t v, int32_t h, uint32_t colour) {
    if (!mLevels.built) mLevels.Build(mBlock);
    if (size < 1024) {
        PlotStarSquare(size, v, h, colour);
        return;
    }
    // The centre takes 13/16 of the size. For 1024 that is 832, with s2 = 208 and s3 = 138.
    const int32_t s1 = size - (size >> 3) - (size >> 4);
    const int32_t s2 = s1 >> 2, s3 = s1 / 6;
    const int32_t h1 = s1 >> 1, h2 = s2 >> 1, h3 = s3 >> 1;
    // Places the two small squares against the sides of the middle one: for size 1024 they sit at
    // +173 and -173, so one spans 104 to 242 where the middle square ends at 104. An overlap would
    // be added twice and show as a bright patch.
    const int32_t across1 = h2 + h3, across2 = h2 + h3 - (s2 + s3);
    PlotStarSquare(s1, v, h, colour);
    // Right, above, below, left: (dv, dh) of the way out from the centre and across it.
    struct Side { int32_t outV, outH, acrossV, acrossH; };
    static constexpr Side kSides[4] = {{0, 1, 1, 0}, {-1, 0, 0, 1}, {1, 0, 0, 1}, {0, -1, 1, 0}};
    for (const Side& side : kSides) {
        PlotStarSquare(s2, v + side.outV * (h1 + h2), h + side.outH * (h1 + h2), colour);
        for (int32_t across : {across1, across2})
            PlotStarSquare(s3, v + side.outV * (h1 + h3) + side.acrossV * across,
                           h + side.outH * (h1 + h3) + side.acrossH * across, colour);
    }
}

void TStarDotPlotter::PlotStarSquare(int32_t size, int32_t v, int32_t h, uint32_t colour) {
    // This must come before the 32-bit branch, since PlotSquare32 reads the table without checking
    // it.
    if (!mLevels.built) mLevels.Build(mBlock);
    const int32_t half = size >> 1;
    const int32_t top = v - half, bottom = v + half, left = h - half, right = h + half;
    if (mBlock.pixelShift == 2) {
        PlotSquare32(top, bottom, left, right, colour);
        return;
    }
    // The shift rounds down, so negative coordinates fall in the right pixel. The last pixel may
    // be merely touched: a span of 0 to 256 reaches pixel 1 with a width of 0.
    for (int32_t pv = top >> 8; pv <= bottom >> 8; ++pv) {
        const int32_t wv = std::min(256, bottom - 256 * pv) - std::max(0, top - 256 * pv);
        for (int32_t ph = left >> 8; ph <= right >> 8; ++ph) {
            // A square from 64 to 320 covers 192 units of pixel 0 and 64 of pixel 1.
            const int32_t wh = std::min(256, right - 256 * ph) - std::max(0, left - 256 * ph);
            // A pixel the square only touches gets nothing, not a brightness step.
            if (wv <= 0 || wh <= 0) continue;
            const uint32_t weight = uint32_t(wv * wh);
            if (colour == 0)
                PlotGreyCoverage(ph, pv, weight);
            else
                PlotColouredCoverage(ph, pv, weight, colour);
        }
    }
}

// The 32-bit square with the pixels it covers found once: each pixel gets what the
// per-pixel coverage functions give it, without their per-pixel checks and calls.
void TStarDotPlotter::PlotSquare32(int32_t top, int32_t bottom, int32_t left, int32_t right, uint32_t colour) {
    if (!mBlock.IsDrawable()) return;
    // Locals: the pixel stores could otherwise alias the block's fields.
    uint8_t* const base = mBlock.base;
    const int64_t rowBytes = mBlock.rowBytes, originH = mBlock.originH, originV = mBlock.originV;
    const uint32_t white = mLevels.white;
    // Clips the square to the block once, so the loops need no bounds test; a square wholly
    // outside leaves an empty range.
    const int64_t firstV = std::max<int64_t>(top >> 8, originV);
    const int64_t lastV = std::min<int64_t>(bottom >> 8, originV + mBlock.height - 1);
    const int64_t firstH = std::max<int64_t>(left >> 8, originH);
    const int64_t lastH = std::min<int64_t>(right >> 8, originH + mBlock.width - 1);
    for (int64_t pv = firstV; pv <= lastV; ++pv) {
        const int64_t wv = std::min<int64_t>(256, bottom - 256 * pv) - std::max<int64_t>(0, top - 256 * pv);
        if (wv <= 0) continue;
        uint8_t* row = base + (pv - originV) * rowBytes;
        for (int64_t ph = firstH; ph <= lastH; ++ph) {
            const int64_t wh = std::min<int64_t>(256, right - 256 * ph) - std::max<int64_t>(0, left - 256 * ph);
            if (wh <= 0) continue;
            const uint32_t weight = uint32_t(wv * wh);
            uint8_t* p = row + ((ph - originH) << 2);
            uint32_t pixel;
            std::memcpy(&pixel, p, 4);
            if (colour == 0) {
                // Weights from 64171 up already round to level 24, which replaces the pixel with
                // white instead of adding.
                const uint32_t level = weight >= 65536 ? 24 : LevelOf(weight);
                pixel = level < 24 ? AddSaturated32(pixel, mLevels.levels[level]) : white;
            } else if (weight >= 65536) {
                // Full coverage bypasses the curve, which would give 65406 for it and darken the
                // colour slightly.
                pixel = AddSaturated32(pixel, colour);
            } else {
                const uint32_t scaled = Scaled32(StarBrightnessCurve(weight), colour);
                // Adding zero would still clear the pixel's top byte, so the pixel is left
                // untouched.
                if (scaled == 0) continue;
                pixel = AddSaturated32(pixel, scaled);
            }
            std::memcpy(p, &pixel, 4);
        }
    }
}

// Palette indices cannot be added as light, so the levels are: an old level of 10 plus half
// coverage, 12, gives 22, and a sum of 24 or more becomes white. A null address means there is no
// pixel to change.
void TStarDotPlotter::PlotGreyIndexed(int32_t h, int32_t v, uint32_t weight) {
    uint8_t* address = nullptr;
    const uint32_t old = mBlock.GetPixelAt(h, v, &address);
    if (address == nullptr) return;
    const uint32_t level = mLevels.indexLevel[old & 0xFF] + LevelOf(weight);
    mBlock.SetPixelAt(h, v, level < 24 ? mLevels.levels[level] : mLevels.white);
}

void TStarDotPlotter::PlotGreyCoverage(int32_t h, int32_t v, uint32_t weight) {
    if (!mLevels.built) mLevels.Build(mBlock);
    if (weight >= 65536) {
        mBlock.SetPixelAt(h, v, mLevels.white);
        return;
    }
    if (mBlock.pixelShift == 0) {
        PlotGreyIndexed(h, v, weight);
        return;
    }
    const uint32_t level = LevelOf(weight);
    if (level < 24)
        mBlock.AddPixel(h, v, mLevels.levels[level]);
    else
        mBlock.SetPixelAt(h, v, mLevels.white);
}

// An indexed block ignores the colour and shows the star in grey steps; the table is needed just
// for that case, so other depths skip building it here.
void TStarDotPlotter::PlotColouredCoverage(int32_t h, int32_t v, uint32_t weight, uint32_t colour) {
    if (mBlock.pixelShift == 0) {
        if (!mLevels.built) mLevels.Build(mBlock);
        if (weight >= 65536)
            mBlock.SetPixelAt(h, v, mLevels.white);
        else
            PlotGreyIndexed(h, v, weight);
        return;
    }
    if (weight >= 65536) {
        mBlock.AddPixel(h, v, colour);
        return;
    }
    const uint32_t factor = StarBrightnessCurve(weight);
    const uint32_t scaled =
        mBlock.pixelShift == 1 ? ScaleColor16(factor, colour, mBlock.format) : ScaleColor32(factor, colour);
    if (scaled != 0) mBlock.AddPixel(h, v, scaled);
}
