#pragma once
// The system's side of the placement screen.
#include "foundation/geometry/points_rects.h"

namespace caelix_os {
QDRect SystemPlacementScreen();
}
