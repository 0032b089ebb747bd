#pragma once
// Jupiter's four large moons after Lieske's E2x3 (epoch JD 2443000.5): longitude in Jupiter's
// equatorial plane counted from its node, latitude above that plane, distance from Jupiter.
#include "foundation/geometry/vectors.h"
#include <cstdint>

namespace galilean_theory {

constexpr int32_t kIoCode = 10;
constexpr int32_t kEuropaCode = 11;
constexpr int32_t kGanymedeCode = 12;
constexpr int32_t kCallistoCode = 13;
constexpr double kAchievedAccuracy = 4.84813681109536e-07;   // 0.1″

// The arguments at a time, in degrees.
struct Arguments {
    double l1, l2, l3, l4, pi3, pi4, omega1, omega2, omega3, omega4, gamma, psi, g;
};
Arguments ComputeArguments(double T);

// T in Julian centuries of dynamical time; a code other than 10..13 gives (0, 0, 0).
void ComputeSeries(int32_t code, double T, TSpherical& out);

}  // namespace galilean_theory
