/*
 * Checks the path from stored orbital elements to directions in space. ComputeElementsAt evaluates
 * a set at a time in Julian centuries and fills an OrbitElementRecord, BuildOrbitMatrix turns that
 * record into a rotation out of the orbit plane, and BuildFrameMatrix goes on to the equator of
 * the date. The matrix tests send single axes through the result and compare them with directions
 * worked out by hand. The later tests cover the editable set: parabolic orbits, satellite drift,
 * period limits, and setters that limit their input or keep related fields consistent.
 */
#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/elements/major_planet_elements.h"
#include "ephemeris/elements/simple_single_stage_elements.h"
#include "ephemeris/elements/single_stage_elements.h"
#include "ephemeris/kepler/rotations.h"
#include "foundation/time/time_instant.h"

#include <gtest/gtest.h>
#include <cmath>
#include <memory>

namespace {
constexpr double kDegrees = 0.017453292519943295;
constexpr double kEarthMass = 3.0030358117424573e-06;

// Times takes its output first; this wrapper returns it instead, so a test can ask where one axis
// lands. Applied to (0, 0, 1) it gives the pole of the turned plane.
TCartesian Apply(const TMatrix3x3& m, const TCartesian& v) {
    TCartesian out;
    TMatrix3x3::Times(out, m, v);
    return out;
}

void ExpectNear(const TCartesian& a, const TCartesian& b, double tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// An Earth satellite whose central mass is the Earth's times the factor.
std::unique_ptr<TSimpleSingleStageElements> Satellite(double massFactor) {
    // No mass is stored here. It enters through n by Kepler's third law, n² = mass · constant /
    // a³, so a mass factor of 1.005 raises n by about 0.25 percent. The nonzero nRate matters as
    // well, since the drift test expects none when it is 0.
    auto set = std::make_unique<TSimpleSingleStageElements>();
    set->a = 4.5e-5;
    set->e = 0.001;
    set->i = 51.6 * kDegrees;
    set->node = 1.0;
    set->perihelionLongitude = 2.0;
    set->n = std::sqrt(kEarthMass * massFactor * 394769.2642137302 / (set->a * set->a * set->a));
    set->nRate = 1000.0;
    return set;
}
}  // namespace

// At 80 centuries the axis is 5.2 + 0.001 · 80 = 5.28, and 120 gives the very same value, so
// polynomial time stops at 80. The mean longitude runs on to 2 · 120 = 240; clamping it too would
// freeze the body on its orbit.
TEST(ElementPositions, SingleStagePolynomialsClampTheTimeButNotTheMeanLongitude) {
    TSingleStageElements set;
    set.Set(TSingleStageElements::a0, 5.2);
    set.Set(TSingleStageElements::a1, 0.001);
    set.Set(TSingleStageElements::node0, 1.0);
    set.Set(TSingleStageElements::node1, 0.01);
    set.Set(TSingleStageElements::node2, 0.0001);
    set.Set(TSingleStageElements::L1, 2.0);
    OrbitElementRecord at80, at120;
    set.ComputeElementsAt(at80, 80.0);
    set.ComputeElementsAt(at120, 120.0);
    EXPECT_EQ(at120.semiMajorAxis, at80.semiMajorAxis);
    EXPECT_NEAR(at80.semiMajorAxis, 5.28, 1e-12);
    EXPECT_NEAR(at80.node, 1.0 + 0.8 + 0.64, 1e-12);
    EXPECT_EQ(set.GetMeanLongitudeAt(120.0), 240.0);
}

TEST(ElementPositions, MajorPlanetCubicsUseTheirFirstCoefficients) {
    TMajorPlanetElements set;
    // All eight inclination coefficients are set to 1, yet the sum at T = 2 must be 1 + 2 + 4 + 8
    // = 15, so a further term creeping into the cubic would show.
    for (int k = 0; k < 8; ++k) set.SetCoefficient(TMajorPlanetElements::kI + k, 1.0);
    set.SetCoefficient(TMajorPlanetElements::kA, 1.5);
    // Offset 2 from kA is the quadratic coefficient: 1.5 + 0.5 · 2² = 3.5.
    set.SetCoefficient(TMajorPlanetElements::kA + 2, 0.5);
    OrbitElementRecord r;
    set.ComputeElementsAt(r, 2.0);
    EXPECT_EQ(r.inclination, 1.0 + 2.0 + 4.0 + 8.0);   // four of the eight
    EXPECT_EQ(r.semiMajorAxis, 1.5 + 0.5 * 4.0);
}

TEST(ElementPositions, OrbitMatrixTakesPerihelionAndNodeWhereTheyBelong) {
    TSingleStageElements set;
    OrbitElementRecord r;
    r.node = 30.0 * kDegrees;
    r.inclination = 20.0 * kDegrees;
    r.perihelionLongitude = 100.0 * kDegrees;
    TMatrix3x3 p;
    set.BuildOrbitMatrix(p, r, 0.0);
    // The record holds the longitude of perihelion, measured through the node, so the argument is
    // 100 - 30 = 70 degrees. In the orbit plane the x axis points to perihelion, which puts the
    // node at -70 degrees. The node and the pole together fix the whole rotation; either alone
    // would leave a turn about itself unnoticed.
    const double omega = r.perihelionLongitude - r.node;
    // The ascending node lies at −ω from perihelion in the orbit plane.
    ExpectNear(Apply(p, TCartesian(std::cos(-omega), std::sin(-omega), 0.0)),
               TCartesian(std::cos(r.node), std::sin(r.node), 0.0), 1e-15);
    // The orbit's pole.
    ExpectNear(Apply(p, TCartesian(0, 0, 1)),
               TCartesian(std::sin(r.inclination) * std::sin(r.node), -std::sin(r.inclination) * std::cos(r.node),
                          std::cos(r.inclination)),
               1e-15);
}

TEST(ElementPositions, GalileanTiltTurnsAboutThePerihelionAxis) {
    TSingleStageElements plain;
    TGalileanElements tilted;
    OrbitElementRecord r;
    r.node = 0.4;
    r.inclination = 0.1;
    r.perihelionLongitude = 1.3;
    TMatrix3x3 p, g;
    plain.BuildOrbitMatrix(p, r, 0.0);
    tilted.BuildOrbitMatrix(g, r, 0.0);
    const double t = 3.10401 * kDegrees;
    // The x axis lands in the same place with and without the tilt, so the extra turn acts inside
    // the orbit plane, before the common rotation. The next check fixes its size and sign through
    // the pole.
    ExpectNear(Apply(g, TCartesian(1, 0, 0)), Apply(p, TCartesian(1, 0, 0)), 1e-15);
    ExpectNear(Apply(g, TCartesian(0, 0, 1)), Apply(p, TCartesian(0, -std::sin(t), std::cos(t))), 1e-15);
}

TEST(ElementPositions, DoubleStageWithAFlatPlaneIsSingleStage) {
    TSingleStageElements single;
    TDoubleStageElements twoStage;
    OrbitElementRecord r;
    r.node = 0.7;
    r.inclination = 0.2;
    r.perihelionLongitude = 2.0;
    TMatrix3x3 a, b;
    single.BuildOrbitMatrix(a, r, 0.0);
    twoStage.BuildOrbitMatrix(b, r, 0.0);
    EXPECT_TRUE(a.IsApproxEqual(b));
    // An inclined plane tilts the orbit's pole by its inclination about its node.
    twoStage.SetPlane(TDoubleStageElements::I0, 0.3);
    // With the orbit's own inclination at zero, the pole's tilt comes from the plane alone. The
    // record's node of 0.7 then merely turns about the pole and cannot affect the result.
    r.inclination = 0.0;
    twoStage.BuildOrbitMatrix(b, r, 0.0);
    ExpectNear(Apply(b, TCartesian(0, 0, 1)), TCartesian(0.0, -std::sin(0.3), std::cos(0.3)), 1e-15);
}

TEST(ElementPositions, FrameMatricesCarryTheEclipticIntoTheEquator) {
    TTime time;   // J2000
    // The second argument is the frame code: 0 is the ecliptic, 2 the equator, and 5 the equator
    // of the date, for which the matrix must be the identity.
    TSingleStageElements ecliptic(0.0, 0), equatorial(0.0, 2), ofDate(0.0, 5);
    OrbitElementRecord flat;   // i = 0: the orbit lies in the frame's reference plane
    TMatrix3x3 m0, m2, m5;
    ecliptic.BuildFrameMatrix(m0, time.GetInstant(), flat, 0.0, nullptr);
    equatorial.BuildFrameMatrix(m2, time.GetInstant(), flat, 0.0, nullptr);
    ofDate.BuildFrameMatrix(m5, time.GetInstant(), flat, 0.0, nullptr);
    EXPECT_TRUE(m5.IsApproxEqual(TMatrix3x3(1, 0, 0, 0, 1, 0, 0, 0, 1)));
    const double eps = 23.43928108333 * kDegrees;
    // At J2000 only the nutation separates the frames (well below 1e-4).
    ExpectNear(Apply(m0, TCartesian(0, 0, 1)), TCartesian(0.0, -std::sin(eps), std::cos(eps)), 2e-4);
    ExpectNear(Apply(m2, TCartesian(0, 0, 1)), TCartesian(0, 0, 1), 2e-4);
    // The B1950 forms differ from the J2000 ones by the precession over 50 years (~0.7°).
    TSingleStageElements b1950(0.0, 3);
    TMatrix3x3 m3;
    b1950.BuildFrameMatrix(m3, time.GetInstant(), flat, 0.0, nullptr);
    const TCartesian x3 = Apply(m3, TCartesian(1, 0, 0));
    // The matrix carries the 1950 x axis to a right ascension of 0.640 degrees. The slack of 0.01
    // degrees, or 36 arcseconds, leaves room for the nutation.
    EXPECT_NEAR(std::atan2(x3.y, x3.x), 0.640 * kDegrees, 0.01 * kDegrees);
}

TEST(ElementPositions, FrameSixUsesTheParentsEquator) {
    TTime time;
    TStaticPlanet parent(5, 3);
    // Declination comes before right ascension. The expected pole is (0.433, 0.25, 0.866); swapped
    // angles would give (0.433, 0.75, 0.5), so the test catches a wrong order. Frame 6 takes this
    // direction from the parent passed to BuildFrameMatrix, where the other frames tested here get
    // null.
    parent.SetPoleDirection(60.0 * kDegrees, 30.0 * kDegrees);   // declination, right ascension
    TSingleStageElements set(0.0, 6);
    OrbitElementRecord flat;
    TMatrix3x3 m;
    set.BuildFrameMatrix(m, time.GetInstant(), flat, 0.0, &parent);
    // The orbit's pole is the parent's pole (J2000 direction, the date's frame at J2000).
    const TCartesian pole = Apply(m, TCartesian(0, 0, 1));
    const double d = 60.0 * kDegrees, a = 30.0 * kDegrees;
    ExpectNear(pole, TCartesian(std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d)), 2e-4);
}

TEST(ElementPositions, ParabolicEditableSet) {
    TSimpleSingleStageElements set;
    set.e = 1.0;
    // For a parabola, a holds the perihelion distance. Read as a semi-major axis it would give a(1
    // - e) = 0 instead of the 0.5 expected below, and the aphelion is answered with a large finite
    // number.
    set.a = 0.5;   // q
    set.n = 2000.0;
    set.perihelionLongitude = 1.0;
    set.L0 = 1.0 - 100.0 / 36525.0 * set.n;   // perihelion 100 days after the epoch
    EXPECT_EQ(set.GetAphelionDistance(), 500.0);
    EXPECT_EQ(set.GetPerihelionDistanceAt(0.0), 0.5);
    // The mean anomaly is not reduced: before perihelion the Barker argument is negative and
    // proportional to the time.
    const OrbitElementRecord unused;
    // L0 is 1 - 5.476 and the perihelion longitude 1, so the anomaly is -5.476. Adding a whole
    // turn would move the perihelion to another date, because a parabola has no period.
    const double W0 = set.GetMeanAnomaly(unused, 0.0);
    EXPECT_NEAR(W0, -100.0 / 36525.0 * set.n, 1e-12);
    EXPECT_NEAR(set.GetMeanAnomaly(unused, 1.0), 1.0 * set.n + W0, 1e-9);
    // Elliptic sets reduce it.
    set.e = 0.5;
    // The same fields now describe an ellipse, so -5.476 comes back as 0.808, one turn higher.
    EXPECT_NEAR(set.GetMeanAnomaly(unused, 0.0), W0 + 2.0 * 3.141592653589793, 1e-12);
}

TEST(ElementPositions, EarthSatelliteDriftOnlyNearTheEarthsMass) {
    struct Case { double massFactor, nRate; bool drifts; };
    // The central mass has to be inferred from n and a. Half a percent off on either side still
    // counts as the Earth, 1.5 percent above does not, and without a mean motion rate even the
    // exact mass gives no drift.
    const Case cases[] = {{1.005, 1000.0, true}, {1.015, 1000.0, false}, {0.995, 1000.0, true},
                          {1.0, 0.0, false}};
    for (const Case& c : cases) {
        auto set = Satellite(c.massFactor);
        set->nRate = c.nRate;
        OrbitElementRecord r;
        set->ComputeElementsAt(r, 0.01);
        EXPECT_EQ(r.node != set->node, c.drifts) << c.massFactor << " " << c.nRate;
        EXPECT_EQ(r.semiMajorAxis != set->a, c.drifts) << c.massFactor;
    }
}

TEST(ElementPositions, EarthSatelliteNodeRegresses) {
    auto set = Satellite(1.0);
    double nodeRate = 0, perigeeRate = 0;
    set->ComputeOblatenessRates(nodeRate, perigeeRate);
    // About 5 degrees a day for a low prograde orbit at 51.6 degrees.
    EXPECT_NEAR(nodeRate / 36525.0 / kDegrees, 5.0, 0.5);
    OrbitElementRecord r;
    const double dt = 1.0 / 36525.0;
    set->ComputeElementsAt(r, dt);
    // ComputeOblatenessRates returns the regression as a positive rate, which ComputeElementsAt
    // subtracts. Five degrees in one day lower the node from 1.0 to about 0.913 radians.
    EXPECT_NEAR(r.node, set->node - dt * nodeRate, 1e-12);
    // The rate term shrinks the orbit: a faster mean motion, a smaller axis.
    EXPECT_LT(r.semiMajorAxis, set->a);
}

TEST(ElementPositions, PeriodLimits) {
    TSimpleSingleStageElements open;
    open.e = 0.999999999;
    // An orbit this close to a parabola has no usable period and is answered with the marker -999,
    // whereas negative mean motion gives the ceiling of 50000 years. Callers must not take either
    // for a measured period.
    EXPECT_EQ(open.GetPeriodYears(0.0), -999.0);
    TSimpleSingleStageElements backwards;
    backwards.n = -1.0;
    EXPECT_EQ(backwards.GetPeriodYears(0.0), 50000.0);
    TSimpleSingleStageElements year;
    year.n = 628.3185307179587;
    EXPECT_NEAR(year.GetPeriodYears(0.0), 1.0, 1e-12);
}

TEST(ElementPositions, SemiMajorAxisEditKeepsTheMeanLongitude) {
    TSimpleSingleStageElements set;
    set.a = 2.0;
    set.e = 0.2;
    set.n = 200.0;
    set.L0 = 1.0;
    const double T = 0.3;
    const double before = set.GetMeanLongitudeAt(T);
    // A new axis means a new mean motion, which alone would make the body jump at T. L0 has to
    // absorb the change so that L0 + n·T still gives 1 + 200 · 0.3 = 61, up to whole turns.
    set.SetSemiMajorAxisKeepingMeanLongitude(3.0, 1.0, T, 0.1, 10.0);
    EXPECT_EQ(set.a, 3.0);
    EXPECT_NE(set.n, 200.0);
    EXPECT_NEAR(std::remainder(set.GetMeanLongitudeAt(T) - before, 6.283185307179586), 0.0, 1e-9);
}

TEST(ElementPositions, EditableSetSetters) {
    TSimpleSingleStageElements set;
    set.a = 2.0;
    // With a = 2, an eccentricity of 0.99 would bring perihelion to 0.02. The limit of 0.5 allows
    // at most 1 - 0.5 / 2 = 0.75.
    set.SetEccentricityLimited(0.99, 0.5);
    EXPECT_EQ(set.e, 0.75);   // q may not fall below 0.5
    set.SetNode(-1.0);
    EXPECT_NEAR(set.node, 6.283185307179586 - 1.0, 1e-15);
    // NaN counts as an argument of zero, so the longitude of perihelion falls back to the node and
    // the NaN does not spread into later positions.
    set.SetArgumentOfPerihelion(std::nan(""));
    EXPECT_NEAR(set.perihelionLongitude, set.node, 1e-15);
    set.SetMeanMotionRate(-5.0);
    EXPECT_EQ(set.nRate, 0.0);
    set.SetCatalogueNumber(123456);
    set.SetElementSetNumber(-3);
    EXPECT_EQ(set.catalogueNumber, 99999);
    EXPECT_EQ(set.elementSetNumber, 0);
    // The date lies 200 centuries after J2000, and the stored epoch stops at 100.
    set.SetEpochJD(2451545.0 + 36525.0 * 200.0);
    EXPECT_EQ(set.GetEpoch(), 100.0);
}

TEST(ElementPositions, PerihelionTimeRoundTrip) {
    TSimpleSingleStageElements set(0.5, 1.0, 40.0, 10.0, 5.0, 2460000.5, 1.0);
    // Modulo whole periods: the mean longitude is stored normalised.
    const double period = 36525.0 * 6.283185307179586 / set.n;
    // The remainder is taken to the nearest whole period, so an answer one or more revolutions
    // from the given date passes, while an error within the revolution fails.
    EXPECT_NEAR(std::remainder(set.GetPerihelionTimeJD(0.0) - 2460000.5, period), 0.0, 1e-6);
    set.SetPerihelionTimeJD(2460100.5);
    EXPECT_NEAR(std::remainder(set.GetPerihelionTimeJD(0.0) - 2460100.5, period), 0.0, 1e-6);
    EXPECT_NEAR(set.GetMeanAnomalyAt(0.0), set.GetMeanAnomaly(OrbitElementRecord{}, 0.0), 1e-12);
}
