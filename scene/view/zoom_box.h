#pragma once
// The zoom tool's box: the rectangle spanned by two points, the scale at which its sky fills
// the view, and the text of its side labels.
#include "foundation/geometry/points_rects.h"

class LString;

// A side of this many pixels or less gets no label, and a box with such a side is a click.
inline constexpr float kSmallestZoomBoxSide = 5.0f;

// The box spanned by two points, top-left first.
FRect ZoomBoxOf(FPoint a, FPoint b);
// The scale (pixels per radian) at which the sky under the box's longer side (the height
// when the sides are equal) fills the frame in that direction.
double ZoomBoxScale(const FRect& box, double radiansPerPixel, const FRect& frame);
// A side's label: "~" and the angle in its largest whole unit.
void ZoomBoxLabel(float side, double radiansPerPixel, LString& out);
