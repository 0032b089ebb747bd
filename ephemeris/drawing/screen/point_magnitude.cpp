/*
 * Adjusts the magnitudes of bodies drawn as points, tests for a point on the Sun's disc and
 * converts magnitudes to dot diameters. Since a larger number is fainter, std::max on a magnitude
 * limits its brightness. The two magnitude functions return nothing for a point the sky hides, and
 * TransitDotDiameter accepts such an empty value.
 */
#include "ephemeris/drawing/screen/point_magnitude.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/numeric_convert.h"

namespace {
constexpr int32_t kAsteroidType = 5;
constexpr int32_t kSatelliteType = 4;
constexpr int32_t kEclipseDimming = 400;
}  // namespace

std::optional<int32_t> AdaptPointMagnitude(const TPointMagnitudeInputs& in) {
    int32_t m = in.magnitude;
    // The magnitude is tested before any adjustment, while SatellitePointMagnitude takes off the
    // offset first: 700 with an offset of 100 and a limit of 650 gives nothing here but 600 there.
    if (m > in.skyLimit) return std::nullopt;
    const int32_t F = in.faintLimit;
    if (!in.isSun && in.farView) {
        // The eclipse dimming survives the clamp.
        if (in.eclipsed) m -= kEclipseDimming;
        // With a faint limit of 650 the floor is 100: an eclipsed 300 drops to -100, is held at
        // 100 and ends at 500.
        m = std::max(m, F - 550);
        if (in.eclipsed) m += kEclipseDimming;
    }
    if (!in.isSun && !in.parentIsSun) m = std::max(m, in.bodyType == kAsteroidType ? F - 1000 : F - 600);
    if (in.printing) m = std::max(m, F - 900);
    // A sky limit of 300 makes the point 200 fainter.
    if (in.skyLimit < 500) m += 500 - in.skyLimit;
    if (in.bodyType == kAsteroidType || in.bodyType == kSatelliteType)
        m = std::max(0, m - in.categoryOffset);
    else
        m -= in.categoryOffset;
    return m;
}

std::optional<int32_t> SatellitePointMagnitude(const TPointMagnitudeInputs& in) {
    int32_t m = in.magnitude - in.categoryOffset;
    if (in.bodyType == kAsteroidType || in.bodyType == kSatelliteType) m = std::max(0, m);
    if (m > in.skyLimit) return std::nullopt;
    if (in.printing) m = std::max(m, in.faintLimit - 900);
    return m;
}

bool IsInFrontOfSun(FPoint point, const FRect& sunRect) {
    if (!(sunRect.left <= point.h && point.h < sunRect.right && sunRect.top <= point.v && point.v < sunRect.bottom))
        return false;
    const int32_t cv = SaturateToInt32((double(sunRect.top) + sunRect.bottom) / 2.0);
    const int32_t ch = SaturateToInt32((double(sunRect.left) + sunRect.right) / 2.0);
    const double half = (double(sunRect.right) - sunRect.left) / 2.0;
    return std::hypot(double(point.v) - cv, double(point.h) - ch) < half;
}

float TransitDotDiameter(std::optional<int32_t> magnitude, int32_t faintLimit, double discDiameter) {
    constexpr double kSmallestTransitDot = 2.0;
    const double byMagnitude = magnitude ? double(faintLimit - *magnitude) / 100.0 : 0.0;
    return float(std::max({byMagnitude, discDiameter, kSmallestTransitDot}));
}

float PointDotDiameter(int32_t magnitude, int32_t faintLimit) {
    // A magnitude 500 below the faint limit gives 1 + 0.6 * 5 = 4 pixels.
    const double d = 1.0 + 0.6 * (double(faintLimit) - magnitude) / 100.0;
    return float(std::clamp(d, 1.0, 12.0));
}
