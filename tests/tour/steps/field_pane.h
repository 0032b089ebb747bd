#pragma once
// The time bar's field-of-view pane as the tour reads it: two grabs of the bar compared in
// the pane's columns tell whether the field it shows changed.
#include <windows.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "tour/tour_driver.h"

namespace field_pane {

// The columns (picture x) where two grabs of the same band differ.
inline std::vector<bool> ChangedColumns(const tour::Picture& a, const tour::Picture& b) {
    std::vector<bool> changed(size_t(std::min(a.width, b.width)), false);
    for (int y = 0; y < std::min(a.height, b.height); ++y)
        for (int x = 0; x < int(changed.size()); ++x)
            if (a.At(x, y) != b.At(x, y)) changed[size_t(x)] = true;
    return changed;
}

// The time bar at the top of the sky window's client area, 30 pixels high; the sky begins
// below it.
inline RECT ToolbarBand(tour::Driver& tour) {
    const RECT window = tour.ClientRectOnScreen(tour.SkyWindow());
    return RECT{window.left, window.top, window.right, window.top + 28};
}

// The columns of the time bar's field-of-view pane.
inline constexpr std::pair<int, int> kFieldPane{888, 978};

// Whether the field-of-view pane's text differs between two grabs of the time bar.
inline bool FieldPaneChanged(const tour::Picture& a, const tour::Picture& b) {
    const std::vector<bool> columns = ChangedColumns(a, b);
    for (int x = kFieldPane.first; x < kFieldPane.second && x < int(columns.size()); ++x)
        if (columns[size_t(x)]) return true;
    return false;
}

}  // namespace field_pane
