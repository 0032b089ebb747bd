/*
 * Checks the angles and matrices that turn bodies and observers, from sidereal time up to the
 * frame of a point on a turning body. Most cases build a small solar system, add a body with a
 * known pole and rotation, and push directions with a known answer through the resulting matrix.
 * Other cases check when an orientation is computed again, which body carries the observer, and
 * that frames follow the situation's instant rather than its clock.
 */
#include "dynamic_test_support.h"

#include "ephemeris/dynamic/earth_rotation.h"
#include "foundation/geometry/angle_functions.h"
#include "foundation/geometry/shared_constants.h"
#include "location/planet_location.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace dynamic_test;

namespace {

TCartesian Apply(const TMatrix3x3& m, const TCartesian& v) {
    TCartesian out;
    TMatrix3x3::Times(out, m, v);
    return out;
}

// Gives a unit vector with z towards latitude π/2. Longitude comes first, as in TSpherical.
TCartesian Direction(double longitude, double latitude) {
    return TCartesian(std::cos(latitude) * std::cos(longitude), std::cos(latitude) * std::sin(longitude),
                      std::sin(latitude));
}

void ExpectNear(const TCartesian& a, const TCartesian& b, double tolerance) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Counts how often the rotation angle is asked for and leaves the angle itself to the base class,
// so a test can tell a stored orientation from one computed anew.
class CountingRotation : public TDynamicPlanet {
public:
    using TDynamicPlanet::TDynamicPlanet;
    double GetRotationAngle(double T, double extra) override {
        ++calls;
        return TDynamicPlanet::GetRotationAngle(T, extra);
    }
    int calls = 0;
};

// A body whose pole points at (α, δ) of J2000, turning from W0 at rate (per century).
template <typename Body = TDynamicPlanet, class System>
Body* AddTurningBody(System& s, double ra, double dec, double w0, double rate) {
    // The template keyword is needed because the type of s depends on a template parameter.
    Body* body = s.template Add<Body>(s.root, 6, 1);
    TStaticPlanet* record = body->GetStaticBody();
    // The declination goes first here, the reverse of this helper's own order of ra and dec.
    record->SetPoleDirection(dec, ra);
    record->mRotationAngleAtEpoch = w0;
    record->SetRotationRate(rate);
    return body;
}
// A situation that computes at an instant of its own, whatever its clock says.
class SituationAtInstant : public TSituation {
public:
    const TInstant* GetInstant() override { return instant.get(); }
    TInstantRecord instant;
};

bool SameMatrix(const TMatrix3x3& a, const TMatrix3x3& b) {
    // Compares without a tolerance, so two matrices only pass if the same arithmetic ran on the
    // same instant.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (a.m[i][j] != b.m[i][j]) return false;
    return true;
}
}  // namespace

TEST(Orientation, SiderealTimeReferenceValues) {
    struct Case { double Tu; double radians; double tolerance; };
    // J2000.0 UT; Meeus 12.a, 1987 Apr 10 0h UT: 13h10m46.3668s.
    const double meeus = (13.0 + 10.0 / 60.0 + 46.3668 / 3600.0) * 15.0 * kDegrees;
    // The arguments are centuries from J2000, about −0.1273 for the 1987 date. The quoted time
    // ends at 0.0001 s, which is about 7e-9 radians, so the second case needs a far wider
    // tolerance than the first.
    const Case cases[] = {{0.0, 4.894961212735793, 1e-15}, {(2446895.5 - 2451545.0) / 36525.0, meeus, 2e-8}};
    for (const Case& c : cases) EXPECT_NEAR(GreenwichMeanSiderealTime(c.Tu, 0.0), c.radians, c.tolerance);
    // The extra angle (east longitude) gives local sidereal time, reduced into one turn.
    EXPECT_NEAR(GreenwichMeanSiderealTime(0.0, 2.0), 4.894961212735793 + 2.0 - kTwoPi, 1e-14);
    // Dynamical time: ΔT is taken off first.
    EXPECT_EQ(EarthRotationAngle(0.001, 0.0008, 0.0), GreenwichMeanSiderealTime(0.001 - 0.0008 / 36525.0, 0.0));
}

TEST(Orientation, EarthMatrices) {
    const double angle = 1.1;
    TMatrix3x3 orientation, local;
    EarthOrientationMatrix(angle, orientation);
    // The Earth's body-fixed x axis (Greenwich) lies at right ascension = the angle.
    ExpectNear(Apply(orientation, TCartesian(1, 0, 0)), TCartesian(std::cos(angle), std::sin(angle), 0), 1e-15);
    // At the north pole the zenith is the axis; at latitude 0 it is the meridian's direction.
    EarthBodyFixedMatrix(angle, kAngleHalfPi, local);
    ExpectNear(Apply(local, TCartesian(0, 0, 1)), TCartesian(0, 0, 1), 1e-15);
    EarthBodyFixedMatrix(angle, 0.0, local);
    // The third row of the local frame is the zenith, so the direction of the meridian itself must
    // land on z.
    ExpectNear(Apply(local, TCartesian(std::cos(angle), std::sin(angle), 0)), TCartesian(0, 0, 1), 1e-15);
}

TEST(Orientation, RotationAngleOfABody) {
    SolarSystem s;
    TDynamicPlanet* body = AddTurningBody(s, 0.0, kAngleHalfPi, 1.0, 100.0);
    // The parts add up to 3.5, which is below one turn and stays as it is.
    EXPECT_NEAR(body->GetRotationAngle(0.02, 0.5), 1.0 + 2.0 + 0.5, 1e-15);
    // 1 + 100 · 0.1 = 11 passes one turn, so about 4.717 is left.
    EXPECT_NEAR(body->GetRotationAngle(0.1, 0.0), std::fmod(11.0, kTwoPi), 1e-14);
}

TEST(Orientation, BodyFixedFramePointsAtThePoleAndPrimeMeridian) {
    SolarSystem s;
    const double ra = 40.0 * kDegrees, dec = 70.0 * kDegrees, w = 0.3;
    // A rate of zero keeps the rotation angle at w whatever the time, so only the pole, the angle
    // and the precession are tested.
    TDynamicPlanet* body = AddTurningBody(s, ra, dec, w, 0.0);
    s.situation.GetTime()->SetJulianDay(2455000.5, false);
    TMatrix3x3 m, toJ2000;
    body->ComputeOrientationMatrix(0.0, m);
    s.situation.GetTime()->GetPrecessionNutationMatrix(toJ2000, true);
    const auto ofDate = [&](const TCartesian& j2000) {
        TCartesian out;
        // toJ2000 is a rotation, so its transpose is its inverse and carries a J2000 direction
        // into the frame of date in which m works.
        TMatrix3x3::TransposeTimes(out, toJ2000, j2000);
        return out;
    };
    ExpectNear(Apply(m, ofDate(Direction(ra, dec))), TCartesian(0, 0, 1), 1e-14);
    // The pole's ascending node on the J2000 equator sits W west of the prime meridian.
    ExpectNear(Apply(m, ofDate(Direction(ra + kAngleHalfPi, 0.0))), TCartesian(std::cos(w), -std::sin(w), 0), 1e-14);
}

TEST(Orientation, OrientationIsComputedOncePerTime) {
    SolarSystem s;
    auto* body = AddTurningBody<CountingRotation>(s, 0.0, kAngleHalfPi, 0.0, 10.0);
    TMatrix3x3 first, second;
    body->GetOrientationMatrix(first, 0.3);
    body->GetOrientationMatrix(second, 0.3);
    // The second call asked for the same time, so it was answered from the stored orientation.
    EXPECT_EQ(body->calls, 1);
    // Dropping the position caches drops the orientation too; without this call the next request
    // for 0.3 would not be computed again.
    body->InvalidatePositionCaches();
    body->GetOrientationMatrix(second, 0.3);
    EXPECT_EQ(body->calls, 2);
    // orientation holds the transpose of the body-fixed matrix.
    TMatrix3x3 m;
    // Comes after the last check of the counter, so this direct computation cannot disturb the
    // counts.
    body->ComputeOrientationMatrix(0.3, m);
    TMatrix3x3 mt;
    mt.SetTranspose(m);
    EXPECT_TRUE(second.IsApproxEqual(mt));
}

TEST(Orientation, LocalFrameAtTheNorthPoleIsTheBodyFrameHalfTurned) {
    SolarSystem s;
    TDynamicPlanet* body = AddTurningBody(s, 1.0, 0.5, 0.2, 3.0);
    TMatrix3x3 local, m, expected;
    body->GetBodyFixedMatrix(0.4, TSpherical(0.0, kAngleHalfPi, 1.0), local);
    body->ComputeOrientationMatrix(0.4, m);
    // The order of the factors matters: m first takes a vector into the body's frame, and the flip
    // then turns x and y half round.
    expected.SetProduct(kFlipXYMatrix, m);
    EXPECT_TRUE(local.IsApproxEqual(expected));
    // At a point of the equator the zenith is that point's direction.
    body->GetBodyFixedMatrix(0.4, TSpherical(0.7, 0.0, 1.0), local);
    // orientation leads from the body's frame out to space and local leads from space to the
    // observer's frame, so both must belong to the same time, 0.4 here.
    const TCartesian zenith = Apply(local, Apply(body->orientation, Direction(0.7, 0.0)));
    ExpectNear(zenith, TCartesian(0, 0, 1), 1e-14);
}

TEST(Orientation, RelativeDirectionOverTheParent) {
    SolarSystem s;
    TDynamicPlanet* lone = s.root;
    TSpherical direction;
    // Starts at −1 so that the 0 expected below must have been written by the call. A body with no
    // parent still gets a usable direction of radius 1.
    double height = -1.0;
    lone->ComputeRelativeDirection(direction, height);
    EXPECT_EQ(direction.latitude, 0.0);
    EXPECT_EQ(direction.radius, 1.0);
    EXPECT_EQ(height, 0.0);

    TDynamicPlanet* planet = AddTurningBody(s, 0.3, 1.2, 0.8, 0.0);
    planet->GetStaticBody()->SetRadius(0.001);
    TDynamicPlanet* moon = s.Add(planet, 601, 3);
    // Must run before planet->orientation is read below, both by this test and by
    // ComputeRelativeDirection.
    planet->UpdateOrientation(0.0);
    // Put the moon 0.01 AU over longitude 30°, latitude 10° of the planet.
    TCartesian fixed = Direction(30.0 * kDegrees, 10.0 * kDegrees);
    fixed.Scale(0.01);
    moon->relativePosition = Apply(planet->orientation, fixed);
    moon->ComputeRelativeDirection(direction, height);
    EXPECT_NEAR(direction.longitude, 30.0 * kDegrees, 1e-12);
    EXPECT_NEAR(direction.latitude, 10.0 * kDegrees, 1e-12);
    EXPECT_EQ(direction.radius, 1.0);
    // The height counts from the parent's surface and is in metres, while the inputs are in AU:
    // 0.01 − 0.001 = 0.009 AU, about 1.35 million kilometres.
    EXPECT_NEAR(height, 0.009 * 149597870660.0, 1e-3);
}

TEST(Orientation, ObserverBody) {
    SolarSystem s;
    TDynamicPlanet* earth = s.Add(s.root, 4, 1);
    TDynamicPlanet* mars = s.Add(s.root, 6, 1);
    EXPECT_FALSE(earth->IsObserverBody());   // no location
    s.situation.SetLocation(std::make_unique<TLocation>());
    EXPECT_FALSE(earth->IsObserverBody());   // fixed in space
    s.situation.SetLocation(std::make_unique<TPlanetLocation>(4));
    // The location names its planet by code, and 4 is the code that earth was added with.
    EXPECT_TRUE(earth->IsObserverBody());
    EXPECT_FALSE(mars->IsObserverBody());
}

TEST(Orientation, BodiesTurnToTheSituationsInstantNotToItsClock) {
    // The body's frame and its orbit's frame (J2000 ecliptic elements, carried to the date).
    const auto frame = [](auto& s) {
        TMatrix3x3 m;
        // Adds a new body to the system on each call. The parameter is auto because the systems
        // compared below have different types.
        AddTurningBody(s, 40.0 * kDegrees, 70.0 * kDegrees, 0.3, 0.0)->ComputeOrientationMatrix(0.0, m);
        return m;
    };
    const auto orbit = [](auto& s) {
        TMatrix3x3 m;
        s.template Add<>(s.root, 7, 1, Elements(1.0, 0.1, 1.0, 0.0, 0.0, 0))->GetOrbitMatrix(m, 0.0);
        return m;
    };
    SolarSystem atClock, atJ2000;
    // 36525.5 days after J2000, so about one century of precession lies between the two dates.
    atClock.situation.GetTime()->SetJulianDay(2488070.5, false);   // 2100
    dynamic_test::BasicSolarSystem<SituationAtInstant> atInstant;
    for (TSituation* clockAtJ2000 : {&atJ2000.situation, static_cast<TSituation*>(&atInstant.situation)})
        clockAtJ2000->GetTime()->SetJulianDay(kJ2000JulianDay, false);
    // Taken after the clock of atClock is set and before any frame is computed. From here on
    // atInstant has an instant in 2100 and a clock at J2000.
    atInstant.situation.instant = atClock.situation.GetTime()->GetInstantRecord();
    // Each row holds the same matrix three times: clock at 2100, instant at 2100 with the clock at
    // J2000, and both at J2000. The middle one must equal the first and differ from the last.
    const TMatrix3x3 frames[][3] = {{frame(atClock), frame(atInstant), frame(atJ2000)},
                                    {orbit(atClock), orbit(atInstant), orbit(atJ2000)}};
    for (const auto& f : frames) {
        EXPECT_TRUE(SameMatrix(f[1], f[0]));
        EXPECT_FALSE(f[1].IsApproxEqual(f[2]));   // a century of precession apart
    }
    // Computing at another instant must not move the clock as a side effect.
    EXPECT_EQ(atInstant.situation.GetTime()->GetJulianDay(), kJ2000JulianDay);
}
