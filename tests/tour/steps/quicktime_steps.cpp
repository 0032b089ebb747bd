// A QuickTime movie in the program's movies folder: the Movies panel of a new sky window shows
// its poster (the colour bars of its first frame), and in the Orlin edition a double click on
// it plays it on the OpenGL sky, where its bars move on as it runs. The movie is the tests'
// colour-bars movie that the build puts beside the tests.
#include "tour/tour_driver.h"
#include "tour/steps/panel_movie.h"
#include "tour/steps/tour_movies.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>

namespace {

// The bars are saturated: each channel plainly on or off, and not all alike (no white, black
// or grey of the sky, its labels or its stars).
bool BarColour(COLORREF c) {
    const int channels[] = {GetRValue(c), GetGValue(c), GetBValue(c)};
    int lit = 0;
    for (int v : channels) {
        if (v > 70 && v < 170) return false;
        lit += v >= 170 ? 1 : 0;
    }
    return lit == 1 || lit == 2;
}

tour_movies::Ink FindBars(const tour::Picture& p, RECT area) { return tour_movies::FindInk(p, area, BarColour); }

std::string Colour(COLORREF c) {
    return std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," + std::to_string(GetBValue(c));
}

}  // namespace

TOUR_STEP("M1", "quicktime_movie_listed_and_played_on_the_sky") {
    tour_movies::MovieInFolder movie(tour, "Tour Bars.mov");
    const std::string fixture = tour.OutputFolder() + "\\..\\test-movies\\colour-bars.mov";
    std::error_code copyError;
    std::filesystem::copy_file(fixture, movie.file, std::filesystem::copy_options::overwrite_existing, copyError);
    TOUR_CHECK(!copyError, "could not copy " + fixture + ": " + copyError.message());

    // A window made after the movie came has the Movies panel, third of its tabs, with the poster.
    const panel_movie::PanelPoster poster = panel_movie::PosterInANewWindow(tour, BarColour);
    tour.Note("bar pixels in the Movies panel: " + std::to_string(poster.ink.count));
    TOUR_CHECK(poster.ink.count >= 2000, "the Movies panel shows no poster of the movie: " +
                                             std::to_string(poster.ink.count) + " pixels of its bars left of column " +
                                             std::to_string(poster.sash));

    // In the Orlin edition the panel stands in the controls window; a double click plays the
    // movie on the sky.
    HWND sky = panel_movie::PlayFromOrlinControls(tour, BarColour);
    // The controls window can stand over the sky as it comes to the front: wait for bars in
    // the lower half of the sky.
    tour_movies::Ink shown;
    tour.WaitUntil([&] {
        const tour::Picture p = tour.Grab(sky);
        shown = FindBars(p, RECT{0, p.height / 2, p.width, p.height});
        return shown.count >= 2000;
    }, 8000);
    tour.Screenshot("playing");
    // As it runs, the bar under the screen's middle changes (one bar every half second).
    const POINT middle = shown.Middle();
    const COLORREF first = tour.Grab(sky).At(middle.x, middle.y);
    COLORREF later = first;
    const bool moved = shown.count >= 2000 && tour.WaitUntil([&] {
        const COLORREF now = tour.Grab(sky).At(middle.x, middle.y);
        if (!BarColour(now) || !BarColour(first)) return false;
        later = now;
        return tour::NearColour(first, 60)(now) == false;
    }, 8000);
    tour.Screenshot("moved");
    tour.Note("the movie on the sky: " + std::to_string(shown.count) + " bar pixels in rows " +
              std::to_string(shown.box.top) + "-" + std::to_string(shown.box.bottom) + ", middle " + Colour(first) +
              " then " + Colour(later));
    tour.Restart();
    TOUR_CHECK(shown.count >= 2000, "the movie does not play on the sky: " + std::to_string(shown.count) + " bar pixels");
    TOUR_CHECK(moved, "the movie stands still on the sky: its middle stays " + Colour(first));
}
