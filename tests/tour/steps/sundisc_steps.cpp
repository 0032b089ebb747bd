// What stands before the Sun by day: the Moon over part of the Sun's disc before totality at
// Luxor (the total eclipse of 2027 August 2 in the program's events), Mercury's dot in its
// transit of 2032 November 13, and the small Sun of a wide field fading as the Moon covers it,
// through OpenGL (whose daylight sky is laid after the bodies) and through GDI.
#include "tour/steps/drawing_preference.h"
#include "tour/steps/scenario_documents.h"
#include "tour/steps/sun_disc_pixels.h"
#include "tour/tour_driver.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using namespace scenario;
using namespace sun_disc;

constexpr Surface kLuxor{"Luxor", 4, 25.6872, 32.6396, 80.0, 7200};
constexpr Surface kNairobi{"Nairobi", 4, -1.2864, 36.8172, 1795.0, 10800};

// About 20 minutes before totality at Luxor the Moon covers a good part of the Sun: within
// 150 pixels of the Sun's centre (its disc is some 195 pixels in radius at 2 degrees) part is
// the Moon's dark side and part the Sun. Beyond the Sun's disc the Moon's dark side is the
// day's sky, not a white disc.
void CheckThePartialEclipse(tour::Driver& tour, const std::string& prefix, bool openGL) {
    DiscCounts beyond;
    const DiscCounts n = LookAt(tour, prefix + "PartialEclipse",
                                LookingAtTheSun(JulianDay(2027, 8, 2, 9.75), kLuxor, 2.0), openGL, 150, &beyond);
    TOUR_CHECK(beyond.lit * 100 < beyond.samples, Count("Sun-lit pixels beyond the Sun's disc", beyond.lit));
    TOUR_CHECK(n.dark * 10 > n.samples, Count("dark pixels of the Moon over the Sun near its centre", n.dark));
    TOUR_CHECK(n.lit * 10 > n.samples, Count("Sun-lit pixels beside the Moon near the Sun's centre", n.lit));
}

// Mercury's dot at mid-transit, about 9 arcminutes from the Sun's centre: dark on the bright disc.
void CheckTheTransit(tour::Driver& tour, const std::string& prefix, bool openGL) {
    const DiscCounts n = LookAt(tour, prefix + "MercuryTransit",
                                LookingAtTheSun(JulianDay(2032, 11, 13, 8.9), kNairobi, 2.0), openGL, 160);
    TOUR_CHECK(n.lit * 2 > n.samples, Count("Sun-lit pixels of the Sun's disc in transit", n.lit));
    TOUR_CHECK(n.darkest < kDark, Count("the darkest pixel on the Sun's disc in Mercury's transit", n.darkest));
}

// At 60 degrees the Sun is a point with its glare; with most of it covered (about 20 minutes
// before totality) the bright patch is smaller than at the same hour a day later.
void CheckTheWideField(tour::Driver& tour, const std::string& prefix, bool openGL) {
    const DiscCounts eclipse = LookAt(tour, prefix + "WideEclipse",
                                      LookingAtTheSun(JulianDay(2027, 8, 2, 9.75), kLuxor, 60.0), openGL, 60);
    const DiscCounts plain = LookAt(tour, prefix + "WideNoEclipse",
                                    LookingAtTheSun(JulianDay(2027, 8, 3, 9.75), kLuxor, 60.0), openGL, 60);
    TOUR_CHECK(plain.lit > 20, Count("Sun-lit pixels of the small Sun without an eclipse", plain.lit));
    TOUR_CHECK(eclipse.lit * 10 < plain.lit * 7,
               Count("Sun-lit pixels of the small Sun in the eclipse", eclipse.lit) + " against " +
                   std::to_string(plain.lit) + " a day later");
}

}  // namespace

TOUR_STEP("W1", "partial_eclipse_in_opengl") { CheckThePartialEclipse(tour, "", true); }
TOUR_STEP("W2", "mercury_transit_in_opengl") { CheckTheTransit(tour, "", true); }
TOUR_STEP("W3", "wide_field_eclipse_in_opengl") { CheckTheWideField(tour, "", true); }

TOUR_STEP("W4", "sun_disc_covers_in_gdi") {
    drawing_preference::SetDrawWithOpenGL(tour, tour.SkyWindow(), false);
    CheckThePartialEclipse(tour, "GDI", false);
    CheckTheTransit(tour, "GDI", false);
    CheckTheWideField(tour, "GDI", false);
    tour.Restart();   // the drawing preference back as the tour starts
}

namespace {

// The Milky Way's picture wraps the sky about the celestial pole (of J2000, a third of a
// degree from the pole of the date), its columns converging there: around the pole its light
// must run smooth, not in streaks out from it. Along a circle about the pole, pixels a few
// apart differ little: the mean of those steps in hundredths, the stars there left out.
int MeanStepAlongCircle(const tour::Picture& picture, POINT centre, int radius, int lag) {
    const int n = int(2.0 * 3.14159265358979 * radius);
    std::vector<int> values;
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * 3.14159265358979 * i / n;
        const int x = centre.x + int(std::lround(radius * std::cos(a))), y = centre.y + int(std::lround(radius * std::sin(a)));
        values.push_back(picture.Contains(x, y) ? BrightestNear(picture, x, y, 0) : -1);
    }
    constexpr int kStar = 90;
    std::vector<int> steps;
    for (size_t i = 0; i + lag < values.size(); ++i) {
        const int a = values[i], b = values[i + lag];
        if (a < 0 || b < 0 || a > kStar || b > kStar) continue;
        steps.push_back(std::abs(a - b));
    }
    if (steps.empty()) return 0;
    long sum = 0;
    for (int step : steps) sum += step;
    return int(sum * 100 / long(steps.size()));   // hundredths
}

}  // namespace

TOUR_STEP("W5", "milky_way_smooth_at_the_pole") {
    // Longyearbyen in the polar night, looking at the celestial pole 78 degrees up in the north.
    HWND window = OpenScenario(tour, "PoleMilkyWay",
                               Place(JulianDay(2026, 12, 18, 22.0), {"Longyearbyen", 4, 78.2232, 15.6267, 0.0, 3600},
                                     {78.2232, 0.0, 20.0}));
    TOUR_CHECK(drawing_preference::SceneOpenGLWindow(window) != nullptr, "the window does not draw through OpenGL");
    const tour::Picture picture = tour.Grab(window);
    tour.SavePicture(picture, "PoleMilkyWay");
    const RECT sky = SkyArea(picture);
    const POINT pole{(sky.left + sky.right) / 2, (sky.top + sky.bottom) / 2};
    int roughest = 0;
    for (int radius : {100, 200, 300})
        for (int lag : {2, 4, 8}) {
            const int step = MeanStepAlongCircle(picture, pole, radius, lag);
            tour.Note(Count("mean step (hundredths) " + std::to_string(lag) + " pixels apart along the circle of " +
                                std::to_string(radius) + " pixels about the pole",
                            step));
            roughest = std::max(roughest, step);
        }
    CloseWithoutSaving(tour, window);
    // Streaking columns step by 1.1 to 2.6 on average; averaged rows by under 1.
    TOUR_CHECK(roughest < 150, Count("the Milky Way's light steps along a circle about the pole by (hundredths)", roughest));
}
