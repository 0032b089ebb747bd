#pragma once
// The system's side of the placement screen.
#include "foundation/geometry/points_rects.h"

namespace caelix_os {
QDRect SystemPlacementScreen();
// The work area of the display that shows most of the rectangle (the nearest one).
QDRect SystemWorkArea(const QDRect& rect);
}
