#pragma once
// The value at x of the polynomial through n points (Neville's scheme), with the last
// correction as an error estimate. The points are read from index 1 to n of the arrays
// (index 0 is not used), n from 1 to 8, with distinct abscissae. False, with y and dy left as
// they were, for a count outside 1 to 8 or two equal abscissae.
#include <cstdint>

bool InterpolatePolynomial(const double* xa, const double* ya, int32_t n, double x, double& y, double& dy);
