/*
 * Stores, copies and scales the 39 coefficients of a major planet, and evaluates eccentricity and
 * mean longitude from them. The coefficients travel as one flat run after the base fields, so
 * their index order is also the stored order.
 */
#include "ephemeris/elements/major_planet_elements.h"
#include "foundation/io/stream.h"

namespace {
double Cubic(const double* c, double dt) {
    return c[0] + (c[1] + (c[2] + c[3] * dt) * dt) * dt;
}
}  // namespace

TMajorPlanetElements::TMajorPlanetElements(LStream& stream) : TKeplerianElements(stream) {
    for (double& c : mCoefficients) c = stream.ReadDouble();
}

std::unique_ptr<TKeplerianElements> TMajorPlanetElements::Clone() const {
    return std::unique_ptr<TKeplerianElements>(new TMajorPlanetElements(*this));
}

void TMajorPlanetElements::WriteToStream(LStream& stream) const {
    TKeplerianElements::WriteToStream(stream);
    for (double c : mCoefficients) stream.WriteDouble(c);
}

void TMajorPlanetElements::ScaleAnglesToRadians() {
    // Starts at kL because the seven coefficients before it belong to the axis and the
    // eccentricity, which are not angles. A second call would scale again.
    for (int k = kL; k < kFieldCount; ++k) mCoefficients[k] *= kDegreesToRadians;
}

double TMajorPlanetElements::GetEccentricityAt(double T) const {
    return Cubic(&mCoefficients[kE], T - mEpoch);
}

double TMajorPlanetElements::GetMeanLongitudeAt(double T) const {
    return Cubic(&mCoefficients[kL], T - mEpoch);
}
