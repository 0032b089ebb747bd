/*
 * Converts between longitude and latitude, picture fractions and view points, with the fractions
 * as the middle step both ways. The view shows 1/zoom of the picture in each direction around the
 * frame's centre fractions. The night strips work on finished view points, and the scroll
 * functions turn bar positions into centre fractions and back.
 */
#include "location/map_geometry.h"
#include "foundation/geometry/angle_functions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {


double Normalize2Pi(double angle) { return angle - std::floor(angle / kAngleTwoPi) * kAngleTwoPi; }

bool InsideAcross(const MapFrame& frame, double x) { return x >= frame.left && x < frame.left + frame.width; }

}  // namespace

MapPoint FractionToViewPoint(const MapFrame& f, double u, double v) {
    // Half the visible span: at zoom 2 and centre 0.5 it is 0.25, so u = 0.25 falls on the frame's
    // left edge.
    const double half = 1.0 / (2.0 * f.zoom);
    return {f.left + f.width * f.zoom * (u - f.centreU + half), f.top + f.height * f.zoom * (v - f.centreV + half)};
}

void ViewPointToFraction(const MapFrame& f, MapPoint p, double& u, double& v) {
    const double half = 1.0 / (2.0 * f.zoom);
    // A frame without width or height gives the centre instead of dividing by zero.
    u = f.width > 0.0 ? (p.x - f.left) / (f.width * f.zoom) + f.centreU - half : f.centreU;
    v = f.height > 0.0 ? (p.y - f.top) / (f.height * f.zoom) + f.centreV - half : f.centreV;
}

MapPoint LonLatToViewPoint(const MapFrame& frame, double longitude, double latitude) {
    // Both -π and +π normalise to 0, so a point at 180° lands on the picture's left edge.
    return FractionToViewPoint(frame, Normalize2Pi(longitude + kAnglePi) / kAngleTwoPi, (kAnglePi / 2.0 - latitude) / kAnglePi);
}

void ViewPointToLonLat(const MapFrame& frame, MapPoint point, double& longitude, double& latitude) {
    double u = 0.0, v = 0.0;
    ViewPointToFraction(frame, point, u, v);
    longitude = Normalize2Pi(u * kAngleTwoPi - kAnglePi);
    if (longitude >= kAnglePi) longitude -= kAngleTwoPi;
    latitude = kAnglePi / 2.0 - v * kAnglePi;
}

std::vector<NightStrip> NightStrips(const MapFrame& frame, const std::vector<MapPoint>& terminator, double poleY) {
    std::vector<NightStrip> strips;
    if (terminator.size() < 2) return strips;
    const int64_t wide = int64_t(frame.width * frame.zoom);
    const int64_t half = wide / 2;
    auto shifted = [&](MapPoint p) {
        p.x = p.x > double(half) ? p.x - double(wide) : p.x + double(wide);
        return p;
    };
    for (size_t i = 0; i < terminator.size(); ++i) {
        const MapPoint q = terminator[i];
        const MapPoint r = terminator[(i + 1) % terminator.size()];
        // With left 0 and a map 400 wide, 390 to 10 is taken as a step of 20 over the seam: the
        // strips run 390 to 410 and -10 to 10.
        if (std::fabs(q.x - r.x) > double(wide) / 2.0) {
            // Across the seam: once reaching past each edge, cut there when drawn.
            strips.push_back({q, shifted(r), poleY});
            strips.push_back({shifted(q), r, poleY});
        } else if (InsideAcross(frame, q.x) || InsideAcross(frame, r.x)) {
            strips.push_back({q, r, poleY});
        }
    }
    return strips;
}

double ScrollStep(double zoom, int16_t part) {
    const double d = 1.0 / zoom;
    switch (part) {
    case kScrollArrowBack:
        return -0.01 * d;
    case kScrollArrowOn:
        return 0.01 * d;
    case kScrollPageBack:
        return -0.75 * d;
    case kScrollPageOn:
        return 0.75 * d;
    default:
        return 0.0;
    }
}

double ScrollBarFraction(int32_t value, int32_t maximum) {
    if (maximum == 0) return 0.5;
    return std::clamp(double(value) / double(maximum), 0.0, 1.0);
}

double ScrollToCentre(double scroll, double zoom) {
    // At zoom 4 the centre stays within 0.125 to 0.875, so the view ends at the picture's edges.
    return (std::clamp(scroll, 0.0, 1.0) - 0.5) * (1.0 - 1.0 / zoom) + 0.5;
}

double CentreToScroll(double centre, double zoom) {
    // At zoom 1 the divisor below would be 0.
    if (zoom <= 1.0) return 0.5;
    return (centre - 0.5) / (1.0 - 1.0 / zoom) + 0.5;
}
