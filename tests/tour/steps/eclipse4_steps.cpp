// The Sun by day as a person looks at it: the Moon's part over a low Sun in a partial eclipse
// stays dark through the translucent ground, through OpenGL and GDI.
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

}  // namespace

TOUR_STEP("R1", "low_partial_eclipse_in_opengl") { CheckTheLowPartialEclipse(tour, "", true); }

TOUR_STEP("R4", "low_partial_eclipse_in_gdi") {
    drawing_preference::SetDrawWithOpenGL(tour, tour.SkyWindow(), false);
    CheckTheLowPartialEclipse(tour, "GDI", false);
    tour.Restart();   // the drawing preference back as the tour starts
}
