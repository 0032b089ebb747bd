#pragma once
// The few primitives the body drawers paint with, through the drawing port (GDI or the
// OpenGL drawer, whichever is in force).
#include <vector>

#include "foundation/geometry/points_rects.h"
#include "foundation/values/rgb_color.h"
#include "render/colour/float_colour.h"

// A closed outline filled or framed (line width 1).
void PaintOutline(const std::vector<FPoint>& outline, const TFloatColour& colour, bool fill);
// A round dot of the diameter (pixels) centred on the point.
void PaintDot(FPoint centre, float diameter, const TRGBColor& colour);
