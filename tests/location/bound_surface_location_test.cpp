// Surface locations bound to a situation with a body on a circular orbit: the observer's
// offset and position against the body's pole worked out by hand, the local frame's zenith
// and north, range limits at the centre, the clock shift of an elevation change, and a
// body that goes away under the location.
#include "location/planet_location.h"

#include <gtest/gtest.h>
#include <cmath>

#include "foundation/time/localizer.h"
#include "tests/ephemeris/dynamic_test_support.h"
#include "tests/location/body_figures.h"
#include "tests/location/bound_world.h"

namespace {

using dynamic_test::kDegrees;
using dynamic_test::SolarSystem;

// Must equal the divisor World uses to turn the figure's radius into AU, or each comparison in
// metres would be off by the ratio of the two.
constexpr double kAU = 149597870660.0;

using namespace location_test;

TCartesian Direction(double lon, double lat) {
    return TCartesian(std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat));
}

TCartesian Difference(const TCartesian& a, const TCartesian& b) {
    TCartesian out;
    return TCartesian::Subtract(out, a, b);
}

TCartesian Unit(TCartesian v) {
    v.Normalize();
    return v;
}

// Multiplying the transpose by a unit vector picks out one row of the matrix. In the frames
// GetOrientation returns, row 0 is forward, row 2 the zenith and row 1 the remaining horizontal
// axis.
TCartesian Row(const TMatrix3x3& m, int row) {
    TCartesian axis;
    TCartesian e(row == 0, row == 1, row == 2);
    TMatrix3x3::TransposeTimes(axis, m, e);
    return axis;
}

// Compares component by component, so a tolerance of 0.0 demands exact equality.
void ExpectNear(const TCartesian& a, const TCartesian& b, double tolerance, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}


}  // namespace

TEST(BoundSurfaceLocation, PolesStandOnTheBodysAxis) {
    for (const Figure& f : kFigures) {
        World world(f);
        // World gives the body and the place the same code, and binding finds the body by it.
        // Without a bound body the position below would be the fixed fallback, so the test stops
        // here.
        ASSERT_EQ(world.place->GetBody(), world.body) << f.name;
        const TCartesian pole = Direction(f.poleRA * kDegrees, f.poleDec * kDegrees);   // J2000
        for (double sign : {1.0, -1.0}) {
            world.place->SetLatitude(sign * 90.0 * kDegrees, false);
            // At a pole the longitude must not matter; a value other than zero lets a wrong
            // dependence on it show.
            world.place->SetLongitude(33.0 * kDegrees, false, false);
            world.place->SetRange(1000.0);
            TCartesian observer;
            world.place->GetPosition(kFrameJ2000, observer);
            TCartesian expected = pole;
            // The polar radius is the mean figure's radius times (1 - flattening). For Earth that
            // is about 6,356,752 m, so with the 1000 m range the observer stands about 6,357,752 m
            // from the centre.
            expected.Scale(sign * (f.radiusMetres * (1.0 - f.flattening) + 1000.0) / kAU);
            // Centre() uses the place's current body time, so it has to be called after the
            // setters; an earlier centre would belong to another point of the orbit.
            TCartesian got = Difference(observer, world.Centre());
            got.Scale(kAU);
            expected.Scale(kAU);
            ExpectNear(got, expected, 1e-3, std::string(f.name) + (sign > 0 ? " north" : " south"));
            EXPECT_DOUBLE_EQ(world.place->GetDistance(), observer.Length());
        }
    }
}

TEST(BoundSurfaceLocation, EquatorDateLineAndLocalFrames) {
    for (const Figure& f : kFigures) {
        World world(f);
        const TCartesian pole = Direction(f.poleRA * kDegrees, f.poleDec * kDegrees);
        TCartesian offsets[3];
        const double longitudes[3] = {0.0, 90.0, 180.0};
        // Latitude is not set, so these checks also rely on a new place standing on the equator,
        // where flattening leaves the full radius.
        for (int i = 0; i < 3; ++i) {
            world.place->SetLongitude(longitudes[i] * kDegrees, false, false);
            world.place->SetRange(0.0 + 1.0);
            TCartesian observer;
            world.place->GetPosition(kFrameJ2000, observer);
            offsets[i] = Difference(observer, world.Centre());
            const std::string what = std::string(f.name) + " lon " + std::to_string(longitudes[i]);
            EXPECT_NEAR(offsets[i].Length() * kAU, f.radiusMetres + 1.0, 1e-3) << what;
            EXPECT_NEAR(TCartesian::Dot(Unit(offsets[i]), pole), 0.0, 1e-9) << what;
            // The local frame: zenith along the offset, forward towards the north pole.
            TMatrix3x3 frame;
            world.place->GetOrientation(frame);
            ExpectNear(Row(frame, 2), Unit(offsets[i]), 1e-9, what + " zenith");
            // On the equator the horizontal direction north is parallel to the body's axis, so
            // forward must equal the pole itself.
            ExpectNear(Row(frame, 0), pole, 1e-9, what + " north");
            EXPECT_NEAR(TCartesian::Dot(Row(frame, 1), pole), 0.0, 1e-9) << what;
        }
        // Longitudes 0 and 90 must be a quarter turn apart, and 0 and 180 exactly opposite.
        EXPECT_NEAR(TCartesian::Dot(Unit(offsets[0]), Unit(offsets[1])), 0.0, 1e-9) << f.name;
        ExpectNear(Unit(offsets[2]), TCartesian(-Unit(offsets[0]).x, -Unit(offsets[0]).y, -Unit(offsets[0]).z), 1e-9,
                   std::string(f.name) + " date line");
    }
}

TEST(BoundSurfaceLocation, MidLatitudeZenithOnARoundBody) {
    // With no flattening the surface normal points along the offset from the centre, so the
    // latitude can be read straight from the angle between the offset and the pole.
    const Figure round{"Round", 6, 3000000.0, 0.0, 40.0, 60.0};
    World world(round);
    world.place->SetLatitude(45.0 * kDegrees, false);
    world.place->SetLongitude(-120.0 * kDegrees, false, false);
    TCartesian observer;
    world.place->GetPosition(kFrameJ2000, observer);
    const TCartesian up = Unit(Difference(observer, world.Centre()));
    const TCartesian pole = Direction(40.0 * kDegrees, 60.0 * kDegrees);
    EXPECT_NEAR(std::asin(TCartesian::Dot(up, pole)), 45.0 * kDegrees, 1e-9);
    TMatrix3x3 frame;
    world.place->GetOrientation(frame);
    ExpectNear(Row(frame, 2), up, 1e-9, "zenith");
    // Forward lies in the meridian plane, tilted up towards the pole.
    EXPECT_NEAR(TCartesian::Dot(Row(frame, 0), pole), std::cos(45.0 * kDegrees), 1e-9);
}

TEST(BoundSurfaceLocation, RangeLimitsReachTheCentre) {
    World world(kFigures[0]);
    // One metre from the centre, for Earth -6,378,136 m. An input of -1 goes there, yet -100
    // returns to 1 m above the surface. Deep inputs split between 0.79 and 0.81 of this depth:
    // about -5,038,727 comes up to 1 m and about -5,166,290 goes down to the centre. NaN becomes 3
    // m.
    const double centre = 1.0 - kFigures[0].radiusMetres;
    const struct {
        double in, out;
    } cases[] = {{-1.0, centre}, {-100.0, 1.0}, {0.81 * centre, centre}, {0.79 * centre, 1.0},
                 {1e30, 1.3244741554361888e26}, {std::nan(""), 3.0}};
    for (const auto& c : cases) {
        double e = c.in;
        world.place->ClampRange(e);
        EXPECT_NEAR(e, c.out, 1e-6) << c.in;
    }
}

TEST(BoundSurfaceLocation, ElevationChangeKeepsTheBodyTime) {
    World world(kFigures[2]);
    TFlowingTime* clock = world.system.situation.GetTime();
    const double before = world.place->GetBodyTimeCenturies();
    const double day = clock->GetJulianDay();
    world.place->SetRange(1.0e9);
    // The tolerance of 1e-14 century is about 0.03 ms, far below the 3.3 s the clock moves, so a
    // body time that followed the clock would fail.
    EXPECT_NEAR(world.place->GetBodyTimeCenturies(), before, 1e-14);
    // The clock moved on by the extra light time, about 3.3 s.
    EXPECT_NEAR((clock->GetJulianDay() - day) * 86400.0, 1.0e9 / 299792458.0, 2e-3);
}

// A place moved about on a flattened body (angles, then height) answers as one made there.
TEST(BoundSurfaceLocation, AMovedPlaceAnswersAsOneMadeThere) {
    World moved(kFigures[1]);
    TCartesian offset;
    // Asking for the offset before and between the moves gives any answer kept inside the place a
    // chance to go stale and spoil the final comparison.
    moved.place->GetSurfaceOffset(offset);
    const double bodyTime = moved.place->GetBodyTimeCenturies();
    moved.place->SetLatitude(61.0 * kDegrees, false);
    moved.place->SetLongitude(-33.0 * kDegrees, false, false);
    moved.place->GetSurfaceOffset(offset);
    // Changing the angles alone must already change the body time, before the height does.
    EXPECT_NE(moved.place->GetBodyTimeCenturies(), bodyTime);
    moved.place->SetRange(2.0e6);

    World made(kFigures[1]);
    made.place->SetLatitude(61.0 * kDegrees, false);
    made.place->SetLongitude(-33.0 * kDegrees, false, false);
    made.place->SetRange(2.0e6);
    // SetRange shifts the clock, and the two worlds reached their height by different steps.
    // Copying the day after the last setter makes both places answer for the same instant.
    made.system.situation.GetTime()->SetJulianDay(moved.system.situation.GetTime()->GetJulianDay(), false);
    TCartesian expected;
    made.place->GetSurfaceOffset(expected);
    moved.place->GetSurfaceOffset(offset);
    // In AU, so 1e-18 is about 0.15 micrometres.
    ExpectNear(offset, expected, 1e-18, "offset");
    EXPECT_DOUBLE_EQ(moved.place->GetBodyTimeCenturies(), made.place->GetBodyTimeCenturies());
}

TEST(BoundSurfaceLocation, TheClockMovesThePlace) {
    World world(kFigures[0]);
    TCartesian first, second;
    world.place->GetPosition(kFrameJ2000, first);
    world.system.situation.GetTime()->SetJulianDay(world.system.situation.GetTime()->GetJulianDay() + 10.0, false);
    world.place->GetPosition(kFrameJ2000, second);
    // At one turn a year ten days cover about 0.172 radians, hence about 0.17 AU, comfortably over
    // the limit.
    EXPECT_GT(Difference(first, second).Length(), 0.1);   // ten days along a 1 AU orbit
}

TEST(BoundSurfaceLocation, ABodyGoingAwayLeavesAnUnboundAnswer) {
    World world(kFigures[1]);
    TCartesian p;
    world.place->GetPosition(kFrameJ2000, p);
    // From here world.body dangles, so Centre() must not be called. The place has to drop its own
    // pointer but keep the body code.
    delete world.body;
    EXPECT_EQ(world.place->GetBody(), nullptr);
    EXPECT_EQ(world.place->GetBodyCode(), 10);
    world.place->GetPosition(kFrameJ2000, p);
    // Without a body the position and the surface offset both read (1, 1, 1), and the orientation
    // is the identity.
    EXPECT_EQ(p.x, 1.0);
    EXPECT_EQ(p.z, 1.0);
    TCartesian offset;
    world.place->GetSurfaceOffset(offset);
    EXPECT_EQ(offset.x, 1.0);
    TMatrix3x3 frame;
    world.place->GetOrientation(frame);
    ExpectNear(Row(frame, 2), TCartesian(0.0, 0.0, 1.0), 0.0, "identity");
    // Changing the range and the clock with no body must neither crash nor alter the fallback
    // position.
    world.place->SetRange(50.0);
    world.system.situation.GetTime()->SetJulianDay(2460100.5, false);
    world.place->GetPosition(kFrameJ2000, p);
    EXPECT_EQ(p.y, 1.0);
}

TEST(BoundSurfaceLocation, RebindingMovesTheListening) {
    World a(kFigures[0]);
    World b(kFigures[0]);
    // The place stays owned by this test, not by a situation. Declared after both worlds, it is
    // destroyed first, while the situations it may listen to still exist.
    auto place = std::make_unique<TPlanetLocation>(4);
    TPlanetLocation* raw = place.get();
    raw->SetSituation(&a.system.situation);
    raw->SetSituation(&b.system.situation);
    EXPECT_EQ(raw->GetSituation(), &b.system.situation);
    // Both worlds hold a body with code 4, so comparing pointers shows that the body was looked up
    // again in the second situation.
    EXPECT_EQ(raw->GetBody(), b.body);
    EXPECT_FALSE(a.system.situation.ContainsListener(raw));
    EXPECT_TRUE(b.system.situation.ContainsListener(raw));
    raw->SetSituation(nullptr);
    EXPECT_EQ(raw->GetBody(), nullptr);
}
