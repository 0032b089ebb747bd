// The editors' setters of the editable set. Angles are radians, stored normalised.
#include "ephemeris/elements/simple_single_stage_elements.h"
#include "foundation/geometry/angle_functions.h"
#include "foundation/geometry/clamps.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kGaussPerCentury = 628.3066641487501;   // 0.01720209895 × 36525
constexpr double kParabolicRate = 0.051606296850000004;   // three times the Gaussian constant
constexpr double kMinMeanMotion = 1e-05;
constexpr double kMinAxis = 6.68458712405579e-08;
constexpr double kMaxAxis = 200000.0;

// Kepler's third law in radians per Julian century, with the axis in AU and mu in solar masses.
double EllipticMotion(double axis, double mu) {
    return 0.01720209895 * std::sqrt(mu) * std::sqrt(1.0 / (axis * axis * axis)) * 36525.0;
}
// The near-parabolic counterpart, taking the perihelion distance, by the same formula as the
// cometary constructor.
double ParabolicMotion(double q, double mu) {
    return kParabolicRate * std::sqrt(mu / 2.0) * std::sqrt(1.0 / (q * q * q)) * 36525.0;
}
double Limited(double value, double low, double high) {
    ClampDouble(&value, low, high);
    return value;
}
}  // namespace

void TSimpleSingleStageElements::SetInclination(double x) { i = NormalizeAngle2Pi(x); }

// Sets the anomaly at the epoch by moving L0; the perihelion direction stays.
void TSimpleSingleStageElements::SetMeanAnomaly(double M) { L0 = NormalizeAngle2Pi(perihelionLongitude + M); }

void TSimpleSingleStageElements::SetEpochJD(double jd) {
    // L0 is not adjusted, so the same mean longitude now applies at the new epoch and the body
    // shifts along its orbit.
    mEpoch = Limited((jd - 2451545.0) / 36525.0, kMinEpoch, kMaxEpoch);
}

void TSimpleSingleStageElements::SetEccentricityLimited(double x, double qMin) {
    // Keeps the perihelion (1 - e)·a from falling below qMin: a = 2 and qMin = 0.5 allow e up to
    // 0.75. An axis smaller than qMin gives the limit 0.
    const double upper = Limited(1.0 - qMin / a, 0.0, 1.2);
    e = Limited(x, 0.0, upper);
}

void TSimpleSingleStageElements::SetNode(double x) {
    node = NormalizeAngle2Pi(x);
    // An entered node is held fixed, so any earlier drift is dropped. The perihelion longitude
    // stays, which changes the argument; SetNodeKeepingArgument avoids that.
    nodeRate = 0.0;
}

void TSimpleSingleStageElements::SetArgumentOfPerihelion(double omega) {
    if (std::isnan(omega)) omega = 0.0;
    // L0 stays, so the mean anomaly and the perihelion time change with the argument.
    perihelionLongitude = NormalizeAngle2Pi(omega + node);
}

void TSimpleSingleStageElements::SetMeanMotionLimited(double motion, double mu, double qMin, double qMax) {
    // A wider orbit moves more slowly: the largest distance gives the lower limit.
    const double slowest = EllipticMotion(qMax / (1.0 - e), mu);
    // Dividing a perihelion distance by 1 - e gives the axis, so e must be below 1: with e = 0.5,
    // a distance of 0.5 means an axis of 1.
    const double fastest = EllipticMotion(qMin / (1.0 - e), mu);
    motion = Limited(motion, slowest, fastest);
    n = Limited(motion, kMinMeanMotion, kMaxMeanMotion);
    // The inverse of EllipticMotion, taken from the limited n so that the axis and the motion
    // agree.
    a = std::pow(kGaussPerCentury * std::sqrt(mu) / n, 2.0 / 3.0);
}

void TSimpleSingleStageElements::SetSemiMajorAxisLimited(double axis, double mu, double qMin, double qMax) {
    a = Limited(axis, qMin / (1.0 - e), qMax / (1.0 - e));
    const double motion = e < kParabolicLimit ? EllipticMotion(a, mu) : ParabolicMotion(a, mu);
    n = Limited(motion, kMinMeanMotion, kMaxMeanMotion);
}

void TSimpleSingleStageElements::SetSemiMajorAxisKeepingMeanLongitude(double axis, double mu, double T, double qMin,
                                                                      double qMax) {
    // Has to be read before the axis changes, since the new motion would give another longitude at
    // T.
    const double L = GetMeanLongitudeAt(T);
    SetSemiMajorAxisLimited(axis, mu, qMin, qMax);
    SetMeanLongitudeAt(L, T);
}

void TSimpleSingleStageElements::SetArgumentOfPerihelionKeepingPerihelionTime(double omega) {
    // Centuries from the epoch to perihelion. Putting the same interval back after the turn moves
    // L0 along with the perihelion.
    const double tau = (perihelionLongitude - L0) / n;
    if (std::isnan(omega)) omega = 0.0;
    perihelionLongitude = NormalizeAngle2Pi(omega + node);
    L0 = NormalizeAngle2Pi(perihelionLongitude - tau * n);
}

void TSimpleSingleStageElements::SetNodeKeepingArgument(double x) {
    // Read before SetNode, because the argument is perihelion longitude minus node. With node 1
    // and perihelion longitude 3 it is 2, so a new node of 2 moves the perihelion longitude to 4.
    const double omega = GetArgumentOfPerihelionAt(mEpoch);
    SetNode(x);
    SetArgumentOfPerihelion(omega);
}

void TSimpleSingleStageElements::SetMeanLongitudeAt(double L, double T) {
    // L0 enters the longitude as a plain sum, so adding the difference at T is enough. A NaN
    // difference leaves the position alone.
    double shift = L - GetMeanLongitudeAt(T);
    if (std::isnan(shift)) shift = 0.0;
    L0 = NormalizeAngle2Pi(L0 + shift);
}

void TSimpleSingleStageElements::SetPerihelionDistanceKeepingMeanLongitude(double q, double mu, double T) {
    const double L = GetMeanLongitudeAt(T);
    const bool elliptic = e < kParabolicLimit;
    a = elliptic ? q / (1.0 - e) : q;
    // A zero axis would make the motion below infinite.
    if (a == 0.0) a = kMinAxis;
    n = elliptic ? EllipticMotion(a, mu) : ParabolicMotion(a, mu);
    // A negative or NaN axis gives a NaN motion, which is replaced by 1.
    if (std::isnan(n)) n = 1.0;
    a = Limited(a, kMinAxis, kMaxAxis);
    SetMeanLongitudeAt(L, T);
}

void TSimpleSingleStageElements::SetEccentricityKeepingPerihelionDistance(double x, double mu, double T) {
    const double L = GetMeanLongitudeAt(T);
    // Must be read before e changes, as e decides what the a slot means. From a = 2, e = 0.5, the
    // distance is 1: a new e of 0.75 stores a = 4, while e = 1 stores the distance 1 itself.
    const double q = GetPerihelionDistanceAt(T);
    e = Limited(x, 0.0, 1.2);
    SetPerihelionDistanceKeepingMeanLongitude(q, mu, T);
    SetMeanLongitudeAt(L, T);
}

void TSimpleSingleStageElements::SetPerihelionTimeJD(double jd) {
    const double tau = Limited((jd - 2451545.0) / 36525.0, kMinEpoch, kMaxEpoch);
    // Chooses L0 so that the longitude meets the perihelion at tau, the counterpart of
    // GetPerihelionTimeJD, likewise using n without its rate.
    L0 = perihelionLongitude + n * (mEpoch - tau);
    if (e < kParabolicLimit) L0 = NormalizeAngle2Pi(L0);
}

// A rate set here cannot be negative.
void TSimpleSingleStageElements::SetMeanMotionRate(double x) { nRate = Limited(x, 0.0, 13340756.25); }

void TSimpleSingleStageElements::SetCatalogueNumber(int32_t x) { catalogueNumber = std::clamp(x, 0, 99999); }

void TSimpleSingleStageElements::SetRevolutionNumber(int32_t x) { revolutionNumber = std::clamp(x, 0, 99999); }

void TSimpleSingleStageElements::SetElementSetNumber(int32_t x) {
    // Clamping first keeps the value within the range of int16_t, so the cast loses nothing.
    elementSetNumber = static_cast<int16_t>(std::clamp(x, 0, 9999));
}
