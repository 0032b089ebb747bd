/*
 * Checks Kepler's equation, Barker's equation and the near-parabolic series between them, partly
 * against known numbers and partly against one another. Roots are put back into the equation they
 * solve, so those cases need no table of results. The series is compared with the exact ellipse
 * through EllipticTrueAnomaly, and at e = 1 with the Barker root.
 */
#include "ephemeris/kepler/kepler_solvers.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {
constexpr double kDegrees = 0.017453292519943295;

// Solves for ν with the elliptic solver, from the Barker argument of the same instant:
// W = 3M / sqrt(2(1 − e)³) for an ellipse of perihelion distance q (mean motions k√(1/a³)
// and the parabolic 3k√(1/(2q³)) relate the two arguments).
double EllipticTrueAnomaly(double W, double e) {
    // For W = 1 and e = 0.9999 this is sqrt(2e-12) / 3, about 4.7e-7. e must stay below 1, or the
    // half-angle formula at the end divides by zero.
    const double M = W * std::sqrt(2.0 * std::pow(1.0 - e, 3.0)) / 3.0;
    const double E = SolveKeplerEquation(ReduceMeanAnomaly(M), e, 1e-15);
    return 2.0 * std::atan(std::sqrt((1.0 + e) / (1.0 - e)) * std::tan(E / 2.0));
}
}  // namespace

TEST(KeplerSolvers, MeeusExample30a) {
    const double E = SolveKeplerEquation(5.0 * kDegrees, 0.1, 1e-14);
    EXPECT_NEAR(E / kDegrees, 5.554589, 5e-7);
}

TEST(KeplerSolvers, EllipticRootsSatisfyKeplersEquation) {
    struct Case { double e, M; };
    const Case cases[] = {{0.0, 1.0}, {0.0167, -2.5}, {0.5, 3.1}, {0.9, 0.05}, {0.99, 0.3}, {0.99, 1.0},
                          {0.999, -0.001}, {0.99998, 0.0001}, {0.97001, 0.59}};
    for (const Case& c : cases) {
        int steps = 0;
        const double E = SolveKeplerEquation(c.M, c.e, 1e-13, &steps);
        EXPECT_NEAR(E - c.e * std::sin(E), c.M, 1e-12) << "e " << c.e << " M " << c.M;
        EXPECT_LE(steps, 100);
    }
}

TEST(KeplerSolvers, CircularOrbitConvergesAtOnce) {
    int steps = 0;
    // With e = 0 the equation is E = M, so the result must be exact; the count shows that one step
    // is still made.
    EXPECT_EQ(SolveKeplerEquation(1.25, 0.0, 1e-13, &steps), 1.25);
    EXPECT_EQ(steps, 1);
}

TEST(KeplerSolvers, MikkolaStartOnlyForNearParabolicSmallAnomalies) {
    EXPECT_NE(KeplerStartValue(0.3, 0.99), 0.3);
    EXPECT_EQ(KeplerStartValue(1.0, 0.99), 1.0);
    EXPECT_EQ(KeplerStartValue(0.3, 0.97), 0.3);
    // The cubic start is already close to the root.
    const double E0 = KeplerStartValue(0.01, 0.995);
    const double E = SolveKeplerEquation(0.01, 0.995, 1e-14);
    EXPECT_NEAR(E0, E, 0.01);
}

TEST(KeplerSolvers, ReduceMeanAnomalyIntoHalfOpenTurn) {
    // 7 lies above π and comes back as about 0.717; −4 lies below −π and comes back as about
    // 2.283.
    EXPECT_NEAR(ReduceMeanAnomaly(7.0), 7.0 - 6.283185307179586, 1e-15);
    EXPECT_NEAR(ReduceMeanAnomaly(-4.0), -4.0 + 6.283185307179586, 1e-15);
    EXPECT_EQ(ReduceMeanAnomaly(0.5), 0.5);
}

TEST(KeplerSolvers, BarkerEquationRoots) {
    for (double W : {-50.0, -1.0, 0.0, 0.3, 4.0, 1000.0}) {
        const double s = SolveBarkerEquation(W);
        EXPECT_NEAR(s * s * s + 3.0 * s, W, 1e-5 * (1.0 + std::fabs(W))) << W;
    }
}

TEST(KeplerSolvers, BarkerEquationEndsForHugeAndInvalidArguments) {
    const double s = SolveBarkerEquation(1e30);
    // At this size s³ swamps 3s, so the root is simply the cube root of W.
    EXPECT_NEAR(s, 1e10, 1.0);
    EXPECT_TRUE(std::isnan(SolveBarkerEquation(std::nan(""))));
}

TEST(KeplerSolvers, ParabolicTrueAnomalyIsBarkersSolution) {
    for (double W : {-3.0, 0.2, 2.0, 20.0}) {
        EXPECT_NEAR(NearParabolicTrueAnomaly(W, 1.0), 2.0 * std::atan(SolveBarkerEquation(W)), 1e-9) << W;
    }
}

TEST(KeplerSolvers, NearParabolicSeriesAgreesWithTheEllipse) {
    for (double e : {0.99999, 0.999995, 0.9999}) {
        for (double W : {-2.0, 0.1, 1.0, 5.0}) {
            EXPECT_NEAR(NearParabolicTrueAnomaly(W, e), EllipticTrueAnomaly(W, e), 2e-5) << e << " " << W;
        }
    }
}
