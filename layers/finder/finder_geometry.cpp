/*
 * Turns angular sizes into pixel measures and field corners for the finder drawings, without
 * drawing or keeping any state. The scale is pixels per radian, so an angle times the scale is a
 * length on screen. Results bound for an integer are first checked for finiteness and clamped,
 * because converting an outsized value would be undefined.
 */
#include "layers/finder/finder_geometry.h"

#include <algorithm>
#include <cmath>

std::array<double, 3> TelradRingRadii(double scale) {
    return {scale * 0.25 * kFinderDegree, scale * 1.0 * kFinderDegree, scale * 2.0 * kFinderDegree};
}

std::array<double, 2> RigelRingRadii(double scale) {
    // The last factor halves diameters into radii: at scale 1000 the circles get about 4.4 and
    // 17.5 pixels.
    return {scale * 0.5 * kFinderDegree * 0.5, scale * 2.0 * kFinderDegree * 0.5};
}

bool FinderShrinksToCross(double scale) {
    // A span of 5.99 pixels truncates to 5 and gives the cross; 6.0 keeps the full finder.
    const double span = std::trunc(scale * 2.0 * kFinderDegree);
    return !(span >= kFinderSmallestPixels);   // not a number shrinks too
}

int CircleFinderRadius(double scale, double diameter) {
    const double r = std::trunc(scale * diameter * 0.5);
    if (!std::isfinite(r)) return 0;
    return int(std::clamp(r, -1.0e6, 1.0e6));
}

std::array<FPoint, 4> ScreenRectangleCorners(FPoint p, double scale, double width, double height) {
    const auto whole = [](double x) { return std::isfinite(x) ? std::clamp(std::trunc(x), -1.0e6, 1.0e6) : 0.0; };
    // Truncated before halving, so a width of 101 pixels reaches 50 to each side. The corners come
    // row by row, not around the edge.
    const int halfW = int(whole(width * scale)) / 2;
    const int halfH = int(whole(height * scale)) / 2;
    return {FPoint{p.v - halfH, p.h - halfW}, FPoint{p.v - halfH, p.h + halfW}, FPoint{p.v + halfH, p.h - halfW},
            FPoint{p.v + halfH, p.h + halfW}};
}

std::array<TCartesian, 4> AlignedRectangleCorners(const TCartesian& c, double width, double height, double roll) {
    double a = width / 2.0;
    double b = height / 2.0;
    const double spread = a * a + b * b;
    if (spread > 1.0) {   // no such field on the sphere: the largest of the same shape
        // For a = 1.2 and b = 1.6 the spread is 4, so both are halved to 0.6 and 0.8 and x becomes
        // 0.
        const double shrink = 1.0 / std::sqrt(spread);
        a *= shrink;
        b *= shrink;
    }
    // Chosen so that x, a and b square to a sum of 1, which makes each corner a unit vector; max
    // absorbs a tiny negative from rounding.
    const double x = std::sqrt(std::max(0.0, 1.0 - a * a - b * b));
    TSpherical at;
    at.SetFromCartesian(c);
    const double sinLon = std::sin(at.longitude), cosLon = std::cos(at.longitude);
    const double sinLat = std::sin(at.latitude), cosLat = std::cos(at.latitude);
    const TCartesian axis(cosLat * cosLon, cosLat * sinLon, sinLat);
    const TCartesian east(-sinLon, cosLon, 0.0);
    const TCartesian north(-sinLat * cosLon, -sinLat * sinLon, cosLat);
    // The roll turns north toward east.
    const double sr = std::sin(roll), cr = std::cos(roll);
    const TCartesian second(east.x * cr - north.x * sr, east.y * cr - north.y * sr, east.z * cr - north.z * sr);
    const TCartesian third(north.x * cr + east.x * sr, north.y * cr + east.y * sr, north.z * cr + east.z * sr);
    const auto corner = [&](double u, double w) {
        return TCartesian(x * axis.x + u * second.x + w * third.x, x * axis.y + u * second.y + w * third.y,
                          x * axis.z + u * second.z + w * third.z);
    };
    return {corner(a, b), corner(-a, b), corner(a, -b), corner(-a, -b)};
}

bool PlaceFinderLabel(FPoint point, double d, int ascent, int textWidth, const FRect& view, FPoint& pen) {
    const int half = textWidth / 2;
    const double top = point.v + d;
    const FRect test(float(top), point.h - half, float(top + ascent + 1), point.h + half);
    // Strict comparisons: a label that only touches the view's edge is dropped, and pen stays
    // unset.
    if (!(test.bottom > view.top && test.top < view.bottom && test.right > view.left && test.left < view.right))
        return false;
    pen = FPoint{float(std::trunc(top + ascent + 1)), float(std::trunc(point.h - half))};
    return true;
}
