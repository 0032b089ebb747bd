#pragma once
// How much of the Sun the Moon hides from an observer on the Earth, as the Sun's drawing and
// its lens flare read it.
class TDynamicPlanet;

// Beyond this darkening the corona shows and the Sun's own light (glare, point, flare) is gone.
inline constexpr double kDeepEclipse = 0.75;

// The Moon's darkening of the Sun for the observer of the Sun's situation: 0 without an
// eclipse (or away from the Earth), 1 for a total one.
double MoonDarkeningOfSun(TDynamicPlanet& sun);

inline bool IsSunHiddenByMoon(double darkening) { return darkening > kDeepEclipse; }
