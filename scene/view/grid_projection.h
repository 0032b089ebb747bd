#pragma once
// What a chunk grid, a catalogue chunker and a sky layer need of the view's projection:
// directions in a numbered sky frame to float screen points and back. The scene's projector
// provides it; tests supply their own small projections.
#include <cstdint>

#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"

class TGridProjection {
public:
    virtual ~TGridProjection() = default;

    // The direction (in the numbered frame) as a screen point, written in every case; true
    // when the direction lies in front of the viewer.
    virtual bool ProjectFromFrame(int32_t frame, const TCartesian& direction, FPoint& point) = 0;
    // The direction of a screen point in the numbered frame; false when it has none.
    virtual bool UnprojectFPointToFrame(int32_t frame, float x, float y, TCartesian& direction) = 0;
    // True when the point lies inside the projection's sky area (its rim, where there is one).
    virtual bool IsWithinSkyArea(float x, float y) const = 0;
    // The projection centre on the screen, in pixels.
    virtual FPoint GetScreenCentre() const = 0;
    virtual double GetPixelsPerRadian() const = 0;
    virtual double GetPixelAngle() const = 0;   // radians of one pixel
    // The visible area of the view, in the same screen coordinates as the points.
    virtual FRect GetViewRect() const = 0;
};
