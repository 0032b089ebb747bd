#pragma once
// How bright an asteroid looks at a mean opposition: H + 5 log10(a (a - 1)), its distances
// from the Sun and the Earth taken as a and a - 1 AU. NaN when H or a is unknown or the orbit
// lies inside the Earth's (no opposition).
#include <cmath>

namespace tool_support {

inline double MeanOppositionMagnitude(double absoluteMagnitude, double semiMajorAxis) {
    if (!std::isfinite(absoluteMagnitude) || !std::isfinite(semiMajorAxis) || !(semiMajorAxis > 1.0))
        return std::nan("");
    return absoluteMagnitude + 5.0 * std::log10(semiMajorAxis * (semiMajorAxis - 1.0));
}

}  // namespace tool_support
