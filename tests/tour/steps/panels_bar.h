#pragma once
// The Orlin controls window's panels behind the scroll bar along its bottom: the bar found,
// moved to its end, and the Info panel's "Online" button then inside the window.
#include <string>

#include "tour/steps/screen_rects.h"
#include "tour/tour_driver.h"

namespace panels_bar {

inline RECT ScreenRect(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

// The Orlin edition started afresh, its controls window active.
inline HWND ActiveOrlinControls(tour::Driver& tour) {
    tour.RestartWithSwitch("/edition:orlin", "Caelix Orlin - ");
    HWND controls = tour.WaitForWindow("Caelix Orlin Controls");
    tour.Activate(controls);
    tour.ParkPointer();
    tour.Settle();
    return controls;
}

// The same, as made ("made" screenshot).
inline HWND StartOrlinControls(tour::Driver& tour) {
    HWND controls = ActiveOrlinControls(tour);
    tour.Screenshot("made");
    return controls;
}

// The horizontal scroll bar along the bottom of a window's client, or null.
inline HWND BottomBar(tour::Driver& tour, HWND window) {
    const RECT client = tour.ClientRectOnScreen(window);
    for (HWND child : tour.Children(window)) {
        const RECT r = ScreenRect(child);
        if (tour.ClassName(child) == "ScrollBar" && r.right - r.left > (client.right - client.left) / 2 &&
            r.bottom >= client.bottom - 2)
            return child;
    }
    return nullptr;
}

// Where "Online" stands, as the failures say it.
inline std::string OnlineSeen(tour::Driver& tour, HWND controls) {
    HWND online = tour.FindChild(controls, "Online");
    return online != nullptr ? "stands at " + screen_rects::Describe(ScreenRect(online)) : "is hidden";
}

// Clicks the bottom bar's right arrow until the bar moves no more, and checks that the Info
// panel's "Online" then stands inside the window.
inline void ScrollToTheInfoPanel(tour::Driver& tour, HWND controls) {
    const RECT client = tour.ClientRectOnScreen(controls);
    HWND bar = BottomBar(tour, controls);
    TOUR_CHECK(bar != nullptr, "no scroll bar along the panels; \"Online\" " + OnlineSeen(tour, controls) +
                                   " in the window " + screen_rects::Describe(client));
    const RECT barRect = ScreenRect(bar);
    const POINT rightArrow{int(barRect.right - barRect.left) - 6, int(barRect.bottom - barRect.top) / 2};
    for (int click = 0; click < 60; ++click) {
        const int before = int(SendMessageA(bar, SBM_GETPOS, 0, 0));
        tour.Click(bar, rightArrow);
        tour.Settle(2000);
        if (int(SendMessageA(bar, SBM_GETPOS, 0, 0)) == before) break;
    }
    tour.ParkPointer();
    tour.Settle();
    tour.Screenshot("scrolled");
    HWND online = tour.FindChild(controls, "Online");
    TOUR_CHECK(online != nullptr && screen_rects::Inside(ScreenRect(online), client),
               "after the bar's right arrow \"Online\" " + OnlineSeen(tour, controls) + " in the window " +
                   screen_rects::Describe(client));
}

}  // namespace panels_bar
