#pragma once
// The controls of a window as they show: one past the window's content, or two over each
// other, is a control a person cannot read whole.
#include "tour/tour_driver.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace control_overlap {

inline std::string Describe(const RECT& r) {
    return "[" + std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom) + "]";
}

// The problems of a window's controls as shown: a control past the window's content, or two
// controls over each other (containers, group boxes and hidden controls left out). Empty when
// there are none.
inline std::string ControlsClippedOrOverlapping(tour::Driver& tour, HWND window) {
    const RECT client = tour.ClientRectOnScreen(window);
    std::vector<std::pair<HWND, RECT>> leaves;
    const std::vector<HWND> children = tour.Children(window);
    for (HWND child : children) {
        const bool container = std::any_of(children.begin(), children.end(), [&](HWND other) {
            return other != child && IsChild(child, other);
        });
        const LONG style = GetWindowLongA(child, GWL_STYLE);
        const bool groupBox = tour.ClassName(child) == "Button" && (style & BS_TYPEMASK) == BS_GROUPBOX;
        if (container || groupBox) continue;
        RECT r{};
        GetWindowRect(child, &r);
        leaves.emplace_back(child, r);
    }
    std::string problems;
    auto name = [&](const std::pair<HWND, RECT>& leaf) {
        return tour.ClassName(leaf.first) + " \"" + tour.Text(leaf.first) + "\" " + Describe(leaf.second);
    };
    for (size_t i = 0; i < leaves.size(); ++i) {
        const RECT& r = leaves[i].second;
        if (r.left < client.left || r.top < client.top || r.right > client.right || r.bottom > client.bottom)
            problems += " " + name(leaves[i]) + " past the content " + Describe(client) + ";";
        for (size_t j = i + 1; j < leaves.size(); ++j) {
            RECT both{};
            if (IntersectRect(&both, &r, &leaves[j].second))
                problems += " " + name(leaves[i]) + " over " + name(leaves[j]) + ";";
        }
    }
    return problems;
}

}  // namespace control_overlap
