// Evaluation of a major planet's cubic elements.
#include "ephemeris/elements/major_planet_elements.h"
#include "foundation/geometry/clamps.h"

#include <cmath>

namespace {
// Horner's scheme from the highest coefficient down: with count 3 it yields c[0] + c[1]·dt +
// c[2]·dt².
double Polynomial(const double* c, int count, double dt) {
    double sum = 0.0;
    for (int k = count - 1; k >= 0; --k) sum = sum * dt + c[k];
    return sum;
}
}  // namespace

void TMajorPlanetElements::ComputeElementsAt(OrbitElementRecord& record, double T) const {
    // Limits how far the cubics are extrapolated. The record's mean longitude is not written here
    // and keeps the caller's value.
    ClampDouble(&T, -80.0, 80.0);
    const double dt = T - mEpoch;
    const double* c = mCoefficients.data();
    record.semiMajorAxis = Polynomial(c + kA, 3, dt);
    record.eccentricity = Polynomial(c + kE, 4, dt);
    record.inclination = Polynomial(c + kI, 4, dt);
    record.node = Polynomial(c + kNode, 4, dt);
    record.perihelionLongitude = Polynomial(c + kPeri, 4, dt);
}

double TMajorPlanetElements::GetMeanMotionAt(double T) const {
    const double dt = T - mEpoch;
    return mCoefficients[kL + 1] + mCoefficients[kL + 2] * dt + mCoefficients[kL + 3] * dt * dt;
}

double TMajorPlanetElements::GetPerihelionAngularRate() const {
    const double e = mCoefficients[kE];
    // Angular speed at perihelion, taken from the coefficients at the epoch. With e = 0.2 it is
    // about 1.53 times the mean motion; e must stay below 1.
    return mCoefficients[kL + 1] * std::sqrt((1.0 + e) / (1.0 - e)) / (1.0 - e);
}
