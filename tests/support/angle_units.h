#pragma once
// One degree in radians, and the angle between two directions. Test files share these names
// rather than each defining its own, so that they can compile together in one batch.
#include <cmath>
#include <numbers>

#include "foundation/geometry/vectors.h"

namespace caelix_test {

inline constexpr double kDegree = std::numbers::pi / 180.0;

// Exact near 0 and half a turn too, where an arc cosine of the dot product loses its digits.
inline double AngleApart(const TCartesian& a, const TCartesian& b) {
    const double cx = a.y * b.z - a.z * b.y, cy = a.z * b.x - a.x * b.z, cz = a.x * b.y - a.y * b.x;
    return std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), a.x * b.x + a.y * b.y + a.z * b.z);
}

}  // namespace caelix_test
