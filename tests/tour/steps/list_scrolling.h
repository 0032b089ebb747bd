#pragma once
// A list's scroll bar and its selection's blue as they show in a window.
#include "tour/tour_driver.h"

#include <string>

namespace list_scrolling {

// The visible vertical scroll bar among a window's children whose box lies inside `area`
// (client coordinates of `window`), or null.
inline HWND ScrollBarIn(tour::Driver& tour, HWND window, RECT area) {
    for (HWND child : tour.Children(window)) {
        const std::string kind = tour.ClassName(child);
        if (kind != "ScrollBar" && kind != "SCROLLBAR" && kind != "scrollbar") continue;
        RECT r{};
        GetWindowRect(child, &r);
        MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
        if (r.bottom - r.top <= r.right - r.left) continue;   // a horizontal one
        if (r.left >= area.left && r.right <= area.right + 1 && r.top >= area.top && r.bottom <= area.bottom + 1)
            return child;
    }
    return nullptr;
}

inline int Position(HWND bar) { return GetScrollPos(bar, SB_CTL); }

// The rows one wheel notch scrolls: the system's mouse setting (3 unless changed).
inline int WheelLines() {
    UINT lines = 3;
    SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    return int(lines);
}

// The bar's box in client coordinates of `window`.
inline RECT BarBox(HWND window, HWND bar) {
    RECT r{};
    GetWindowRect(bar, &r);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

inline bool IsHighlight(COLORREF c) {
    return GetBValue(c) >= 150 && GetRValue(c) < 120 && GetBValue(c) > GetRValue(c) + 60;
}

// Opens Upcoming Events from the sky window: the dialog, and its list's scroll bar in `bar`
// (null when it has none).
inline HWND OpenUpcomingEvents(tour::Driver& tour, HWND& bar) {
    tour.ChooseMenu(tour.SkyWindow(), {"Orbicast", "Upcoming Events..."});
    HWND dialog = tour.WaitForWindow("Upcoming Events");
    tour.Settle();
    RECT client{};
    GetClientRect(dialog, &client);
    bar = ScrollBarIn(tour, dialog, client);
    return dialog;
}

}  // namespace list_scrolling
