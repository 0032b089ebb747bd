#pragma once
// How a label is drawn at its object point: the marker triangle of the seven styles (0 none,
// 1 pointing at the object, 2 and 3 tilted and below, 4 and 5 tilted and above, 6 after
// the text), where the text starts, and the width a marker adds to a measured label.
#include <cstdint>

#include "foundation/core/lstring.h"
#include "foundation/geometry/points_rects.h"
#include "scene/labels/label_port.h"

struct TLabelTriangle {
    FPoint a;
    FPoint b;
    FPoint c;

    FRect Bounds() const;
};

// s below 1 as it is; else the larger of 0.6 s and 1.
double LabelMarkerUnit(double scale);
int32_t LabelMarkerWidth(bool markersOn, double scale);
// Up from the object point to the top of a label's text, and down to its bottom, from the
// port's font metrics: the text stands a third of its ascent below the point.
void ReadLabelExtents(TLabelPort& port, int32_t& up, int32_t& down);

// The leading marker of the style for an object at (v, h) and the text anchor. False for a
// style above 6 (nothing written); hasTriangle false for styles 0 and 6.
bool ComputeLabelMarker(float v, float h, int32_t style, double scale, TLabelTriangle& triangle, bool& hasTriangle,
                        FPoint& anchor);
// The marker after the text that ends at end (style 6 only); end moves past it.
bool ComputeTrailingMarker(int32_t style, double scale, FPoint& end, TLabelTriangle& triangle);

// Drawing through the port (scale s is the text scale, 1 on screen).
void DrawLabelMarker(TLabelPort& port, float v, float h, int32_t style, double scale, const TFloatColour& colour,
                     FPoint& anchor);
void DrawLabelText(TLabelPort& port, float v, float h, const LString& text, const TLabelFont& font, double scale,
                   const TFloatColour& colour, FPoint& end, bool symbol);
void DrawTrailingMarker(TLabelPort& port, float v, int32_t style, double scale, const TFloatColour& colour, FPoint& end);
void DrawLabelAtPoint(TLabelPort& port, float v, float h, const LString& text, int32_t style, const TLabelFont& font,
                      const TFloatColour& colour, double scale);
// The first character in the symbol font, the rest in the face.
void DrawSymbolLabelAtPoint(TLabelPort& port, float v, float h, const LString& text, int32_t style,
                            const TLabelFont& font, const TFloatColour& colour, double scale);
