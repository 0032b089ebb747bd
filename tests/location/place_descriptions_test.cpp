// Surface locations in words over a small places fixture: the nearest place with its
// distance and direction, the template chosen by height and distance, each coordinate
// under its own placeholder, and the cache that spares the search on small moves.
#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include <string>

#include "ephemeris/bodies/static_body_kinds.h"
#include "ephemeris/bodies/static_planet.h"
#include "foundation/io/memory_streams.h"
#include "foundation/text/angle_text.h"
#include "foundation/text/number_text.h"
#include "location/planet_location.h"
#include "foundation/core/lstring_test_support.h"
#include "support/angle_units.h"

namespace {

using caelix_test::kDegree;
// The radius in kilometres. SetRadius takes astronomical units, so the fixture divides by
// 149597870.66, the kilometres in one unit.
constexpr double kEarthKm = 6378.137;

using caelix_test::Text;

// The elevation as the descriptions write it.
std::string Height(double metres) {
    // The expected height comes from FormatDistanceText itself, so the tests fix where a height
    // stands in a sentence and not its digits or unit.
    LStr255 text;
    FormatDistanceText(metres, 3, text, kDistanceAutomatic);
    return Text(text);
}

std::string Item(int16_t item) {
    LStr255 text;
    text.AssignStringListItem(10005, item);
    return Text(text);
}

// A static Earth with three places, made the root of the static tree for the test.
class PlaceDescriptions : public testing::Test {
protected:
    void SetUp() override {
        // The root is shared state and mEarth dies with the fixture, so the former root is kept
        // for TearDown; otherwise the tree would go on pointing to a destroyed planet.
        mPrevious = GetStaticTreeRoot();
        mEarth.SetRadius(kEarthKm / 149597870.66);
        LStr255 name("Earth");
        mEarth.SetDisplayName(&name);
        // TAB-separated fields: name, country, latitude and longitude in degrees with north and
        // east positive, then the zone in hours.
        AddPlaces("Paris\tFrance\t48.8566\t2.3522\t1\n"
                  "Lyon\tFrance\t45.764\t4.8357\t1\n"
                  "Quito\tEcuador\t-0.22\t-78.5\t-5\n");
        SetStaticTreeRoot(&mEarth);
    }
    void TearDown() override { SetStaticTreeRoot(mPrevious); }

    void AddPlaces(const std::string& text) {
        // The reload is skipped once places are loaded, so a later call in the same test goes
        // straight to reading its own lines.
        if (!mEarth.PlacesLoaded()) mEarth.ReloadPlaces();
        LHandleStream s;
        int32_t n = int32_t(text.size());
        s.WriteRaw(text.data(), n);
        // Writing leaves the stream at its end; without the seek ReadPlaces would start behind the
        // text.
        s.Seek(0, kStreamFromStart);
        mEarth.ReadPlaces(s);
    }

    // A location the given distance (km) and bearing from a place.
    static void Stand(TPlanetLocation& place, double lat, double lon, double km, double bearing, double elevation) {
        // The distance as an angle at the body's centre: 10 km is 10 / 6378.137, about 0.00157
        // radians.
        const double d = km / kEarthKm;
        const double phi = lat * kDegree;
        // The great-circle step from a start point on a sphere: the new latitude first, since the
        // longitude difference below needs its sine. The bearing is in radians clockwise from
        // north, so 0 keeps the longitude and 1.5π goes west.
        const double to = std::asin(std::sin(phi) * std::cos(d) + std::cos(phi) * std::sin(d) * std::cos(bearing));
        const double dl = std::atan2(std::sin(bearing) * std::sin(d) * std::cos(phi),
                                     std::cos(d) - std::sin(phi) * std::sin(to));
        place.SetLatitude(to, true);
        place.SetLongitude(lon * kDegree + dl, false, true);
        place.SetRange(elevation);
    }

    std::string Describe(TPlanetLocation& place) {
        LStr255 out;
        place.GetDescription(out, false);
        return Text(out);
    }

    // The first number is the body code: TPlanetLocation(4) in the tests stands on this planet, as
    // TPlanetLocation(6) does on Mars.
    TStaticPlanet mEarth{4, 1};
    TStaticPlanet* mPrevious = nullptr;
};

// The limits of 10 and 50 km belong to the nearer band, so 10.0 gives item 1 and 10.01 item 2. The
// flag chooses between items 1 to 3 and items 4 to 6.
TEST_F(PlaceDescriptions, DistanceBands) {
    struct Case {
        double km;
        int16_t first, second;
    } cases[] = {{0.0, 1, 4}, {10.0, 1, 4}, {10.01, 2, 5}, {50.0, 2, 5}, {50.01, 3, 6}};
    for (const Case& c : cases) {
        LStr255 out;
        DescribeDistance(c.km, out, true);
        EXPECT_EQ(Text(out), Item(c.first)) << c.km;
        DescribeDistance(c.km, out, false);
        EXPECT_EQ(Text(out), Item(c.second)) << c.km;
    }
}

TEST_F(PlaceDescriptions, TemplatesTakeTheLongCompassWordFirst) {
    LStr255 out;
    // With both direction placeholders in the template the long word is filled in and the short
    // placeholder stays as literal text. The distance is written in whole kilometres, 12.4 as 12.
    ExpandLocationTemplate(LStr255("Lyon"), LStr255("France"), 12.4, std::numbers::pi / 2,
                           LStr255("<distance> <direction>/<directionShort> <city> <country>!"), out);
    EXPECT_EQ(Text(out), "12 east/<directionShort> Lyon France!");
    // Without the long placeholder the short one is filled: 1.5π is west, so W. The 7.6 km leave
    // no trace, as the template has no distance.
    ExpandLocationTemplate(LStr255("Lyon"), LStr255("France"), 7.6, 1.5 * std::numbers::pi,
                           LStr255("<directionShort> of <city>"), out);
    EXPECT_EQ(Text(out), "W of Lyon");
}

TEST_F(PlaceDescriptions, NearestPlaceWithDistanceAndDirection) {
    struct Case {
        double lat, lon, km, bearing;
        const char* place;
    } cases[] = {
        {45.764, 4.8357, 10.0, 0.0, "Lyon"},
        {48.8566, 2.3522, 20.0, 1.5 * std::numbers::pi, "Paris"},
        {-0.22, -78.5, 300.0, 0.75 * std::numbers::pi, "Quito"},
    };
    for (const Case& c : cases) {
        TPlanetLocation place(4);
        Stand(place, c.lat, c.lon, c.km, c.bearing, 3.0);
        LStr255 name, country;
        double km = 0.0, bearing = 0.0, elevation = 0.0;
        ASSERT_TRUE(place.GetNearestPlace(name, country, km, bearing, elevation, false)) << c.place;
        EXPECT_EQ(Text(name), c.place);
        EXPECT_NEAR(km, c.km, 1e-6 * c.km) << c.place;
        // The remainder folds the difference into −π to π, so a bearing a hair below 2π still
        // matches the expected 0 of the Lyon case.
        EXPECT_NEAR(std::remainder(bearing - c.bearing, 2 * std::numbers::pi), 0.0, 1e-6) << c.place;
        // Perpendicular directions lie a quarter of a great circle apart, about 10018.75 km here.
        // The radius goes in as astronomical units and the answer comes back in kilometres.
        EXPECT_NEAR(PlaceDistanceKm(TCartesian(1, 0, 0), TCartesian(0, 1, 0), kEarthKm / 149597870.66),
                    kEarthKm * std::numbers::pi / 2, 1e-6);
    }
}

TEST_F(PlaceDescriptions, TheTemplateFollowsHeightAndDistance) {
    // About 947.5 km, in metres. The last case stands 10 m higher and must no longer name Paris.
    const double high = kEarthKm * 1000.0 * 0.14854426619132502 + 50.0;
    struct Case {
        double km, elevation;
        std::string expected;
    } cases[] = {
        {5.0, 4.9, "Near Paris, France"},                    // on the surface: a distance template
        {5.0, 5.0, Height(5.0) + " above Paris, France"},   // above: the place and its country
        {49.9, 200.0, Height(200.0) + " above Paris, France"},
        {50.7, 200.0, Height(200.0) + " above the ground, 51 km west of Paris, France"},
        {5.0, high + 10.0, ""},                                // high above the body
    };
    for (const Case& c : cases) {
        TPlanetLocation place(4);
        Stand(place, 48.8566, 2.3522, c.km, 1.5 * std::numbers::pi, 3.0);
        // Replaces the 3 m that Stand has set and leaves the position alone. The cases then
        // bracket both limits: 4.9 m still counts as the surface and 5.0 m as above it, while 49.9
        // km omits the distance and 50.7 km shows it, rounded to 51.
        place.SetRange(c.elevation);
        const std::string text = Describe(place);
        if (c.expected.empty()) {
            EXPECT_EQ(text.find("Paris"), std::string::npos) << text;
            EXPECT_NE(text.find("above Earth"), std::string::npos) << text;
        } else {
            EXPECT_EQ(text, c.expected) << c.km << " km, " << c.elevation << " m";
        }
    }
    TPlanetLocation named(4);
    // A name of its own outranks the templates: at 1e7 m, far above the limit used above, the
    // description is still just the name.
    named.SetName(LStr255("My garden"));
    named.SetRange(1e7);
    EXPECT_EQ(Describe(named), "My garden");
}

TEST_F(PlaceDescriptions, WithoutPlacesEachCoordinateTakesItsOwnPlaceholder) {
    TStaticPlanet mars(6, 1);
    mars.SetRadius(3396.19 / 149597870.66);
    LStr255 name("Mars");
    mars.SetDisplayName(&name);
    mars.ReloadPlaces();
    // The location finds its body through the static tree, whose root is mEarth, so Mars has to
    // hang below it before anything is described.
    mEarth.AddChild(&mars);
    TPlanetLocation place(6);
    place.SetLatitude(-12.5 * kDegree, true);
    place.SetLongitude(140.25 * kDegree, false, true);
    LStr255 latitude, longitude;
    FormatLatitude(-12.5 * kDegree, latitude, true, 0);
    FormatLongitude(140.25 * kDegree, longitude, true, 0);
    // The two coordinates differ in size and sign, so exchanged placeholders would show in the
    // text.
    EXPECT_EQ(Describe(place), "Mars, " + Text(latitude) + " " + Text(longitude));
    LStr255 out;
    place.DescribePlace(out, true);
    EXPECT_EQ(Text(out), "Mars");
    // Mars is a local and is destroyed before mEarth, so it leaves the tree first. The checks
    // above are EXPECTs, so a failed one still reaches this line.
    mars.SetParent(nullptr);
}

TEST_F(PlaceDescriptions, AnOrbitAnchorIsDescribedByItsDominantDirection) {
    struct Case {
        TCartesian anchor;
        std::string expected;
    } cases[] = {
        {TCartesian(0.6, 0.6, 0.0), " above Earth at "},   // two directions dominate: none does
        {TCartesian(-1.0, 0.1, 0.0), " above Earth, facing its parent"},
        {TCartesian(0.0, 0.2, 0.9), " above the north of Earth's orbit"},
    };
    // The largest component by size picks the wording: −1.0 in x faces the parent, 0.9 in z is the
    // north of the orbit. Equal components, 0.6 and 0.6, pick no direction and give the "at" form.
    for (const Case& c : cases) {
        TPlanetLocation place(4);
        place.SetRange(30000.0);
        place.StoreAnchorMode(2);
        place.SetAnchorVector(c.anchor);
        const std::string text = Describe(place);
        // Position 0 means that the text starts with the expected words; what follows, as after
        // "at ", is left open.
        EXPECT_EQ(text.find(Height(30000.0) + c.expected), 0u) << text;
    }
}

TEST_F(PlaceDescriptions, SmallMovesKeepTheCachedPlace) {
    TPlanetLocation place(4);
    Stand(place, 45.764, 4.8357, 30.0, 0.0, 3.0);
    LStr255 name, country;
    double km = 0.0, bearing = 0.0, elevation = 0.0;
    // This unthrottled search fills the cache that the throttled calls below draw on.
    ASSERT_TRUE(place.GetNearestPlace(name, country, km, bearing, elevation, false));
    EXPECT_EQ(Text(name), "Lyon");
    // A nearer place appears; a throttled question after a small move keeps Lyon and
    // refreshes its distance, an unthrottled one finds the new place.
    AddPlaces("Villefranche\tFrance\t45.99\t4.72\t1\n");
    // A move of 2 km. The new place is now about 11 km away and Lyon 32 km, so an answer of Lyon
    // can come only from the cache.
    Stand(place, 45.764, 4.8357, 32.0, 0.0, 3.0);
    // Every 40th call searches in any case; keep clear of it.
    for (int i = 0; i < 2; ++i) {
        place.GetNearestPlace(name, country, km, bearing, elevation, true);
        if (Text(name) == "Lyon") break;
    }
    EXPECT_EQ(Text(name), "Lyon");
    EXPECT_NEAR(km, 32.0, 1e-6);
    ASSERT_TRUE(place.GetNearestPlace(name, country, km, bearing, elevation, false));
    EXPECT_EQ(Text(name), "Villefranche");
}

}  // namespace
