/*
 * Pins the arithmetic that links a view's scale to its field of view, limits the scale and sizes a
 * zoom step, then that of the redraw rate and interval. Both tables also fix the order in which
 * factors and limits combine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "scene/view/field_of_view.h"
#include "scene/view/redraw_rate.h"
#include "support/angle_units.h"

namespace {

using caelix_test::kDegree;

// The scale is pixels per radian, 600 / (pi / 3) = 572.96, while FieldOfViewFromScale takes the
// inverse, radians per pixel.
TEST(FieldOfView, ScaleAndFieldConvertBothWays) {
    // A 60-degree field across 600 pixels.
    const double scale = ScaleForFieldOfView(60.0 * kDegree, 600);
    EXPECT_NEAR(scale, 572.9577951308232, 1e-9);
    const TFieldOfView field = FieldOfViewFromScale(1.0 / scale, 600, 400, false);
    EXPECT_NEAR(field.horizontal, 60.0 * kDegree, 1e-12);
    EXPECT_NEAR(field.vertical, 40.0 * kDegree, 1e-12);
    EXPECT_NEAR(DefaultScale(1200, 800, 60.0 * kDegree), 1200 / (60.0 * kDegree), 1e-9);
}

// At 0.01 radians per pixel, 1000 pixels span 10 radians, which the last argument cuts to pi; the
// 2 radians of height stay. A field is wide when either side exceeds kWideField, not when it
// equals it.
TEST(FieldOfView, ClampingAtPiAndWideFields) {
    const TFieldOfView raw = FieldOfViewFromScale(0.01, 1000, 200, false);
    EXPECT_GT(raw.horizontal, std::numbers::pi);
    const TFieldOfView clamped = FieldOfViewFromScale(0.01, 1000, 200, true);
    EXPECT_EQ(clamped.horizontal, std::numbers::pi);
    EXPECT_NEAR(clamped.vertical, 2.0, 1e-12);
    EXPECT_TRUE(IsWideField(clamped));
    EXPECT_FALSE(IsWideField({kWideField, 0.5}));
    EXPECT_TRUE(IsWideField({0.5, kWideField + 1e-9}));
}

// The second argument is the lower limit, and NaN ends there too, so it cannot spread into the
// projection.
TEST(FieldOfView, ScaleLimits) {
    EXPECT_EQ(ClampScale(kLargestScale * 1.5, 10.0), kLargestScale);
    EXPECT_EQ(ClampScale(kLargestScale, 10.0), kLargestScale);
    EXPECT_EQ(ClampScale(2.0, 10.0), 10.0);
    EXPECT_EQ(ClampScale(std::nan(""), 10.0), 10.0);
}

// The plain step is 16 times the frame time, 16 * 0.1 = 1.6, and the factor is one plus the step.
// A field m above one radian divides the step by m * sqrt(m).
TEST(FieldOfView, ZoomSteps) {
    struct Case {
        const char* what;
        TZoomStepInput input;
        double step;
    } cases[] = {
        {"plain", {1.0, 0.1, false, false, false, 0.5}, 1.6},
        {"frame time at least 1/12 s", {1.0, 0.01, false, false, false, 0.5}, 16.0 / 12.0},
        {"shift doubles", {1.0, 0.1, true, false, false, 0.5}, 3.2},
        {"ctrl halves", {1.0, 0.1, false, true, false, 0.5}, 0.8},
        {"shift wins over ctrl", {1.0, 0.1, true, true, false, 0.5}, 3.2},
        {"fast", {1.0, 0.1, false, false, true, 0.5}, 6.4},
        {"one radian is not divided", {1.0, 0.1, false, false, false, 1.0}, 1.6},
        {"half the sky", {1.0, 0.1, false, false, false, std::numbers::pi}, 1.6 / (std::numbers::pi * std::sqrt(std::numbers::pi))},
    };
    for (const Case& c : cases) EXPECT_NEAR(ZoomStepFactor(c.input), 1.0 + c.step, 1e-12) << c.what;
    // With m = pi the relative step is divided by about 5.57.
    EXPECT_NEAR(std::numbers::pi * std::sqrt(std::numbers::pi), 5.568, 1e-3);
}

// The second value scales the rate only in the background: 30 * 0.2 = 6, halved to 3 in real time.
// Results stay within 0.001 to 1000, and NaN gives the lower limit.
TEST(RedrawRate, FromThePreferences) {
    struct Case {
        const char* what;
        TRedrawRateInput input;
        double rate;
    } cases[] = {
        {"preference", {30.0, 0.5, true, false, false}, 30.0},
        {"too fast", {2000.0, 1.0, true, false, false}, 1000.0},
        {"zero", {0.0, 1.0, true, false, false}, 0.001},
        {"real time halves", {30.0, 1.0, true, false, true}, 15.0},
        {"background then real time", {30.0, 0.2, false, false, true}, 3.0},
        {"background", {30.0, 0.2, false, false, false}, 6.0},
        {"recording a movie", {30.0, 1.0, true, true, false}, 0.001},
        {"NaN", {std::nan(""), 1.0, true, false, false}, 0.001},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(ComputeRedrawRate(c.input), c.rate) << c.what;
}

// The interval is the inverse of the rate, 1 / 20 = 0.05, and seven times that when the flag is
// false.
TEST(RedrawRate, GdiTicksSevenTimesLessOften) {
    EXPECT_DOUBLE_EQ(RedrawInterval(20.0, true), 0.05);
    EXPECT_DOUBLE_EQ(RedrawInterval(20.0, false), 0.35);
    EXPECT_DOUBLE_EQ(RedrawInterval(0.001, false), 7000.0);
}

}  // namespace
