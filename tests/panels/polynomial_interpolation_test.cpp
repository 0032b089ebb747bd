// The polynomial through a few points: a line and a cubic come back exactly, one point gives
// its value, and inputs the scheme cannot take are refused without touching the results.
#include "panels/widgets/polynomial_interpolation.h"

#include <gtest/gtest.h>
#include <cmath>
#include <vector>

namespace {

TEST(PolynomialInterpolation, ReproducesALineAndACubic) {
    // Three points would allow a quadratic, so its square term has to vanish here for the line to
    // come back.
    const std::vector<double> lineX{1.0, 2.0, 4.0}, lineY{3.0, 5.0, 9.0};   // y = 2x + 1
    auto cubic = [](double x) { return 0.5 * x * x * x - 2.0 * x * x + x - 7.0; };
    const std::vector<double> cubicX{-1.0, 0.5, 2.0, 3.5};
    std::vector<double> cubicY;
    for (double x : cubicX) cubicY.push_back(cubic(x));
    // -3.0 and 10.0 lie outside both sets of points and test extrapolation; 2.0 is a point of both
    // sets, where the distance to a node is zero.
    for (double x : {-3.0, 0.0, 1.7, 2.0, 3.0, 10.0}) {
        double y = 0.0, dy = 0.0;
        ASSERT_TRUE(InterpolatePolynomial(lineX, lineY, x, y, dy));
        EXPECT_NEAR(y, 2.0 * x + 1.0, 1e-12) << x;
        ASSERT_TRUE(InterpolatePolynomial(cubicX, cubicY, x, y, dy));
        // The tolerance grows with the value: at x = 10 the cubic is 303, which allows about 3e-7,
        // while at x = 0 it is -7 and allows 8e-9.
        EXPECT_NEAR(y, cubic(x), 1e-9 * (1.0 + std::abs(cubic(x)))) << x;
    }
}

TEST(PolynomialInterpolation, OnePointGivesItsValueAndKeepsTheEstimate) {
    const double xa[] = {4.0}, ya[] = {-2.5};
    // 123.0 is a marker: a single point gives no correction to estimate an error from, so dy must
    // come back as it was passed in.
    double y = 0.0, dy = 123.0;
    ASSERT_TRUE(InterpolatePolynomial(xa, ya, 17.0, y, dy));
    EXPECT_EQ(y, -2.5);
    EXPECT_EQ(dy, 123.0);
}

TEST(PolynomialInterpolation, RefusesWhatItCannotTake) {
    const std::vector<double> nine{1, 2, 3, 4, 5, 6, 7, 8, 9};
    const std::vector<double> equalX{1.0, 2.0, 2.0, 3.0}, four{1.0, 2.0, 3.0, 4.0}, three{1.0, 2.0, 3.0};
    const std::vector<double> none;
    struct Case {
        const char* name;
        // The cases hold references, so the vectors above must stay alive as long as the table
        // does.
        const std::vector<double>& xa;
        const std::vector<double>& ya;
    };
    // Every case breaks one rule only, so a failure names the check that went missing. Equal
    // abscissae matter because the scheme divides by differences of x, here 2.0 - 2.0.
    const Case cases[] = {{"more than 8 points", nine, nine},
                          {"two equal abscissae", equalX, four},
                          {"counts that differ", four, three},
                          {"no points", none, none}};
    for (const Case& c : cases) {
        // Two different markers show that a refusal writes neither result, and that the two are
        // not swapped.
        double y = 11.0, dy = 12.0;
        EXPECT_FALSE(InterpolatePolynomial(c.xa, c.ya, 2.5, y, dy)) << c.name;
        EXPECT_EQ(y, 11.0) << c.name;
        EXPECT_EQ(dy, 12.0) << c.name;
    }
    // Eight points still fit.
    const std::vector<double> eight{1, 2, 3, 4, 5, 6, 7, 8};
    // The points lie on y = x, so the largest accepted count must still give 4.5 at 4.5.
    double y = 0.0, dy = 0.0;
    EXPECT_TRUE(InterpolatePolynomial(eight, eight, 4.5, y, dy));
    EXPECT_NEAR(y, 4.5, 1e-12);
}

}  // namespace
