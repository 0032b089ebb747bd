#pragma once
// Filling with the current port's pen: its pattern in the drawing colour (set bits) over the
// background colour (clear bits), in the drawing object's target. Local coordinates.
#include "foundation/geometry/points_rects.h"

void FillRectWithPen(const QDRect& rect);
// The pen's outline inside the rectangle: vertical edges pen-width wide, horizontal edges
// pen-height high. Nothing when the pen is hidden or has no size.
void OutlineRectWithPen(const QDRect& rect);
