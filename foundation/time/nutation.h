#pragma once
// The IAU 1980 nutation (Wahr's theory): nutation in longitude and in obliquity.
#include <cstdint>
#include <span>

// One term of the series after the leading Omega term: the multipliers of the five
// fundamental arguments, then the dpsi sine coefficient in 0.0001" and its rate in 0.00001"
// per Julian century, and the deps cosine coefficient and its rate in the same units.
struct NutationTerm {
    int16_t l;
    int16_t lPrime;
    int16_t f;
    int16_t d;
    int16_t omega;
    int16_t psi;
    int16_t psiRate;
    int16_t eps;
    int16_t epsRate;
};

// Terms 2 to 106 of the published series, in its order (generated at build time).
std::span<const NutationTerm> NutationSeries();

// Nutation in longitude and in obliquity, radians, for a Julian day (T in universal time,
// no Delta T). A NaN day gives NaN.
void ComputeNutation(double julianDay, double& nutationInLongitude, double& nutationInObliquity);
