#pragma once
// The Earth's rotation: Greenwich mean sidereal time (IAU 1982 expression, no equation of
// the equinoxes) and the matrices built from it. The Earth's dynamic body calls these in
// place of the generic rotation of a body.
#include "foundation/geometry/matrices.h"

// GMST in radians for Tu (Julian centuries of universal time from J2000) plus the extra
// angle, in [0, 2π). With the observer's east longitude as the extra angle this is the local
// mean sidereal time.
double GreenwichMeanSiderealTime(double Tu, double extraAngle);
// The same for T in dynamical time, with ΔT in days.
double EarthRotationAngle(double T, double deltaTDays, double extraAngle);
// The Earth's orientation field: transpose(Rz(angle)).
void EarthOrientationMatrix(double angle, TMatrix3x3& out);
// The local frame at a surface point: G × Ry(latitude − π/2) × Rz(angle), angle being the
// rotation angle with the point's longitude added.
void EarthBodyFixedMatrix(double angleWithLongitude, double latitude, TMatrix3x3& out);
// Its part that does not turn: G × Ry(latitude − π/2).
TMatrix3x3 SurfacePlaceMatrix(double latitude);
