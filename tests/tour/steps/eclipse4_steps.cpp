// The Sun by day as a person looks at it: the Moon's part over a low Sun in a partial eclipse
// stays dark through the translucent ground, the heads-up box of the Sun goes beside its disc instead
// of over it (in OpenGL frames, where the box comes up at a resting pointer), and a place on a
// mountain has its blue daylight sky, through OpenGL and GDI.
#include "tour/steps/drawing_preference.h"
#include "tour/steps/scenario_documents.h"
#include "tour/steps/sun_disc_pixels.h"
#include "tour/tour_driver.h"

#include <cmath>
#include <string>

namespace {

using namespace scenario;
using namespace sun_disc;

// Seville in the evening of the total eclipse of 2026 August 12, south of its path: the Sun
// under 2 degrees up in the west, behind the hills of the ground's picture, the Moon over a
// good part of it. At 3 degrees the ground is drawn translucent, the Sun seen through it.
constexpr Surface kSeville{"Seville", 4, 37.3891, -5.9845, 10.0, 7200};
const double kLowEclipse = JulianDay(2026, 8, 12, 19.0 + 10.0 / 60.0);

// The Moon's part within the Sun's disc is dark, and the Sun's part beside it bright, with the
// Sun low: no ground or glow laid after the bodies may wash the Moon's part out.
void CheckTheLowPartialEclipse(tour::Driver& tour, const std::string& prefix, bool openGL) {
    const View view = SunSeenFrom(kLowEclipse, kSeville, 3.0);
    TOUR_CHECK(view.altitude > 0.5 && view.altitude < 10.0, "the Sun at " + Number(view.altitude, 2) + " degrees");
    const DiscCounts n = LookAt(tour, prefix + "LowEclipse", Place(kLowEclipse, kSeville, view), openGL, 100);
    TOUR_CHECK(n.dark * 10 > n.samples, Count("dark pixels of the Moon over the low Sun", n.dark));
    TOUR_CHECK(n.lit * 10 > n.samples, Count("Sun-lit pixels beside the Moon over the low Sun", n.lit));
}

// The heads-up box's values are drawn in its value colour, a dark gold.
bool BoxInk(COLORREF c) {
    const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    return r > 120 && r - g > 20 && g > b + 60 && b < 90;
}

struct BoxInkCount {
    int inside = 0, outside = 0;
};

// The pixels that took the box's colour between the two pictures, within the disc about the
// point and beyond it.
BoxInkCount NewBoxInk(const tour::Picture& before, const tour::Picture& after, POINT centre, int radius) {
    BoxInkCount n;
    const RECT sky = SkyArea(after);
    for (int y = sky.top; y < sky.bottom; ++y)
        for (int x = sky.left; x < sky.right; ++x) {
            if (!after.Contains(x, y) || !before.Contains(x, y)) continue;
            const COLORREF c = after.At(x, y);
            if (c == before.At(x, y) || !BoxInk(c) || BoxInk(before.At(x, y))) continue;
            const int dx = x - centre.x, dy = y - centre.y;
            (dx * dx + dy * dy <= radius * radius ? n.inside : n.outside) += 1;
        }
    return n;
}

// The Sun centred at 4 degrees (its disc about 95 pixels in radius) in the partial eclipse at
// Luxor: with the pointer resting on its centre the heads-up box names it beside the disc.
void CheckTheHoverBoxBesideTheSun(tour::Driver& tour, const std::string& prefix, bool openGL) {
    const std::string name = prefix + "HoverSun";
    constexpr Surface kLuxor{"Luxor", 4, 25.6872, 32.6396, 80.0, 7200};
    HWND window = OpenScenario(tour, name, LookingAtTheSun(JulianDay(2027, 8, 2, 9.75), kLuxor, 4.0));
    TOUR_CHECK((drawing_preference::SceneOpenGLWindow(window) != nullptr) == openGL,
               std::string("the window does not draw through ") + (openGL ? "OpenGL" : "GDI"));
    const tour::Picture before = tour.Grab(window);
    const RECT sky = SkyArea(before);
    const POINT middle{(sky.left + sky.right) / 2, (sky.top + sky.bottom) / 2};
    const int radius = 90;
    // The pointer rests on the centre as a hand does, moving a pixel now and then: the box
    // comes up after its delay at a move over the same object.
    BoxInkCount n;
    int moves = 0;
    tour.WaitUntil([&] {
        tour.MoveTo(window, POINT{middle.x + (moves++ % 2), middle.y});
        n = NewBoxInk(before, tour.Grab(window), middle, radius);
        return n.inside + n.outside > 40;
    }, 8000);
    tour.Settle(1000);
    const tour::Picture after = tour.Grab(window);
    tour.SavePicture(after, name);
    n = NewBoxInk(before, after, middle, radius);
    tour.Note(Count(name + ": box pixels over the Sun's disc", n.inside) + Count(", beside it", n.outside));
    tour.ParkPointer();
    CloseWithoutSaving(tour, window);
    TOUR_CHECK(n.outside > 40, Count("pixels of the heads-up box beside the Sun", n.outside));
    TOUR_CHECK(n.inside < 5, Count("pixels of the heads-up box over the Sun's disc", n.inside));
}

// By day on a mountain 2000 m up (Luxor's place, the morning after the eclipse): 30 degrees up
// away from the Sun the sky is the day's blue, not the night's black; looking at the horizon,
// the ground below it is ground, not that sky.
void CheckTheMountainSky(tour::Driver& tour, const std::string& prefix, bool openGL) {
    const Surface mountain{"Mountain", 4, 25.6872, 32.6396, 2000.0, 7200};
    const double morning = JulianDay(2027, 8, 3, 7.0);
    auto colourAt = [&](const std::string& name, const View& view, double down) {
        HWND window = OpenScenario(tour, name, Place(morning, mountain, view));
        TOUR_CHECK((drawing_preference::SceneOpenGLWindow(window) != nullptr) == openGL,
                   std::string("the window does not draw through ") + (openGL ? "OpenGL" : "GDI"));
        const tour::Picture picture = tour.Grab(window);
        tour.SavePicture(picture, name);
        const RECT sky = SkyArea(picture);
        const COLORREF c = picture.At((sky.left + sky.right) / 2, sky.top + int(down * (sky.bottom - sky.top)));
        tour.Note(name + ": " + std::to_string(GetRValue(c)) + "," + std::to_string(GetGValue(c)) + "," +
                  std::to_string(GetBValue(c)));
        CloseWithoutSaving(tour, window);
        return c;
    };
    const COLORREF up = colourAt(prefix + "MountainDay", {30.0, 360.0 - 270.0, 60.0}, 0.5);
    const COLORREF ground = colourAt(prefix + "MountainGround", {0.0, 360.0 - 90.0, 60.0}, 0.95);
    TOUR_CHECK(GetBValue(up) > 150 && GetBValue(up) > GetRValue(up) + 40,
               "the sky 30 degrees up: " + std::to_string(GetRValue(up)) + "," + std::to_string(GetGValue(up)) + "," +
                   std::to_string(GetBValue(up)));
    TOUR_CHECK(!(GetBValue(ground) > 150 && GetBValue(ground) > GetRValue(ground) + 40),
               "the ground below the horizon shows the sky's blue: " + std::to_string(GetRValue(ground)) + "," +
                   std::to_string(GetGValue(ground)) + "," + std::to_string(GetBValue(ground)));
}

}  // namespace

TOUR_STEP("R1", "low_partial_eclipse_in_opengl") { CheckTheLowPartialEclipse(tour, "", true); }
TOUR_STEP("R2", "hover_box_beside_the_sun_in_opengl") { CheckTheHoverBoxBesideTheSun(tour, "", true); }
TOUR_STEP("R3", "mountain_daylight_in_opengl") { CheckTheMountainSky(tour, "", true); }

TOUR_STEP("R4", "low_eclipse_and_mountain_in_gdi") {
    drawing_preference::SetDrawWithOpenGL(tour, tour.SkyWindow(), false);
    CheckTheLowPartialEclipse(tour, "GDI", false);
    CheckTheMountainSky(tour, "GDI", false);
    tour.Restart();   // the drawing preference back as the tour starts
}
