/*
 * Converts both ways between track position and field so that equal steps multiply the field by
 * equal factors; both bounds must be positive. From 1 to 0.01, fraction 0.5 gives 0.1, and 0.1
 * gives 0.5 back.
 */
#include "foundation/geometry/zoom_scale.h"

#include <algorithm>
#include <cmath>

double ZoomFieldFromFraction(double fraction, double widest, double smallest) {
    if (widest == smallest) return widest;
    const double t = std::clamp(fraction, 0.0, 1.0);
    const double field = widest * std::pow(10.0, t * std::log10(smallest / widest));
    return std::clamp(field, std::min(widest, smallest), std::max(widest, smallest));
}

double ZoomFractionFromField(double field, double widest, double smallest) {
    // Equal bounds would make the division below 0 / 0.
    if (widest == smallest) return 0.5;
    const double clamped = std::clamp(field, std::min(widest, smallest), std::max(widest, smallest));
    const double t = std::log10(clamped / widest) / std::log10(smallest / widest);
    return std::clamp(t, 0.0, 1.0);
}
