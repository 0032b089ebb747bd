/*
 * Clamps values, estimates or measures distances and converts between slider positions and
 * logarithmic values. The two scale functions are inverses of each other and lean on ClampDouble
 * at both ends: once for the input and once to pull rounding, or an undefined logarithm, back into
 * the result's interval.
 */
#include "foundation/geometry/clamps.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

void ClampDouble(double* value, double low, double high) {
    // Has to come before the limits, because comparisons with a NaN are false and would let it
    // through.
    if (std::isnan(*value)) *value = (low + high) / 2.0;
    if (*value < low) *value = low;
    if (*value > high) *value = high;
}

void ClampFloat(float* value, float low, float high) {
    if (std::isnan(*value)) *value = static_cast<float>((double(low) + double(high)) / 2.0);
    if (*value < low) *value = low;
    if (*value > high) *value = high;
}

int32_t ClampInt(int32_t value, int32_t low, int32_t high) {
    return std::min(std::max(value, low), high);
}

int32_t ApproxDistanceInt(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    // 64-bit differences: a 32-bit one can overflow for far-apart points.
    const int64_t dx = std::abs(int64_t{x1} - x0);
    const int64_t dy = std::abs(int64_t{y1} - y0);
    // For a 3 by 4 offset this gives 3 + 4 - 1 = 6; the double form gives 5.5, and the true
    // distance is 5.
    const int64_t estimate = dx + dy - (std::min(dx, dy) >> 1);
    return static_cast<int32_t>(std::min<int64_t>(estimate, std::numeric_limits<int32_t>::max()));
}

double ApproxDistance(double x0, double y0, double x1, double y1) {
    const double dx = std::fabs(x1 - x0);
    const double dy = std::fabs(y1 - y0);
    return dx + dy - std::min(dx, dy) / 2.0;
}

float ApproxDistanceF(float x0, float y0, float x1, float y1) {
    return static_cast<float>(ApproxDistance(x0, y0, x1, y1));
}

double PointDistance(const QDPoint& a, const QDPoint& b) {
    const int32_t dv = int32_t{b.v} - a.v;
    const int32_t dh = int32_t{b.h} - a.h;
    // The squares are taken in double, since a 16-bit difference can reach 65535, whose square
    // overflows 32 bits.
    return std::sqrt(double(dh) * dh + double(dv) * dv);
}

double FPointDistance(const FPoint& a, const FPoint& b) {
    const double dv = double(b.v) - a.v;
    const double dh = double(b.h) - a.h;
    return std::sqrt(dh * dh + dv * dv);
}

uint16_t Max3U16(uint16_t a, uint16_t b, uint16_t c) {
    return std::max({a, b, c});
}

void ClearBytes(void* bytes, size_t count) {
    if (count > 0) std::memset(bytes, 0, count);
}

double ValueFromLogPosition(double position, double a, double b) {
    if (a == b) return a;
    ClampDouble(&position, 0.0, 1.0);
    const double r = std::log10(b / a);
    // Equals a·10^(r·position): from 1 to 100, r is 2, and position 0.5 gives 0.01 · 10³ = 10.
    double value = (a / std::pow(10.0, r)) * std::pow(10.0, r * (position + 1.0));
    // The scale may run downward, so the limits are ordered first.
    ClampDouble(&value, std::min(a, b), std::max(a, b));
    return value;
}

double LogPositionFromValue(double value, double a, double b) {
    if (a == b) return 0.5;
    ClampDouble(&value, std::min(a, b), std::max(a, b));
    const double r = std::log10(b / a);
    double position = std::log10(value / (a / std::pow(10.0, r))) / r - 1.0;
    ClampDouble(&position, 0.0, 1.0);
    return position;
}
