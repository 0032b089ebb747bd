// Places on a body's surface: the body-fixed offset on the Earth, the Moon and Mars (poles,
// equator, date line), zones of longitudes, angles and their messages, civil time, range
// limits, and the position and local frame of a bound location checked against directions
// worked out by hand from the body's pole.
#include "location/planet_location.h"

#include <gtest/gtest.h>
#include <cmath>
#include <limits>

#include "foundation/geometry/angle_functions.h"
#include "foundation/io/memory_streams.h"
#include "foundation/time/localizer.h"
#include "location/surface_geometry.h"
#include "support/message_recorder.h"
#include "tests/ephemeris/dynamic_test_support.h"
#include "tests/location/body_figures.h"

namespace {

using caelix_test::MessageRecorder;
using dynamic_test::kDegrees;

// Metres in one AU. Radii are divided by it and results multiplied by it, so for the radius it
// cancels out. Only the elevation, which goes in as metres, depends on this value agreeing with
// the one used inside SurfaceOffset.
constexpr double kAU = 149597870660.0;

using namespace location_test;

void ExpectNear(const TCartesian& a, const TCartesian& b, double tolerance, const char* what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

}  // namespace

TEST(SurfaceGeometry, OffsetsOnThreeFigures) {
    struct Case {
        const Figure* figure;
        double lon, lat, elevation;
        TCartesian expectedMetres;   // worked by hand for each point
    };
    // The latitude scales the axes separately: the equatorial part is radius × cos(lat), the polar
    // part radius × (1 − f) × sin(lat). Flattening therefore shortens z alone, and at a pole the
    // offset is the polar radius eb.
    const double e = kEarth.radiusMetres, eb = e * (1.0 - kEarth.flattening);
    const double m = kMoon.radiusMetres;
    const double r = kMars.radiusMetres, rf = 1.0 - kMars.flattening;
    // Mars at 45°N, 90°E: (0, r/√2, r·(1−f)/√2), lengthened by 1000 m along itself.
    const double s = r / std::sqrt(2.0), sl = std::hypot(s, s * rf), k = (sl + 1000.0) / sl;
    const Case cases[] = {
        {&kEarth, 0.0, 0.0, 0.0, {e, 0.0, 0.0}},
        {&kEarth, 180.0, 0.0, 0.0, {-e, 0.0, 0.0}},               // the date line
        {&kEarth, -180.0, 0.0, 10.0, {-(e + 10.0), 0.0, 0.0}},
        {&kEarth, 0.0, 90.0, 1000.0, {0.0, 0.0, eb + 1000.0}},     // pole: the short axis
        {&kEarth, 123.0, -90.0, 0.0, {0.0, 0.0, -eb}},
        {&kMoon, -90.0, 0.0, 500.0, {0.0, -(m + 500.0), 0.0}},
        {&kMoon, 0.0, 90.0, 0.0, {0.0, 0.0, m * (1.0 - kMoon.flattening)}},
        {&kMars, 90.0, 45.0, 1000.0, {0.0, s * k, s * rf * k}},
    };
    for (const Case& c : cases) {
        // Angles go in as radians, the radius in AU and the elevation in metres; the offset comes
        // back in AU.
        const TCartesian got = SurfaceOffset(c.lon * kDegrees, c.lat * kDegrees, c.figure->radiusMetres / kAU,
                                             c.figure->flattening, c.elevation);
        TCartesian metres = got;
        metres.Scale(kAU);
        // One millimetre of tolerance absorbs rounding: cos(90°) comes out near 6e-17 rather than
        // 0, which leaves about 4e-10 m on the Earth's radius.
        ExpectNear(metres, c.expectedMetres, 1e-3, c.figure->name);
    }
}

TEST(SurfaceGeometry, ZonesOfLongitudes) {
    const struct {
        double degrees;
        int32_t seconds;
    } cases[] = {{7.5, 0}, {8.5, 3600}, {-8.5, -3600}, {180.0, -43200}, {179.0, 43200}, {-7.9, 0}, {22.9, 3600}};
    // The values fit degrees cut to whole ones toward zero, then rounded to the nearest 15° zone.
    // 22.9 counts as 22, and 22 / 15 = 1.47 gives one hour, where 22.9 / 15 = 1.53 would give two.
    // 180° falls on the western side, at −12 h, while 179° gives +12 h.
    for (const auto& c : cases) EXPECT_EQ(TimeZoneFromLongitude(c.degrees * kDegrees), c.seconds) << c.degrees;
}

TEST(SurfaceGeometry, LongitudesAreNormalisedIntoTheHalfOpenTurn) {
    EXPECT_NEAR(NormaliseLongitude(190.0 * kDegrees), -170.0 * kDegrees, 1e-15);
    // The range includes −π and excludes +π, so the date line has a single value. The comparison
    // is exact, because a result one rounding step off could land on the wrong side.
    EXPECT_EQ(NormaliseLongitude(kAnglePi), -kAnglePi);
    EXPECT_EQ(NormaliseLongitude(-kAnglePi), -kAnglePi);
    // Two whole turns come off here, 725 − 720 = 5, and the larger starting angle carries more
    // rounding error, hence the wider tolerance.
    EXPECT_NEAR(NormaliseLongitude(725.0 * kDegrees), 5.0 * kDegrees, 1e-14);
}

TEST(SurfaceLocation, AnglesStoreAndAnnounce) {
    TPlanetLocation place(4);
    MessageRecorder recorder;
    place.AttachListener(&recorder);
    place.SetName(LStr255("Somewhere"));
    place.SetLongitude(190.0 * kDegrees, true, true);
    EXPECT_NEAR(place.GetLongitude(), -170.0 * kDegrees, 1e-15);
    // 190° is stored as −170°, and −170 / 15 = −11.3 rounds to zone −11.
    EXPECT_EQ(place.GetTimeZoneOffset(), -11 * 3600);
    // The move also empties the name, which belonged to the former place.
    EXPECT_EQ(place.GetName().Length(), 0);
    EXPECT_EQ(recorder.Count(msg_LocationPlaceChanged), 1);
    // The same longitude again: the zone is set (and announced) but the place is not.
    place.SetLongitude(190.0 * kDegrees, true, true);
    // The recorder counts from the moment it was attached, so 2 means one zone message for each of
    // the two calls.
    EXPECT_EQ(recorder.Count(msg_LocationTimeZoneSet), 2);
    EXPECT_EQ(recorder.Count(msg_LocationPlaceChanged), 1);
    place.SetName(LStr255("Kept"));
    place.SetLatitude(100.0 * kDegrees, false);
    // A latitude past the pole is stored as given, neither clamped nor folded over, and with false
    // passed the name stays.
    EXPECT_EQ(place.GetLatitude(), 100.0 * kDegrees);
    EXPECT_EQ(place.GetName().Length(), 4);
    // Off the Earth no zone is taken from the longitude.
    TPlanetLocation mars(6);
    mars.SetLongitude(100.0 * kDegrees, true, false);
    // By the Earth's rule 100° would give seven hours, since 100 / 15 = 6.7.
    EXPECT_EQ(mars.GetTimeZoneOffset(), 0);
}

TEST(SurfaceLocation, CivilTimeOnlyOnTheEarth) {
    TPlanetLocation earth(4), moon(10);
    for (TPlanetLocation* place : {&earth, &moon}) {
        place->SetTimeZoneOffset(3600);
        place->SetDaylightSaving(true);
    }
    // One hour of zone plus one hour of daylight saving makes 7200 s. The Moon gets the same two
    // settings and still reports no offset.
    EXPECT_EQ(earth.GetUTCOffsetDays(), 7200.0 / 86400.0);
    EXPECT_EQ(moon.GetUTCOffsetDays(), 0.0);
    bool daylight = false;
    EXPECT_TRUE(earth.UsesCivilTime(&daylight));
    EXPECT_TRUE(daylight);
    EXPECT_FALSE(moon.UsesCivilTime(nullptr));
}

TEST(SurfaceLocation, UnboundRangeLimitsIgnoreNotANumber) {
    TPlanetLocation place(4);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double in, out;
    } cases[] = {{nan, 3.0}, {1e30, 1.3244741554361888e26}, {0.5, 1.0}, {-100.0, 1.0}, {250.0, 250.0}};
    // Not-a-number compares false with both limits, so a plain minimum and maximum would let it
    // through; it needs a case of its own, which yields 3. Numbers below 1, negative ones
    // included, become 1, and 250 passes unchanged.
    for (const auto& c : cases) {
        double e = c.in;
        place.ClampRange(e);
        EXPECT_EQ(e, c.out) << c.in;
    }
    place.SetRange(nan);
    EXPECT_EQ(place.GetRange(), 3.0);
}

TEST(SurfaceLocation, SameAsIgnoresNameAndZone) {
    TPlanetLocation a(4), b(4), other(6);
    a.SetLatitude(0.5, false);
    b.SetLatitude(0.5, false);
    a.SetName(LStr255("A"));
    b.SetTimeZoneOffset(7200);
    EXPECT_TRUE(a.IsSameAs(b));
    EXPECT_FALSE(a.IsSameAs(other));
    // Unlike the name and the zone, the range is part of a place's identity.
    b.SetRange(4.0);
    EXPECT_FALSE(a.IsSameAs(b));
    TLocation plain;
    // A location that is not a surface place never equals one, whatever else it holds.
    EXPECT_FALSE(a.IsSameAs(plain));
}

TEST(SurfaceLocation, StreamRoundTripKeepsEveryFieldAndTheName) {
    TPlanetLocation place(4);
    place.SetName(LStr255("Greenwich"));
    place.SetLatitude(51.4769 * kDegrees, false);
    place.SetLongitude(-0.0005 * kDegrees, false, false);
    place.SetTimeZoneOffset(-18000);
    place.SetDaylightSaving(true);
    place.SetRange(46.0);
    place.SetFollowsRotation(false);
    {
        LHandleStream stream;
        place.WriteToStream(stream, 33);
        stream.Seek(0, 1);
        // WriteToStream puts the class tag first, and ReadFromStream starts after it, so the
        // caller has to consume the tag.
        EXPECT_EQ(stream.ReadULong(), uint32_t('PlLo'));
        // Starting on another body shows that the body code really comes from the stream.
        TPlanetLocation back(6);
        back.ReadFromStream(stream, 33);
        EXPECT_TRUE(back.IsSameAs(place));
        // IsSameAs ignores the zone and the name, so these are compared separately.
        EXPECT_EQ(back.GetTimeZoneOffset(), -18000);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(back.GetName().TextPtr()), back.GetName().Length()),
                  "Greenwich");
        EXPECT_TRUE(stream.AtEnd());
    }
}

TEST(SurfaceLocation, OldStreamsAndTheEarthOnlyDaylightRule) {
    // Version 2: a one-byte body code, no spare, no scenery, no anchor vector.
    LHandleStream stream;
    // The writes below follow the order in which the reader takes the fields: name, body, range,
    // latitude, longitude, zone, daylight saving, anchor mode and a last flag. No class tag is
    // written, because ReadFromStream does not expect one.
    TLocation::WriteName(stream, LStr255("Old"), 2);
    stream.WriteByte(5);
    stream.WriteDouble(12.0);
    stream.WriteDouble(0.25);
    stream.WriteDouble(-0.5);
    stream.WriteLong(3600);
    stream.WriteBoolean(true);
    stream.WriteUByte(7);   // no such anchor mode
    stream.WriteBoolean(true);
    stream.Seek(0, 1);
    TPlanetLocation place(4);
    place.ReadFromStream(stream, 2);
    // Reaching the end exactly shows that the reader asked for none of the fields version 2 lacks
    // and left none unread.
    EXPECT_TRUE(stream.AtEnd());
    EXPECT_EQ(place.GetBodyCode(), 5);
    EXPECT_EQ(place.GetRange(), 12.0);
    EXPECT_EQ(place.GetLatitude(), 0.25);
    EXPECT_EQ(place.GetLongitude(), -0.5);
    EXPECT_FALSE(place.IsDaylightSaving());   // only the Earth keeps daylight saving
    // The unknown mode 7 falls back to 0 and does not make the read fail.
    EXPECT_EQ(place.GetAnchorMode(), 0);
    EXPECT_EQ(place.GetName().Length(), 3);
}
