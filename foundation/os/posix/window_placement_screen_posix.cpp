#include "foundation/os/window_placement_screen.h"

namespace caelix_os {

// Native builds have no screen; tools and tests see a common desktop size.
QDRect SystemPlacementScreen() { return QDRect{0, 0, 1024, 1280}; }

QDRect SystemWorkArea(const QDRect&) { return SystemPlacementScreen(); }

}  // namespace caelix_os
