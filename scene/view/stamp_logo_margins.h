#pragma once
// Where the stamp logo of captured pictures and movie frames stands in its corner.
#include <cstdint>

#include "foundation/geometry/points_rects.h"

// The logo's distance (v, h) from the corner it sits in, by the picture's width: half the
// usual margins under 330 pixels, larger ones over 644.
QDPoint StampLogoMargins(int32_t width);
