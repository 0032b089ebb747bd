/*
 * Converts between view angles and scroll bar values, and works out bar turns, slide steps and
 * bottom strip changes from its arguments alone. The bar values share one rounding rule, and
 * ThumbAngle inverts the vertical bar's value directly.
 */
#include "scene/view/scene_scroller_steps.h"

#include <cmath>

#include "foundation/geometry/angle_functions.h"

namespace {

constexpr int16_t kArrowUp = 20;
constexpr int16_t kArrowDown = 21;
constexpr int16_t kPageUp = 22;
constexpr int16_t kPageDown = 23;
constexpr int16_t kSlideStep = 2;
constexpr int32_t kCollapsedDisplayWidth = 20;

// Truncated towards zero; an angle within a nanodegree of a whole degree is that degree, so
// that the angle a thumb value stands for shows the same value again.
int32_t WholeDegrees(double radians) {
    const double degrees = radians * kScrollerDegreesPerRadian;
    const double nearest = std::round(degrees);
    // 28.9999999999 gives 29, while 28.9 gives 28 and -28.9 gives -28.
    return int32_t(std::abs(degrees - nearest) < 1e-9 ? nearest : std::trunc(degrees));
}

}  // namespace

int32_t VerticalBarValue(double latitude) { return -WholeDegrees(latitude); }

// Longitude 0 gives 360, not 0; 90 degrees gives 270.
int32_t HorizontalBarValue(double longitude) { return 360 - WholeDegrees(NormalizeAngle2Pi(longitude)); }

double ThumbAngle(int32_t value) { return -double(value) / kScrollerDegreesPerRadian; }

double ScrollPartTurn(int16_t part, double extent) {
    switch (part) {
        case kArrowUp: return extent / 15.0;
        case kArrowDown: return -extent / 15.0;
        case kPageUp: return extent;
        case kPageDown: return -extent;
        default: return 0.0;
    }
}

std::vector<int16_t> BarSlideSteps(int16_t thickness) {
    std::vector<int16_t> steps;
    int16_t done = 0;
    // The strict comparison leaves a last step of 1 or 2: thickness 5 gives 2, 2, 1 and thickness
    // 4 gives 2, 2. Zero or less gives no steps.
    while (done + kSlideStep < thickness) {
        steps.push_back(kSlideStep);
        done = int16_t(done + kSlideStep);
    }
    if (thickness - done > 0) steps.push_back(int16_t(thickness - done));
    return steps;
}

// The display width tells which state the strip is in, so a change already made isn't asked for
// again.
int32_t BottomStripChange(int32_t scrollerWidth, int32_t locationDisplayWidth) {
    if (scrollerWidth < kNarrowScrollerWidth && locationDisplayWidth > kCollapsedDisplayWidth) return -1;
    if (scrollerWidth >= kNarrowScrollerWidth && locationDisplayWidth <= kCollapsedDisplayWidth) return 1;
    return 0;
}
