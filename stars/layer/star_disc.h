#pragma once
// Star discs: the size rule from a star's level (in 1/256 pixel, growing twice as fast beyond a
// knee) and the canvas a frame's discs are drawn on. The software frame plots anti-aliased dots
// into its pixels; an OpenGL frame draws sprites through its own canvas.
#include <cstdint>

#include "foundation/geometry/points_rects.h"
#include "render/pixels/star_dots.h"

constexpr int32_t kSmallestStarSize = 51;    // 0.2 pixel
constexpr int32_t kLargestStarSize = 3072;   // 12 pixels

// The disc size of a level against the reference level; true when it was raised to the smallest.
bool StarSizeFromMagnitude(int32_t level, int32_t reference, uint32_t colour, bool clamp, int32_t knee,
                           int32_t& size);

class TStarCanvas {
public:
    virtual ~TStarCanvas() = default;
    // A disc of the diameter in pixels at the float screen point; colour 0xRRGGBB, 0 white.
    virtual void DrawStarDisc(FPoint point, float size, uint32_t colour, bool busy) = 0;
};

// Discs plotted as anti-aliased dots straight into surface pixels.
class TPixelStarCanvas : public TStarCanvas {
public:
    explicit TPixelStarCanvas(const TPixelBlock& block) : mBlock(block) { mLevels.Build(block); }
    void DrawStarDisc(FPoint point, float size, uint32_t colour, bool busy) override;

private:
    const TPixelBlock& mBlock;
    TStarLevelTable mLevels;
};

// The program's plot level: the reference level of the last frame.
int16_t GetStarPlotLevel();
void SetStarPlotLevel(int16_t level);
