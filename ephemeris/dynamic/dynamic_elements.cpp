// Positions from the static body's orbital element set: the cached elements and orbit
// matrix, and Kepler's problem for elliptic and near-parabolic orbits.
#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/kepler/kepler_solvers.h"
#include "foundation/geometry/angle_functions.h"
#include "foundation/geometry/clamps.h"
#include "foundation/time/instant_record.h"
#include "ephemeris/dynamic/body_situation.h"

#include <cmath>

namespace {
constexpr double kParabolicLimit = 0.99999;
constexpr double kFloorTolerance = 2e-13;

TStaticPlanet* ParentStaticBody(const TDynamicPlanet& body) {
    const TDynamicPlanet* parent = body.GetParentBody();
    return parent != nullptr ? parent->GetStaticBody() : nullptr;
}

double ElementTolerance(const TStaticPlanet* body) {
    return body != nullptr ? body->mOrbitRefreshInterval : 0.0;
}
}  // namespace

void TDynamicPlanet::UpdateOrbitElements(double T, double tolerance) {
    if (std::fabs(orbitTime - T) < tolerance * 0.01) return;
    orbitTime = T;
    TKeplerianElements* elements = staticBody != nullptr ? staticBody->GetElements() : nullptr;
    if (elements == nullptr || situation == nullptr) return;
    double clamped = T;
    ClampDouble(&clamped, -80.0, 80.0);
    elements->ComputeElementsAt(orbitElements, clamped);
    elements->BuildFrameMatrix(orbitMatrix, *situation->GetInstant(), orbitElements, clamped, ParentStaticBody(*this));
}

void TDynamicPlanet::GetOrbitMatrix(TMatrix3x3& out, double T) {
    UpdateOrbitElements(T, ElementTolerance(staticBody));
    out = orbitMatrix;
}

void TDynamicPlanet::ComputePosition(double T) {
    UpdateOrbitElements(T, ElementTolerance(staticBody));
    TKeplerianElements* elements = staticBody != nullptr ? staticBody->GetElements() : nullptr;
    if (elements == nullptr) return;
    orbitElements.meanLongitude = elements->GetMeanLongitudeAt(T);
    const double M = elements->GetMeanAnomaly(orbitElements, T);
    const double e = orbitElements.eccentricity;
    if (e < kParabolicLimit)
        SolveElliptic(M, e);
    else
        SolveNearParabolic(M);
}

void TDynamicPlanet::SolveElliptic(double meanAnomaly, double e) {
    const double M = ReduceMeanAnomaly(meanAnomaly);
    double tolerance = (1.0 - e) * requestedAccuracy * 0.001 + kFloorTolerance;
    const TKeplerianElements* elements = staticBody != nullptr ? staticBody->GetElements() : nullptr;
    if (elements != nullptr && elements->GetMeanMotionRate() > 0.0) tolerance = kFloorTolerance;
    achievedAccuracy = tolerance;
    const double E = SolveKeplerEquation(M, e, tolerance);
    const double x = std::cos(E) - e;
    const double y = std::sqrt(1.0 - e * e) * std::sin(E);
    theoryPosition = TSpherical(NormalizeAngle2Pi(std::atan2(y, x)), 0.0,
                                orbitElements.semiMajorAxis * (1.0 - e * std::cos(E)));
}

void TDynamicPlanet::SolveNearParabolic(double meanAnomaly) {
    const double e = orbitElements.eccentricity;
    const double nu = NearParabolicTrueAnomaly(meanAnomaly, e);
    const double r = orbitElements.semiMajorAxis * (1.0 + e) / (1.0 + e * std::cos(nu));
    theoryPosition = TSpherical(nu, 0.0, r);
}

void TDynamicPlanet::StorePosition() {
    TCartesian v;
    v.SetFromSpherical(theoryPosition);
    TMatrix3x3::Times(relativePosition, orbitMatrix, v);
}

void TDynamicPlanet::GetElementVelocity(double T, TCartesian& out) {
    out.Set(0.0, 0.0, 0.0);
    TKeplerianElements* elements = staticBody != nullptr ? staticBody->GetElements() : nullptr;
    if (elements == nullptr || situation == nullptr) return;
    UpdateOrbitElements(T, ElementTolerance(staticBody));
    const double e = orbitElements.eccentricity;
    if (!(e >= 0.0 && e < kParabolicLimit)) return;
    // A central difference over two hours of the orbit; only the motion is wanted, so the
    // elements of the nearby refresh serve for both instants.
    constexpr double kHalfStep = 1.0 / (24.0 * 36525.0);   // one hour in Julian centuries
    TCartesian ends[2];
    for (int side = 0; side < 2; ++side) {
        const double t = side == 0 ? T - kHalfStep : T + kHalfStep;
        OrbitElementRecord record = orbitElements;
        record.meanLongitude = elements->GetMeanLongitudeAt(t);
        const double E = SolveKeplerEquation(ReduceMeanAnomaly(elements->GetMeanAnomaly(record, t)), e, kFloorTolerance);
        const TCartesian plane(record.semiMajorAxis * (std::cos(E) - e),
                               record.semiMajorAxis * std::sqrt(1.0 - e * e) * std::sin(E), 0.0);
        TMatrix3x3::Times(ends[side], orbitMatrix, plane);
    }
    TCartesian::Subtract(out, ends[1], ends[0]);
    out.Scale(1.0 / (2.0 * kHalfStep));
}
