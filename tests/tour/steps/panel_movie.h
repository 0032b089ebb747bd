#pragma once
// A movie of the movies folder played from the Movies panel of a new sky window (Ctrl+N):
// the poster found in the panel and double-clicked, and the windows that came with it.
#include <string>
#include <vector>

#include "tour/steps/panels_bar.h"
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

// The movie's poster in the Movies panel, third of the tabs, of a new sky window ("panel"
// screenshot), with the column of the panel's edge; the window is closed again.
struct PanelPoster {
    tour_movies::Ink ink;
    int sash = 0;
};
inline PanelPoster PosterInANewWindow(tour::Driver& tour, const tour::InkTest& colour) {
    HWND window = NewSkyWindow(tour);
    side_strip::Strip strip;
    tour.WaitUntil([&] { return (strip = side_strip::ReadStrip(tour, window)).tabs.size() >= 3; });
    if (strip.tabs.size() < 3) tour.CloseWindow(window);
    TOUR_CHECK(strip.tabs.size() >= 3, std::to_string(strip.tabs.size()) + " tabs in the new window");
    const auto [tabTop, tabBottom] = strip.tabs[2];
    tour.Click(window, POINT{strip.Column() + 6, (tabTop + tabBottom) / 2});
    tour.ParkPointer();
    tour.Settle();
    const tour::Picture panel = tour.Grab(window);
    tour.Screenshot("panel");
    strip = side_strip::ReadStrip(tour, window);
    const PanelPoster poster{
        tour_movies::FindInk(panel, RECT{0, side_strip::kToolbarHeight, strip.sash, panel.height}, colour), strip.sash};
    tour.CloseWindow(window);
    tour.WaitUntil([&] { return !IsWindow(window) || !IsWindowVisible(window); }, 8000);
    return poster;
}

// In the Orlin edition, started afresh, the movie's poster in the controls window
// double-clicked ("controls" screenshot): the sky window, active, that plays it.
inline HWND PlayFromOrlinControls(tour::Driver& tour, const tour::InkTest& colour) {
    HWND controls = panels_bar::ActiveOrlinControls(tour);
    tour_movies::Ink listed;
    tour.WaitUntil([&] {
        const tour::Picture p = tour.Grab(controls);
        return (listed = tour_movies::FindInk(p, RECT{0, 0, p.width, p.height}, colour)).count >= 1000;
    });
    tour.Screenshot("controls");
    if (listed.count < 1000) tour.Restart();
    TOUR_CHECK(listed.count >= 1000, "the controls window shows no poster of the movie: " + std::to_string(listed.count));
    tour.DoubleClick(controls, listed.Middle());
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    return sky;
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
