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
// 1955 July 11.5 to 2000 January 1.5; t from J2000.
constexpr double kPoly1955[] = {27947.6, 36949.9, 17572.0, 3622.79, 388.599, 73.736};

double BaseDeltaT(double jd, double T) {
    if (jd < 1465100.0 || jd > kJ2000) {
        // Before 702 BC and after 2000 one parabola serves both open ends.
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
    if (jd < 2435300.0) {
        return HornerHighestFirst(kPoly1780, (jd - 2404062.5) / kDaysPerCentury);
    }
    return HornerHighestFirst(kPoly1955, T);
}

}  // namespace

double ComputeDeltaT(double julianDay) {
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
