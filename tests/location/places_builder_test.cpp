// The places file builder over a small gazetteer with its country and province tables: the
// size rule, the cleaning of names, the province keys, coordinates written as parsed, and
// the zone of each place.
#include "location/places_builder.h"

#include <gtest/gtest.h>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "location/places_file.h"
#include "support/angle_units.h"

namespace {

using caelix_test::kDegree;

const char* const kCountries =
    "\"US\",\"United States\"\n"
    " XY , \"Examp@xle Land\" \n"
    "FR,France\r\n";
const char* const kProvinces =
    "1,\"Province Five\",05,XY\n"
    "2,Texas,TX,US\n"
    "3,Ile-de-France,IDF,FR\n"
    "4,No country,ZZ\n";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    ForEachTextLine(text, [&](std::string_view line) { lines.emplace_back(line); });
    return lines;
}

}  // namespace

TEST(PlacesBuilder, SizeRule) {
    struct Case {
        const char* country;
        long a, b, c, d;
        bool passes;
    } cases[] = {
        {"US", 0, 0, 0, 0, true},   {"CA", 0, -1, 9, 9, false}, {"XY", 2, 0, 2, 0, false},
        {"XY", 2, 0, 3, 0, true},   {"XY", 0, 25, 0, 0, true},  {"XY", 1, 0, 1, 5, false},
        {"XY", 1, 0, 1, 3, true},   {"XY", 2, 5, 9, 9, false},  {"XY", 3, 5, 0, 0, true},
        {"USA", 0, 0, 0, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PassesSizeRule(c.country, c.a, c.b, c.c, c.d), c.passes)
            << c.country << " " << c.a << " " << c.b << " " << c.c << " " << c.d;
}

TEST(PlacesBuilder, AtPairsGoWithTheByteAfterThem) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {{"Ex@xample", "Example"}, {"Trail@", "Trail"}, {"@@a", "a"}, {"@ab@c@", "b"}, {"plain", "plain"}};
    for (const Case& c : cases) {
        std::string text = c.in;
        StripAtPairs(text);
        EXPECT_EQ(text, c.out) << c.in;
    }
}

TEST(PlacesBuilder, TablesUnquoteTrimAndKeyProvincesByCountry) {
    const PlaceNameTable countries = ReadCountryTable(kCountries);
    EXPECT_EQ(countries.at("US"), "United States");
    EXPECT_EQ(countries.at("XY"), "Example Land");
    EXPECT_EQ(countries.at("FR"), "France");
    const PlaceNameTable provinces = ReadProvinceTable(kProvinces);
    EXPECT_EQ(provinces.at("XY05"), "Province Five");
    EXPECT_EQ(provinces.at("USTX"), "Texas");
    EXPECT_EQ(provinces.size(), 3u);   // the line without a country adds nothing
}

TEST(PlacesBuilder, GazetteerToPlacesFile) {
    const std::string gazetteer =
        // ignored, name, A, country, province, ignored, B, C, D, ignored, longitude, latitude
        "1,\"Spring@sfield\",0,US,TX,0,0,0,0,x,97.5W,30.25N\n"
        "2,Smalltown,2,XY,5,0,0,2,0,x,10W,5S\n"           // fails the size rule
        "3,Midtown,2,XY,5,0,0,3,0,x,10W,5S\n"             // province 5 is looked up as XY05
        "4,Nowhere,3,QQ,1,0,25,0,0,x,120E,10N\n"          // unknown country and province
        "5," + std::string(300, 'L') + ",3,XY,5,0,25,0,0,x,1E,1N\n"   // over-long: skipped alone
        "6,Lutetia,0,FR,IDF,0,30,0,0,x,2 21E,48 51N\n";
    std::vector<double> zonesAsked;
    const std::string text =
        BuildPlacesText(gazetteer, ReadCountryTable(kCountries), ReadProvinceTable(kProvinces),
                        [&](const GazetteerPlace& place) {
                            zonesAsked.push_back(place.longitude);
                            return place.countryCode == "US" ? -6.0 : place.countryCode == "FR" ? 1.0 : std::nan("");
                        });
    const std::vector<std::string> lines = Lines(text);
    ASSERT_EQ(lines.size(), 4u) << text;
    EXPECT_EQ(zonesAsked.size(), 4u);

    const std::vector<PlaceRecord> places = ReadPlacesText(text);
    ASSERT_EQ(places.size(), 4u);
    struct Expected {
        const char* name;
        const char* country;
        const char* province;
        double latitude, longitude, zoneHours;
        const char* rank;
    } expected[] = {
        {"Springfield", "United States", "Texas", 30.25, -97.5, -6.0, "0"},
        {"Midtown", "Example Land", "Province Five", -5.0, -10.0, 0.0, "0"},
        {"Nowhere", "", "", 10.0, 120.0, 0.0, "25"},
        {"Lutetia", "France", "Ile-de-France", 48.85, 2.35, 1.0, "30"},
    };
    for (size_t i = 0; i < places.size(); ++i) {
        const Expected& e = expected[i];
        EXPECT_EQ(places[i].name, e.name);
        EXPECT_EQ(places[i].country, e.country) << e.name;
        EXPECT_EQ(places[i].province, e.province) << e.name;
        // The coordinates as parsed: "10W" is west, so negative.
        EXPECT_NEAR(places[i].latitude, e.latitude * kDegree, 1e-9) << e.name;
        EXPECT_NEAR(places[i].longitude, e.longitude * kDegree, 1e-9) << e.name;
        EXPECT_EQ(places[i].zoneSeconds, e.zoneHours * 3600.0) << e.name;
        // Seven fields, the rank last, then a TAB before the line end.
        EXPECT_EQ(lines[i].substr(lines[i].rfind('\t', lines[i].size() - 2) + 1), std::string(e.rank) + "\t")
            << e.name;
    }
    EXPECT_NE(text.find("\t\r\n"), std::string::npos);
}
