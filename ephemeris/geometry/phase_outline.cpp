#include "ephemeris/geometry/phase_outline.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ephemeris/geometry/body_figure.h"
#include "foundation/core/numeric_convert.h"

namespace phase_outline {

int32_t HalfOutlinePointCount(double screenDiameter) {
    return body_figure::LimbPointCount(screenDiameter) / 2;
}

TPhaseOutline MakePhaseOutline(FPoint centre, double radius, double phaseCosine, FPoint sunward) {
    TPhaseOutline outline;
    if (phaseCosine < kWholeDiscDark) {
        outline.state = kPaintWholeDisc;
        return outline;
    }
    if (!(phaseCosine < kWholeDiscLit)) return outline;   // also NaN: nothing dark
    const double length = std::hypot(double(sunward.v), double(sunward.h));
    if (!(radius > 0.0) || !std::isfinite(radius) || !(length > 0.0) || !std::isfinite(length)) {
        if (phaseCosine < 0.0) outline.state = kPaintWholeDisc;
        return outline;
    }
    // x toward the bright limb, y a quarter turn from it, both screen unit vectors (v, h).
    const double xv = sunward.v / length, xh = sunward.h / length;
    const double yv = -xh, yh = xv;
    const auto at = [&](double x, double y) {
        return FPoint{RoundToFloat(centre.v + radius * (x * xv + y * yv)),
                      RoundToFloat(centre.h + radius * (x * xh + y * yh))};
    };
    const int32_t n = HalfOutlinePointCount(2.0 * radius);
    const double step = std::numbers::pi / n;
    outline.points.reserve(size_t(2 * n));
    // The dark half of the limb, from +y through -x to -y.
    for (int32_t j = 0; j <= n; ++j) {
        const double a = std::numbers::pi / 2 + j * step;
        outline.points.push_back(at(std::cos(a), std::sin(a)));
    }
    // The terminator back from -y to +y, its ends shared with the limb.
    for (int32_t j = 1; j < n; ++j) {
        const double a = -std::numbers::pi / 2 + j * step;
        outline.points.push_back(at(-phaseCosine * std::cos(a), std::sin(a)));
    }
    outline.state = kPaintOutline;
    return outline;
}

}  // namespace phase_outline
