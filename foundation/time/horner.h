#pragma once
// Horner's rule over coefficients listed from the highest power down to the constant, the
// order in which the time models' polynomials are published.
#include <span>

inline double HornerHighestFirst(std::span<const double> coefficients, double x) {
    double r = 0.0;
    for (double c : coefficients) r = r * x + c;
    return r;
}
