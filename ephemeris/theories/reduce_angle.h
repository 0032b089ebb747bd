#pragma once
// Longitudes the theories hand on lie in [0, 2π), also when the floor reduction rounds to an end.
#include "foundation/geometry/angle_functions.h"

inline double ReduceLongitude(double x) {
    double r = NormalizeAngle2Pi(x);
    if (r < 0.0) r += kAngleTwoPi;
    if (r >= kAngleTwoPi) r = 0.0;
    return r;
}
