#pragma once
// Points of a body's surface on the screen and back. Body-fixed points are AU from the
// body's centre in the frame of its orientation (the third axis the rotation axis); the
// body's screen and view geometry must be current for the frame (UpdateViewGeometry).
#include <cstdint>

#include "ephemeris/drawing/screen/body_screen_view.h"
#include "foundation/geometry/points_rects.h"
#include "foundation/geometry/vectors.h"

class TDynamicPlanet;

// What the observer sees of a surface point.
enum : int32_t { kSurfaceFacing = 0, kSurfaceFarSide = 1, kSurfaceNotProjected = 2 };

int32_t ProjectSurfacePoint(const TDynamicPlanet& body, const TBodyScreenView& view, const TCartesian& point,
                            FPoint& out);
// A point on the far side is drawn where it meets the limb, and hidden says so; one that
// cannot be projected lands at the body's far offset point. Never answers kSurfaceFarSide.
int32_t ProjectSurfacePointOrLimb(const TDynamicPlanet& body, const TBodyScreenView& view, const TCartesian& point,
                                  FPoint& out, bool& hidden);
// Where the observer stands for the body as drawn: its place less the seen vector. The
// observer's motion tilts that vector (aberration, up to some 20 arcseconds), so a line of
// sight through a screen point meets the body where it is drawn only from here.
TCartesian SeenObserverOf(const TDynamicPlanet& body);
// The body-fixed surface point under a screen point (the near side, or the far one); false
// when the line of sight misses the body (out is then its closest approach).
bool SurfacePointFromScreen(TDynamicPlanet& body, const TBodyScreenView& view, FPoint point, TCartesian& out,
                            bool farSide);
