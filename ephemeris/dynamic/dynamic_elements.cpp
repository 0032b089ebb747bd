// Positions from the static body's orbital element set: the cached elements and orbit
// matrix, and Kepler's problem for elliptic and near-parabolic orbits.
#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/kepler/kepler_solvers.h"
#include "foundation/geometry/angle_functions.h"
#include "foundation/geometry/clamps.h"
#include "foundation/time/instant_record.h"
#include "ephemeris/dynamic/body_situation.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kParabolicLimit = 0.99999;
constexpr double kFloorTolerance = 2e-13;
// The orbit matrix carries the clock's precession as well as the elements, so however slowly
// a body's elements change (a user body never asks for a refresh) the matrix is built anew
// once the time has moved a year: the loosest refresh any element set is given.
constexpr double kLongestOrbitRefresh = 1.0;

TStaticPlanet* ParentStaticBody(const TDynamicPlanet& body) {
    const TDynamicPlanet* parent = body.GetParentBody();
    return parent != nullptr ? parent->GetStaticBody() : nullptr;
}

double ElementTolerance(const TStaticPlanet* body) {
    return body != nullptr ? body->mOrbitRefreshInterval : 0.0;
}
}  // namespace

void TDynamicPlanet::UpdateOrbitElements(double T, double tolerance) {
    if (std::fabs(orbitTime - T) < std::min(tolerance, kLongestOrbitRefresh) * 0.01) return;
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
    if (T == velocityTime && orbitTime == velocityOrbitTime) {
        out = elementVelocity;
        return;
    }
    // Kepler's equation differentiated: one solve at T instead of a position either side.
    // The mean motion comes from the mean anomaly a minute either side, with the elements of
    // the nearby refresh and any rates the element set carries; a difference of angles keeps
    // its precision over so short a step, and even a satellite turns less than half a
    // revolution in it.
    constexpr double kHalfStep = 1.0 / (1440.0 * 36525.0);   // one minute in Julian centuries
    auto meanAnomaly = [&](double t) {
        OrbitElementRecord record = orbitElements;
        record.meanLongitude = elements->GetMeanLongitudeAt(t);
        return elements->GetMeanAnomaly(record, t);
    };
    const double before = meanAnomaly(T - kHalfStep);
    const double change = ReduceMeanAnomaly(meanAnomaly(T + kHalfStep) - before);
    const double E = SolveKeplerEquation(ReduceMeanAnomaly(before + 0.5 * change), e, kFloorTolerance);
    const double rate = change / (2.0 * kHalfStep) / (1.0 - e * std::cos(E));   // dE/dT
    const double a = orbitElements.semiMajorAxis;
    const TCartesian plane(-a * std::sin(E) * rate, a * std::sqrt(1.0 - e * e) * std::cos(E) * rate, 0.0);
    TMatrix3x3::Times(out, orbitMatrix, plane);
    velocityTime = T;
    velocityOrbitTime = orbitTime;
    elementVelocity = out;
}
