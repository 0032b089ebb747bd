/*
 * Builds the editable set from cometary elements or from a stream, writes it back, and gives its
 * aphelion distance and mean longitude. One eccentricity limit decides throughout whether the a
 * slot is a semi-major axis or a perihelion distance, and the mean motion follows the same choice.
 * The mean longitude starts from L0 at the epoch and advances by the motion and its rate.
 */
#include "ephemeris/elements/simple_single_stage_elements.h"
#include "foundation/geometry/angle_functions.h"
#include "foundation/geometry/clamps.h"
#include "foundation/io/stream.h"
#include <cmath>

TSimpleSingleStageElements::TSimpleSingleStageElements(double ecc, double q, double argPerihelionDeg,
                                                       double nodeDeg, double inclinationDeg,
                                                       double perihelionJD, double centralMass)
    : TKeplerianElements(0.0, 0) {
    const double tp = (perihelionJD - 2451545.0) / 36525.0;
    e = ecc;
    const bool elliptic = e < kParabolicLimit;
    // An ellipse with q = 0.5 and e = 0.75 gets a = 2; a near-parabolic orbit keeps q itself.
    a = elliptic ? q / (1.0 - e) : q;
    perihelionLongitude = NormalizeAngle2Pi((argPerihelionDeg + nodeDeg) * kDegreesToRadians);
    nRate = 0.0;
    // Both forms give radians per Julian century from the Gaussian constant. The near-parabolic
    // one uses three times that constant and half the mass, with q in place of the axis.
    n = elliptic ? 0.01720209895 * std::sqrt(centralMass) * std::sqrt(1.0 / (a * a * a)) * 36525.0
                 : 0.051606296850000004 * std::sqrt(centralMass / 2.0) * std::sqrt(1.0 / (q * q * q)) * 36525.0;
    // A near-parabolic mean anomaly is not periodic: reducing it would move the perihelion time.
    L0 = perihelionLongitude - tp * n;
    if (elliptic) L0 = NormalizeAngle2Pi(L0);
    i = NormalizeAngle2Pi(inclinationDeg * kDegreesToRadians);
    node = NormalizeAngle2Pi(nodeDeg * kDegreesToRadians);
    nodeRate = 0.0;
}

TSimpleSingleStageElements::TSimpleSingleStageElements(LStream& stream) : TKeplerianElements(stream) {
    // These reads must keep the order in which WriteToStream lists the fields.
    a = stream.ReadDouble();
    e = stream.ReadDouble();
    L0 = stream.ReadDouble();
    n = stream.ReadDouble();
    nRate = stream.ReadDouble();
    i = stream.ReadDouble();
    node = stream.ReadDouble();
    nodeRate = stream.ReadDouble();
    perihelionLongitude = stream.ReadDouble();
    catalogueNumber = stream.ReadLong();
    revolutionNumber = stream.ReadLong();
    elementSetNumber = stream.ReadShort();
}

std::unique_ptr<TKeplerianElements> TSimpleSingleStageElements::Clone() const {
    return std::unique_ptr<TKeplerianElements>(new TSimpleSingleStageElements(*this));
}

void TSimpleSingleStageElements::WriteToStream(LStream& stream) const {
    TKeplerianElements::WriteToStream(stream);
    for (double v : {a, e, L0, n, nRate, i, node, nodeRate, perihelionLongitude}) stream.WriteDouble(v);
    stream.WriteLong(catalogueNumber);
    stream.WriteLong(revolutionNumber);
    stream.WriteShort(elementSetNumber);
}

void TSimpleSingleStageElements::ScaleAnglesToRadians() {
    for (double* v : {&L0, &n, &i, &node, &nodeRate, &perihelionLongitude}) *v *= kDegreesToRadians;
}

double TSimpleSingleStageElements::GetAphelionDistance() const {
    // A near-parabolic orbit has no useful aphelion, so 1000 times the perihelion distance stands
    // in: q = 0.5 gives 500.
    return e < kParabolicLimit ? (1.0 + e) * a : a * 1000.0;
}

double TSimpleSingleStageElements::GetMeanLongitudeAt(double T) const {
    // A NaN epoch counts as J2000.
    const double epoch = std::isnan(mEpoch) ? 0.0 : mEpoch;
    const double dt = T - epoch;
    // The rate is multiplied by dt here and again in the return, so the longitude gains nRate·dt²
    // and the instantaneous motion is n + 2·nRate·dt.
    double motion = n + nRate * dt;
    ClampDouble(&motion, -kMaxMeanMotion, kMaxMeanMotion);
    // Left unreduced, because GetPeriodYears takes differences of this value and a wrap at 2π
    // would spoil them.
    return L0 + motion * dt;
}
