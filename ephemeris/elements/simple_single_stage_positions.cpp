// Evaluation of the editable set: fixed elements, the mean motion with its rate, and the
// Earth's oblateness drift for Earth satellites.
#include "ephemeris/elements/simple_single_stage_elements.h"
#include "foundation/geometry/angle_functions.h"
#include "foundation/geometry/clamps.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kEarthMass = 3.0030358117424573e-06;        // solar masses
// The reciprocal of kEarthMass, used to express a mass difference in Earth masses.
constexpr double kSunToEarthMass = 332996.3619114379;
constexpr double kGaussSquaredPerCentury = 394769.2642137302;   // (0.01720209895 × 36525)²
constexpr double kEarthRadiusAU = 4.2635232519425197e-05;
constexpr double kGaussPerCentury = 628.3066641487501;          // 0.01720209895 × 36525
}  // namespace

double TSimpleSingleStageElements::GetMeanMotionAt(double T) const {
    // The motion averaged from the epoch to T, which GetMeanLongitudeAt multiplies by dt, rather
    // than the instantaneous motion at T.
    double motion = n + nRate * (T - mEpoch);
    ClampDouble(&motion, -kMaxMeanMotion, kMaxMeanMotion);
    return motion;
}

double TSimpleSingleStageElements::GetMeanAnomaly(const OrbitElementRecord& /*record*/, double T) const {
    const double epoch = std::isnan(mEpoch) ? 0.0 : mEpoch;
    const double dt = T - epoch;
    double motion = n + nRate * dt;
    ClampDouble(&motion, -kMaxMeanMotion, kMaxMeanMotion);
    const double M = (L0 - perihelionLongitude) + motion * dt;
    return e < kParabolicLimit ? NormalizeAngle2Pi(M) : M;
}

double TSimpleSingleStageElements::GetMeanAnomalyAt(double /*T*/) const {
    // The anomaly at the epoch, whatever T is; GetMeanAnomaly is the one that advances it.
    return NormalizeAngle2Pi(L0 - perihelionLongitude);
}

double TSimpleSingleStageElements::GetPerihelionTimeJD(double /*T*/) const {
    // Solves L0 + n·dt = perihelion longitude for dt, leaving nRate out; n must not be zero. With
    // epoch 0, a difference of 1 radian and n = 100, dt is 0.01 century, or 365.25 days after
    // J2000.
    return (mEpoch + (perihelionLongitude - L0) / n) * 36525.0 + 2451545.0;
}

double TSimpleSingleStageElements::GetInclinationAt(double /*T*/) const { return i; }

double TSimpleSingleStageElements::GetNodeAt(double /*T*/) const { return NormalizeAngle2Pi(node); }

double TSimpleSingleStageElements::GetArgumentOfPerihelionAt(double /*T*/) const {
    return NormalizeAngle2Pi(perihelionLongitude - node);
}

double TSimpleSingleStageElements::GetPerihelionDistanceAt(double /*T*/) const {
    return e < kParabolicLimit ? (1.0 - e) * a : a;
}

double TSimpleSingleStageElements::GetPerihelionAngularRate() const {
    // The cap keeps 1 - ec positive for parabolic and hyperbolic sets.
    const double ec = std::min(e, kParabolicLimit);
    return n * std::sqrt((1.0 + ec) / (1.0 - ec)) / (1.0 - ec);
}

void TSimpleSingleStageElements::ComputeOblatenessRates(double& nodeDrift, double& perigeeDrift) const {
    const double f = std::pow(kEarthRadiusAU / a, 3.5);
    const double g = 1.0 / ((1.0 - e * e) * (1.0 - e * e));
    const double cosI = std::cos(i);
    // Positive for an inclination below 90 degrees; ComputeElementsAt subtracts it, so the node
    // then moves backwards.
    nodeDrift = 6342.941017444742 * f * cosI * g;
    // Changes sign where cos² i = 0.2, near 63.4 degrees: perigee advances below that inclination
    // and recedes above it.
    perigeeDrift = 3168.2831011759163 * f * (5.0 * cosI * cosI - 1.0) * g;
}

void TSimpleSingleStageElements::ComputeElementsAt(OrbitElementRecord& record, double T) const {
    ClampDouble(&T, -80.0, 80.0);
    const double dt = T - mEpoch;
    record.semiMajorAxis = a;
    record.eccentricity = e;
    record.inclination = i;
    record.perihelionLongitude = perihelionLongitude;
    // The plain answer is complete here apart from the mean longitude, which is not written, so
    // the early returns below can leave the record as it stands.
    record.node = node + nodeRate * dt;
    if (nRate == 0.0 || !(e < kParabolicLimit)) return;
    // Kepler's third law gives the central mass in solar masses from a and n: a = 1 with n =
    // 628.3067 gives 1.
    const double mu = a * a * a * n * n / kGaussSquaredPerCentury;
    // Accepts a mass within 0.01 Earth masses of the Earth's. The negated comparison also sends a
    // NaN to the return.
    if (!(std::fabs(mu - kEarthMass) * kSunToEarthMass < 0.01)) return;
    // An Earth satellite: the drag shrinks the orbit, the bulge turns node and perigee.
    double nodeDrift = 0.0, perigeeDrift = 0.0;
    ComputeOblatenessRates(nodeDrift, perigeeDrift);
    double motion = n + 2.0 * nRate * dt;
    // Bounds the effect of the rate far from the epoch, before the motion is used as a divisor.
    ClampDouble(&motion, 0.5 * n, 1.5 * n);
    double axis = std::pow(kGaussPerCentury * std::sqrt(kEarthMass) / motion, 2.0 / 3.0);
    // This limit is tighter than the one on the motion: 1.5 n alone would shrink the axis to about
    // 0.76 a, and 0.5 n would widen it to about 1.59 a.
    ClampDouble(&axis, 0.8 * a, 1.1 * a);
    record.semiMajorAxis = axis;
    record.node = NormalizeAngle2Pi(node - dt * nodeDrift);
    // Recovers the argument of perigee, advances it by the drift and adds the new node, so
    // record.node has to be set first.
    record.perihelionLongitude =
        NormalizeAngle2Pi(NormalizeAngle2Pi(perihelionLongitude - node) + dt * perigeeDrift + record.node);
}
