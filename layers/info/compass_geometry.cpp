/*
 * Projects directions of the horizon frame into the compass inset and builds outlines there. Both
 * outline builders start at the inset's centre and step a longitude through ProjectLevelToCompass,
 * which normalises the level vector and leaves the tilt and scaling to ProjectToCompass.
 */
#include "layers/info/compass_geometry.h"
#include "foundation/geometry/angle_functions.h"

#include <cmath>

namespace {

constexpr double kTiltCos = 0.9396926207859084;    // cos(-20 degrees)
constexpr double kTiltSin = -0.3420201433256687;   // sin(-20 degrees)

TCartesian Level(double longitude) { return TCartesian(std::cos(longitude), std::sin(longitude), 0.0); }

}  // namespace

double ProjectToCompass(const TCartesian& v, const FRect& c, FPoint& point) {
    // A turn about the y axis, then a scale by half the inset's height: in an inset 100 high, (1,
    // 0, 0) has depth 0.94 and lies 17.1 above the centre.
    const double x = kTiltCos * v.x + kTiltSin * v.z;
    const double y = v.y;
    const double z = -kTiltSin * v.x + kTiltCos * v.z;
    const double rho = (c.bottom - c.top) / 2.0;
    point.v = float((c.top + c.bottom) / 2.0 + rho * -z);
    point.h = float((c.left + c.right) / 2.0 + rho * -y);
    return x;
}

double ProjectLevelToCompass(TCartesian v, const FRect& c, FPoint& point) {
    v.z = 0.0;
    const double length = std::sqrt(v.x * v.x + v.y * v.y);
    // A vertical direction has no level part; it stays zero and lands on the centre.
    if (length > 0.0) {
        v.x /= length;
        v.y /= length;
    }
    return ProjectToCompass(v, c, point);
}

int CompassSteps(const FRect& c, double angle) { return int((c.right - c.left) * angle / 3.0 + 1.0); }

std::vector<FPoint> CompassDiscOutline(const FRect& c) {
    const int n = int(2.0 * (c.right - c.left) / 3.0 + 1.0);
    std::vector<FPoint> points{FPoint{float((c.top + c.bottom) / 2.0), float((c.left + c.right) / 2.0)}};
    // Both ends are included, so n steps give n + 1 rim points and the last closes the ring.
    for (int i = 0; i <= n; ++i) {
        FPoint p;
        ProjectLevelToCompass(Level(-kAnglePi + i * 2.0 * kAnglePi / n), c, p);
        points.push_back(p);
    }
    return points;
}

std::vector<FPoint> CompassWedgeOutline(const FRect& c, double lon0, double w) {
    const int n = CompassSteps(c, w);
    std::vector<FPoint> points{FPoint{float((c.top + c.bottom) / 2.0), float((c.left + c.right) / 2.0)}};
    for (int i = 0; i <= n; ++i) {
        FPoint p;
        ProjectLevelToCompass(Level(lon0 - w / 2.0 + i * w / n), c, p);
        points.push_back(p);
    }
    return points;
}
