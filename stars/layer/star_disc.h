#pragma once
// Star discs: the size rule from a star's level (in 1/256 pixel, growing twice as fast beyond a
// knee) and the canvas a frame's discs are drawn on. The software frame plots anti-aliased dots
// into its pixels; an OpenGL frame draws sprites through its own canvas.
#include <cstdint>

#include "foundation/geometry/points_rects.h"
#include "foundation/values/rgb_color.h"
#include "render/colour/float_colour.h"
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
    // A line one pixel wide (proper-motion vectors, double-star marks), texturing off.
    virtual void DrawMarkLine(FPoint from, FPoint to, const TFloatColour& colour) {}
    // A black disc through the drawing port: stars on a white sky, marks without a surface.
    virtual void FillBlackDisc(FPoint centre, float diameter) {}
    // A planet host's mark: the square of the half size around the point, textured with the
    // mark picture in the colour. False when there is no picture to draw it with.
    virtual bool DrawMarkPicture(FPoint centre, float half, const TFloatColour& colour) { return false; }
    // True when the discs are sprites of an OpenGL frame.
    virtual bool UsesOpenGL() const { return false; }
    // Draws what the frame collected (an OpenGL frame's sprites go in one batch).
    virtual void Flush() {}
};

// The ring of dots around a variable star: 8, 12 or 24 dots by its class (2, 3, 4; 6 gives
// 12 and 7 gives 8; any other class none). In port mode (no surface, no OpenGL) the dots
// are black discs.
void DrawVariableMark(TStarCanvas& canvas, FPoint point, float size, uint32_t colour, int32_t variableClass,
                      bool busy, bool portMode);
// The vertical bar through a double star, (size x 1.8 + gap) long; colour null for white,
// inverted when asked.
void DrawBinaryMark(TStarCanvas& canvas, FPoint point, float gap, float size, const TRGBColor* colour, bool invert);
// A 16-bit colour as floats, or white for null; inverted when asked.
TFloatColour MarkColour(const TRGBColor* colour, bool invert);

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
