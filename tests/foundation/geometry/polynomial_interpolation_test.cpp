// The polynomial through a few points: one point, a straight line and a cubic.
#include <gtest/gtest.h>

#include "foundation/geometry/polynomial_interpolation.h"

namespace {

TEST(PolynomialInterpolation, OnePointGivesItsValueAndLeavesTheEstimate) {
    const double xa[] = {0.0, 5.0};
    const double ya[] = {0.0, 7.5};
    double y = 0.0;
    double dy = 123.0;
    InterpolatePolynomial(xa, ya, 1, 40.0, y, dy);
    EXPECT_EQ(y, 7.5);
    EXPECT_EQ(dy, 123.0);
}

TEST(PolynomialInterpolation, PointsOnALineGiveTheLine) {
    const double xa[] = {0.0, -3.0, 1.0, 4.0, 10.0};
    double ya[5];
    for (int i = 1; i <= 4; ++i) ya[i] = 2.0 * xa[i] - 1.0;
    for (double x : {-50.0, -3.0, 0.25, 7.0, 99.0}) {
        double y = 0.0, dy = 0.0;
        InterpolatePolynomial(xa, ya, 4, x, y, dy);
        EXPECT_NEAR(y, 2.0 * x - 1.0, 1e-9) << x;
    }
}

TEST(PolynomialInterpolation, FourPointsOfACubicGiveTheCubic) {
    auto cubic = [](double x) { return 0.5 * x * x * x - 2.0 * x * x + x + 3.0; };
    const double xa[] = {0.0, -2.0, 0.5, 1.5, 6.0};
    double ya[5];
    for (int i = 1; i <= 4; ++i) ya[i] = cubic(xa[i]);
    for (double x : {-4.0, -1.0, 1.0, 3.3, 8.0}) {
        double y = 0.0, dy = 0.0;
        InterpolatePolynomial(xa, ya, 4, x, y, dy);
        EXPECT_NEAR(y, cubic(x), 1e-9) << x;
    }
}

}  // namespace
