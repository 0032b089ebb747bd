#include "foundation/time/delta_t.h"

#include "foundation/time/horner.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {

constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerCentury = 36525.0;
constexpr double kCenturiesPerDay = 2.7378507871321012e-05;
constexpr double kDaysPerSecond = 1.1574074074074073e-05;

// 1636 September 5.5 to 1779 December 30.5; t from 1700.
constexpr double kPoly1636[] = {1711.94, -287.91, -2876.3, 614.41,  1567.67,
                                -342.44, -378.23, 140.435, -0.4479, 8.5};
// 1779 December 30.5 to 1955 July 11.5; t from 1800.
constexpr double kPoly1780[] = {7064.97, 2399.97,  -19946.0, -6542.4, 21499.5, 6920.41, -10883.0,
                                -3510.1, 2490.39, 837.939,  -151.72, -64.9,   2.303};
// The years the Earth's rotation was measured at each new year, 2005 to 2024 (seconds).
constexpr double kMeasuredFrom = 2005.0;
constexpr double kMeasured[] = {64.69, 64.85, 65.15, 65.46, 65.78, 66.07, 66.32, 66.60, 66.91, 67.28,
                                67.64, 68.10, 68.59, 68.97, 69.22, 69.36, 69.36, 69.29, 69.20, 69.18};
constexpr double kMeasuredTo = kMeasuredFrom + static_cast<double>(std::size(kMeasured) - 1);

// The forecast from 2005 to 2050 fitted to the measured values of its time.
double Forecast2005(double y) {
    const double t = y - 2000.0;
    return 62.92 + 0.32217 * t + 0.005589 * t * t;
}

// After the last measured year the forecast is shifted to start from that year's value, the
// shift fading out by 2050 where the long-term parabola takes over.
double MeasuredOrForecast(double y) {
    if (y <= kMeasuredTo) {
        const double at = y - kMeasuredFrom;
        const auto i = std::min(static_cast<size_t>(at), std::size(kMeasured) - 2);
        const double f = at - static_cast<double>(i);
        return kMeasured[i] + (kMeasured[i + 1] - kMeasured[i]) * f;
    }
    const double shift = (kMeasured[std::size(kMeasured) - 1] - Forecast2005(kMeasuredTo)) *
                         (2050.0 - y) / (2050.0 - kMeasuredTo);
    return Forecast2005(y) + shift;
}

// From 1955 July 11.5 on, polynomials fitted to the measured values, then the measured values
// themselves, in decimal years. An older fit there drifted to 74 s at 2000 where the Earth
// measured 63.8 s.
double ModernDeltaT(double jd) {
    const double y = 2000.0 + (jd - kJ2000) / 365.25;
    if (y < 1961.0) {
        const double t = y - 1950.0;
        return 29.07 + 0.407 * t - t * t / 233.0 + t * t * t / 2547.0;
    }
    if (y < 1986.0) {
        const double t = y - 1975.0;
        return 45.45 + 1.067 * t - t * t / 260.0 - t * t * t / 718.0;
    }
    if (y < kMeasuredFrom) {
        constexpr double kPoly1986[] = {0.00002373599, 0.000651814, 0.0017275, -0.060374, 0.3345, 63.86};
        return HornerHighestFirst(kPoly1986, y - 2000.0);
    }
    if (y < 2050.0) return MeasuredOrForecast(y);
    const double u = (y - 1820.0) / 100.0;
    const double parabola = -20.0 + 32.0 * u * u;
    return y < 2150.0 ? parabola - 0.5628 * (2150.0 - y) : parabola;
}

constexpr double kModernFrom = 2435300.0;

double BaseDeltaT(double jd, double T) {
    if (jd < 1465100.0) {
        const double u = T + 1.36;
        return 32.0 * u * u + 15.0;
    }
    if (jd < 2067315.0) {
        const double t = (jd - 2067315.0) / kDaysPerCentury;
        return 44.3 * t * t + (1850.0 - 435.0 * t);
    }
    if (jd < 2318845.0) {
        const double t = (jd - 2378495.0) / kDaysPerCentury;
        return 25.5 * t * t;
    }
    if (jd < 2371190.0) {
        return HornerHighestFirst(kPoly1636, (jd - 2341970.0) / kDaysPerCentury);
    }
    return HornerHighestFirst(kPoly1780, (jd - 2404062.5) / kDaysPerCentury);
}

}  // namespace

double ComputeDeltaT(double julianDay) {
    if (julianDay >= kModernFrom) return ModernDeltaT(julianDay);
    // The ranges are fitted to the record (the telescope era) and chained to meet at their
    // bounds, so no correction is added: (0.6 - 0.6 T - 2 T²) had put 1700 at -7 s where the
    // record has +9 s, and J2000 at 74.3 s.
    return BaseDeltaT(julianDay, (julianDay - kJ2000) / kDaysPerCentury);
}

double ComputeDeltaTDays(double julianDay) { return ComputeDeltaT(julianDay) * kDaysPerSecond; }

double JulianCenturiesTT(double julianDay, double deltaTDays) {
    return (deltaTDays + julianDay - kJ2000) * kCenturiesPerDay;
}

double JulianCenturiesUT(double julianDay) { return (julianDay - kJ2000) * kCenturiesPerDay; }
