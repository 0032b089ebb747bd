// The polynomial through a few points: one point, a straight line and a cubic, and the
// counts and abscissae the scheme refuses without touching its results.
#include <gtest/gtest.h>

#include "foundation/geometry/polynomial_interpolation.h"

namespace {

TEST(PolynomialInterpolation, OnePointGivesItsValueAndLeavesTheEstimate) {
    // Points are counted from 1: element 0 is a filler, and n = 1 uses xa[1] = 5.0 and ya[1] =
    // 7.5. With a single point the value is the same at every x, even at 40.0.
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
    // Covers x far outside the points, between them, and exactly on one of them (-3.0).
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

TEST(PolynomialInterpolation, RefusesMoreThanEightPointsAndEqualAbscissae) {
    const double nine[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Entries 2 and 3 are both 2.0, so two points would share an abscissa.
    const double equal[] = {0.0, 1.0, 2.0, 2.0, 3.0};
    const double four[] = {0.0, 1.0, 2.0, 3.0, 4.0};
    struct Case {
        const char* name;
        const double* xa;
        int32_t n;
    };
    const Case cases[] = {{"nine points", nine, 9}, {"two equal abscissae", equal, 4}, {"no points", four, 0}};
    for (const Case& c : cases) {
        // The starting values differ from anything a fit at 2.5 would give, so a refusal that
        // wrote to either result would show.
        double y = 11.0, dy = 12.0;
        EXPECT_FALSE(InterpolatePolynomial(c.xa, c.xa, c.n, 2.5, y, dy)) << c.name;
        EXPECT_EQ(y, 11.0) << c.name;
        EXPECT_EQ(dy, 12.0) << c.name;
    }
    double y = 0.0, dy = 0.0;
    // The abscissae also serve as ordinates, so the polynomial is y = x and 4.5 must come back as
    // 4.5.
    EXPECT_TRUE(InterpolatePolynomial(nine, nine, 8, 4.5, y, dy));   // eight still fit
    EXPECT_NEAR(y, 4.5, 1e-12);
}

}  // namespace
