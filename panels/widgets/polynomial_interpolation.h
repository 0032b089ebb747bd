#pragma once
// The value at x of the polynomial through a few points (Neville's scheme), with the last
// correction as an estimate of its error.
#include <span>

inline constexpr int kMostInterpolationPoints = 8;

// xa and ya hold the points (1 to 8 of them, the same count); y gets the value and dy the
// error estimate (left as it was for one point). False, with y and dy untouched, for no
// points, more than 8, counts that differ, or two equal abscissae.
bool InterpolatePolynomial(std::span<const double> xa, std::span<const double> ya, double x, double& y, double& dy);
