#pragma once
// The map of the Viewing Location dialog as the screen shows it: its frame, found by its
// scroll bars, and the shades of its pixels around a place.
#include "tour/steps/scenario_documents.h"
#include "tour/tour_driver.h"

#include <string>

namespace location_map {

using scenario::Brightness;

// Opens a document's Viewing Location dialog.
inline HWND OpenLocationDialog(tour::Driver& tour, HWND window) {
    tour.ChooseMenu(window, {"View", "Viewing Location..."});
    HWND dialog = tour.WaitForWindow("Viewing Location");
    tour.Settle();
    return dialog;
}

// The dialog's popup (a combo box) that shows one of the bodies; null when none does.
inline HWND BodyPopup(tour::Driver& tour, HWND dialog) {
    for (HWND child : tour.Children(dialog)) {
        if (tour.ClassName(child) != "ComboBox") continue;
        const std::string text = tour.Text(child);
        for (const char* body : {"Sun", "Mercury", "Venus", "Earth", "Moon", "Mars", "Phobos", "Deimos", "Jupiter", "Io", "Saturn"})
            if (text == body) return child;
    }
    return nullptr;
}

// The map of the Viewing Location dialog, in screen coordinates: it stands left of its
// vertical scroll bar and above its horizontal one (the upper ones of each kind).
inline RECT MapFrame(tour::Driver& tour, HWND dialog) {
    RECT across{0, 1 << 20, 0, 0}, down{0, 1 << 20, 0, 0};
    for (HWND child : tour.Children(dialog)) {
        if (tour.ClassName(child) != "ScrollBar") continue;
        RECT r{};
        GetWindowRect(child, &r);
        RECT& bar = r.right - r.left > r.bottom - r.top ? across : down;
        if (r.top < bar.top) bar = r;
    }
    return RECT{across.left, down.top, down.left, across.top};
}

struct MapShades {
    int black = 0, whole = 0, all = 0;   // pixels near black, pixels of the map's own light
};

// The shades of the map's pixels within `half` pixels of a place (east longitude, latitude).
inline MapShades ShadesAround(const tour::Picture& screen, const RECT& map, double longitude, double latitude, int half) {
    const int x = int(map.left + (longitude + 180.0) / 360.0 * (map.right - map.left) - screen.left);
    const int y = int(map.top + (90.0 - latitude) / 180.0 * (map.bottom - map.top) - screen.top);
    MapShades shades;
    for (int v = y - half; v <= y + half; ++v)
        for (int h = x - half; h <= x + half; ++h) {
            if (!screen.Contains(h, v)) continue;
            const int b = Brightness(screen.At(h, v));
            ++shades.all;
            if (b < 45) ++shades.black;
            if (b > 200) ++shades.whole;
        }
    return shades;
}

inline std::string Describe(const MapShades& s) {
    return std::to_string(s.black) + " near black and " + std::to_string(s.whole) + " lit of " + std::to_string(s.all);
}

}  // namespace location_map
