/*
 * Turns drags in the location scroller into rotations. Both ends of a drag are lifted onto a
 * sphere around the pane's centre; their cross product gives the axis, and the angle is multiplied
 * by a gain the caller can take from TrackballGain.
 */
#include "scene/view/trackball.h"

#include <algorithm>
#include <cmath>

#include "foundation/geometry/angle_functions.h"
#include "foundation/geometry/shared_constants.h"
#include "foundation/geometry/vectors.h"

namespace {

constexpr double kEarthRadiusAU = 4.2635232519425197e-05;

TCartesian BallPoint(const FRect& r, FPoint p, double r2) {
    const double x = p.v - (double(r.top) + r.bottom) / 2.0;
    const double y = (double(r.left) + r.right) / 2.0 - p.h;
    // r2 is the squared diagonal of the frame, so every point inside the frame lies on the sphere.
    // In a 300 by 400 frame the radius is 500, and a corner, 250 from the centre, gets a z of
    // about 433.
    const double z = r2 > x * x + y * y ? std::sqrt(r2 - x * x - y * y) : 0.0;
    TCartesian v(x, y, z);
    v.Normalize();
    return v;
}

}  // namespace

void TrackballRotation(const FRect& r, FPoint p0, FPoint p1, double gain, TMatrix3x3& out) {
    const double width = double(r.right) - r.left, height = double(r.bottom) - r.top;
    const double r2 = width * width + height * height;
    const TCartesian a = BallPoint(r, p0, r2), b = BallPoint(r, p1, r2);
    TCartesian axis;
    axis.SetCross(a, b);
    // Rounding can make |a × b| a little more than 1: the arc sine's argument stays in range.
    const double s = std::clamp(axis.Length(), 0.0, 1.0);
    double angle = std::asin(s);
    if (TCartesian::Dot(a, b) < 0.0) angle += kAnglePi / 2.0;
    // Parallel vectors, as from a drag that ends where it began, have no axis to normalize.
    if (s == 0.0) {
        out = kIdentityMatrix;
        return;
    }
    axis.Normalize();
    out.SetRotationAbout(axis, angle * gain);
}

double TrackballGain(double setting, bool control, bool onSurface, double elevation, double radius) {
    if (control) return kLowestTrackballGain;
    double gain = setting;
    // The setting is reached at a quarter of the radius: with 2.5, an elevation of a tenth of the
    // radius gives 1.0. The inner max keeps the clamp's upper bound from falling below its lower
    // one.
    if (onSurface && radius > 0.0 && elevation < radius)
        gain = std::clamp(gain * 4.0 * elevation / radius, kLowestTrackballGain, std::max(setting, kLowestTrackballGain));
    return gain;
}

// 8000 metres for the Earth, in proportion for other bodies; the 1000 metre floor takes over below
// an eighth of the Earth's radius.
double SurfaceWalkCeiling(double radiusAU) { return std::max(radiusAU * 8000.0 / kEarthRadiusAU, 1000.0); }
