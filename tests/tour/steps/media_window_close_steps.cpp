// The media window of a movie is a small window of its own: no menu bar of the program's,
// and the Close key with it in front closes it, not the sky window behind it.
#include <string>
#include <vector>

#include "tour/steps/panel_movie.h"
#include "tour/steps/small_screen.h"
#include "tour/steps/tour_movies.h"
#include "tour/tour_driver.h"

namespace {

bool Closed(HWND window) { return !IsWindow(window) || !IsWindowVisible(window); }

// It opened with the whole menu bar (File Edit View ... with the document's items greyed),
// and its File > Close sent it behind the sky window, where it stayed.
void CheckMediaWindowBareAndClosing(tour::Driver& tour) {
    tour_movies::MovieInFolder movie(tour, "Tour Close.avi");
    tour_movies::FreshStartAfter restart{tour};   // goes before the movie
    TOUR_CHECK(tour_movies::Write(movie.file, 15), "could not write the movie " + movie.file);
    const panel_movie::Played played = panel_movie::PlayFromANewWindow(tour);
    TOUR_CHECK(played.added.size() == 1, std::to_string(played.added.size()) + " windows came with the double click");
    HWND media = played.added.front();
    tour.Note("\"" + tour.Text(media) + "\" menu bar " + (GetMenu(media) != nullptr ? "present" : "absent"));
    TOUR_CHECK(GetMenu(media) == nullptr, "the media window \"" + tour.Text(media) + "\" carries the program's menu bar");

    tour.Activate(media);
    tour.Key(VK_F4, tour::kAlt);
    tour.WaitUntil([&] { return Closed(media); }, 4000);
    tour.Settle();
    tour.Screenshot("closed");
    TOUR_CHECK(Closed(media), "Alt+F4 with the media window in front left it open");
    TOUR_CHECK(IsWindow(played.window) && IsWindowVisible(played.window), "the sky window closed with the media window");
}

}  // namespace

TOUR_STEP("MW1", "media_window_has_no_menu_bar_and_closes") { CheckMediaWindowBareAndClosing(tour); }

// On an 800 x 600 screen as well, where the newcomer met it.
TOUR_STEP("MW3", "small_screen_media_window_has_no_menu_bar_and_closes") {
    if (!small_screen::OnASmallScreen(tour)) return;
    CheckMediaWindowBareAndClosing(tour);
}
