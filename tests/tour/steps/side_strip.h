#pragma once
// The side strip of a sky window as it shows: where its sash stands and the spans of its tabs.
#include "tour/tour_driver.h"

#include <utility>
#include <vector>

namespace side_strip {

constexpr int kToolbarHeight = 30;     // the time controls along the content's top
constexpr int kSashWidth = tour::kStripSashWidth;
constexpr int kShortestTab = 12;

struct Strip {
    int sash = -1;
    std::vector<std::pair<int, int>> tabs;   // client rows
    int Column() const { return sash + kSashWidth; }
};

// Each tab is a light face between two dark bars down the tab column.
inline Strip ReadStrip(tour::Driver& tour, HWND sky) {
    const tour::Picture p = tour.Grab(sky);
    Strip strip;
    strip.sash = tour::FindStripSash(p, kToolbarHeight + 8);
    if (strip.sash < 0) return strip;
    const int x = strip.Column() + 2;
    auto bar = [&](int y) {
        const COLORREF c = p.At(x, y);
        return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 0xA0;   // grey, or blue on the selected tab
    };
    int faceTop = -1;
    bool afterBar = false;
    for (int y = kToolbarHeight; y < p.height; ++y) {
        if (bar(y)) {
            // A tab's face is taller than its letters' gaps and the line between two bars.
            if (faceTop >= 0 && afterBar && y - faceTop >= kShortestTab) strip.tabs.emplace_back(faceTop, y);
            faceTop = -1;
            afterBar = true;
        } else if (faceTop < 0) {
            faceTop = y;
        }
    }
    return strip;
}

}  // namespace side_strip

namespace side_strip {

// Clicks the tab of `index` (from 0) once the window shows that many tabs and lets the panel
// come; the strip as it then shows, with fewer tabs than asked for when they never came.
inline Strip OpenTab(tour::Driver& tour, HWND sky, size_t index) {
    Strip strip;
    tour.WaitUntil([&] { return (strip = ReadStrip(tour, sky)).tabs.size() > index; });
    if (strip.tabs.size() <= index) return strip;
    const auto [top, bottom] = strip.tabs[index];
    tour.Click(sky, POINT{strip.Column() + 6, (top + bottom) / 2});
    tour.ParkPointer();
    tour.Settle();
    return ReadStrip(tour, sky);
}

}  // namespace side_strip
