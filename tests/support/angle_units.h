#pragma once
// One degree in radians. Test files share this one name rather than each defining its own, so
// that they can compile together in one batch.
#include <numbers>

namespace caelix_test {

inline constexpr double kDegree = std::numbers::pi / 180.0;

}  // namespace caelix_test
