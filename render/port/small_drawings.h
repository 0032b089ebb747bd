#pragma once
// Three fixed drawings through the drawing object: a labelled cross marker, a bevelled panel
// frame and an etched line.
#include "foundation/geometry/points_rects.h"

// A 9-pixel cross in the current colour, the label starting at its upper right.
void DrawCrossMarker(QDPoint point, const unsigned char* label);
// A dark grey panel with a bevelled edge.
void DrawBevelFrame(const QDRect& rect);
// A dark line from the pen to (h, v) with a white one a pixel below it; leaves the colour
// white and the pen at (h, v + 1).
void DrawEtchedLineTo(int16_t h, int16_t v);
