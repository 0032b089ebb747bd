// Evaluation of the single-stage, Galilean and double-stage sets.
#include "ephemeris/elements/single_stage_elements.h"
#include "ephemeris/kepler/rotations.h"
#include "foundation/geometry/clamps.h"

#include <cmath>

namespace {
// The Galilean moons' fixed tilt of 3.10401 degrees.
constexpr double kGalileanTilt = 0.05417519451482919;
}  // namespace

void TSingleStageElements::ComputeElementsAt(OrbitElementRecord& record, double T) const {
    // T is held to -80..80 before the epoch is taken off, so with an epoch of 0 a T of 100 is
    // evaluated at dt = 80. The caller's own T is unchanged.
    ClampDouble(&T, -80.0, 80.0);
    const double dt = T - mEpoch;
    const auto& f = mFields;
    record.semiMajorAxis = f[a0] + f[a1] * dt;
    record.eccentricity = f[e0] + f[e1] * dt;
    record.inclination = f[i0] + f[i1] * dt;
    record.perihelionLongitude = f[peri0] + f[peri1] * dt;
    record.node = f[node0] + (f[node1] + f[node2] * dt) * dt;
}

double TSingleStageElements::GetMeanMotionAt(double T) const {
    return mFields[L1] + mFields[L2] * (T - mEpoch);
}

double TSingleStageElements::GetPerihelionAngularRate() const {
    const double e = mFields[e0];
    // The mean motion times sqrt(1 - e²) / (1 - e)², rearranged. An e of 0.6 gives 2 / 0.4, five
    // times L1. Only e below 1 has a finite result.
    return mFields[L1] * std::sqrt((1.0 + e) / (1.0 - e)) / (1.0 - e);
}

void TGalileanElements::BuildOrbitMatrix(TMatrix3x3& out, const OrbitElementRecord& record, double T) const {
    TSingleStageElements::BuildOrbitMatrix(out, record, T);
    // As the right-hand factor the tilt acts on orbit-plane vectors before the orbit's own
    // rotations; swapping the factors would tilt about the outer frame's x axis.
    out = MatProduct(out, ActiveRotationX(kGalileanTilt));
}

void TDoubleStageElements::BuildOrbitMatrix(TMatrix3x3& out, const OrbitElementRecord& r, double T) const {
    const double dt = T - mEpoch;
    const double inclination = mPlane[I0] + (mPlane[I1] + mPlane[I2] * dt) * dt;
    const double planeNode = mPlane[N0] + (mPlane[N1] + mPlane[N2] * dt) * dt;
    // r.node includes planeNode, so the difference is the arc along the intermediate plane. With
    // all plane fields zero this reduces to the plain node, inclination, perihelion product.
    out = MatProduct(MatProduct(ActiveRotationZ(planeNode), ActiveRotationX(inclination)),
                     MatProduct(ActiveRotationZ(r.node - planeNode),
                                MatProduct(ActiveRotationX(r.inclination),
                                           ActiveRotationZ(r.perihelionLongitude - r.node))));
}
