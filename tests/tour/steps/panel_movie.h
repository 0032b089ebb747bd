#pragma once
// A movie of the movies folder played from the Movies panel of a new sky window (Ctrl+N):
// the poster found in the panel and double-clicked, and the windows that came with it.
#include <string>
#include <vector>

#include "tour/steps/side_strip.h"
#include "tour/steps/tour_movies.h"
#include "tour/tour_driver.h"

namespace panel_movie {

struct Played {
    HWND window = nullptr;       // the new sky window
    std::vector<HWND> added;     // the top-level windows the double click brought
};

// A new sky window (Ctrl+N), active: one made after a movie came to the folder lists it.
inline HWND NewSkyWindow(tour::Driver& tour) {
    tour.Activate(tour.SkyWindow());
    tour.Key('N', tour::kControl);
    HWND window = tour.WaitForWindow("Untitled");
    tour.Activate(window);
    tour.ParkPointer();
    tour.Settle();
    return window;
}

inline Played PlayFromANewWindow(tour::Driver& tour) {
    Played played;
    played.window = NewSkyWindow(tour);
    const side_strip::Strip strip = side_strip::OpenTab(tour, played.window, 2);
    TOUR_CHECK(strip.tabs.size() >= 3, std::to_string(strip.tabs.size()) + " tabs in the new window");
    const tour::Picture panel = tour.Grab(played.window);
    const tour_movies::Ink poster = tour_movies::Find(panel, RECT{0, side_strip::kToolbarHeight, strip.sash, panel.height});
    TOUR_CHECK(poster.count >= 2000, "the Movies panel shows no poster: " + std::to_string(poster.count) + " pixels");

    const std::vector<HWND> before = tour.TopWindows();
    tour.DoubleClick(played.window, poster.Middle());
    tour.WaitUntil([&] { return !(played.added = tour_movies::NewWindows(tour, before)).empty(); }, 8000);
    tour.Settle();
    tour.Screenshot("played");
    return played;
}

}  // namespace panel_movie
