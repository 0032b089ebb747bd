// The element-file builder on rows cut from the real tables, and on the real tables the
// build fetched (pinned: kstars-data 3.6.2-2, gpredict 2.3-72).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/test_environment.h"
#include "tools/elements/element_sources.h"

namespace {

// Binary mode keeps the bytes as they are, which the comparison with the built files needs. A path
// that cannot be opened gives an empty string, not an error.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Splits at each newline and drops it. A newline at the very end adds no empty line, but an empty
// line in the middle is kept and a carriage return would stay at the end of its line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Columns first..last (from 1).
std::string Columns(const std::string& line, size_t first, size_t last) {
    // Both ends are included: columns 6 to 33 become substr(5, 28). A line that ends inside the
    // range gives what it has. The test on first is needed because substr throws when its start
    // lies beyond the end of the string.
    return first > line.size() ? std::string() : line.substr(first - 1, last - first + 1);
}

// Stops inside the open "data" array, so the rows that follow must close it with "]}".
const std::string kCometHead = R"j({"signature":{"source":"NASA/JPL SBDB (Small-Body DataBase) Query API","version":"1.0"},)j"
                               R"j("fields":["full_name","epoch.mjd","q","e","i","w","om","tp","orbit_id","neo","M1","M2",)j"
                               R"j("diameter","extent","albedo","rot_per","per.y","moid","H","G","class"],"data":[)j";
// Five rows, deliberately not in order of brightness: M1 is 15.4, null, 8.4, 5.5 and null. The two
// 73P fragments share their elements and differ only in the last letter of the name. The delimiter
// j is required, since a name such as "(Catalina)" followed by its quote would end a plain raw
// string. The head must stay defined above: strings in one file are initialised in order of
// definition.
const std::string kComets =
    kCometHead +
    R"j(["    2P/Encke",57296,".335949506931661",".8483394575302023","11.78141839678284","186.5472789415125","334.5677847501931","2457822.536683651896","JPL K204/19","Y","15.4",null,"4.8",null,"0.046","11.083",3.29693440558782,".172932",null,null,"ETc"],)j"
    R"j(["   73P/Schwassmann-Wachmann 3-AA",53839,"0.939284534168623","0.680633878945504","11.2950649353802","199.1079394823084","69.57271647354284","2453895.666295337772","JPL 3","Y",null,null,null,null,null,null,5.04394908784768,".0398375",null,null,"JFc"],)j"
    R"j(["     C/2013 US10 (Catalina)",57349,".8229694432560084","1.000280111752132","148.8782970590471","340.3587540701534","186.1445801306016","2457342.221640340207","JPL 84",null,"8.4",null,null,null,null,null,null,".138599",null,null,"HYP"],)j"
    R"j(["    1P/Halley",49400,"0.585978111516909","0.967142908462304","162.262690579161","111.3324851045177","58.42008097656843","2446467.395317050925","JPL J863/77","Y","5.5","13.6","11.0","14.9x8.2","0.04",null,75.3158906863411,".0637815",null,null,"HTC"],)j"
    R"j(["   73P/Schwassmann-Wachmann 3-AB",53839,"0.939284534168623","0.680633878945504","11.2950649353802","199.1079394823084","69.57271647354284","2453895.666295337772","JPL 3","Y",null,null,null,null,null,null,5.04394908784768,".0398375",null,null,"JFc"]]})j";

// Seven rows whose field names differ from those of the comets, such as epoch_mjd for epoch.mjd.
// 2002 PD153 has null for its mean anomaly, Apophis has a below 1, and 2022 LV2 has neither a name
// nor a diameter.
const std::string kAsteroids =
    R"j({"signature":{"source":"NASA/JPL SBDB (Small-Body DataBase) Query API","version":"1.0"},"fields":["full_name","neo","H","G","diameter","extent","albedo","rot_per","orbit_id","epoch_mjd","e","a","q","i","om","w","ma","per_y","moid","class"],"data":[)j"
    R"j(["     1 Ceres (A801 AA)","N","3.33","0.12","939.4","964.4 x 964.2 x 891.8","0.090","9.074170","48","59800",".07863575691875528","2.766619044655007","2.549063861972717","10.58679512153367","80.2664361119415","73.53162522557164","334.3271698971151","4.60184774356845","1.58611","MBA"],)j"
    R"j(["       (2002 PD153)","N","8.7",null,null,null,null,null,"JPL 6","52500","0.","46.5815468","46.581546800","0.35725","140.06306","169.83138",null,"317.928207064897","45.5646","TNO"],)j"
    R"j(["       (2022 LV2)","N","18.5",null,null,null,null,null,"5","59800",".2","2.5","2","5","10","20","30","3.9","1","MBA"],)j"
    R"j(["134340 Pluto (1930 BM)","N","-0.44","","2376.6",null,"0.49-0.66","153.29352","JPL 36","53999",".2502487","39.4450697","29.58","17.089001","110.376958","112.597142","25.2471897","247.7","28.5","TNO"],)j"
    R"j(["136199 Eris (2003 UB313)","N","-1.21",null,null,null,"0.96",null,"JPL 87","59800",".4356","67.8","38.3","44.04","35.95","151.64","205.99","558.4","37.8","TNO"],)j"
    R"j(["99942 Apophis (2004 MN4)","Y","19.09",null,"0.34",null,"0.35","30.56","JPL 199","59800",".1914","0.9224","0.746","3.339","203.96","126.61","142.53","0.886","0.0001","ATE"],)j"
    R"j(["     4 Vesta (A807 FA)","N","3.20","0.32","525.4","572.6 x 557.2 x 446.4","0.4228","5.34212766","36","59800",".08840189374260063","2.361987199696643","2.153183058247678","7.140782834645754","103.800809741353","151.2577798334132","61.19229900418838","3.63014950781103","1.14098","MBA"]]})j";

// Each section carries a NAME and a NICKNAME, which differ for the station alone, so a test can
// tell which of the two is written.
const std::string kSatellites = "[25544]\nVERSION=1.1\nNAME=ISS (ZARYA)\nNICKNAME=ISS\n"
                                "TLE1=1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992\n"
                                "TLE2=2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614\n\n"
                                "[20580]\nVERSION=1.1\nNAME=HST\nNICKNAME=HST\n"
                                "TLE1=1 20580U 90037B   18020.43993022  .00000491  00000-0  19169-4 0  9991\n"
                                "TLE2=2 20580  28.4708  11.7463 0002625 356.7372 136.7243 15.08965836323135\n\n"
                                "[41617]\nVERSION=1.1\nNAME=FLOCK 2P-1\nNICKNAME=FLOCK 2P-1\n"
                                "TLE1=1 41617U 16040U   18020.92263222  .00002489  00000-0  10617-3 0  9990\n"
                                "TLE2=2 41617  97.4368  87.1954 0011425  46.9108 313.3084 15.23813118 87812\n";

}  // namespace

TEST(ElementsBuilder, CometsBrightestFirstInTheirColumns) {
    elements::ConversionCounts counts;
    // The counts are filled during the conversion, so they may be read only after this call.
    const std::vector<std::string> lines = Lines(elements::ConvertComets(kComets, &counts));
    EXPECT_EQ(counts.read, 5);
    // The names ending in 3-AA and 3-AB are 29 characters long and the name field holds 28, so
    // both would be written as "73P/Schwassmann-Wachmann 3-A".
    ASSERT_EQ(counts.written, 4);   // the second fragment's cut name would only repeat the first
    // An ASSERT, because the indexing up to lines[3] below would read past the end of a shorter
    // vector.
    ASSERT_EQ(lines.size(), 4u);
    const std::string& halley = lines[0];
    EXPECT_EQ(Columns(halley, 6, 33), "1P/Halley                   ");
    // The number of decimals follows the width of the field: 5.5 fills five columns as 5.500, and
    // 15.4 fills them as 15.40.
    EXPECT_EQ(Columns(halley, 35, 39), "5.500");
    // The order here is not that of the source: e comes before q, then w, om and i, while the
    // table has q, e, i, w, om. A swapped pair would still look like plausible numbers, so each
    // field is checked by itself.
    EXPECT_EQ(Columns(halley, 49, 57), "0.9671429");
    EXPECT_EQ(Columns(halley, 59, 69), "0.585978112");
    EXPECT_EQ(Columns(halley, 71, 81), "58.42008098");
    EXPECT_EQ(Columns(halley, 83, 91), "111.33249");
    EXPECT_EQ(Columns(halley, 93, 101), "162.26269");
    EXPECT_EQ(Columns(halley, 103, 116), "2446467.395317");
    // The table gives the epoch as a modified Julian date and the file holds the full one: 49400 +
    // 2400000.5 = 2449400.5.
    EXPECT_EQ(Columns(halley, 118, 128), "2449400.500");
    // The magnitudes now run 5.5, 8.4, 15.4, and then the comet without one.
    EXPECT_EQ(Columns(lines[1], 6, 33), "C/2013 US10 (Catalina)      ");
    EXPECT_EQ(Columns(lines[2], 6, 33), "2P/Encke                    ");
    // Without a magnitude: last, the default magnitude left to the reader.
    EXPECT_EQ(Columns(lines[3], 6, 33), "73P/Schwassmann-Wachmann 3-A");
    // The missing magnitude is written as five blanks, not left out, so the columns after it keep
    // their places.
    EXPECT_EQ(Columns(lines[3], 35, 39), "     ");
    for (const std::string& line : lines) EXPECT_GE(line.size(), 120u);
}

// Brightest as seen from the Earth at a mean opposition (Vesta 5.7, Ceres 6.8, Eris 17.1,
// 2022 LV2 21.4), those that never stand in opposition last: by H, Eris came first and an
// edition reading five asteroids had neither Ceres nor Vesta.
TEST(ElementsBuilder, AsteroidRecordsOfFixedLengthBrightestAtOppositionFirst) {
    elements::ConversionCounts counts;
    // The magnitudes above agree with H + 5 log10(a (a - 1)). For Ceres a (a - 1) = 2.767 x 1.767
    // = 4.89, which adds 3.45 to 3.33 and gives 6.8. For Eris 67.8 x 66.8 adds 18.3 to -1.21 and
    // gives 17.1. With a below 1, as for Apophis at 0.9224, the logarithm has no value, hence the
    // place at the end.
    const std::string text = elements::ConvertAsteroids(kAsteroids, &counts);
    EXPECT_EQ(counts.read, 7);
    ASSERT_EQ(counts.written, 5);   // no mean anomaly; Pluto is built in
    // The 267 characters include the line end, so record k starts at byte 267 k. One record of
    // another length would shift all that follow it.
    ASSERT_EQ(text.size(), 5u * 267u);
    const std::vector<std::string> records = Lines(text);
    // The number in front and the designation in brackets are gone: "4 Vesta (A807 FA)" leaves
    // "Vesta".
    EXPECT_EQ(Columns(records[0], 7, 24), "Vesta             ");
    EXPECT_EQ(Columns(records[1], 7, 24), "Ceres             ");
    EXPECT_EQ(Columns(records[2], 7, 24), "Eris              ");
    // Without a name the designation itself is used, freed of its brackets.
    EXPECT_EQ(Columns(records[3], 7, 24), "2022 LV2          ");
    EXPECT_EQ(Columns(records[4], 7, 24), "Apophis           ");
    const std::string& ceres = records[1];
    EXPECT_EQ(Columns(ceres, 42, 46), "3.330");
    // The field holds the radius, half the diameter of the table: 939.4 / 2 = 469.7.
    EXPECT_EQ(Columns(ceres, 59, 63), "469.7");
    // The epoch is written as a calendar date: modified Julian date 59800 is 9 August 2022.
    EXPECT_EQ(Columns(ceres, 106, 113), "20220809");
    // From here the order is mean anomaly, w, om, i, e and a. Angles fill their width, so
    // 334.327170 has six decimals and 73.5316252 has seven.
    EXPECT_EQ(Columns(ceres, 115, 124), "334.327170");
    EXPECT_EQ(Columns(ceres, 126, 135), "73.5316252");
    EXPECT_EQ(Columns(ceres, 137, 146), "80.2664361");
    EXPECT_EQ(Columns(ceres, 148, 156), "10.586795");
    EXPECT_EQ(Columns(ceres, 158, 167), "0.07863576");
    EXPECT_EQ(Columns(ceres, 171, 180), "2.76661904");
    EXPECT_EQ(Columns(records[3], 59, 63), "     ");   // no diameter
}

// The station and the telescope lead, then the brightest: an edition that reads ten
// satellites found no "ISS" among the ten lowest numbers of the brightest.
TEST(ElementsBuilder, TheStationAndTheTelescopeThenTheBrightestListFirst) {
    elements::ConversionCounts counts;
    // The list has a heading and then one catalogue number on each line. HST, number 20580, is not
    // in it and must still come before 41617, which is.
    const std::vector<std::string> lines =
        Lines(elements::ConvertSatellites(kSatellites, "Brightest\n25544\n41617\n", &counts));
    EXPECT_EQ(counts.written, 3);
    ASSERT_EQ(lines.size(), 9u);
    // This is the NAME of the section; its NICKNAME is plain "ISS".
    EXPECT_EQ(lines[0], "ISS (ZARYA)");
    // The element line is the text after "TLE1=", spaces included, because its fields are found by
    // column.
    EXPECT_EQ(lines[1], "1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992");
    EXPECT_EQ(lines[3], "HST");
    EXPECT_EQ(lines[5], "2 20580  28.4708  11.7463 0002625 356.7372 136.7243 15.08965836323135");
    EXPECT_EQ(lines[6], "FLOCK 2P-1");
}

// Three ways to fail: JSON whose "fields" is no list, text that is no JSON, and a satellite file
// without a section. Only SourceError passes, so an exception of another type from inside the
// converter would fail the test.
TEST(ElementsBuilder, ASourceThatIsNotATableIsRefused) {
    EXPECT_THROW(elements::ConvertComets("{\"fields\": 3}"), elements::SourceError);
    EXPECT_THROW(elements::ConvertAsteroids("not json"), elements::SourceError);
    EXPECT_THROW(elements::ConvertSatellites("", "Brightest\n"), elements::SourceError);
}

#ifdef CAELIX_ELEMENT_SOURCES
TEST(ElementsBuilder, TheRealTablesGiveTheBuiltFilesAgain) {
    const std::string sources = CAELIX_ELEMENT_SOURCES;
    const std::string comets = ReadFile(sources + "/comets.dat"), asteroids = ReadFile(sources + "/asteroids.dat");
    const std::string satellites = ReadFile(sources + "/satellites.dat"), visual = ReadFile(sources + "/visual.cat");
    elements::ConversionCounts c, a, s;
    const std::string cometFile = elements::ConvertComets(comets, &c);
    const std::string asteroidFile = elements::ConvertAsteroids(asteroids, &a);
    const std::string satelliteFile = elements::ConvertSatellites(satellites, visual, &s);
    // These counts belong to the pinned tables and must be taken anew when the tables change. Of
    // the comets 46 rows are left out, of the asteroids 2, of the satellites none.
    EXPECT_EQ(c.read, 3768);
    EXPECT_EQ(c.written, 3722);
    EXPECT_EQ(a.read, 7099);
    EXPECT_EQ(a.written, 7097);
    EXPECT_EQ(s.read, 979);
    EXPECT_EQ(s.written, 979);
    // A rerun gives the same bytes, and the build's files are these.
    EXPECT_EQ(elements::ConvertComets(comets), cometFile);
    // The folder is joined without a slash, so ProgramFolder has to return a path that ends in
    // one.
    const std::string built = caelix_test::ProgramFolder() + "elements/";
    EXPECT_EQ(ReadFile(built + "Comets.txt"), cometFile);
    EXPECT_EQ(ReadFile(built + "Asteroids.txt"), asteroidFile);
    EXPECT_EQ(ReadFile(built + "Satellites.txt"), satelliteFile);

    const std::vector<std::string> cometLines = Lines(cometFile);
    // Lower than any magnitude in the table, so the first comet passes.
    double last = -100.0;
    for (const std::string& line : cometLines) {   // brightest first; those without a magnitude last
        const std::string m = Columns(line, 35, 39);
        // A blank field counts as 1e9: after it only blank ones can follow, as a real magnitude
        // would be smaller and fail. The test for blanks comes first because std::stod throws on
        // them.
        const double magnitude = m.find_first_not_of(' ') == std::string::npos ? 1e9 : std::stod(m);
        EXPECT_GE(magnitude, last) << line;
        last = magnitude;
    }
    // Returns the first line with the given text at a column counted from 1, or an empty string,
    // which then fails the comparison. The blank at the end of "1P/Halley " keeps longer names
    // out. A line that ends before the column would make compare throw.
    const auto find = [](const std::vector<std::string>& lines, const std::string& start, size_t column) {
        for (const std::string& line : lines)
            if (line.compare(column - 1, start.size(), start) == 0) return line;
        return std::string();
    };
    // Comparing the whole line also checks the blanks between the fields.
    EXPECT_EQ(find(cometLines, "1P/Halley ", 6),
              "     1P/Halley                    5.500         0.9671429 0.585978112 58.42008098 111.33249 "
              "162.26269 2446467.395317 2449400.500");
    EXPECT_EQ(find(cometLines, "2P/Encke ", 6),
              "     2P/Encke                     15.40         0.8483395 0.335949507 334.5677848 186.54728 "
              "11.781418 2457822.536684 2457296.500");
    const std::vector<std::string> records = Lines(asteroidFile);
    // The bright ones of our sky lead; the far dwarf planets of bright H come long after.
    const char* const leaders[] = {"Vesta", "Ceres", "Pallas", "Iris", "Hebe", "Juno"};
    ASSERT_GE(records.size(), std::size(leaders));
    for (size_t k = 0; k < std::size(leaders); ++k) {
        std::string name = Columns(records[k], 7, 24);
        // Cuts the padding: in "Vesta" and its 13 blanks the last other character is at index 4,
        // so the text is erased from 5 on. For a field of blanks alone npos + 1 wraps to 0 and the
        // name becomes empty.
        EXPECT_EQ(name.erase(name.find_last_not_of(' ') + 1), leaders[k]);
    }
    EXPECT_EQ(Columns(find(records, "Ceres ", 7), 1, 180),
              "      Ceres                              3.330            469.7                                     "
              "     20220809 334.327170 73.5316252 80.2664361 10.586795 0.07863576   2.76661904");
    EXPECT_EQ(Columns(find(records, "Vesta ", 7), 1, 180),
              "      Vesta                              3.200            262.7                                     "
              "     20220809 61.1922990 151.257780 103.800810 7.1407828 0.08840189   2.36198720");
    const std::vector<std::string> sats = Lines(satelliteFile);
    const std::string hst = find(sats, "HST", 1);
    EXPECT_EQ(hst, "HST");
    // One search over three lines, so they must also stand directly below one another.
    EXPECT_NE(satelliteFile.find("ISS (ZARYA)\n1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992\n"
                                 "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614\n"),
              std::string::npos);
    EXPECT_NE(satelliteFile.find("HST\n1 20580U 90037B   18020.43993022  .00000491  00000-0  19169-4 0  9991\n"
                                 "2 20580  28.4708  11.7463 0002625 356.7372 136.7243 15.08965836323135\n"),
              std::string::npos);
    // The station and the telescope, then the 145 of the brightest list.
    EXPECT_EQ(sats[0], "ISS (ZARYA)");
    EXPECT_EQ(sats[3], "HST");
    EXPECT_EQ(sats[6], "ATLAS CENTAUR 2");
}
#endif
