// The Earth's places file from city-timezones and iso-codes: a small fixture of the two
// packages' JSON (names into the program's code page, ISO names with the city table's own
// where ISO has none, zones from the tz database, a city without a zone), then the file the
// build made from the pinned packages (row count, known cities) and a second run of the
// builder, which must give the same bytes.
#include <gtest/gtest.h>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "location/places_file.h"
#include "tests/support/test_environment.h"
#include "tools/places/city_gazetteer.h"
#include "support/angle_units.h"

namespace {

using caelix_test::kDegree;
constexpr const char* kZones = "/usr/share/zoneinfo";

// The rows differ in what they lack. Offshore has a number for iso2, an empty iso3 and no zone but
// a real position; Nowhere has neither zone nor position, just 0, 0; Dębica has a letter the code
// page cannot hold.
const char* const kCities = R"([
 {"city":"Reykjavík","city_ascii":"Reykjavik","lat":64.15,"lng":-21.95,"pop":140059.5,"country":"Iceland",
  "iso2":"IS","iso3":"ISL","province":"Höfuðborgarsvæði","timezone":"Atlantic/Reykjavik"},
 {"city":"Dębica","city_ascii":"Debica","lat":50.05,"lng":21.41,"pop":46000,"country":"Poland",
  "iso2":"PL","iso3":"POL","province":"Podkarpackie","timezone":"Europe/Warsaw"},
 {"city":"Offshore","city_ascii":"Offshore","lat":50.5,"lng":21.0,"pop":-99,"country":"Nowhere Land",
  "iso2":-99,"iso3":"","province":"","timezone":null},
 {"city":"Nowhere","city_ascii":"Nowhere","lat":0,"lng":0,"pop":486,"country":"Russia",
  "iso2":"RU","iso3":"RUS","province":"","timezone":null},
 {"city":"New York","city_ascii":"New York","lat":40.75,"lng":-73.98,"pop":19040000,"country":"United States of America",
  "iso2":"US","iso3":"USA","province":"New York","timezone":"America/New_York"}
])";
// No entry matches Offshore, whose country name must then come from the city table. For the US the
// two sources disagree, and "United States" from here has to win over the city table's longer
// name.
const char* const kCountries = R"({"3166-1": [
 {"alpha_2":"IS","alpha_3":"ISL","name":"Iceland","numeric":"352"},
 {"alpha_2":"PL","alpha_3":"POL","name":"Poland","numeric":"616"},
 {"alpha_2":"US","alpha_3":"USA","name":"United States","numeric":"840"},
 {"alpha_2":"BO","alpha_3":"BOL","common_name":"Bolivia","name":"Bolivia, Plurinational State of","numeric":"068"}
]})";
const char* const kSubdivisions = R"({"3166-2": [
 {"code":"PL-18","name":"Podkarpackie","type":"Voivodship"},
 {"code":"US-NY","name":"New York","type":"State"},
 {"code":"IS-1","name":"Höfuðborgarsvæði","type":"Region"}
]})";

// Matches name and country together, since a city name alone may occur in several countries. The
// result points into the caller's vector, so it holds while that vector lives unchanged; null
// means no match.
const PlaceRecord* Find(const std::vector<PlaceRecord>& places, const std::string& name, const std::string& country) {
    for (const PlaceRecord& p : places) {
        if (p.name == name && p.country == country) return &p;
    }
    return nullptr;
}

}  // namespace

TEST(PlacesBuilderTool, CityTableFixture) {
    const places::CityGazetteer gazetteer = places::ReadCityGazetteer(kCities, kCountries, kSubdivisions);
    EXPECT_EQ(gazetteer.countries.at("BO"), "Bolivia");   // the common name before the formal one
    // The built text goes straight back through the program's own reader, so the test covers the
    // writer and the reader as a pair.
    const std::vector<PlaceRecord> places = ReadPlacesText(places::BuildEarthPlaces(gazetteer, kZones));
    ASSERT_EQ(places.size(), 4u);   // not the town the table has no position for
    // Zones are in hours here. A hex escape in C++ takes in as many hex digits as follow it, so
    // the f and b after an escaped letter are themselves written as \x66 and \x62; typed plainly
    // they would become part of the escape before them.
    struct Expected {
        const char* name;
        const char* country;
        const char* province;
        double latitude, longitude, zone;
    } expected[] = {
        {"Reykjav\xEDk", "Iceland", "H\xF6\x66u\xF0\x62orgarsv\xE6\xF0i", 64.15, -21.95, 0.0},
        {"Debica", "Poland", "Podkarpackie", 50.05, 21.41, 1.0},   // "ę" is not in the code page
        {"Offshore", "Nowhere Land", "", 50.5, 21.0, 1.0},          // no zone: the nearest place's
        {"New York", "United States", "New York", 40.75, -73.98, -5.0},
    };
    // The places keep the order of the city table, which lets one index serve both arrays. The
    // size check above keeps it within the four expected rows.
    for (size_t i = 0; i < places.size(); ++i) {
        const Expected& e = expected[i];
        EXPECT_EQ(places[i].name, e.name);
        EXPECT_EQ(places[i].country, e.country) << e.name;
        EXPECT_EQ(places[i].province, e.province) << e.name;
        EXPECT_NEAR(places[i].latitude, e.latitude * kDegree, 1e-12) << e.name;
        EXPECT_NEAR(places[i].longitude, e.longitude * kDegree, 1e-12) << e.name;
        // Records store the zone in seconds: -5 hours for New York is -18000.
        EXPECT_EQ(places[i].zoneSeconds, e.zone * 3600.0) << e.name;
    }
    // NaN is the answer for a zone that cannot be used. It compares unequal even to itself, hence
    // isnan.
    EXPECT_TRUE(std::isnan(places::StandardOffsetHours("Not/AZone", kZones)));
    // This path would lead back to a zone under kZones, yet a name that climbs out of the folder
    // is refused.
    EXPECT_TRUE(std::isnan(places::StandardOffsetHours("../zoneinfo/UTC", kZones)));
    // Sydney's clocks stand at 11 hours in January, so an offset simply read for that month would
    // be wrong.
    EXPECT_EQ(places::StandardOffsetHours("Australia/Sydney", kZones), 10.0);   // summer in January
    EXPECT_EQ(places::StandardOffsetHours("Asia/Kathmandu", kZones), 5.75);
}

TEST(PlacesBuilderTool, MalformedSourcesAreRefused) {
    // The other two arguments are valid in these calls, so the error must come from the damaged
    // one: a latitude given as text, a table that is a number, a subdivision without a name.
    EXPECT_THROW(places::ReadCityGazetteer("[{\"city\":\"X\",\"lat\":\"north\"}]", kCountries, kSubdivisions),
                 places::SourceError);
    EXPECT_THROW(places::ReadCityGazetteer(kCities, "{\"3166-1\": 5}", kSubdivisions), places::SourceError);
    EXPECT_THROW(places::ReadCityGazetteer(kCities, kCountries, "{\"3166-2\": [{\"code\":\"XX\"}]}"),
                 places::SourceError);
}

#ifdef CAELIX_PLACES_BUILDER
TEST(PlacesBuilderTool, TheEarthsPlacesFile) {
    const std::string built = caelix_test::ReadWholeFile(caelix_test::ProgramFolder() + "Places/EarthLocations.txt");
    const std::vector<PlaceRecord> places = ReadPlacesText(built);
    // The count belongs to the pinned packages and changes when they do.
    EXPECT_EQ(places.size(), 7328u);
    struct Known {
        const char* name;
        const char* country;
        double latitude, longitude, zone;
    } known[] = {
        {"Quito", "Ecuador", -0.214988181, -78.50005111, -5.0},
        {"Tokyo", "Japan", 35.68501691, 139.7514074, 9.0},
        {"Reykjav\xEDk", "Iceland", 64.15002362, -21.95001449, 0.0},
        {"Kolkata", "India", 22.4949693, 88.32467566, 5.5},
        {"Sydney", "Australia", -33.92001097, 151.1851798, 10.0},
        {"New York", "United States", 40.74997906, -73.98001693, -5.0},
    };
    for (const Known& k : known) {
        const PlaceRecord* p = Find(places, k.name, k.country);
        ASSERT_NE(p, nullptr) << k.name;
        EXPECT_NEAR(p->latitude, k.latitude * kDegree, 1e-12) << k.name;
        EXPECT_NEAR(p->longitude, k.longitude * kDegree, 1e-12) << k.name;
        EXPECT_EQ(p->zoneSeconds, k.zone * 3600.0) << k.name;
    }

    // The second run writes to a scratch folder, so the file the build made stays as it is for the
    // comparison.
    const std::string again = caelix_test::MakeScratchFolder("places_again") + "EarthLocations.txt";
    const std::string sources = CAELIX_PLACES_SOURCES;
    // The single quotes keep a path with spaces together as one argument in the shell.
    const std::string command = std::string("'") + CAELIX_PLACES_BUILDER + "' --cities '" + sources +
                                "/cityMap.json' --countries '" + sources + "/iso_3166-1.json' --provinces '" +
                                sources + "/iso_3166-2.json' --output '" + again + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing two texts of thousands of lines.
    EXPECT_TRUE(caelix_test::ReadWholeFile(again) == built);
}
#endif
