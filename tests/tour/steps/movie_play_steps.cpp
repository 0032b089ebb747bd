// A movie of the movies folder played from the Movies panel of a plain edition: a double
// click on its poster brings a window that shows it, also where the system has no program
// of its own for movie files.
#include "tour/tour_driver.h"
#include "tour/steps/side_strip.h"
#include "tour/steps/tour_movies.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// The program's visible top-level windows that `before` did not have.
std::vector<HWND> NewWindows(tour::Driver& tour, const std::vector<HWND>& before) {
    std::vector<HWND> added;
    for (HWND window : tour.TopWindows())
        if (std::find(before.begin(), before.end(), window) == before.end()) added.push_back(window);
    return added;
}

// The program's movie list keeps its files open for the whole run: a fresh start lets the
// step's movie go again, also when the step fails.
struct FreshStartAfter {
    tour::Driver& tour;
    ~FreshStartAfter() { tour.Restart(); }
};

}  // namespace

TOUR_STEP("MX1", "movie_double_clicked_in_the_movies_panel_plays") {
    tour_movies::MovieInFolder movie(tour, "Tour Played.avi");
    FreshStartAfter restart{tour};   // goes before the movie
    TOUR_CHECK(tour_movies::Write(movie.file, 15), "could not write the movie " + movie.file);

    // A window made after the movie came lists it.
    tour.Activate(tour.SkyWindow());
    tour.Key('N', tour::kControl);
    HWND window = tour.WaitForWindow("Untitled");
    tour.Activate(window);
    tour.ParkPointer();
    tour.Settle();
    const side_strip::Strip strip = side_strip::OpenTab(tour, window, 2);
    TOUR_CHECK(strip.tabs.size() >= 3, std::to_string(strip.tabs.size()) + " tabs in the new window");
    const tour::Picture panel = tour.Grab(window);
    const tour_movies::Ink poster = tour_movies::Find(panel, RECT{0, side_strip::kToolbarHeight, strip.sash, panel.height});
    TOUR_CHECK(poster.count >= 2000, "the Movies panel shows no poster: " + std::to_string(poster.count) + " pixels");

    const std::vector<HWND> before = tour.TopWindows();
    tour.DoubleClick(window, poster.Middle());
    std::vector<HWND> added;
    tour.WaitUntil([&] { return !(added = NewWindows(tour, before)).empty(); }, 8000);
    tour.Settle();
    tour.Screenshot("played");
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
