#pragma once
// How much of the Sun the Moon hides from an observer on the Earth, as the Sun's drawing and
// its lens flare read it.
#include "foundation/geometry/points_rects.h"

class TDynamicPlanet;
struct TBodyScreenView;

// Beyond this darkening the corona shows and the Sun's own light (glare, point, flare) is gone.
inline constexpr double kDeepEclipse = 0.75;

// The Moon's darkening of the Sun for the observer of the Sun's situation: 0 without an
// eclipse (or away from the Earth), 1 for a total one.
double MoonDarkeningOfSun(TDynamicPlanet& sun);

inline bool IsSunHiddenByMoon(double darkening) { return darkening > kDeepEclipse; }

// Whether a nearer disc lies wholly within a farther one on the screen (centres in pixels).
inline bool DiscWithin(FPoint nearCentre, double nearRadius, FPoint farCentre, double farRadius) {
    const double dv = double(nearCentre.v) - farCentre.v, dh = double(nearCentre.h) - farCentre.h;
    const double room = farRadius - nearRadius;
    return nearRadius > 0.0 && room >= 0.0 && dv * dv + dh * dh <= room * room;
}

// Whether the body stands wholly before the Sun's disc in the view (the Moon in an annular
// eclipse): its dark side is then seen against the Sun, dark, not as the daylight sky.
bool IsBodyWithinTheSun(TDynamicPlanet& body, const TBodyScreenView& view);
