#pragma once
// The Sun's disc looked at by day: a view aimed at the Sun from a place at a moment, and the
// counts of its Sun-lit and dark pixels around the view's middle.
#include "tour/steps/drawing_preference.h"
#include "tour/steps/scenario_documents.h"
#include "tour/tour_driver.h"

#include <cmath>
#include <string>

namespace sun_disc {

using namespace scenario;

// The Sun's apparent place for an observer on the Earth, to a hundredth of a degree or so (a
// low-precision solar theory and the mean sidereal time, the air's lift by Saemundsson's
// formula): enough to aim a view of 2 degrees, the low Sun's too.
inline View SunSeenFrom(double julianDay, const Surface& at, double field) {
    constexpr double k = 3.14159265358979323846 / 180.0;
    const double d = julianDay - 2451545.0, t = d / 36525.0;
    const double l0 = 280.46646 + 36000.76983 * t, m = (357.52911 + 35999.05029 * t) * k;
    const double c = (1.914602 - 0.004817 * t) * std::sin(m) + 0.019993 * std::sin(2 * m) + 0.000289 * std::sin(3 * m);
    const double omega = (125.04 - 1934.136 * t) * k;
    const double lambda = (l0 + c - 0.00569 - 0.00478 * std::sin(omega)) * k;
    const double epsilon = (23.439291 - 0.0130042 * t + 0.00256 * std::cos(omega)) * k;
    const double ra = std::atan2(std::cos(epsilon) * std::sin(lambda), std::cos(lambda));
    const double dec = std::asin(std::sin(epsilon) * std::sin(lambda));
    const double h = (280.46061837 + 360.98564736629 * d + at.longitude) * k - ra;
    const double phi = at.latitude * k;
    const double altitude = std::asin(std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(h));
    const double azimuth = std::atan2(-std::sin(h), std::tan(dec) * std::cos(phi) - std::sin(phi) * std::cos(h)) / k;
    const double degrees = altitude / k;
    const double lift = degrees > -1.0 ? 1.02 / std::tan((degrees + 10.3 / (degrees + 5.11)) * k) / 60.0 : 0.0;
    return {degrees + lift, std::fmod(720.0 - azimuth, 360.0), field};
}

inline Entries LookingAtTheSun(double julianDay, const Surface& at, double field) {
    return Place(julianDay, at, SunSeenFrom(julianDay, at, field));
}

inline bool SunLit(COLORREF c) { return GetRValue(c) > 220 && GetGValue(c) > 220; }
inline constexpr int kDark = 300;   // brightness (sum of the channels) of a dark side before the Sun

struct DiscCounts {
    int lit = 0, dark = 0, samples = 0, darkest = 765;
    POINT darkestAt{0, 0};
};

// The pixels of a ring (a disc from inner 0) around the view's middle, where the Sun's centre
// is aimed: Sun-lit or dark.
inline DiscCounts CountAroundTheMiddle(const tour::Picture& picture, int radius, int inner = 0) {
    const RECT sky = SkyArea(picture);
    const int cx = (sky.left + sky.right) / 2, cy = (sky.top + sky.bottom) / 2;
    DiscCounts n;
    for (int y = cy - radius; y <= cy + radius; ++y)
        for (int x = cx - radius; x <= cx + radius; ++x) {
            const int r2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
            if (r2 > radius * radius || r2 < inner * inner || !picture.Contains(x, y)) continue;
            const COLORREF c = picture.At(x, y);
            ++n.samples;
            if (SunLit(c)) ++n.lit;
            if (Brightness(c) < kDark) ++n.dark;
            if (Brightness(c) < n.darkest) {
                n.darkest = Brightness(c);
                n.darkestAt = POINT{x, y};
            }
        }
    return n;
}

// Opens the scenario in a window drawing through OpenGL or GDI as asked and counts the pixels
// within `radius` of the view's middle (and of a ring beyond, when asked), then closes it.
inline DiscCounts LookAt(tour::Driver& tour, const std::string& name, const Entries& entries, bool openGL, int radius,
                         DiscCounts* ring = nullptr) {
    HWND window = OpenScenario(tour, name, entries);
    TOUR_CHECK((drawing_preference::SceneOpenGLWindow(window) != nullptr) == openGL,
               std::string("the window does not draw through ") + (openGL ? "OpenGL" : "GDI"));
    const tour::Picture picture = tour.Grab(window);
    tour.SavePicture(picture, name);
    const DiscCounts n = CountAroundTheMiddle(picture, radius);
    if (ring != nullptr) {
        *ring = CountAroundTheMiddle(picture, 2 * radius + 100, radius + 80);
        tour.Note(name + ": " + std::to_string(ring->lit) + " Sun-lit pixels of " + std::to_string(ring->samples) +
                  " beyond the Sun's disc");
    }
    tour.Note(name + ": " + std::to_string(n.lit) + " Sun-lit and " + std::to_string(n.dark) + " dark of " +
              std::to_string(n.samples) + " pixels, the darkest " + std::to_string(n.darkest) + " at " +
              std::to_string(n.darkestAt.x) + "," + std::to_string(n.darkestAt.y));
    CloseWithoutSaving(tour, window);
    return n;
}

}  // namespace sun_disc
