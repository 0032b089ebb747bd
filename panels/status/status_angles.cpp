/*
 * Normalizes a reported angle pair before the pane stores it, or gives back the untouched default
 * pair.
 */
#include "panels/status/status_angles.h"

#include <cmath>
#include <numbers>

#include "foundation/geometry/angle_functions.h"

TStatusAngles StoredStatusAngles(double first, double second) {
    TStatusAngles out;
    // The -1 test is for the first alone; a second of -1.0 is kept.
    if (first == kNoStatusAngle || second == kNoStatusAngle || first == -1.0 || !std::isfinite(first) ||
        !std::isfinite(second))
        return out;
    out.first = NormalizeAngle2Pi(first);
    // A telescope at the pole keeps its +-90 degrees.
    out.second = std::fmin(std::fmax(second, -std::numbers::pi / 2), std::numbers::pi / 2);
    return out;
}
