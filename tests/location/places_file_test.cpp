// Places files: lines of every shape, a damaged file whose over-long line is skipped, the
// written line read back, appending through a temporary file, and applying a place.
#include "location/places_file.h"

#include <gtest/gtest.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "location/planet_location.h"
#include "support/angle_units.h"

namespace {

using caelix_test::kDegree;

// Binary mode keeps the line ends as they are in the file.
std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(PlacesFile, LinesOfEveryShape) {
    struct Case {
        const char* line;
        const char* name;
        double lat, lon, zone;
        const char* province;
    };
    // The numbers after the name are degrees and hours, the last column the zone in seconds: −5.5
    // hours gives −19800. Zones are held to 24 hours either way, so 30 becomes 86400 and −99
    // becomes −86400. Further fields after the province are ignored.
    const Case cases[] = {
        {"Alpha\tLand\t10\t20", "Alpha", 10, 20, 0, ""},
        {"Beta\tLand\t-33.5\t151.25\t30\tNSW\t5\t", "Beta", -33.5, 151.25, 86400, "NSW"},
        {"Gamma\tPlace\t1e1\t-2.5E1\t-5.5", "Gamma", 10, -25, -19800, ""},
        {"Delta\tX\t1\t2\t", "Delta", 1, 2, 0, ""},            // TAB after the longitude: no zone
        {"Eps\tX\t1\t2\tabc\t\t", "Eps", 1, 2, 0, ""},          // not a number; empty province
        {"Zeta\tZ\t-24.5\t2\t-99", "Zeta", -24.5, 2, -86400, ""},
        {"   ", "   ", 0, 0, 0, ""},                            // blanks make a place
    };
    for (const Case& c : cases) {
        PlaceRecord place;
        ASSERT_TRUE(ParsePlaceLine(c.line, place)) << c.line;
        EXPECT_EQ(place.name, c.name);
        // Coordinates are kept in radians, while the line holds degrees.
        EXPECT_NEAR(place.latitude, c.lat * kDegree, 1e-15) << c.line;
        EXPECT_NEAR(place.longitude, c.lon * kDegree, 1e-15) << c.line;
        EXPECT_EQ(place.zoneSeconds, c.zone) << c.line;
        EXPECT_EQ(place.province, c.province) << c.line;
    }
    // An empty line is no place, although a line of blanks is one. Unlike a word such as "abc",
    // which reads as 0 in the zone, nan and inf in a coordinate refuse the line, and so does
    // 1e400, which is beyond a double.
    PlaceRecord none;
    EXPECT_FALSE(ParsePlaceLine("", none));
    // A place off the globe is refused, as a document holding it is.
    for (const char* line : {"Off\tX\t91\t0", "Off\tX\t-90.5\t0", "Off\tX\t0\t180.5", "Off\tX\tnan\t0",
                             "Off\tX\t0\tinf", "Off\tX\t-inf\t0", "Off\tX\t1e400\t0"})
        EXPECT_FALSE(ParsePlaceLine(line, none)) << line;
    // The limits themselves are still on the globe: both poles and both sides of the 180 degree
    // meridian.
    for (const char* line : {"Pole\tX\t90\t0", "Pole\tX\t-90\t-180", "Date\tX\t0\t180"})
        EXPECT_TRUE(ParsePlaceLine(line, none)) << line;
}

TEST(PlacesFile, DamagedFileKeepsEveryReadableLine) {
    // The three line ends, \r\n, \n and \r, are mixed on purpose, and empty lines add no place.
    // The 256 letters M are one byte over the limit, the 255 letters x further down exactly on it.
    const std::string text = "Alpha\tLand\t10\t20\r\n"
                             "\r\n"
                             + std::string(300, 'L') + "\r\n"     // over-long: skipped
                             "Beta\tLand\t1\t2\t3\n"
                             "\n"
                             "Gamma\tG\t5\t6\r"
                             + std::string(256, 'M') +            // over-long last line
                             "\nDelta\tD\tnorth\t7";              // malformed latitude: 0
    const std::vector<PlaceRecord> places = ReadPlacesText(text);
    ASSERT_EQ(places.size(), 4u);
    EXPECT_EQ(places[0].name, "Alpha");
    EXPECT_EQ(places[1].name, "Beta");
    EXPECT_EQ(places[1].zoneSeconds, 3 * 3600.0);
    EXPECT_EQ(places[2].name, "Gamma");
    EXPECT_EQ(places[3].name, "Delta");
    // A latitude that is no number reads as 0 and the place is kept; it does not cost the line.
    EXPECT_EQ(places[3].latitude, 0.0);
    // A line of exactly the limit is still a place.
    EXPECT_EQ(ReadPlacesText(std::string(255, 'x')).size(), 1u);
}

TEST(PlacesFile, WrittenLinesReadBackAsTheSamePlace) {
    // A TAB inside a field would shift the fields after it and a line break would split the
    // record, so the writer drops both. The cleaned name is NewTown and 100 letters n, 107 bytes,
    // which is then cut to the field limit. The zone is 37800 seconds, 10.5 hours.
    const std::string line = FormatPlaceLine("New\tTown\r\n" + std::string(100, 'n'), "Coun\ttry", "Pro\nv",
                                             -33.8688197 * kDegree, 151.2092955 * kDegree, 36000 + 1800);
    ASSERT_EQ(line.substr(line.size() - 3), "\t\r\n");
    const std::vector<PlaceRecord> back = ReadPlacesText(line);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].name.size(), kPlaceFieldLimit);
    EXPECT_EQ(back[0].name.substr(0, 7), "NewTown");
    EXPECT_EQ(back[0].country, "Country");
    EXPECT_EQ(back[0].province, "Prov");
    // The tolerance is a few units in the last place of a double, so the degrees must be written
    // with nearly full precision.
    EXPECT_NEAR(back[0].latitude, -33.8688197 * kDegree, 1e-15);
    EXPECT_NEAR(back[0].longitude, 151.2092955 * kDegree, 1e-15);
    EXPECT_EQ(back[0].zoneSeconds, 37800.0);
    // The two bytes of the line end do not count. A longer line would be skipped when the file is
    // read back.
    EXPECT_LE(line.size() - 2, kPlacesLineLimit);
}

TEST(PlacesFile, AppendingGoesThroughATemporaryFile) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "caelix_places_append";
    // Clears what an interrupted earlier run may have left, so the first append really meets a
    // missing file.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "Earth.txt";
    FSSpec spec{};
    MakeFileSpecFromPath(file.string().c_str(), &spec);   // -43: not there yet
    ASSERT_EQ(AppendPlaceLine(spec, FormatPlaceLine("One", "A", "", 0.1, 0.2, 0)), 0);
    {
        // The braces close the stream, so its text is in the file before the next append reads it.
        std::ofstream tail(file, std::ios::binary | std::ios::app);
        tail << "Two\tB\t1\t2";   // edited outside the program, no line end
    }
    // The append has to end the open line first; otherwise Two and Three would run together and
    // two places would be read, not three.
    ASSERT_EQ(AppendPlaceLine(spec, FormatPlaceLine("Three", "C", "", 0.3, 0.4, 3600)), 0);
    const std::vector<PlaceRecord> places = ReadPlacesText(Slurp(file));
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[1].name, "Two");
    EXPECT_EQ(places[2].name, "Three");
    // Nothing is left beside the file.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        EXPECT_EQ(entry.path().filename().string().rfind("Earth.txt", 0), 0u) << entry.path();   // its type record may sit beside it
    }
    // A folder that is not there: the failure is answered and nothing is made.
    FSSpec missing{};
    MakeFileSpecFromPath((dir / "none" / "Earth.txt").string().c_str(), &missing);
    EXPECT_NE(AppendPlaceLine(missing, "x\r\n"), 0);
    std::filesystem::remove_all(dir);
}

TEST(PlacesFile, ANameOfBlanksOrLineBreaksNamesNoPlace) {
    struct Case {
        const char* city;
        bool names;
    } cases[] = {
        {"", false},     {"   ", false},     {"\t\r\n", false}, {" \t ", false},
        {"Graz", true},  {" Bern ", true},   {"\xC9vora", true},  {"\tX", true},
    };
    // Blanks, TABs and line breaks alone name nothing, but one other byte is enough, including one
    // outside ASCII such as \xC9.
    for (const Case& c : cases) EXPECT_EQ(NamesAPlace(c.city), c.names) << '"' << c.city << '"';
    // What is refused is what a written line would leave without a name.
    for (const Case& c : cases) {
        PlaceRecord back;
        // Even a nameless line parses, since its TABs and coordinates make it non-empty. That is
        // why such names have to be refused before writing.
        ASSERT_TRUE(ParsePlaceLine(FormatPlaceLine(c.city, "", "", 0.0, 0.0, 0), back));
        if (!c.names) {
            EXPECT_EQ(back.name.find_first_not_of(' '), std::string::npos) << '"' << c.city << '"';
        }
    }
}

TEST(PlacesFile, FileNamesFromTheTemplate) {
    // The star takes the body's name and the dollar sign the suffix. A template with neither comes
    // back unchanged.
    EXPECT_EQ(PlacesFileName("*Locations$.txt", "Earth", "-user"), "EarthLocations-user.txt");
    EXPECT_EQ(PlacesFileName("Places.txt", "Mars", "x"), "Places.txt");
}

TEST(PlacesFile, ApplyingAPlace) {
    PlaceRecord place;
    place.latitude = 0.5;
    place.longitude = -1.0;
    // The fraction shows how the zone becomes whole seconds: it is cut toward zero to −19800,
    // where rounding would give −19801.
    place.zoneSeconds = -19800.9;
    TPlanetLocation earth(4), moon(10);
    // Both locations start with values that differ from the place's, so a field that is left
    // untouched shows up.
    for (TPlanetLocation* l : {&earth, &moon}) {
        l->SetTimeZoneOffset(7200);
        l->SetRange(500.0);
        l->SetName(LStr255("Old"));
        ApplyPlace(place, *l);
        EXPECT_EQ(l->GetLatitude(), 0.5);
        EXPECT_EQ(l->GetLongitude(), -1.0);
        EXPECT_EQ(l->GetRange(), 3.0);
        // The old name has to go, because a location's own name takes precedence over its place in
        // a description.
        EXPECT_EQ(l->GetName().Length(), 0);
    }
    EXPECT_EQ(earth.GetTimeZoneOffset(), -19800);
    // The zone is applied on body 4 but not on body 10, which keeps its 7200 seconds.
    EXPECT_EQ(moon.GetTimeZoneOffset(), 7200);
}
