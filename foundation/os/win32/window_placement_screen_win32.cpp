#include "foundation/os/window_placement_screen.h"
#include <windows.h>

namespace caelix_os {

QDRect SystemPlacementScreen() {
    const int bottom = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFULLSCREEN);
    const int right = GetSystemMetrics(SM_CXFULLSCREEN);
    return QDRect{0, 0, int16_t(bottom > 32767 ? 32767 : bottom), int16_t(right > 32767 ? 32767 : right)};
}

QDRect SystemWorkArea(const QDRect& rect) {
    const RECT r{rect.left, rect.top, rect.right, rect.bottom};
    MONITORINFO info{};
    info.cbSize = sizeof info;
    RECT area{};
    if (GetMonitorInfoW(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), &info))
        area = info.rcWork;
    else if (!SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0))
        area = RECT{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
    auto c = [](LONG v) { return int16_t(v < -32768 ? -32768 : v > 32767 ? 32767 : v); };
    return QDRect{c(area.top), c(area.left), c(area.bottom), c(area.right)};
}

}  // namespace caelix_os
