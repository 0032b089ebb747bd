#include "foundation/time/delta_t.h"

#include "foundation/time/horner.h"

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
// From 1955 July 11.5 on, polynomials fitted to the measured values (and their
// extrapolation), in decimal years; they already hold the tidal term, so no correction
// is added to them. The older formula there drifted to 74 s at 2000 and 96 s by 2023,
// where the Earth measured 63.8 s and 69.2 s.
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
    if (y < 2005.0) {
        constexpr double kPoly1986[] = {0.00002373599, 0.000651814, 0.0017275, -0.060374, 0.3345, 63.86};
        return HornerHighestFirst(kPoly1986, y - 2000.0);
    }
    if (y < 2050.0) {
        const double t = y - 2000.0;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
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
    const double T = (julianDay - kJ2000) / kDaysPerCentury;
    const double base = BaseDeltaT(julianDay, T);
    const double correction = (0.6 - 0.6 * T) - 2.0 * T * T;
    return base + correction;
}

double ComputeDeltaTDays(double julianDay) { return ComputeDeltaT(julianDay) * kDaysPerSecond; }

double JulianCenturiesTT(double julianDay, double deltaTDays) {
    return (deltaTDays + julianDay - kJ2000) * kCenturiesPerDay;
}

double JulianCenturiesUT(double julianDay) { return (julianDay - kJ2000) * kCenturiesPerDay; }
