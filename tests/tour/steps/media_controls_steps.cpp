// The media window of a movie: below the movie its controls are drawn (a Pause/Play button
// and the position bar) and work; Escape closes it, as it closes the other windows that stand
// on their own.
#include <windows.h>

#include <set>
#include <string>

#include "tour/steps/panel_movie.h"
#include "tour/steps/tour_movies.h"
#include "tour/tour_driver.h"

namespace {

bool Closed(HWND window) { return !IsWindow(window) || !IsWindowVisible(window); }

HWND PlayedMediaWindow(tour::Driver& tour) {
    const panel_movie::Played played = panel_movie::PlayFromANewWindow(tour);
    TOUR_CHECK(played.added.size() == 1, std::to_string(played.added.size()) + " windows came with the double click");
    return played.added.front();
}

// The pixels of the bar right of the button, in the window's last rows.
std::string BarPixels(tour::Driver& tour, HWND media, HWND button) {
    const tour::Picture p = tour.Grab(media);
    RECT b{};
    GetWindowRect(button, &b);
    const POINT right = tour.ClientToScreenPoint(media, POINT{0, 0});
    const int from = b.right - right.x + 2;
    std::string pixels;
    for (int y = p.height - 14; y < p.height - 4; ++y)
        for (int x = from; x < p.width - 2; ++x) pixels += char(GetGValue(p.At(x, y)));
    return pixels;
}

int Shades(const std::string& pixels) { return int(std::set<char>(pixels.begin(), pixels.end()).size()); }

}  // namespace

// The bar below the movie stayed blank: no button, no position.
TOUR_STEP("MZ2", "media_window_controls_are_drawn_and_work") {
    tour_movies::MovieInFolder movie(tour, "Tour Controls.avi");
    tour_movies::FreshStartAfter restart{tour};
    TOUR_CHECK(tour_movies::Write(movie.file, 15), "could not write the movie " + movie.file);
    HWND media = PlayedMediaWindow(tour);
    HWND pause = tour.FindChild(media, "Pause");
    tour.Screenshot("controls");
    TOUR_CHECK(pause != nullptr, "no Pause button under the playing movie");
    const std::string bar = BarPixels(tour, media, pause);
    TOUR_CHECK(Shades(bar) >= 3, "the bar beside the button is blank: " + std::to_string(Shades(bar)) + " shades");

    tour.PressButton(media, "Pause");
    TOUR_CHECK(tour.WaitUntil([&] { return tour.FindChild(media, "Play") != nullptr; }, 4000),
               "Pause pressed: the button does not offer Play");
    const std::string paused = BarPixels(tour, media, pause);
    // A click near the bar's left end (clear of the size box) moves the position there.
    RECT client{}, b{};
    GetClientRect(media, &client);
    GetWindowRect(pause, &b);
    const int barLeft = b.right - tour.ClientToScreenPoint(media, POINT{0, 0}).x;
    tour.Click(media, POINT{barLeft + (client.right - barLeft) / 6, client.bottom - 10});
    tour.ParkPointer();
    tour.Settle();
    tour.Screenshot("moved");
    TOUR_CHECK(BarPixels(tour, media, pause) != paused, "a click in the position bar moved nothing");
    tour.PressButton(media, "Play");
    TOUR_CHECK(tour.WaitUntil([&] { return tour.FindChild(media, "Pause") != nullptr; }, 4000),
               "Play pressed: the button does not offer Pause");
}

// Escape with the media window in front did nothing (its File > Close key, Alt+F4, closes it:
// MW1); the elements window and Preferences close on Escape.
TOUR_STEP("MZ2a", "media_window_closes_by_escape") {
    tour_movies::MovieInFolder movie(tour, "Tour Keys.avi");
    tour_movies::FreshStartAfter restart{tour};
    TOUR_CHECK(tour_movies::Write(movie.file, 15), "could not write the movie " + movie.file);
    HWND media = PlayedMediaWindow(tour);
    HWND sky = tour.SkyWindow();
    tour.Activate(media);
    tour.Key(VK_ESCAPE);
    tour.WaitUntil([&] { return Closed(media); }, 4000);
    tour.Screenshot("escape");
    TOUR_CHECK(Closed(media), "Escape with the media window in front left it open");
    TOUR_CHECK(!Closed(sky), "Escape closed the sky window as well");
}
