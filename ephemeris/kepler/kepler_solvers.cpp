/*
 * Solves for a body's place on its orbit by Newton steps. SolveKeplerEquation expects a mean
 * anomaly already reduced and starts from KeplerStartValue; NearParabolicTrueAnomaly starts from
 * SolveBarkerEquation and refines with a series. The loops are capped, and a step that is not a
 * number ends them.
 */
#include "ephemeris/kepler/kepler_solvers.h"
#include "foundation/geometry/angle_functions.h"

#include <cmath>

namespace {
constexpr int kMaxNewtonSteps = 100;
constexpr int kMaxSeriesIterations = 49;
constexpr int kMaxSeriesTerms = 49;
constexpr int kMaxBarkerSteps = 200;
}  // namespace

double ReduceMeanAnomaly(double M) {
    // Subtracts the nearest whole number of turns: 7 becomes about 0.717, and exactly π becomes
    // −π.
    return M - kAngleTwoPi * std::floor(M / kAngleTwoPi + 0.5);
}

double KeplerStartValue(double M, double e) {
    if (!(e > 0.97 && std::fabs(M) < 0.6)) return M;
    const double alpha = (1.0 - e) / (4.0 * e + 0.5);
    const double beta = M / (8.0 * e + 1.0);
    const double root = std::sqrt(beta * beta + alpha * alpha * alpha);
    // Taking the root by the sign of beta adds magnitudes instead of cancelling them. With e < 1
    // alpha is positive, so z is not zero.
    const double z = beta >= 0.0 ? std::cbrt(beta + root) : -std::cbrt(root - beta);
    double s = z - alpha / z;
    s -= 0.078 * (s * s * s * s * s) / (1.0 + e);
    // s approximates sin(E/3), and 3s − 4s³ is the sine of the tripled angle, so this is M + e sin
    // E.
    return M + e * (3.0 * s - 4.0 * s * s * s);
}

double SolveKeplerEquation(double M, double e, double tolerance, int* steps) {
    double E = KeplerStartValue(M, e);
    int count = 0;
    while (count < kMaxNewtonSteps) {
        const double step = (M + e * std::sin(E) - E) / (1.0 - e * std::cos(E));
        E += step;
        ++count;
        // Tested after the step is applied, so the last small correction is kept. With e = 0 the
        // count is 1.
        if (!(std::fabs(step) > tolerance)) break;
    }
    if (steps != nullptr) *steps = count;
    return E;
}

double SolveBarkerEquation(double W) {
    // Close to the root for small W, where s³ hardly counts. W = 4 leads to s = 1, a true anomaly
    // of 90°.
    double s = W / 3.0;
    // Capped: for a very large W the spacing of doubles near the root exceeds the step
    // tolerance, and the steps would alternate forever. A NaN step ends the loop as well.
    for (int step = 0; step < kMaxBarkerSteps; ++step) {
        const double delta = (W - s * s * s - 3.0 * s) / (3.0 * s * s + 3.0);
        s += delta;
        if (!(std::fabs(delta) > 1e-6)) break;
    }
    return s;
}

double NearParabolicTrueAnomaly(double W, double e) {
    const double lambda = (1.0 - e) / (1.0 + e);
    const double Q = W * std::sqrt(2.0 * (1.0 + e)) / 6.0;
    double s = SolveBarkerEquation(W);
    for (int iteration = 0; iteration < kMaxSeriesIterations; ++iteration) {
        const double s2 = s * s;
        double g = -s2;   // (−1)^z λ^(z−1) s^(2z) for z = 1
        double sum = 0.0, slope = -1.0;
        for (int z = 1; z <= kMaxSeriesTerms; ++z) {
            const double c = z - (z + 1) * lambda;
            sum += c * g * s / (2 * z + 1);
            // slope is the derivative of Q − s + sum, gathered term by term. At e = 1 lambda is 0
            // and one term remains, leaving s + s³/3 = W/3, which is Barker's equation.
            slope += c * g;
            g = -g * lambda * s2;
            if (!(std::fabs(g) > 1e-8)) break;
        }
        const double delta = (Q - s + sum) / slope;
        s -= delta;
        if (!(std::fabs(delta) > 1e-5)) break;
    }
    return 2.0 * std::atan(s);
}
