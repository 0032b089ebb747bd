// Body orientation: rotation angles, the body-fixed and local-frame matrices, the observer's
// body and a body's direction over its parent; the Earth's sidereal forms.
#include "ephemeris/bodies/static_planet.h"

#include <cmath>
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/dynamic/earth_rotation.h"
#include "ephemeris/kepler/rotations.h"
#include "foundation/geometry/angle_functions.h"
#include "foundation/geometry/shared_constants.h"
#include "foundation/time/instant_record.h"
#include "foundation/time/observer_place.h"
#include "ephemeris/dynamic/body_situation.h"
#include "foundation/geometry/unit_factors.h"

namespace {
constexpr double kDegrees = 0.017453292519943295;
}  // namespace

// Tu is in Julian centuries of universal time from J2000. The polynomial is in degrees, and
// extraAngle is added in radians after the conversion. At Tu = 0 with no extra angle the result is
// 280.46 degrees, about 4.895 radians.
double GreenwichMeanSiderealTime(double Tu, double extraAngle) {
    const double degrees =
        280.46061837 + 13185000.77005374 * Tu + 0.000387933 * Tu * Tu - 2.583311805734952e-08 * Tu * Tu * Tu;
    return NormalizeAngle2Pi(degrees * kDegrees + extraAngle);
}

// Takes the difference between dynamical and universal time off T, with 36525 days to the century.
// Leaving out a difference of 69 seconds would turn the Earth about 0.29 degrees too far.
double EarthRotationAngle(double T, double deltaTDays, double extraAngle) {
    return GreenwichMeanSiderealTime(T - deltaTDays / 36525.0, extraAngle);
}

// Transposed so that it carries body-fixed vectors into the equatorial frame, the same sense as
// the orientation field.
void EarthOrientationMatrix(double angle, TMatrix3x3& out) {
    out = Transposed(FrameRotationZ(angle));
}

// At latitude π/2 the rotation about y vanishes and the flip alone remains.
TMatrix3x3 SurfacePlaceMatrix(double latitude) { return MatProduct(kFlipXYMatrix, RotationY(latitude - kAngleHalfPi)); }

void EarthBodyFixedMatrix(double angleWithLongitude, double latitude, TMatrix3x3& out) {
    out = MatProduct(SurfacePlaceMatrix(latitude), FrameRotationZ(angleWithLongitude));
}

// The rate is per Julian century, since it multiplies T directly. Without a static body the result
// is just the extra angle, brought into range.
double TDynamicPlanet::GetRotationAngle(double T, double extraAngle) {
    if (staticBody == nullptr) return NormalizeAngle2Pi(extraAngle);
    return NormalizeAngle2Pi(staticBody->mRotationAngleAtEpoch + staticBody->GetRotationRate(T) * T + extraAngle);
}

// Read the product from right to left: from the date to J2000, about z to the node of the body's
// equator, a tilt by the pole's distance from the celestial pole, then the spin W. Without an
// instant the frame of the date is taken as J2000 itself; without a static body the tilt is zero.
void TDynamicPlanet::ComputeOrientationMatrix(double T, TMatrix3x3& out) {
    const TSpherical pole = staticBody != nullptr ? staticBody->GetPoleAt(T) : TSpherical(0.0, kAngleHalfPi, 1.0);
    TMatrix3x3 toJ2000 = kIdentityMatrix;
    if (const TInstant* instant = situation != nullptr ? situation->GetInstant() : nullptr)
        toJ2000 = instant->GetPrecessionNutationMatrix();
    const double W = GetRotationAngle(T, 0.0);
    out = MatProduct(MatProduct(FrameRotationZ(W), FrameRotationX(kAngleHalfPi - pole.latitude)),
                     MatProduct(FrameRotationZ(pole.longitude + kAngleHalfPi), toJ2000));
}

void TDynamicPlanet::UpdateOrientation(double T) {
    // The cache is keyed by the exact time, so setting orientationTime to kNeverTime is what
    // forces a rebuild.
    if (T == orientationTime) return;
    TMatrix3x3 m;
    ComputeOrientationMatrix(T, m);
    // Stored as the transpose, body-fixed into equatorial. Code that needs the other direction has
    // to transpose it back, as GetBodyFixedMatrix does.
    orientation = Transposed(m);
    orientationTime = T;
}

void TDynamicPlanet::GetOrientationMatrix(TMatrix3x3& out, double T) {
    UpdateOrientation(T);
    out = orientation;
}

void TDynamicPlanet::GetBodyFixedMatrix(double T, const TSpherical& surfacePoint, TMatrix3x3& out) {
    UpdateOrientation(T);
    out = MatProduct(MatProduct(kFlipXYMatrix, RotationY(surfacePoint.latitude - kAngleHalfPi)),
                     MatProduct(FrameRotationZ(surfacePoint.longitude), Transposed(orientation)));
}

bool TDynamicPlanet::IsObserverBody() {
    if (situation == nullptr) return false;
    const TObserverPlace* location = situation->GetObserverPlace();
    return location != nullptr && location->GetSurfaceBodyCode() == GetOwnCode();
}

// Without a parent the direction stays at longitude and latitude zero with height 0. The height is
// measured over a sphere of the parent's scaled radius and is negative below it.
void TDynamicPlanet::ComputeRelativeDirection(TSpherical& direction, double& height) {
    direction = TSpherical(0.0, 0.0, 1.0);
    height = 0.0;
    TDynamicPlanet* parent = GetParentBody();
    if (parent == nullptr) return;
    TCartesian v;
    GetPositionVector(v);
    const double length = v.Length();
    height = (length - parent->GetScaledRadius()) * kMetresPerAU;
    TMatrix3x3 m1;
    // Passing the parent's own orientationTime makes the base UpdateOrientation return at once, so
    // the parent's orientation is used as last updated; it has to be current before this call.
    parent->GetBodyFixedMatrix(parent->orientationTime, TSpherical(0.0, kAngleHalfPi, 1.0), m1);
    // Longitude 0 and latitude π/2 leave just the flip and the parent's rotation in m1. Flipping
    // again cancels the flip, so v ends up in the parent's body-fixed frame.
    const TMatrix3x3 m2 = MatProduct(kFlipXYMatrix, m1);
    v.Scale(1.0 / length);
    TCartesian fixed;
    TMatrix3x3::Times(fixed, m2, v);
    direction.SetFromCartesian(fixed);
    direction.radius = 1.0;
}
