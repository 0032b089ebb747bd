#pragma once
// How much of the Sun the Moon hides from an observer on the Earth, as the Sun's drawing and
// its lens flare read it.
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "foundation/geometry/points_rects.h"

class TDynamicPlanet;
struct TBodyScreenView;

// Beyond this darkening the corona shows and the Sun's own light (glare, point, flare) is gone.
inline constexpr double kDeepEclipse = 0.75;

// The Moon's darkening of the Sun for the observer of the Sun's situation: 0 without an
// eclipse (or away from the Earth), 1 for a total one.
double MoonDarkeningOfSun(TDynamicPlanet& sun);

inline bool IsSunHiddenByMoon(double darkening) { return darkening > kDeepEclipse; }

// The share of a disc of radius sunRadius that a disc of radius moonRadius, its centre
// `apart` away, covers (angles or pixels alike): 0 to 1.
double CoveredShareOfDisc(double sunRadius, double moonRadius, double apart);
// The share of the Sun's disc the Moon covers as the Sun's situation sees them (true sizes,
// not the enlarged Moon): what a small Sun's point, glare and flare lose in a partial eclipse.
double MoonCoverOfSun(TDynamicPlanet& sun);

// Whether a nearer disc lies wholly within a farther one on the screen (centres in pixels).
inline bool DiscWithin(FPoint nearCentre, double nearRadius, FPoint farCentre, double farRadius) {
    const double dv = double(nearCentre.v) - farCentre.v, dh = double(nearCentre.h) - farCentre.h;
    const double room = farRadius - nearRadius;
    return nearRadius > 0.0 && room >= 0.0 && dv * dv + dh * dh <= room * room;
}



// Below this radius in pixels the Sun is drawn as a point with its glare, not as a disc.
inline constexpr double kSmallestSunDisc = 5.0;

// The share of the Sun's light the Moon leaves (1 without an eclipse), and what a small Sun's
// point and glare are scaled by across: where the disc is too small to show the Moon over
// it, they shrink and fade with the covered share (their area as the light left).
double SunLightLeft(double covered);
double SunPointScale(double covered);

// How a nearer body's drawing covers the Sun's disc on the screen: not at all, as a dot in
// front of it, with part of its disc, or with all of it.
enum class ESunCover { kNone, kDot, kPart, kWhole };
ESunCover SunCoverOf(FPoint centre, double radius, bool asPoint, FPoint sunCentre, double sunRadius);

// The part of a convex outline that lies within another convex outline (either turning
// way): the nearer body's limb clipped to the Sun's. Empty where they do not meet.
std::vector<FPoint> ClipToConvex(std::span<const FPoint> outline, std::span<const FPoint> within);

// Every body drawn in this frame, nearer than the Sun, whose drawing covers the Sun's disc
// (the Moon in an eclipse, a planet in transit), with how it covers it. The Sun must be drawn
// as a disc; the bodies' own pictures (satellites, comets) are left out.
void ForEachCoverOfTheSun(TDynamicPlanet& sun, const TBodyScreenView& view,
                          const std::function<void(TDynamicPlanet&, ESunCover)>& visit);
