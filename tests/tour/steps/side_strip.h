#pragma once
// The side strip of a sky window as it shows: where its sash stands and the spans of its tabs.
#include "tour/tour_driver.h"

#include <utility>
#include <vector>

namespace side_strip {

constexpr int kToolbarHeight = 30;     // the time controls along the content's top
constexpr int kGraphBandHeight = 100;  // the graph band along its bottom
constexpr int kSashWidth = 6;
constexpr int kShortestTab = 12;

struct Strip {
    int sash = -1;
    std::vector<std::pair<int, int>> tabs;   // client rows
    int Column() const { return sash + kSashWidth; }
};

// The sash is six lines in fixed colours, bright while the window is active, grey when not.
inline int FindSash(const tour::Picture& p, int y) {
    static const COLORREF kLive[kSashWidth] = {RGB(0x0C, 0x54, 0xB1), RGB(0xA5, 0xC4, 0xE6), RGB(0xB7, 0xD2, 0xEF),
                                               RGB(0x76, 0xAD, 0xE9), RGB(0x9C, 0xCF, 0xFF), RGB(0x0C, 0x54, 0xB1)};
    static const COLORREF kDim[kSashWidth] = {RGB(0x8A, 0x8A, 0x8A), RGB(0xD6, 0xD6, 0xD6), RGB(0xE4, 0xE4, 0xE4),
                                              RGB(0xD2, 0xD2, 0xD2), RGB(0xEE, 0xEE, 0xEE), RGB(0x8A, 0x8A, 0x8A)};
    for (int x = 0; x + kSashWidth <= p.width; ++x) {
        bool live = true, dim = true;
        for (int i = 0; i < kSashWidth; ++i) {
            live = live && tour::NearColour(kLive[i], 6)(p.At(x + i, y));
            dim = dim && tour::NearColour(kDim[i], 6)(p.At(x + i, y));
        }
        if (live || dim) return x;
    }
    return -1;
}

// Each tab is a light face between two dark bars down the tab column.
inline Strip ReadStrip(tour::Driver& tour, HWND sky) {
    const tour::Picture p = tour.Grab(sky);
    Strip strip;
    strip.sash = FindSash(p, kToolbarHeight + 8);
    if (strip.sash < 0) return strip;
    const int x = strip.Column() + 2;
    auto bar = [&](int y) {
        const COLORREF c = p.At(x, y);
        return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 0xA0;   // grey, or blue on the selected tab
    };
    int faceTop = -1;
    bool afterBar = false;
    for (int y = kToolbarHeight; y < p.height - kGraphBandHeight; ++y) {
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
