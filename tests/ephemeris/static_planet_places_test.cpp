/*
 * Checks the list of named places that a body holds: how lines of text become places, how the
 * nearest place or one of a given name is found, and how the list is loaded from two files. Most
 * cases feed a text straight in through ReadText. The last one installs its own file look-up and
 * lets the body load on first use.
 */
#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/ephemeris_services.h"
#include "toolbox/hook_list.h"
#include "foundation/io/memory_streams.h"
#include "support/test_environment.h"
#include "tests/foundation/core/lstring_test_support.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <numbers>
#include <fstream>
#include <string>
#include "support/angle_units.h"

namespace {

using caelix_test::Bytes;

using caelix_test::kDegree;

// Places from a text alone: the (empty) files are loaded first, as the look-ups would.
void ReadText(TStaticPlanet& body, const std::string& text) {
    // ReloadPlaces replaces the list, so it has to run before the text is read; a load on first
    // look-up would throw the text's places away.
    if (!body.PlacesLoaded()) body.ReloadPlaces();
    LHandleStream s;
    int32_t n = int32_t(text.size());
    s.WriteRaw(text.data(), n);
    // Writing leaves the position at the end, where ReadPlaces would find nothing.
    s.Seek(0, kStreamFromStart);
    body.ReadPlaces(s);
}

LStr255 Str(const char* text) {
    LStr255 s;
    // The length is held in one byte, so a text may have at most 255 characters.
    s.Assign(text, uint8_t(std::strlen(text)));
    return s;
}

}  // namespace

TEST(BodyPlaces, LinesGiveFieldsAndAnOverLongLineIsSkippedAlone) {
    TStaticPlanet body(4, 1);
    const std::string tooLong = "Long\tX\t1\t2\t" + std::string(300, '3');
    ReadText(body,
             "Paris\tFrance\t48.85\t2.35\t1\r\n"
             "ab\n" +
             tooLong + "\n"
             "Quito\tEcuador\t-0.22\t-78.5\n"
             "Far\tNowhere\t0\t0\t99\n");
    const auto& places = body.GetPlaces();
    // Five lines give three places: "ab" has no fields, and the long line is dropped up to its own
    // end, so Quito after it is still read.
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(Bytes(places[0].name), "Paris");
    EXPECT_EQ(Bytes(places[0].country), "France");
    EXPECT_EQ(places[0].timeZoneOffset, 3600.0f);
    TSpherical where;
    where.SetFromCartesian(places[1].direction);
    EXPECT_NEAR(where.latitude, -0.22 * kDegree, 1e-12);
    // West longitudes are negative in the text but come back from the direction vector within 0 to
    // 2π, so −78.5° reads as 281.5°.
    EXPECT_NEAR(where.longitude, 2 * std::numbers::pi - 78.5 * kDegree, 1e-12);
    // The fifth field may be left out, and the offset is then zero.
    EXPECT_EQ(places[1].timeZoneOffset, 0.0f);
    EXPECT_EQ(places[2].timeZoneOffset, 24.0f * 3600.0f);   // clamped to 24 hours
}

TEST(BodyPlaces, NearestPlaceOnTheNearHemisphereFirstListedWins) {
    TStaticPlanet body(4, 1);
    body.SetRadius(4.2635e-05);
    ReadText(body, "A\tX\t0\t10\nB\tY\t0\t-10\nC\tZ\t0\t180\n");
    LStr255 name, country;
    double distance, bearing, offset;
    TCartesian where;
    ASSERT_TRUE(body.FindNearestPlace(TSpherical(0, 0, 5), name, country, distance, bearing, offset, where));
    EXPECT_EQ(Bytes(name), "A");   // A and B are equally near
    // The distance runs along the surface in kilometres: a radius of about 6378 km times 10° in
    // radians is about 1113 km. The observer's own radius of 5 plays no part.
    EXPECT_NEAR(distance, 4.2635e-05 * 10 * kDegree * 149597870.66, 1e-6);
    EXPECT_NEAR(bearing, 1.5 * std::numbers::pi, 1e-9);   // seen from A, the point lies west

    TStaticPlanet lonely(6, 1);
    ReadText(lonely, "A\tX\t0\t10\n");
    const double behind = 190 * kDegree;   // 180 degrees from the one place
    EXPECT_FALSE(lonely.FindNearestPlace(TSpherical(behind, 0, 1), name, country, distance, bearing, offset, where));
    // A failed search empties the name, so the "A" of the earlier search is not left behind.
    EXPECT_EQ(name.Length(), 0);
}

TEST(BodyPlaces, NameLookUpPrefersTheCountryElseTheLastOfTheName) {
    TStaticPlanet body(4, 1);
    ReadText(body, "Paris\tFrance\t48.85\t2.35\nParis\tUSA\t33.66\t-95.55\nParis\tCanada\t43.2\t-80.38\n");
    double lat = 0, lon = 0;
    ASSERT_TRUE(body.FindPlaceByName(Str("Paris"), Str("USA"), lat, lon));
    EXPECT_NEAR(lat, 33.66 * kDegree, 1e-12);
    ASSERT_TRUE(body.FindPlaceByName(Str("Paris"), Str("Spain"), lat, lon));
    EXPECT_NEAR(lat, 43.2 * kDegree, 1e-12);
    EXPECT_FALSE(body.FindPlaceByName(Str("Lyon"), Str("France"), lat, lon));
}

TEST(BodyPlaces, ReloadReadsTheBuiltInThenTheUserFile) {
    const std::string folder = caelix_test::MakeScratchFolder("ssdata_places");
    std::ofstream(folder + "builtin.txt") << "One\tA\t1\t1\n";
    std::ofstream(folder + "user.txt") << "Two\tB\t2\t2\n";
    TScopedServices<TEphemerisServices> ephemeris(EphemerisServices, InstallEphemerisServices);
    ephemeris->findPlacesFile = [&](const LString&, bool user, FSSpec& spec) {
        const std::string path = folder + (user ? "user.txt" : "builtin.txt");
        // The result tells the loader whether there is a file to read.
        return MakeFileSpecFromPath(path.c_str(), &spec) == noErr;
    };
    ephemeris.Install();
    TStaticPlanet body(4, 1);
    double lat, lon;
    EXPECT_TRUE(body.FindPlaceByName(Str("Two"), Str("B"), lat, lon));   // loads on first use
    ASSERT_EQ(body.GetPlaces().size(), 2u);
    // The built-in file is read first, so its places come first in the list.
    EXPECT_EQ(Bytes(body.GetPlaces()[0].name), "One");
    ephemeris->findPlacesFile = nullptr;
    // The services are installed again after the change and before the reload that depends on it.
    ephemeris.Install();
    body.ReloadPlaces();
    EXPECT_TRUE(body.GetPlaces().empty());
    // An empty list still counts as loaded, which keeps "no places" apart from "not read yet".
    EXPECT_TRUE(body.PlacesLoaded());
}
