// The Sun's own light where something hides it: in a total eclipse drawn through GDI the Moon
// covers the Sun as it does in OpenGL frames, and a Sun behind the hills of the ground's
// panorama gets no lens flare, while one beside the hills, as high, does.
#include "tour/steps/drawing_preference.h"
#include "tour/steps/scenario_documents.h"
#include "tour/tour_driver.h"

#include <string>

namespace {

using namespace scenario;

// An observer on the equator at longitude 0 with the first panorama of the list (Grossmugl)
// around, looking 30 degrees above the Sun, which stands 4 degrees up: on 2026 December 21 at
// 17:40 UT at azimuth 246.5, behind the panorama's hill there (7.7 degrees high); on 2026
// September 23 at 17:36 UT at azimuth 269.7, above ground 2 degrees high.
Entries LowSun(bool behindTheHill) {
    const double day = behindTheHill ? JulianDay(2026, 12, 21, 17.0 + 40.0 / 60.0) : JulianDay(2026, 9, 23, 17.6);
    const double azimuth = behindTheHill ? 246.5 : 269.7;
    return Place(day, {"Equator", 4, 0.0, 0.0, 10.0, 0}, {34.0, 360.0 - azimuth, 100.0});
}

// The rows of the view's upper half where a flare image lies over the sky: its images sit on
// the line from the Sun up through the view's middle, so there the middle column is brighter
// than the sky 150 pixels to its side (the sky's colour changes with the height, not across).
int FlareAboveTheSun(tour::Driver& tour, bool behindTheHill) {
    const std::string name = behindTheHill ? "SunBehindHill" : "SunBesideHill";
    HWND window = OpenScenario(tour, name, LowSun(behindTheHill));
    const tour::Picture picture = tour.Grab(window);
    tour.SavePicture(picture, name);
    const RECT sky = SkyArea(picture);
    const int middle = (sky.left + sky.right) / 2;
    int rows = 0;
    for (int y = sky.top; y < (sky.top + sky.bottom) / 2; ++y)
        if (Brightness(picture.At(middle, y)) > Brightness(picture.At(middle - 150, y)) + 30) ++rows;
    tour.Note(Count(name + ": rows of the upper half with a flare image", rows));
    tour.CloseWindow(window);
    tour.WaitUntil([&] { return !IsWindow(window); }, 8000);
    return rows;
}

}  // namespace

// Preferences > OpenGL switched off, then the eclipse of 2027 August 2 at Luxor in windows
// opened afterwards: their frames are drawn through GDI, and the Moon hides the Sun there too.
TOUR_STEP("J1", "sunlight_gdi_eclipse_moon_hides_the_sun") {
    HWND sky = tour.SkyWindow();
    drawing_preference::SetDrawWithOpenGL(tour, sky, false);
    CheckTheMoonHidesTheSun(tour, "GDI", false);
    tour.Restart();   // the drawing preference back as the tour starts
}

TOUR_STEP("J2", "sunlight_no_flare_behind_the_panoramas_hills") {
    const int beside = FlareAboveTheSun(tour, false);
    const int behind = FlareAboveTheSun(tour, true);
    TOUR_CHECK(beside >= 100, Count("rows of a flare over a Sun above the low ground", beside));
    TOUR_CHECK(behind < 10, Count("rows of a flare over a Sun behind the hill", behind));
}
