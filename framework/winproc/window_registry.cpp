/*
 * Keeps one process-wide list of window handles, free of null and duplicates, which registration,
 * removal and lookup share and search from the front.
 */
#include "framework/winproc/window_registry.h"
#include <algorithm>
#include <vector>

namespace {
std::vector<HWND>& Windows() {
    static std::vector<HWND> windows;
    return windows;
}
}  // namespace

void RegisterFrameworkWindow(HWND window) {
    if (window != nullptr && !IsFrameworkWindow(window)) Windows().push_back(window);
}

void UnregisterFrameworkWindow(HWND window) {
    auto& list = Windows();
    // An unlisted handle changes nothing here, so a second call has no effect.
    list.erase(std::remove(list.begin(), list.end(), window), list.end());
}

bool IsFrameworkWindow(HWND window) {
    if (window == nullptr) return false;
    const auto& list = Windows();
    return std::find(list.begin(), list.end(), window) != list.end();
}

