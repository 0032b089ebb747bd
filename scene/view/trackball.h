#pragma once
// The location scroller's arithmetic: the virtual trackball that turns a drag between two
// points of the pane into a rotation, its gain near a body, and the elevation above which a
// drag on a surface swings the observer round instead of walking.
#include "foundation/geometry/matrices.h"
#include "foundation/geometry/points_rects.h"

constexpr double kScrollerRadiansPerPixel = 0.00174;
constexpr double kScrollerRollPerPixel = 0.01;
constexpr double kDefaultTrackballGain = 2.5;
constexpr double kLowestTrackballGain = 0.1;

// The rotation of the drag from p0 to p1 over the frame, scaled by the gain. Points
// outside the trackball's sphere lie on its rim.
void TrackballRotation(const FRect& frame, FPoint p0, FPoint p1, double gain, TMatrix3x3& out);
// The gain: 0.1 with Ctrl; near a body's surface lower as the observer comes down, never
// below 0.1 nor above the setting.
double TrackballGain(double setting, bool control, bool onSurface, double elevationMetres, double radiusMetres);
// The elevation (metres) from which a surface drag swings instead of walking.
double SurfaceWalkCeiling(double radiusAU);
