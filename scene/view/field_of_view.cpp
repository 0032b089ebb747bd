/*
 * Converts between scale, pane size and field of view, and works out limits and zoom steps, from
 * the arguments alone.
 */
#include "scene/view/field_of_view.h"

#include <algorithm>
#include <cmath>
#include <numbers>

TFieldOfView FieldOfViewFromScale(double radiansPerPixel, int32_t width, int32_t height, bool clampToPi) {
    TFieldOfView field{width * radiansPerPixel, height * radiansPerPixel};
    if (clampToPi) {
        field.horizontal = std::min(field.horizontal, std::numbers::pi);
        field.vertical = std::min(field.vertical, std::numbers::pi);
    }
    return field;
}

double ScaleForFieldOfView(double field, int32_t width) { return width / field; }

bool IsWideField(const TFieldOfView& field) {
    return std::min(field.horizontal, std::numbers::pi) > kWideField || std::min(field.vertical, std::numbers::pi) > kWideField;
}

double DefaultScale(int32_t width, int32_t height, double standardField) {
    return std::max(width, height) / standardField;
}

double ClampScale(double scale, double smallest) {
    // std::clamp would hand a NaN back, since its comparisons with the limits are all false.
    if (std::isnan(scale)) return smallest;
    return std::clamp(scale, smallest, kLargestScale);
}

double ZoomStepFactor(const TZoomStepInput& input) {
    // The default input gives 1/12 * 16 = 1.33, a factor of 2.33; with an extent of pi the step is
    // divided by 5.57, a factor of 1.24.
    double step = input.zoomSpeed * std::max(input.frameSeconds, 1.0 / 12.0) * 16.0;
    if (input.shift) step *= 2.0;
    else if (input.control) step *= 0.5;
    if (input.fast) step *= 4.0;
    const double m = input.largerExtent;
    if (m > 1.0) step /= m * std::sqrt(m);
    return 1.0 + step;
}
