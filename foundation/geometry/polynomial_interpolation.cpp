/*
 * Starts from the sample nearest x and adds one correction per further point, keeping two working
 * columns that each round overwrites in place.
 */
#include "foundation/geometry/polynomial_interpolation.h"

#include <cmath>

bool InterpolatePolynomial(const double* xa, const double* ya, int32_t n, double x, double& y, double& dy) {
    constexpr int32_t kMaxPoints = 8;
    if (n < 1 || n > kMaxPoints) return false;
    for (int32_t i = 1; i <= n; ++i)
        for (int32_t j = i + 1; j <= n; ++j)
            if (xa[i] == xa[j]) return false;
    double c[kMaxPoints + 1];
    double d[kMaxPoints + 1];
    int32_t ns = 1;
    double nearest = std::fabs(x - xa[1]);
    for (int32_t i = 1; i <= n; ++i) {
        const double gap = std::fabs(x - xa[i]);
        if (gap < nearest) {
            ns = i;
            nearest = gap;
        }
        c[i] = ya[i];
        d[i] = ya[i];
    }
    y = ya[ns--];
    for (int32_t m = 1; m < n; ++m) {
        // Ascending i reads c[i + 1] before the next pass overwrites it.
        for (int32_t i = 1; i <= n - m; ++i) {
            const double ho = xa[i] - x;
            const double hp = xa[i + m] - x;
            const double den = (c[i + 1] - d[i]) / (ho - hp);
            d[i] = hp * den;
            c[i] = ho * den;
        }
        // Keeps the path central in the shrinking table: for n = 3 with xa[2] nearest, the
        // corrections are d[1], then c[1].
        dy = 2 * ns < n - m ? c[ns + 1] : d[ns--];
        y += dy;
    }
    return true;
}
