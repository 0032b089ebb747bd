/*
 * Answers separate questions about how a body looks from a given height or distance, each from its
 * arguments alone. Heights come in metres and are turned into AU before they meet a radius.
 * Several comparisons are written negated so that a value that is not a number falls on a chosen
 * side.
 */
#include "ephemeris/geometry/view_geometry.h"

#include <cmath>
#include <numbers>

#include "foundation/core/numeric_convert.h"

namespace view_geometry {

namespace {
constexpr double kLowestFormulaAltitude = 5.0;       // metres
constexpr double kTenMetres = 6.684587124055791e-11;
constexpr double kFiveKilometres = 3.342293562027895e-08;
constexpr double kSurfaceTolerance = 1.0000156785520544;
constexpr double kLinearAngleLimit = 0.001;
constexpr double kTooCloseRatio = 0.999;
constexpr double kNearDistance = 0.0001;
constexpr double kLargeEnoughPixels = 4.0;
constexpr float kFarOffset = 1000000.0f;
}  // namespace

double TangentDistance(double altitudeMetres, double radius, double flattening) {
    if (!(altitudeMetres >= kLowestFormulaAltitude)) return kLowestHorizon;
    const double D = altitudeMetres * kAUPerMetre + radius;
    // The tangent from D to a sphere: 100 m above a radius of 6,378 km gives about 35.7 km, before
    // the flattening term lengthens it.
    const double t = std::sqrt(D * D - radius * radius);
    return t * (flattening * radius / D + 1.0);
}

bool IsNearSurface(double elevationMetres, double scaledRadius, double nearSurfaceRatio) {
    const double A = elevationMetres * kAUPerMetre;
    const double q = A / scaledRadius;
    // On a body of 6 km radius a ratio of 4e-05 is a mere 0.24 m, so the ten-metre allowance
    // decides there. The last condition also turns away a zero radius, whatever q became.
    return (q <= nearSurfaceRatio || A < kTenMetres) && q > -0.01 * nearSurfaceRatio && scaledRadius > kFiveKilometres;
}

bool SeesGroundBelowDippedHorizon(double elevationMetres, double scaledRadius, double nearSurfaceRatio,
                                  double globeViewRatio) {
    const double q = elevationMetres * kAUPerMetre / scaledRadius;
    // The larger ratio wins, so a caller can raise the limit but not bring it below the floor.
    return !IsNearSurface(elevationMetres, scaledRadius, nearSurfaceRatio) && q > 0.0 &&
           q < std::fmax(globeViewRatio, kLowestSoundGlobeRatio) && scaledRadius > kFiveKilometres;
}

TAngularRadius AngularRadius(double radius, double scaledRadius, double distance, double scale) {
    TAngularRadius result;
    // The early return keeps the default tooClose = true. It also holds q below 1 for the root
    // further down, provided scaledRadius is radius times scale.
    if (scaledRadius * kSurfaceTolerance + kAUPerMetre > distance) {
        result.angle = std::numbers::pi / 2;
        return result;
    }
    const double q = radius * scale / distance;
    // The arctangent form equals asin q. Below 0.001 the angle is q itself, an error under 2e-10
    // radians.
    result.angle = q < kLinearAngleLimit ? q : std::atan(q / std::sqrt(1.0 - q * q));
    result.tooClose = !(q < kTooCloseRatio);
    return result;
}

bool IsLargeEnough(double distance, double scale, double length) {
    // Also answers for a distance of zero before the division.
    if (distance <= kNearDistance) return true;
    return length / distance * scale >= kLargeEnoughPixels;
}

FPoint StretchFarOffset(FPoint offset) {
    const float m = std::fmax(std::fabs(offset.v), std::fabs(offset.h));
    if (m != 0.0f && m < kFarOffset) {
        // Both parts grow by one factor, which keeps the direction: (3, 4) becomes (750003,
        // 1000004).
        const float k = kFarOffset / m + 1.0f;
        offset.v *= k;
        offset.h *= k;
    }
    return offset;
}

FRect BodyBounds(FPoint centre, double screenDiameter, double scaledRadius, double horizonDistance) {
    const double r = screenDiameter / 2.0;
    double k = 0.1;
    // A horizon at 10 scaled radii or more gives 0.1, one nearer than 2 gives 0.9, and one at 5
    // gives 0.6.
    if (!(10.0 * scaledRadius <= horizonDistance)) k = 2.0 * scaledRadius > horizonDistance ? 0.9 : 0.6;
    double m = screenDiameter * k;
    if (std::isnan(m))
        m = 10000.55;
    else
        m = std::fmin(std::fmax(m, 1.1), 20000.0);
    // A disc 100 pixels wide seen from afar has a margin of 10, so the rectangle reaches 60 pixels
    // from the centre each way.
    return FRect(RoundToFloat(centre.v - r - m), RoundToFloat(centre.h - r - m), RoundToFloat(centre.v + r + m),
                 RoundToFloat(centre.h + r + m));
}

}  // namespace view_geometry
