// A movie of the movies folder played from the Movies panel of a plain edition: a double
// click on its poster brings a window that shows it, also where the system has no program
// of its own for movie files.
#include "tour/tour_driver.h"
#include "tour/steps/panel_movie.h"
#include "tour/steps/tour_movies.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

TOUR_STEP("MX1", "movie_double_clicked_in_the_movies_panel_plays") {
    tour_movies::MovieInFolder movie(tour, "Tour Played.avi");
    tour_movies::FreshStartAfter restart{tour};   // goes before the movie
    TOUR_CHECK(tour_movies::Write(movie.file, 15), "could not write the movie " + movie.file);

    const panel_movie::Played played = panel_movie::PlayFromANewWindow(tour);
    const std::vector<HWND>& added = played.added;
    // The window shows the movie's colour.
    long shown = 0;
    for (HWND player : added) shown += tour_movies::Find(tour.Grab(player), RECT{0, 0, 4000, 4000}).count;
    std::string titles;
    for (HWND player : added) titles += " \"" + tour.Text(player) + "\"";
    tour.Note("windows after the double click:" + titles + ", " + std::to_string(shown) + " pixels of the movie");
    TOUR_CHECK(!added.empty(), "a double click on the movie's poster brought no window");
    TOUR_CHECK(shown >= 2000, "the window of the double click shows no movie: " + std::to_string(shown) + " pixels");
}

// Nembra's Highlight panel offers filaments that its catalogue does not name: the empty
// list has nothing to scroll, so no scroll bar beside it offers a thumb to move.
TOUR_STEP("MX2", "highlight_empty_filament_list_offers_no_scrolling") {
    tour.RestartWithSwitch("/edition:nembra", "Nembra - ");
    HWND sky = tour.SkyWindow();
    tour.Activate(sky);
    tour.ParkPointer();
    tour.Settle();
    const side_strip::Strip strip = side_strip::OpenTab(tour, sky, 4);
    TOUR_CHECK(strip.tabs.size() >= 5, std::to_string(strip.tabs.size()) + " tabs in Nembra's window");
    tour.Screenshot("highlight");
    TOUR_CHECK(tour.FindChild(sky, "Highlight") != nullptr, "the fifth tab shows no Highlight panel");
    const RECT client = tour.ClientRectOnScreen(sky);
    int scrollable = 0;
    std::string seen;
    for (HWND bar : tour.Children(sky)) {
        RECT r{};
        GetWindowRect(bar, &r);
        if (_stricmp(tour.ClassName(bar).c_str(), "ScrollBar") != 0 || r.left >= client.left + strip.sash) continue;
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_ALL;
        if (!GetScrollInfo(bar, SB_CTL, &info)) continue;
        // A thumb shows where the range holds more than a page.
        const bool scrolls = IsWindowEnabled(bar) && info.nMax - info.nMin + 1 > int(info.nPage);
        if (scrolls) ++scrollable;
        seen += " " + std::to_string(info.nMin) + ".." + std::to_string(info.nMax) + " page " +
                std::to_string(info.nPage) + (IsWindowEnabled(bar) ? "" : " (disabled)");
    }
    tour.Note("scroll bars in the panel:" + seen);
    tour.Restart();
    TOUR_CHECK(scrollable == 0, "the empty filament list has a scroll bar to work:" + seen);
}
