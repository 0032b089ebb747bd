#pragma once
// Elementary frame rotations (rows as listed): Rz(a) = (cos a, sin a, 0), (−sin a, cos a, 0),
// (0, 0, 1); Rx(a) = (1, 0, 0), (0, cos a, sin a), (0, −sin a, cos a); Ry(a) = (cos a, 0,
// sin a), (0, 1, 0), (−sin a, 0, cos a). The active rotation by a (turning a vector by +a) is
// the frame rotation by −a about z and x.
#include <cmath>

#include "foundation/geometry/matrices.h"

inline TMatrix3x3 FrameRotationZ(double a) {
    const double c = std::cos(a), s = std::sin(a);
    return TMatrix3x3(c, s, 0.0, -s, c, 0.0, 0.0, 0.0, 1.0);
}
inline TMatrix3x3 FrameRotationX(double a) {
    const double c = std::cos(a), s = std::sin(a);
    return TMatrix3x3(1.0, 0.0, 0.0, 0.0, c, s, 0.0, -s, c);
}
inline TMatrix3x3 RotationY(double a) {
    const double c = std::cos(a), s = std::sin(a);
    return TMatrix3x3(c, 0.0, s, 0.0, 1.0, 0.0, -s, 0.0, c);
}
inline TMatrix3x3 ActiveRotationZ(double a) { return FrameRotationZ(-a); }
inline TMatrix3x3 ActiveRotationX(double a) { return FrameRotationX(-a); }

inline TMatrix3x3 MatProduct(const TMatrix3x3& a, const TMatrix3x3& b) {
    TMatrix3x3 out;
    out.SetProduct(a, b);
    return out;
}
inline TMatrix3x3 Transposed(const TMatrix3x3& m) {
    TMatrix3x3 out;
    out.SetTranspose(m);
    return out;
}
