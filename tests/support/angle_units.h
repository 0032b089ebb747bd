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
    TCartesian cross;
    cross.SetCross(a, b);
    return std::atan2(cross.Length(), TCartesian::Dot(a, b));
}

}  // namespace caelix_test
