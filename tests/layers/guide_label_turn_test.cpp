// Grid labels turned along their lines: they run along the line, read left to right, and
// keep the place the grid gave them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "layers/guides/guide_label_drawer.h"

namespace {

constexpr float kWidth = 40, kAscent = 11, kDescent = 3;

// The corners of a text box whose baseline starts at the point, turned by the angle
// (clockwise from the horizontal), sorted so that two boxes compare corner by corner.
std::array<std::pair<double, double>, 4> BoxCorners(FPoint point, double angle) {
    std::array<std::pair<double, double>, 4> corners;
    int i = 0;
    for (double x : {0.0, double(kWidth)})
        for (double y : {double(-kAscent), double(kDescent)})
            corners[size_t(i++)] = {std::round((point.h + x * std::cos(angle) - y * std::sin(angle)) * 1000) / 1000,
                                    std::round((point.v + x * std::sin(angle) + y * std::cos(angle)) * 1000) / 1000};
    std::sort(corners.begin(), corners.end());
    return corners;
}

struct LineCase {
    float dx, dy;   // the line from its upper end, screen pixels
};

class TurnAlongLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(TurnAlongLineTest, RunsAlongTheLineReadingLeftToRightInTheGridsBox) {
    const LineCase line = GetParam();
    const FPoint anchor{50, 70};
    const double lineAngle = std::atan2(double(line.dx), double(line.dy));
    const TTurnedLabel label = TurnAlongLine(anchor, lineAngle, kWidth, kAscent, kDescent);
    const double length = std::hypot(double(line.dx), double(line.dy));
    // Along the line, one way or the other, and never right to left.
    EXPECT_NEAR(std::fabs(std::cos(label.angle) * line.dx + std::sin(label.angle) * line.dy), length, 1e-3);
    EXPECT_GE(std::cos(label.angle), -1e-9);
    // The text running down the line from the anchor covers the same box.
    const auto expected = BoxCorners(anchor, std::atan2(double(line.dy), double(line.dx)));
    const auto actual = BoxCorners(label.point, label.angle);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(actual[i].first, expected[i].first, 1e-2) << i;
        EXPECT_NEAR(actual[i].second, expected[i].second, 1e-2) << i;
    }
    if (line.dx >= 0) {
        EXPECT_EQ(label.point.v, anchor.v);
        EXPECT_EQ(label.point.h, anchor.h);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, TurnAlongLineTest,
                         testing::Values(LineCase{0, 10}, LineCase{10, 10}, LineCase{10, 0.001f}, LineCase{-10, 10},
                                         LineCase{-10, 0.001f}, LineCase{-1, 30}));

}  // namespace
