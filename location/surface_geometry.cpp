/*
 * Works out surface offsets, time zones and horizon dip from plain angles and lengths, keeping no
 * state.
 */
#include "location/surface_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/geometry/angle_functions.h"
#include "location/location.h"

double NormaliseLongitude(double longitude) {
    const double l = NormalizeAnglePi(longitude);
    // Folds +π onto -π, so the date line has a single value.
    return l >= std::numbers::pi ? l - 2.0 * std::numbers::pi : l;
}

TCartesian SurfaceOffset(double longitude, double latitude, double radiusAU, double flattening,
                         double elevationMetres) {
    const double c = std::cos(latitude);
    TCartesian p(radiusAU * c * std::cos(longitude), radiusAU * c * std::sin(longitude),
                 radiusAU * std::sin(latitude));
    p.z *= 1.0 - flattening;
    const double length = p.Length();
    if (length > 0.0) p.Scale((length + elevationMetres * kAUPerMetre) / length);
    return p;
}

int32_t TimeZoneFromLongitude(double longitude) {
    const double lon = NormaliseLongitude(longitude);
    auto degrees = int32_t(lon * 180.0 / std::numbers::pi);
    // Seven degrees shifts the truncating division to centred zones: 10° gives 17 / 15 = 1, so
    // 3600, and -180° gives -187 / 15 = -12, so -43200.
    degrees += lon >= 0.0 ? 7 : -7;
    return degrees / 15 * 3600;
}

double HorizonDip(double radiusAU, double elevationAU) {
    // A negative elevation would push the ratio above 1, outside asin's domain; clamped, the dip
    // is 0.
    const double ratio = std::clamp(radiusAU / (radiusAU + elevationAU), 0.0, 1.0);
    return std::asin(ratio) - std::numbers::pi / 2.0;
}
