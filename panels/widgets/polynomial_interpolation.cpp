/*
 * Evaluates the polynomial by starting at the nearest point and adding one correction per column
 * of Neville's table, the last of which is the error estimate.
 */
#include "panels/widgets/polynomial_interpolation.h"

#include <cmath>
#include <cstddef>

bool InterpolatePolynomial(std::span<const double> xa, std::span<const double> ya, double x, double& y, double& dy) {
    const size_t n = xa.size();
    if (n == 0 || n > size_t(kMostInterpolationPoints) || ya.size() != n) return false;
    // Equal abscissae would make the divisor ho - hp zero below.
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (xa[i] == xa[j]) return false;
    double c[kMostInterpolationPoints];
    double d[kMostInterpolationPoints];
    size_t ns = 0;
    double nearest = std::fabs(x - xa[0]);
    for (size_t i = 0; i < n; ++i) {
        const double distance = std::fabs(x - xa[i]);
        if (distance < nearest) {
            nearest = distance;
            ns = i;
        }
        c[i] = d[i] = ya[i];
    }
    double value = ya[ns];
    // ns counts as in the 1-based scheme: the next correction comes from c[ns] or d[ns - 1].
    double correction = dy;
    // For the points (0,0), (1,1), (2,4) and x = 1.5 the start is 1, the corrections are 0.5 and
    // 0.75, and the result is 2.25.
    for (size_t m = 1; m < n; ++m) {
        for (size_t i = 0; i < n - m; ++i) {
            const double ho = xa[i] - x, hp = xa[i + m] - x;
            const double den = (c[i + 1] - d[i]) / (ho - hp);
            d[i] = hp * den;
            c[i] = ho * den;
        }
        // With ns at 0 this branch is always taken, so d[ns - 1] is not read before the array.
        if (2 * ns < n - m) {
            correction = c[ns];
        } else {
            correction = d[ns - 1];
            --ns;
        }
        value += correction;
    }
    y = value;
    dy = correction;
    return true;
}
