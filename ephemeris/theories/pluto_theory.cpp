/*
 * Evaluates a trigonometric series in three mean angles and turns its sums into a longitude,
 * latitude and radius. SumTerms tabulates the sines and cosines of each angle's multiples once per
 * call, then joins them by angle addition, so the loop over terms calls no trigonometric function.
 * AccumulatePosition scales the sums and adds them to the caller's position, the only state
 * carried from one step to the next. Successive steps must therefore cover term ranges that do not
 * overlap.
 */
#include "ephemeris/theories/pluto_theory.h"
#include "ephemeris/theories/reduce_angle.h"
#include "foundation/geometry/unit_factors.h"
#include <algorithm>
#include <array>
#include <cmath>

namespace pluto_theory {
namespace {

// Constants of the second edition's fit, which go with its table of terms.
constexpr double kLongitudeAtJ2000 = 238.958116;
constexpr double kLatitudeOffset = -3.908239;
constexpr double kRadiusOffset = 40.7241346;
constexpr double kMeanMotion = 144.96;   // degrees per century

// Index k holds multiple k. Seven entries reach 6, the largest multiple SumTerms requests; entries
// not filled stay zero.
struct Multiples {
    std::array<double, 7> sines{};
    std::array<double, 7> cosines{};
};

// sin(kθ), cos(kθ) for k = 1..n by angle addition; entry 0 is sin 0, cos 0.
Multiples MakeMultiples(double degrees, int n) {
    Multiples out;
    out.cosines[0] = 1.0;
    const double theta = degrees * kRadiansPerDegree;
    const double s = std::sin(theta), c = std::cos(theta);
    // Entry 1 is written whatever n is, and the loop writes up to entry n, so n must lie in 1..6.
    out.sines[1] = s;
    out.cosines[1] = c;
    for (int k = 2; k <= n; ++k) {
        out.sines[size_t(k)] = s * out.cosines[size_t(k - 1)] + c * out.sines[size_t(k - 1)];
        out.cosines[size_t(k)] = c * out.cosines[size_t(k - 1)] - s * out.sines[size_t(k - 1)];
    }
    return out;
}

// Adds (or, for a negative multiplier, subtracts) |k| times the argument to (sin α, cos α).
void AddMultiple(double& sinA, double& cosA, int k, const Multiples& table, int highest) {
    if (k == 0) return;
    // The cap keeps the index inside the filled part of the table. For k = -2 the step uses -sin
    // 2θ and cos 2θ.
    const int m = std::min(std::abs(k), highest);
    const double s = k > 0 ? table.sines[size_t(m)] : -table.sines[size_t(m)];
    const double c = table.cosines[size_t(m)];
    // Both results are formed before either is stored, because newCos still needs the old sine.
    const double newSin = sinA * c + cosA * s;
    const double newCos = cosA * c - sinA * s;
    sinA = newSin;
    cosA = newCos;
}

}  // namespace

int32_t GoffinSeries::TermCount() const {
    // Integer division drops an incomplete term: 128 multipliers make 42 terms.
    const auto byMultipliers = int32_t(multipliers.size() / 3);
    const auto byCoefficients = int32_t(coefficients.size() / 6);
    return std::min({byMultipliers, byCoefficients, kTermCount});
}

GoffinSums SumTerms(const GoffinSeries& series, double T, int32_t first, int32_t end) {
    GoffinSums sums;
    end = std::min(end, series.TermCount());
    first = std::max(first, 0);
    if (first >= end) return sums;

    const Multiples p = MakeMultiples(238.96 + kMeanMotion * T, 6);
    Multiples s, j;
    // A skipped table is all zero, cosines included. The terms summed without it must have
    // multiplier 0 for that angle, which AddMultiple passes over; another multiplier would zero
    // the whole term.
    if (end >= 6) s = MakeMultiples(50.08 + 1222.1138 * T, 2);
    if (end >= 14) j = MakeMultiples(34.35 + 3034.9057 * T, 3);

    for (int32_t term = first; term < end; ++term) {
        const auto* k = &series.multipliers[size_t(term) * 3];
        // Starts from angle 0, so a term with three zero multipliers adds just its cosine
        // coefficients.
        double sinA = 0.0, cosA = 1.0;
        AddMultiple(sinA, cosA, k[0], j, 3);
        AddMultiple(sinA, cosA, k[1], s, 2);
        AddMultiple(sinA, cosA, k[2], p, 6);
        const auto* c = &series.coefficients[size_t(term) * 6];
        sums.longitude += c[0] * sinA + c[1] * cosA;
        sums.latitude += c[2] * sinA + c[3] * cosA;
        sums.radius += c[4] * sinA + c[5] * cosA;
    }
    return sums;
}

void AccumulatePosition(TSpherical& position, const GoffinSums& sums, double T) {
    // The caller must reset the radius for a new instant. From radius 0, a radius sum of 2,000,000
    // gives 40.7241346 + 0.2 = 40.9241346, and the next call then adds its sums without the
    // constants.
    if (position.radius < 5.0) {
        position.longitude = (kLongitudeAtJ2000 + kMeanMotion * T + sums.longitude * 0.000001) * kRadiansPerDegree;
        position.latitude = (sums.latitude * 0.000001 + kLatitudeOffset) * kRadiansPerDegree;
        position.radius = kRadiusOffset + sums.radius * 0.0000001;
    } else {
        position.longitude += sums.longitude * 0.000001 * kRadiansPerDegree;
        position.latitude += sums.latitude * 0.000001 * kRadiansPerDegree;
        position.radius += sums.radius * 0.0000001;
    }
    // At T = 1 the constant part alone is 238.958116 + 144.96 = 383.918116 degrees, which comes
    // back as 23.918116 degrees, in radians.
    position.longitude = ReduceLongitude(position.longitude);
}

bool SeriesCovers(double T) {
    const double jd = T * 36525.0 + 2451545.0;
    return jd >= kFirstJulianDay && jd < kEndJulianDay;
}

}  // namespace pluto_theory
