// The new Moon by day: in a low partial eclipse of the Sun the Moon's part beside the Sun's
// disc is no paler than the sky around it, through OpenGL and GDI and in the Zentor edition.
#include "tour/steps/drawing_preference.h"
#include "tour/steps/scenario_documents.h"
#include "tour/steps/sky_pane.h"
#include "tour/steps/sun_disc_pixels.h"
#include "tour/tour_driver.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using namespace scenario;
using namespace sky_pane;

// Niamey in the evening of the partial eclipse of 2027 February 6, the Sun some 5 degrees up
// with the Moon over its lower part, looked at through a field of one degree.
constexpr Surface kNiamey{"Niamey", 4, 13.51, 2.11, 207.0, 3600};
const double kNiameyEclipse = JulianDay(2027, 2, 6, 17.5);

struct Shade {
    double moon = 0.0, sky = 0.0;   // mean brightness beside the Sun's limb
    int radius = 0;
    double out = 0.0;   // how far from the middle they were read
};

// The mean brightness of a 7 x 7 block.
double MeanAround(const tour::Picture& p, double x, double y) {
    long sum = 0, n = 0;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            if (p.Contains(int(x) + dx, int(y) + dy)) {
                sum += Brightness(p.At(int(x) + dx, int(y) + dy));
                ++n;
            }
    return n > 0 ? double(sum) / double(n) : 0.0;
}

// The Sun's own white, whiter than the palest sky around it.
bool SunWhite(COLORREF c) { return GetRValue(c) >= 250 && GetGValue(c) >= 250; }

// Along a walk out from the point within the area, the last step whose pixel passes the
// test (0 when none).
int LastAlong(const tour::Picture& p, const RECT& area, int cx, int cy, double ux, double uy, bool (*test)(COLORREF)) {
    int last = 0;
    for (int r = 0;; ++r) {
        const POINT at{LONG(cx + ux * r), LONG(cy + uy * r)};
        if (!PtInRect(&area, at) || !p.Contains(at.x, at.y)) return last;
        if (test(p.At(at.x, at.y))) last = r;
    }
}

bool DarkAsTheMoon(COLORREF c) { return Brightness(c) < sun_disc::kDark; }

// The Sun's disc about the sky pane's middle: its dark pixels (the Moon's part over it) give
// the way u to the Moon. Just beyond the Sun's limb that way lies the Moon's part outside the
// Sun. The sky there, had the Moon not stood in front of it, is
// told from three points as far from the middle, a quarter turn either way and half a turn:
// the sky's glow about the Sun and an even slope across the view cancel in s(+w) + s(-w) - s(-u).
Shade BesideTheLimb(const tour::Picture& p, const RECT& area) {
    const int cx = (area.left + area.right) / 2, cy = (area.top + area.bottom) / 2;
    const int reach = std::min(area.right - area.left, area.bottom - area.top) * 2 / 5;
    double darkX = 0.0, darkY = 0.0;
    long dark = 0;
    for (int y = cy - reach; y <= cy + reach; ++y)
        for (int x = cx - reach; x <= cx + reach; ++x)
            if (p.Contains(x, y) && DarkAsTheMoon(p.At(x, y))) {
                darkX += x - cx;
                darkY += y - cy;
                ++dark;
            }
    Shade shade;
    const double length = std::hypot(darkX, darkY);
    if (dark == 0 || length == 0.0) return shade;
    const double ux = darkX / length, uy = darkY / length;
    // The Sun's radius from its chord across u through the middle, and the middle's offset
    // toward the Moon from the limb away from it (the Moon may cover the middle itself).
    shade.radius = (LastAlong(p, area, cx, cy, -uy, ux, SunWhite) + LastAlong(p, area, cx, cy, uy, -ux, SunWhite)) / 2;
    const int away = LastAlong(p, area, cx, cy, -ux, -uy, SunWhite);
    shade.out = 2.0 * shade.radius - away + 16.0;
    const double out = shade.out;
    shade.moon = MeanAround(p, cx + ux * out, cy + uy * out);
    shade.sky = MeanAround(p, cx - uy * out, cy + ux * out) + MeanAround(p, cx + uy * out, cy - ux * out) -
                MeanAround(p, cx - ux * out, cy - uy * out);
    return shade;
}

void CheckTheMoonBesideTheSun(tour::Driver& tour, const std::string& prefix, bool openGL) {
    const std::string name = prefix + "NiameyEclipse";
    const View view = sun_disc::SunSeenFrom(kNiameyEclipse, kNiamey, 1.0);
    TOUR_CHECK(view.altitude > 2.0 && view.altitude < 10.0, "the Sun at " + Number(view.altitude, 2) + " degrees");
    HWND window = OpenAnywhere(tour, name, Place(kNiameyEclipse, kNiamey, view), openGL);
    const RECT pane = SkyPaneRect(tour, window);
    const tour::Picture picture = tour.Grab(window);
    tour.SavePicture(picture, name);
    CloseWithoutSaving(tour, window);
    const Shade shade = BesideTheLimb(picture, pane);
    tour.Note(name + ": the sky pane " + std::to_string(pane.left) + "," + std::to_string(pane.top) + " to " +
              std::to_string(pane.right) + "," + std::to_string(pane.bottom) + "; the Sun's radius " +
              std::to_string(shade.radius) + " px; read " + Number(shade.out, 0) + " px out, the Moon " +
              Number(shade.moon, 1) + ", the sky " + Number(shade.sky, 1));
    TOUR_CHECK(shade.radius >= 50 && shade.sky > 0.0, Count("the Sun's disc radius", shade.radius));
    TOUR_CHECK(shade.out > shade.radius && shade.out < 1.3 * shade.radius,
               "the Moon's side read " + Number(shade.out, 0) + " px from the middle of a Sun " +
                   std::to_string(shade.radius) + " px in radius");
    TOUR_CHECK(shade.moon <= shade.sky + 2.0,
               "the Moon beside the Sun " + Number(shade.moon, 1) + " against the sky " + Number(shade.sky, 1));
}

}  // namespace

TOUR_STEP("JU5", "moon_beside_the_sun_in_a_low_eclipse") { CheckTheMoonBesideTheSun(tour, "", true); }

TOUR_STEP("JU6", "moon_beside_the_sun_in_a_low_eclipse_in_gdi") {
    ThroughGDI(tour, [&] { CheckTheMoonBesideTheSun(tour, "GDI", false); });
}

TOUR_STEP("JU7", "moon_beside_the_sun_in_zentor") {
    InZentor(tour, [&] { CheckTheMoonBesideTheSun(tour, "Zentor", true); });
}
