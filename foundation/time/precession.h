#pragma once
// The mean obliquity of the ecliptic and the precession of the equator: IAU 1976 within two
// centuries of J2000, Laskar's long-term expansions beyond. T is Julian centuries of
// universal time since J2000.
#include "foundation/geometry/matrices.h"

// ε0 in radians. Beyond ±7000 years it keeps its value at T = ±70.
double ComputeMeanObliquity(double T);

// Q, the rotation from the mean equator and equinox of date to those of J2000, given the
// mean obliquity of date (ComputeMeanObliquity(T)); out = Q. Beyond ±10000 years the
// moving ecliptic stays as at ±10000 years while the general precession keeps growing.
void ComputePrecessionToJ2000(double T, double meanObliquity, TMatrix3x3& out);
