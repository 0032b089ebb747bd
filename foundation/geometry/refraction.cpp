#include "foundation/geometry/refraction.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDegree = 0.017453292519943295;
constexpr double kArcminute = kDegree / 60.0;
// Below this true altitude the formula is left; at the second, the lift is gone.
constexpr double kFormulaFloor = -1.0 * kDegree;
constexpr double kFadeFloor = -2.0 * kDegree;
constexpr double kFadeFloorSlope = -0.03492076949174773;   // tan(2 degrees)

constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kHalfPi = 1.5707963267948966;

double AirFactor(const TAirConditions& air) {
    if (air.pressureHectopascals == 1010.0 && air.temperatureCelsius == 10.0) return 1.0;
    return air.pressureHectopascals / 1010.0 * (283.0 / (273.0 + air.temperatureCelsius));
}

// Saemundsson's formula on the true altitude h in degrees, in arc minutes (the cotangent as
// the tangent of the complement, which spares a division on the drawing's path).
double FormulaArcminutes(double h) { return 1.02 * std::tan(kHalfPi - (h + 10.3 / (h + 5.11)) * kDegree); }

// factor: the air's, 1 for the standard conditions.
double Lift(double trueAltitude, double factor) {
    if (!(trueAltitude > kFadeFloor)) return 0.0;
    const double h = std::max(trueAltitude, kFormulaFloor);
    double lift = std::max(0.0, FormulaArcminutes(h * kDegreesPerRadian)) * (kArcminute * factor);
    if (trueAltitude < kFormulaFloor) lift *= (trueAltitude - kFadeFloor) / (kFormulaFloor - kFadeFloor);
    return lift;
}

double Lift(double trueAltitude, const TAirConditions& air) { return Lift(trueAltitude, AirFactor(air)); }

// Turns v up by the small angle d towards the zenith, keeping its azimuth and length: a
// rotation in the plane of v and the zenith, t the tangent of v's altitude. The sine and
// cosine of d come from their series (d is at most a hundredth of a radian, so the terms
// left out are below 1e-15).
void TurnUp(TCartesian& v, double horizontal, double t, double d) {
    const double d2 = d * d;
    const double sinD = d * (1.0 - d2 / 6.0 * (1.0 - d2 / 20.0));
    const double cosD = 1.0 - d2 / 2.0 * (1.0 - d2 / 12.0);
    const double k = cosD - t * sinD;
    v.Set(v.x * k, v.y * k, v.z * cosD + horizontal * sinD);
}

}  // namespace

double RefractionAtTrueAltitude(double trueAltitude, const TAirConditions& air) { return Lift(trueAltitude, air); }

double ApparentAltitude(double trueAltitude, const TAirConditions& air) {
    return std::min(trueAltitude + Lift(trueAltitude, air), 0.5 * 3.141592653589793);
}

// The apparent altitude grows with the true one everywhere (the lift falls more slowly than
// the altitude rises), so Newton's steps from the apparent altitude converge in a few rounds.
double TrueAltitude(double apparentAltitude, const TAirConditions& air) {
    if (!(apparentAltitude > kFadeFloor)) return apparentAltitude;
    double h = apparentAltitude - Lift(apparentAltitude, air);
    for (int i = 0; i < 8; ++i) {
        constexpr double kStep = 1e-7;
        const double f = h + Lift(h, air) - apparentAltitude;
        const double slope = 1.0 + (Lift(h + kStep, air) - Lift(h - kStep, air)) / (2.0 * kStep);
        const double next = h - f / slope;
        if (std::abs(next - h) < 1e-13) return next;
        h = next;
    }
    return h;
}

// Straight up or down, and well below the horizon, nothing moves.
void RefractLocal(TCartesian& local, const TAirConditions& air) {
    const double horizontal = std::sqrt(local.x * local.x + local.y * local.y);
    if (!(horizontal > 0.0) || local.z < kFadeFloorSlope * horizontal) return;
    const double t = local.z / horizontal;
    TurnUp(local, horizontal, t, Lift(std::atan(t), AirFactor(air)));
}

void UnrefractLocal(TCartesian& local, const TAirConditions& air) {
    const double horizontal = std::sqrt(local.x * local.x + local.y * local.y);
    if (!(horizontal > 0.0) || local.z < kFadeFloorSlope * horizontal) return;
    const double t = local.z / horizontal;
    const double altitude = std::atan(t);
    TurnUp(local, horizontal, t, TrueAltitude(altitude, air) - altitude);
}
