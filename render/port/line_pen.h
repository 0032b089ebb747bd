#pragma once
// The line pen: float segments clipped to the frame before they reach the drawing port,
// either cut at the rectangle or, for polylines, with their outside parts pressed onto its
// border so that a recorded outline stays closed.
#include "foundation/geometry/points_rects.h"
#include "render/colour/float_colour.h"
#include "foundation/values/rgb_color.h"
#include <cstdint>

class TLinePen {
public:
    void MoveTo(FPoint point) { current = point; }
    void SetClipRect(const VRect& rect);
    int OutCode(FPoint p) const;
    bool IsInside(FPoint p) const { return OutCode(p) == 0; }
    void PolylineTo(int32_t h, int32_t v);
    void DrawSegment(FPoint a, FPoint b) const;
    void DrawClampedSegment(FPoint a, FPoint b) const;
    // The crossing of a-b with the edge of the code's highest bit.
    FPoint Crossing(FPoint a, FPoint b, int code) const;

    FPoint current;
    float maxV = 32767.0f;
    float minV = -32768.0f;
    float maxH = 32767.0f;
    float minH = -32768.0f;
};

extern TLinePen gLinePen;

// The line pen clipped to a layer's view while the layer draws; the caller's pen comes back.
class TLinePenClip {
public:
    explicit TLinePenClip(const FRect& view) : mSaved(gLinePen) {
        VRect frame;
        frame.SetFromFRect(view);
        gLinePen.SetClipRect(frame);
    }
    ~TLinePenClip() { gLinePen = mSaved; }
    TLinePenClip(const TLinePenClip&) = delete;
    TLinePenClip& operator=(const TLinePenClip&) = delete;

private:
    TLinePen mSaved;
};

void DrawClippedLine(FPoint a, FPoint b, const TFloatColour& colour, float width, uint16_t stipple);
void DrawColoredLine(FPoint point);
void DrawClippedPolyline(FPoint point);
// Segment counts of the curves.
int CircleSegments(double radius);
int ArcSegments(double sweepRadians, double radius);
// Subdivision passes of the inscribed curve for the distance of p1 and p3.
int InscribedPasses(float distance);
void DrawInscribedEllipse(bool outline, const TRGBColor* outlineColour, bool fill, const TRGBColor* fillColour,
                          FPoint p1, FPoint p2, FPoint p3, FPoint p4, FPoint centre);
