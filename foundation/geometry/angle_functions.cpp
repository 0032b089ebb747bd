/*
 * Reduces, compares and splits angles, and evaluates sine tables and polynomials. The reductions
 * subtract a whole number of periods found by one floor, so a large argument needs no loop. The
 * split functions take whole parts in turn from what the earlier parts leave, with small offsets
 * so that a value just short of a whole does not lose a unit.
 */
#include "foundation/geometry/angle_functions.h"

#include "foundation/core/numeric_convert.h"

#include <algorithm>
#include <cmath>

double SafeAtan2(double y, double x) {
    if (x == 0.0 && y == 0.0) return 0.0;
    double r;
    if (x == 0.0) {
        r = y < 0.0 ? -kAngleHalfPi : kAngleHalfPi;
    } else {
        r = std::atan(y / x);
    }
    // The arctangent covers just the right half plane, so the signs pick the turn to add: y = 1, x
    // = -1 gives -π/4 + π = 3π/4.
    if (x >= 0.0 && y >= 0.0) {
        // first quadrant: kept
    } else if (x >= 0.0) {
        r += kAngleTwoPi;
    } else {
        r += kAnglePi;
    }
    return std::isnan(r) ? 0.0 : r;
}

double NormalizeAngle2Pi(double x) {
    return x - std::floor(x * kAngleInvTwoPi) * kAngleTwoPi;
}

double NormalizeAngleHalfPi(double x) {
    return x - std::floor(x / kAngleHalfPi) * kAngleHalfPi;
}

double NormalizeAnglePi(double x) {
    return x - std::floor(x * kAngleInvTwoPi + 0.5) * kAngleTwoPi;
}

double NormalizeAngleNear(double x, double c) {
    // Centres the range on c without moving x first: x = 0.1 with c = 2π floors -0.48 to -1 and
    // returns 0.1 + 2π.
    return x - std::floor(x * kAngleInvTwoPi + 0.5 - c / kAngleTwoPi) * kAngleTwoPi;
}

double InverseLerp(double a, double b, double x) {
    if (x <= a) return 0.0;
    if (x >= b) return 1.0;
    // Reached with numbers only when a < x < b, so the divisor is positive.
    return (x - a) / (b - a);
}

double MinIgnoringNaN(double a, double b) {
    if (std::isnan(a)) return b;
    if (std::isnan(b)) return a;
    return a < b ? a : b;
}

double MaxIgnoringNaN(double a, double b) {
    if (std::isnan(a)) return b;
    if (std::isnan(b)) return a;
    return a > b ? a : b;
}

double Min4(double a, double b, double c, double d) {
    return MinIgnoringNaN(MinIgnoringNaN(a, b), MinIgnoringNaN(c, d));
}

double Max4(double a, double b, double c, double d) {
    return MaxIgnoringNaN(MaxIgnoringNaN(a, b), MaxIgnoringNaN(c, d));
}

void SinCosMultiples(double x, int16_t n, std::span<double> sines, std::span<double> cosines) {
    const std::size_t room = std::min(sines.size(), cosines.size());
    if (room < 2) return;
    const double s = std::sin(x);
    const double c = std::cos(x);
    sines[1] = s;
    cosines[1] = c;
    const std::size_t last = std::min<std::size_t>(n > 0 ? std::size_t(n) : 1, room - 1);
    for (std::size_t k = 2; k <= last; ++k) {
        sines[k] = s * cosines[k - 1] + c * sines[k - 1];
        cosines[k] = c * cosines[k - 1] - s * sines[k - 1];
    }
}

double EvalPolynomial(std::span<const double> c, int16_t n, double x) {
    if (n < 0 || c.empty()) return 0.0;
    // The loop's test reads i before lowering it, so c[0] is still added and the unsigned index is
    // not used after it wraps.
    std::size_t i = std::min<std::size_t>(std::size_t(n), c.size() - 1);
    double r = c[i];
    while (i-- > 0) r = r * x + c[i];
    return r;
}

void SplitDegrees(double angle, int32_t& degrees, int32_t& minutes, int32_t& seconds) {
    const double deg = angle * kAngleDegreesPerRadian;
    const double e = angle < 0.0 ? -1e-6 : 1e-6;
    // The parts are 16-bit quantities; each is narrowed before it is used further.
    const int32_t d = TruncateToInt16(deg + e);
    const int32_t m = TruncateToInt16((deg - d) * 60.0 + e);
    const int32_t s = TruncateToInt16((deg - (d + m / 60.0)) * 3600.0);
    degrees = d;
    // Below -1° the remainders come out negative and are flipped, leaving the sign on the degrees;
    // with d = 0 they keep it.
    minutes = d < 0 ? -m : m;
    seconds = d < 0 ? -s : s;
}

double SplitRadiansToHours(double angle, int32_t& hours, int32_t& minutes, int32_t& seconds,
                           int32_t& tenths) {
    const double h = NormalizeAngle2Pi(angle) * 24.0 / kAngleTwoPi;
    const int32_t hh = TruncateToInt32(h + 1e-7);
    const double hourFraction = h - hh;
    const int32_t mm = TruncateToInt32(hourFraction * 60.0 + 1e-5);
    const double minuteRest = hourFraction - mm / 60.0;
    const int32_t ss = TruncateToInt16(minuteRest * 3600.0 + 0.01);
    const int32_t tt = TruncateToInt16((minuteRest - ss / 3600.0) * 36000.0 + 0.0001);
    hours = hh;
    minutes = mm;
    seconds = ss;
    tenths = tt;
    // The offsets can lift a part to 60 just below a whole minute or hour: it carries
    // (what is left of it is below a tenth of a second).
    if (seconds >= 60) {
        seconds -= 60;
        tenths = 0;
        ++minutes;
    }
    // Must follow the seconds' carry, which can itself make 60 minutes: 1h 59m 59.995s splits as
    // 1, 59, 60 and ends as 2, 0, 0.
    if (minutes >= 60) {
        minutes -= 60;
        ++hours;
    }
    return h;
}
