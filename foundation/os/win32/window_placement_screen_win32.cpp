#include "foundation/os/window_placement_screen.h"
#include <windows.h>

namespace caelix_os {

QDRect SystemPlacementScreen() {
    const int bottom = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFULLSCREEN);
    const int right = GetSystemMetrics(SM_CXFULLSCREEN);
    return QDRect{0, 0, int16_t(bottom > 32767 ? 32767 : bottom), int16_t(right > 32767 ? 32767 : right)};
}

}  // namespace caelix_os
