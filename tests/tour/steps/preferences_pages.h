#pragma once
// Preferences as a person reaches a page of it: File > Preferences..., then the window's
// next-page button until the page shows the control wanted.
#include "tour/tour_driver.h"

#include <string>

namespace preferences_pages {

// Opens Preferences from the sky window (null when no window came).
inline HWND Open(tour::Driver& tour, HWND sky) {
    tour.Activate(sky);
    tour.ChooseMenu(sky, {"File", "Preferences..."});
    HWND preferences = tour.WaitForWindow("Preferences");
    tour.Settle();
    return preferences;
}

// Steps through the pages up to the one that shows `text`: that control, or null.
inline HWND ShowPageWith(tour::Driver& tour, HWND preferences, const std::string& text) {
    HWND found = tour.FindChild(preferences, text);
    for (int page = 0; page < 10 && found == nullptr; ++page) {
        tour.PressButton(preferences, ">");
        tour.WaitUntil([&] { return (found = tour.FindChild(preferences, text)) != nullptr; }, 1000);
    }
    return found;
}

}  // namespace preferences_pages
