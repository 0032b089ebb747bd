#pragma once
// The observer's view of one body: how far its horizon is, whether the observer stands at
// its surface, how large it looks, whether a length on it shows on the screen, where a body
// off the view is pointed at, and the screen rectangle its disc needs. Lengths are AU
// unless named in metres or pixels.
#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/unit_factors.h"

namespace view_geometry {

using ::kMetresPerAU;
using ::kAUPerMetre;
// The horizon distance below 5 m of altitude: 100 m.
constexpr double kLowestHorizon = 6.684587124055794e-10;
constexpr double kNearSurfaceRatio = 4e-05;
constexpr double kGlobeViewRatio = 0.0018;
// Below this height (of the radius) a cell of the globe's latitude-longitude mesh near the
// observer spans much of the sky, and its flat screen triangles, some corners behind the
// eye, cut straight dark edges across it or cover it whole (some 11.5 to 16 km on the Earth).
constexpr double kLowestSoundGlobeRatio = 0.004;

// Distance to the horizon of a body of the radius and flattening from an altitude in
// metres; below 5 m (negative altitudes too) it is 100 m.
double TangentDistance(double altitudeMetres, double radius, double flattening);

// Whether an observer at the elevation (metres) stands at the surface of a body of the
// scaled radius: within the ratio of the radius above it (or below 10 m), not deeper than a
// hundredth of the ratio below it, and the body larger than 5 km.
bool IsNearSurface(double elevationMetres, double scaledRadius, double nearSurfaceRatio);

// Whether the body an observer stands on, seen from the elevation (metres), is still the
// ground below the dipped horizon: above the surface but lower than the globe-view ratio of
// the scaled radius, and lower than where the globe's mesh draws soundly whatever that ratio.
// Its disc fills all the sky below that horizon but for a few degrees, far beyond what a
// small disc's screen circle can stand for.
bool SeesGroundBelowDippedHorizon(double elevationMetres, double scaledRadius, double nearSurfaceRatio,
                                  double globeViewRatio);

struct TAngularRadius {
    double angle = 0.0;     // radians
    bool tooClose = true;   // the disc fills (nearly) half the sky
};
// Apparent angular radius of a body at distance d, its radius times the scale; π/2 when the
// observer is at or inside the scaled surface.
TAngularRadius AngularRadius(double radius, double scaledRadius, double distance, double scale);

// Whether a length at the distance measures 4 pixels or more at the scale (pixels per
// radian); always true within 0.0001 AU.
bool IsLargeEnough(double distance, double scale, double length);

// A body's screen offset from the projection centre stretched beyond 1,000,000 pixels, so
// that an outline point standing for something behind the viewer runs off the screen in
// the body's direction. Unchanged at the centre or already that far.
FPoint StretchFarOffset(FPoint offset);

// The disc's square (centre ± radius) grown by a margin: 0.1, 0.6 or 0.9 of the diameter as
// the observer stands far, near or very near (horizon distance against the scaled radius),
// kept within 1.1 and 20000 pixels.
FRect BodyBounds(FPoint centre, double screenDiameter, double scaledRadius, double horizonDistance);

}  // namespace view_geometry
