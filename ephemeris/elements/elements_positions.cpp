// The base forms of the element-set getters and the orbit and frame matrices.
#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/elements/keplerian_elements.h"
#include "ephemeris/kepler/rotations.h"
#include "foundation/geometry/angle_functions.h"
#include "foundation/geometry/clamps.h"
#include "foundation/time/instant_record.h"

#include <cmath>

namespace {
constexpr double kObliquityJ2000 = 23.43928108333 * kDegreesToRadians;
constexpr double kObliquityB1950 = 23.44578787 * kDegreesToRadians;
// B1950 equatorial → J2000 equatorial.
constexpr TMatrix3x3 kB1950ToJ2000{0.9999256782, -0.0111820611, -0.0048579477,
                                   0.011182061,  0.9999374784,  -0.0000271765,
                                   0.0048579479, -0.0000271474, 0.9999881997};

OrbitElementRecord ElementsAt(const TKeplerianElements& set, double T) {
    OrbitElementRecord record;
    set.ComputeElementsAt(record, T);
    return record;
}
}  // namespace

// Mean longitude less perihelion longitude, brought into one turn: 10° − 350° = −340° becomes 20°.
double TKeplerianElements::GetMeanAnomalyAt(double T) const {
    return NormalizeAngle2Pi(GetMeanLongitudeAt(T) - ElementsAt(*this, T).perihelionLongitude);
}

double TKeplerianElements::GetPerihelionTimeJD(double T) const {
    const double n = GetMeanMotionAt(T);
    // Solves L(epoch) + n (t − epoch) = perihelion longitude for t, in Julian centuries from
    // J2000, so n must not be zero. With epoch 0, a difference of 90° and n = 36000° per century,
    // t is 0.0025, or 91.3125 days after JD 2451545. The difference is not normalized, so the
    // passage found need not be the one nearest T.
    const double tau = (ElementsAt(*this, T).perihelionLongitude - GetMeanLongitudeAt(mEpoch) + n * mEpoch) / n;
    return tau * 36525.0 + 2451545.0;
}

double TKeplerianElements::GetInclinationAt(double T) const {
    return NormalizeAngle2Pi(ElementsAt(*this, T).inclination);
}

double TKeplerianElements::GetNodeAt(double T) const {
    return NormalizeAngle2Pi(ElementsAt(*this, T).node);
}

double TKeplerianElements::GetArgumentOfPerihelionAt(double T) const {
    const OrbitElementRecord r = ElementsAt(*this, T);
    return NormalizeAngle2Pi(r.perihelionLongitude - r.node);
}

double TKeplerianElements::GetPerihelionDistanceAt(double T) const {
    const OrbitElementRecord r = ElementsAt(*this, T);
    return (1.0 - r.eccentricity) * r.semiMajorAxis;
}

// Takes the perihelion from the caller's record, which saves computing the elements again; the
// mean longitude still comes from the set at T.
double TKeplerianElements::GetMeanAnomaly(const OrbitElementRecord& record, double T) const {
    return NormalizeAngle2Pi(GetMeanLongitudeAt(T) - record.perihelionLongitude);
}

void TKeplerianElements::BuildOrbitMatrix(TMatrix3x3& out, const OrbitElementRecord& r, double /*T*/) const {
    // The rightmost turn acts first: perihelion is turned from the x axis to its argument, the
    // plane is tilted, then the node is set.
    out = MatProduct(MatProduct(ActiveRotationZ(r.node), ActiveRotationX(r.inclination)),
                     ActiveRotationZ(r.perihelionLongitude - r.node));
}

void TKeplerianElements::BuildFrameMatrix(TMatrix3x3& out, const TInstant& instant, const OrbitElementRecord& record,
                                          double T, const TStaticPlanet* parent) const {
    // Limits the local T alone, which serves the orbit matrix and the parent's pole; the record
    // and the instant stay as given.
    ClampDouble(&T, -80.0, 80.0);
    TMatrix3x3 m0;
    BuildOrbitMatrix(m0, record, T);
    // The code was checked when the set was read or edited; anything else counts as 4.
    const uint8_t code = IsValidFrameCode(mReferenceFrame) ? mReferenceFrame : kEclipticOfDateFrame;
    TMatrix3x3 fromJ2000;   // J2000 equator → true equator of date
    if (code <= 3) instant.GetPrecessionNutationMatrix(fromJ2000, false);
    switch (code) {
    case 0: out = MatProduct(fromJ2000, MatProduct(ActiveRotationX(kObliquityJ2000), m0)); break;
    // The elements refer to the ecliptic, so the obliquity turns them to the equator before
    // precession and nutation are applied.
    case 1:
        // The B1950 obliquity has to come before kB1950ToJ2000, which expects equatorial vectors.
        out = MatProduct(MatProduct(fromJ2000, kB1950ToJ2000), MatProduct(ActiveRotationX(kObliquityB1950), m0));
        break;
    case 2: out = MatProduct(fromJ2000, m0); break;
    case 3: out = MatProduct(MatProduct(fromJ2000, kB1950ToJ2000), m0); break;
    // No further turn: the elements are used in the axes they are given in.
    case 5: out = m0; break;
    case 6: {
        if (parent == nullptr) {
            out = m0;
            break;
        }
        const TSpherical pole = parent->GetPoleAt(T);
        const TMatrix3x3& toJ2000 = instant.GetPrecessionNutationMatrix();
        // Goes from the equator of date to J2000, then to the parent's equator. The Z turn brings
        // the pole to longitude −90° and the X turn lifts it onto the z axis, leaving the x axis
        // where the parent's equator crosses the J2000 equator.
        const TMatrix3x3 y = MatProduct(MatProduct(ActiveRotationX(pole.latitude - kAngleHalfPi),
                                                   ActiveRotationZ(-pole.longitude - kAngleHalfPi)),
                                        toJ2000);
        // The inverse is wanted here, from the parent's equator to the equator of date; for a
        // rotation that is the transpose.
        out = MatProduct(Transposed(y), m0);
        break;
    }
    // Code 4, including codes that failed the check above: ecliptic of date to equator of date.
    default: {
        out = MatProduct(instant.GetEclipticToEquatorMatrix(), m0);
        break;
    }
    }
}
