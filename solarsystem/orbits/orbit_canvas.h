#pragma once
// Where orbits and trails put their strokes: the scene's drawing port or its OpenGL drawer
// in the program, a recorder in the tests. Points are pane pixels (v down, h right).
#include <cstdint>

#include "foundation/geometry/points_rects.h"
#include "foundation/values/rgb_color.h"

class TOrbitCanvas {
public:
    virtual ~TOrbitCanvas() = default;

    // The pen of the lines that follow, and keeping the pen and colours around a drawing.
    virtual void SetPenSize(int16_t /*width*/, int16_t /*height*/) {}
    virtual void SavePen() {}
    virtual void RestorePen() {}
    // The drawing colour of the shapes and of the software lines.
    virtual void SetColour(const TRGBColor& colour) = 0;
    // A line clipped to the pen's rectangle: with OpenGL shaded from the first colour to
    // the second, otherwise in the drawing colour, as wide as the caller's pen.
    virtual void DrawSegment(FPoint from, const TRGBColor& fromColour, FPoint to, const TRGBColor& toColour) = 0;
    // Orbit markers, in the drawing colour: a filled triangle, an open one, a 2-pixel stroke.
    virtual void FillTriangle(FPoint a, FPoint b, FPoint c) = 0;
    virtual void FrameTriangle(FPoint a, FPoint b, FPoint c) = 0;
    virtual void DrawStroke(FPoint from, FPoint to) = 0;
    // A trail line, 1 pixel wide in the colour, clipped to the pen's rectangle.
    virtual void DrawTrailLine(FPoint from, FPoint to, const TRGBColor& colour) = 0;
    // A trail dot: a star image of magnitude 5 with OpenGL, else a disc of side size.
    virtual void DrawTrailDot(FPoint centre, const TRGBColor& colour, int32_t size) = 0;
    // Whether the point lies inside the pen's clipping rectangle.
    virtual bool Contains(FPoint point) const = 0;
};
