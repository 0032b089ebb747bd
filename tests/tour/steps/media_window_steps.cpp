// Where a movie's media window opens: over the middle of the sky window it belongs to.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "tour/steps/panels_bar.h"
#include "tour/steps/screen_rects.h"
#include "tour/steps/small_screen.h"
#include "tour/steps/panel_movie.h"
#include "tour/steps/tour_movies.h"
#include "tour/tour_driver.h"

namespace {

POINT Middle(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

// A movie played from the Movies panel opens its media window over the middle of the sky
// window it belongs to, whole on the screen; it opened at the screen's top left corner.
void CheckMediaWindowOverItsSky(tour::Driver& tour) {
    tour_movies::MovieInFolder movie(tour, "Tour Middle.avi");
    tour_movies::FreshStartAfter restart{tour};   // goes before the movie
    TOUR_CHECK(tour_movies::Write(movie.file, 15), "could not write the movie " + movie.file);
    const panel_movie::Played played = panel_movie::PlayFromANewWindow(tour);
    const std::vector<HWND>& added = played.added;
    HWND sky = played.window;
    TOUR_CHECK(added.size() == 1, std::to_string(added.size()) + " windows came with the double click");
    const RECT media = panels_bar::ScreenRect(added.front()), skyRect = panels_bar::ScreenRect(sky);
    RECT screen{};
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &screen, 0);
    const POINT mediaMiddle = Middle(media), skyMiddle = Middle(skyRect);
    tour.Note("\"" + tour.Text(added.front()) + "\" at " + screen_rects::Describe(media) + ", the sky at " +
              screen_rects::Describe(skyRect));
    TOUR_CHECK(std::abs(mediaMiddle.x - skyMiddle.x) <= 2 && std::abs(mediaMiddle.y - skyMiddle.y) <= 2,
               "the media window stands at " + screen_rects::Describe(media) + ", off the middle of the sky " +
                   screen_rects::Describe(skyRect));
    TOUR_CHECK(screen_rects::Inside(media, screen),
               "the media window " + screen_rects::Describe(media) + " is not whole in " + screen_rects::Describe(screen));
}

}  // namespace

TOUR_STEP("OC2", "media_window_opens_over_the_middle_of_its_sky") { CheckMediaWindowOverItsSky(tour); }

// On an 800 x 600 screen as well: over the sky, whole on the screen.
TOUR_STEP("OC4", "small_screen_media_window_opens_over_its_sky") {
    if (!small_screen::OnASmallScreen(tour)) return;
    CheckMediaWindowOverItsSky(tour);
}
