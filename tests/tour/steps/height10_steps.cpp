// A place a little above the ground (an aircraft's or a hilltop's height): the stars stand above
// a horizon dipped by under a degree, the ground fills only the view below it, and by day the
// sky is blue down to that horizon, through OpenGL and GDI.
#include "tour/steps/drawing_preference.h"
#include "tour/steps/scenario_documents.h"
#include "tour/tour_driver.h"

#include <algorithm>
#include <string>

namespace {

using namespace scenario;

// Pixels of a rectangle bright enough for a star (or a horizon's label), on a dark sky.
int LitPixels(const tour::Picture& picture, const RECT& area) {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (Brightness(picture.At(x, y)) > 240) ++count;
    return count;
}

HWND OpenHigh(tour::Driver& tour, const std::string& name, const Entries& entries, bool openGL) {
    HWND window = OpenScenario(tour, name, entries);
    TOUR_CHECK((drawing_preference::SceneOpenGLWindow(window) != nullptr) == openGL,
               std::string("the window does not draw through ") + (openGL ? "OpenGL" : "GDI"));
    return window;
}

// Paris at 3 AM, looking north 15 degrees up, 1000 m and 5000 m up: the upper half of the view
// shows stars; a dark disc of the ground below covered them all.
void CheckTheNightAtHeight(tour::Driver& tour, const std::string& prefix, bool openGL) {
    const double night = JulianDay(2026, 12, 31, 2.0);
    for (double metres : {1000.0, 5000.0, 30000.0}) {
        const std::string name = prefix + "HighNight" + Number(metres, 0);
        const Surface paris{"Paris", 4, 48.8566, 2.3522, metres, 3600};
        HWND window = OpenHigh(tour, name, Place(night, paris, {15.0, 0.0, 60.0}), openGL);
        const tour::Picture picture = tour.Grab(window);
        tour.SavePicture(picture, name);
        CloseWithoutSaving(tour, window);
        const RECT sky = SkyArea(picture);
        // Clear of the time controls' lower edge, taller in some editions.
        const int stars = LitPixels(picture, RECT{sky.left, sky.top + 20, sky.right, (sky.top + sky.bottom) / 2});
        tour.Note(Count(name + ": lit pixels in the upper half", stars));
        TOUR_CHECK(stars > 20, Count("lit pixels of the night sky's upper half " + Number(metres, 0) + " m up", stars));
    }
}

// The equator at Greenwich at noon, 5000 m up, looking north 5 degrees up: the sky is the day's
// blue down to the horizon, and the ground below it lit.
void CheckTheDayAtHeight(tour::Driver& tour, const std::string& prefix, bool openGL) {
    const std::string name = prefix + "HighDay";
    const Surface equator{"Equator", 4, 0.0, 0.0, 5000.0, 0};
    HWND window = OpenHigh(tour, name, Place(JulianDay(2026, 12, 31, 12.0), equator, {5.0, 0.0, 60.0}), openGL);
    const tour::Picture picture = tour.Grab(window);
    tour.SavePicture(picture, name);
    CloseWithoutSaving(tour, window);
    const RECT sky = SkyArea(picture);
    for (double down : {0.05, 0.4}) {
        const COLORREF c = picture.At((sky.left + sky.right) / 2, sky.top + int(down * (sky.bottom - sky.top)));
        const std::string what = "the sky " + Number(down, 2) + " of the way down: " + std::to_string(GetRValue(c)) +
                                 "," + std::to_string(GetGValue(c)) + "," + std::to_string(GetBValue(c));
        tour.Note(what);
        TOUR_CHECK(GetBValue(c) > 150 && GetBValue(c) > GetRValue(c) + 40, what);
    }
    // Below the horizon the ground (its picture, or the software frame's plain green), not the
    // navy of the globe's unlit disc.
    const COLORREF ground = picture.At((sky.left + sky.right) / 2, sky.top + int(0.9 * (sky.bottom - sky.top)));
    const std::string seen = "the ground 0.9 of the way down: " + std::to_string(GetRValue(ground)) + "," +
                             std::to_string(GetGValue(ground)) + "," + std::to_string(GetBValue(ground));
    tour.Note(seen);
    TOUR_CHECK(GetBValue(ground) <= std::max(GetRValue(ground), GetGValue(ground)), seen);
}

}  // namespace

TOUR_STEP("HT1", "sky_above_the_dipped_horizon_in_opengl") {
    CheckTheNightAtHeight(tour, "", true);
    CheckTheDayAtHeight(tour, "", true);
}

TOUR_STEP("HT2", "sky_above_the_dipped_horizon_in_gdi") {
    drawing_preference::SetDrawWithOpenGL(tour, tour.SkyWindow(), false);
    CheckTheNightAtHeight(tour, "GDI", false);
    CheckTheDayAtHeight(tour, "GDI", false);
    tour.Restart();   // the drawing preference back as the tour starts
}
