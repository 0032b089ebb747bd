// An annular eclipse of the Sun, where its path has the greatest eclipse: the Moon, smaller
// than the Sun, is drawn dark over the Sun's centre with a bright ring of the Sun around it,
// through OpenGL and through GDI.
#include "tour/steps/drawing_preference.h"
#include "tour/steps/scenario_documents.h"
#include "tour/tour_driver.h"

#include <cmath>
#include <string>

namespace {

using namespace scenario;

// The greatest eclipse of 2027 February 6 (Julian day 2461443.166354 UT, 31.2949 S,
// 48.4651 W), looking at the Sun: 72.67 degrees up at azimuth 333.55.
Entries GreatestAnnularEclipse(double field) {
    return Place(2461443.166354, {"Annular", 4, -31.2949, -48.4651, 0.0, -10800}, {72.67, 360.0 - 333.55, field});
}

// The Sun's disc and ring, white or yellow, against a daylight sky that is as bright by the
// sum of its channels but bluer.
bool SunLit(COLORREF c) { return GetRValue(c) > 220 && GetGValue(c) > 220; }
constexpr int kDark = 300;   // brightness (sum of the channels) of the Moon's dark side

// The middle of the Sun-lit pixels around a point (the ring's centre, or the disc's).
POINT SunLitCentre(const tour::Picture& picture, POINT around, int half) {
    long sumX = 0, sumY = 0, n = 0;
    for (int y = around.y - half; y <= around.y + half; ++y)
        for (int x = around.x - half; x <= around.x + half; ++x)
            if (picture.Contains(x, y) && SunLit(picture.At(x, y))) {
                sumX += x;
                sumY += y;
                ++n;
            }
    return n == 0 ? around : POINT{LONG(sumX / n), LONG(sumY / n)};
}

// The rays from the Sun's centre, eight of them, that meet a bright pixel of the ring within
// `reach` pixels.
int RaysMeetingTheRing(const tour::Picture& picture, POINT centre, int reach) {
    int rays = 0;
    for (int i = 0; i < 8; ++i) {
        const double a = i * 3.14159265358979 / 4.0;
        for (int r = 1; r <= reach; ++r) {
            const int x = centre.x + int(std::lround(r * std::cos(a))), y = centre.y + int(std::lround(r * std::sin(a)));
            if (picture.Contains(x, y) && SunLit(picture.At(x, y))) {
                ++rays;
                break;
            }
        }
    }
    return rays;
}

void CheckTheAnnularEclipse(tour::Driver& tour, const std::string& prefix, bool openGL) {
    // At 2 degrees the Sun's disc is some 340 pixels across and its ring several pixels wide.
    const std::string name = prefix + "Annular";
    HWND window = OpenScenario(tour, name, GreatestAnnularEclipse(2.0));
    TOUR_CHECK((drawing_preference::SceneOpenGLWindow(window) != nullptr) == openGL,
               std::string("the window does not draw through ") + (openGL ? "OpenGL" : "GDI"));
    const tour::Picture picture = tour.Grab(window);
    tour.SavePicture(picture, name);
    const RECT sky = SkyArea(picture);
    const POINT middle{(sky.left + sky.right) / 2, (sky.top + sky.bottom) / 2};
    const POINT sun = SunLitCentre(picture, middle, 250);
    const int centre = BrightestNear(picture, sun.x, sun.y, 2);
    const int rays = RaysMeetingTheRing(picture, sun, 250);
    tour.Note(Count(name + ": brightest pixel at the Sun's centre", centre));
    tour.Note(Count(name + ": rays from the centre meeting the ring", rays));
    tour.CloseWindow(window);
    tour.WaitUntil([&] { return !IsWindow(window); }, 8000);
    TOUR_CHECK(centre < kDark, Count("the Sun's centre in an annular eclipse shines with", centre));
    TOUR_CHECK(rays == 8, Count("rays from the Sun's centre meeting a bright ring", rays));
}

}  // namespace

TOUR_STEP("T1", "annular_eclipse_ring_in_opengl") { CheckTheAnnularEclipse(tour, "", true); }

TOUR_STEP("T2", "annular_eclipse_ring_in_gdi") {
    drawing_preference::SetDrawWithOpenGL(tour, tour.SkyWindow(), false);
    CheckTheAnnularEclipse(tour, "GDI", false);
    tour.Restart();   // the drawing preference back as the tour starts
}
