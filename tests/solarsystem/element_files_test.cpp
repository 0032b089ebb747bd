/*
 * Feeds comet, asteroid and satellite text built in memory to the three readers and checks the
 * bodies they hang into a small tree of the Sun and the Earth. A test that reads bodies makes a
 * fresh Tree, sets its limits first, since they are handed over with the call, and then goes
 * through Comets, Asteroids or Satellites. The outcome is judged by the counts in the returned
 * report and by looking bodies up by name and type: 2 for comets, 5 for asteroids, 4 for
 * satellites. Most bad input is a good record with one field overwritten in place, so the columns
 * around it stay where they were.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "ephemeris/bodies/static_body_kinds.h"
#include "ephemeris/elements/simple_single_stage_elements.h"
#include "ephemeris/elements/two_line_elements.h"
#include "tests/solarsystem/element_files_support.h"
#include "toolbox/problem_log.h"

using namespace element_files_test;

namespace {
constexpr double T = (kNow - 2451545.0) / 36525.0;

TElementFileReport Comets(Tree& tree, const std::string& text) {
    TextStream file(text);
    return ReadCometFile(*tree.sun, *file, tree.limits, kNow);
}
TElementFileReport Asteroids(Tree& tree, const std::string& bytes) {
    TextStream file(bytes);
    return ReadAsteroidFile(*tree.sun, *file, tree.limits, kNow);
}
// Satellites are read under the Earth, while comets and asteroids go under the Sun.
TElementFileReport Satellites(Tree& tree, const std::string& text) {
    TextStream file(text);
    return ReadSatelliteFile(*tree.earth, *file, tree.limits, kNow);
}

const std::string kIss = "ISS (ZARYA)\n"
                         "1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992\n"
                         "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614\n";
// The digits of the first line, with a minus counted as one, add up to 137, which asks for a
// checksum of 7 where the line ends in 8. The reader counts the mismatch and still takes the
// satellite.
const std::string kHst = "HST\n"
                         "1 20580U 90037B   18020.43993022  .00000000  00000-0  19169-4 0  9998\n"
                         "2 20580  28.4708  11.7463 0002625 356.7372 136.7243 15.08965836323135\n";
}  // namespace

TEST(CometFile, ReadsAUsableLineIntoANewVisibleComet) {
    Tree tree;
    const TElementFileReport report = Comets(tree, CometLine() + "\n");
    EXPECT_EQ(report.added, 1);
    TStaticPlanet* encke = tree.Find("2P/Encke", 2);
    ASSERT_NE(encke, nullptr);
    EXPECT_TRUE(encke->IsUserBody());
    EXPECT_TRUE(encke->mFromTextFile);
    EXPECT_FALSE(encke->mDeleted);
    EXPECT_EQ(encke->GetParentPlanet(), tree.sun.get());
    // Magnitudes are stored in hundredths: 15.4 in the line becomes 1540.
    EXPECT_EQ(encke->GetAbsoluteMagnitude(), 1540);
    EXPECT_EQ(encke->mBrightestMagnitude, 1540);
    EXPECT_EQ(encke->mMagnitudeSlope, 10.0);
    // Compared by address, so the comet has to refer to the colour held in the preferences and not
    // to an equal copy.
    EXPECT_EQ(encke->GetOrbitColour(), &tree.limits.cometOrbitColour);
    const TKeplerianElements& e = *encke->GetElements();
    EXPECT_EQ(e.GetReferenceFrame(), 0);
    EXPECT_NEAR(e.GetEccentricityAt(T), 0.8483395, 1e-12);
    EXPECT_NEAR(e.GetPerihelionDistanceAt(T), 0.335949507, 1e-9);
    EXPECT_NEAR(e.GetInclinationAt(T), 11.781418 * 0.017453292519943295, 1e-12);
    // A passage a whole number of periods from the one given.
    const double periods = (e.GetPerihelionTimeJD(T) - 2457822.536684) / (e.GetPeriodYears(T) * 365.25);
    // The elements may name another passage than the line does, so only the distance from a whole
    // number of periods is checked. Here the semi-major axis is 0.33595 / (1 - 0.84834), about
    // 2.215, and the period about 1204 days, which puts kNow about 1.8 periods after the passage
    // given.
    EXPECT_NEAR(periods, std::round(periods), 1e-6);
}

TEST(CometFile, LineEdges) {
    // The passage time ends in column 116, so cutting there drops only the further day at column
    // 118. Three blanks make 119 characters, which is refused; four make 120, which is read. A
    // blank further day is thus accepted, while one written below 1000 is not.
    const struct {
        const char* what;
        std::string line;
        bool read;
    } cases[] = {
        {"119 characters", CometLine().substr(0, 116) + "   ", false},
        {"padded to 120", CometLine().substr(0, 116) + "    ", true},
        {"x in column 5", [] { auto l = CometLine(); At(l, 5, "x"); return l; }(), false},
        {"blank eccentricity", [] { auto l = CometLine(); At(l, 49, "         "); return l; }(), false},
        {"eccentricity above 5", [] { auto l = CometLine(); At(l, 49, "5.1      "); return l; }(), false},
        {"magnitude not a number", [] { auto l = CometLine(); At(l, 35, "abc  "); return l; }(), false},
        {"node not a number", [] { auto l = CometLine(); At(l, 71, "  -        "); return l; }(), false},
        {"further day below 1000", [] { auto l = CometLine(); At(l, 118, "999        "); return l; }(), false},
    };
    for (const auto& c : cases) {
        Tree tree;
        // The carriage return must not count toward the length: with it the line of 119 characters
        // would come to 120 and be read.
        const TElementFileReport report = Comets(tree, c.line + "\r\n");
        EXPECT_EQ(report.added, c.read ? 1 : 0) << c.what;
    }
}

TEST(CometFile, LimitsAndSuffix) {
    Tree tree;
    std::string text;
    auto line = CometLine("C/1995 O1");
    At(line, 59, "0.00005    ");   // below 0.0001 AU: taken as 1.1
    At(line, 49, "3.0      ");     // accepted, limited by the element set
    // Column 137 lies past the 130 characters of the line, so At lengthens it. The suffix is kept
    // by itself and also shows in brackets after the designation, as the lookup below expects.
    At(line, 137, "Hale-Bopp");
    text += line + "\n";
    Comets(tree, text);
    TStaticPlanet* comet = tree.Find("C/1995 O1 (Hale-Bopp)", 2);
    ASSERT_NE(comet, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(comet->mNameSuffix.TextPtr()), comet->mNameSuffix.Length()),
              "Hale-Bopp");
    EXPECT_NEAR(comet->GetElements()->GetPerihelionDistanceAt(T), 1.1, 1e-12);
    // The reader lets an eccentricity up to 5 through, and the element set then holds 3.0 at its
    // own upper limit of 1.2.
    EXPECT_DOUBLE_EQ(comet->GetElements()->GetEccentricityAt(T), 1.2);
}

TEST(CometFile, CountsOnlyNewCometsTowardTheLimitAndRefreshesKnownOnes) {
    Tree tree;
    // The limit applies to new comets alone: two known ones are refreshed and five of the eight
    // new ones added, which makes the seven bodies counted below.
    tree.limits.maxComets = 5;
    Comets(tree, CometLine("Known 1") + "\n" + CometLine("Known 2") + "\n");
    ASSERT_EQ(tree.Kind(*tree.sun, 2).size(), 2u);
    TStaticPlanet* known = tree.Find("Known 1", 2);
    std::string text;
    auto moved = CometLine("Known 1");
    At(moved, 93, "20.000000");
    text += moved + "\n" + CometLine("Known 2") + "\n";
    for (int k = 1; k <= 8; ++k) text += CometLine("New " + std::to_string(k)) + "\n";
    const TElementFileReport report = Comets(tree, text);
    EXPECT_EQ(report.added, 5);
    EXPECT_EQ(report.refreshed, 2);
    EXPECT_EQ(tree.Kind(*tree.sun, 2).size(), 7u);
    // The same object as before: a refresh writes into the existing body, so pointers to it stay
    // good.
    EXPECT_EQ(tree.Find("Known 1", 2), known);
    EXPECT_NEAR(known->GetElements()->GetInclinationAt(T), 20.0 * 0.017453292519943295, 1e-12);
    EXPECT_NE(tree.Find("New 5", 2), nullptr);
    EXPECT_EQ(tree.Find("New 6", 2), nullptr);
}

TEST(CometFile, NewBodiesHaveCodesOfTheirOwn) {
    Tree tree;
    std::string text;
    for (int k = 0; k < 100; ++k) text += CometLine("Comet " + std::to_string(k)) + "\n";
    // With a source that returns 7 for every draw, random numbers alone cannot give different
    // codes, so this forces clashes that the code assignment has to resolve.
    SetUserBodyRandomSource([] { return int16_t(7); });   // every draw the same
    Comets(tree, text);
    // The source is shared by the whole program, so the constant one is taken out before another
    // test can meet it.
    SetUserBodyRandomSource(nullptr);
    std::vector<TFamilyObject*> all;
    tree.sun->CollectDescendants(all);
    std::set<int32_t> codes;
    for (TFamilyObject* node : all) EXPECT_TRUE(codes.insert(node->GetOwnCode()).second) << node->GetOwnCode();
    // The hundred comets and the Sun and the Earth; the root itself is among the collected bodies.
    EXPECT_EQ(all.size(), 102u);
}

TEST(AsteroidFile, RecordLengthAndFields) {
    const std::string ceres = AsteroidRecord(), vesta = AsteroidRecord("Vesta");
    // The length includes the line end: 266 characters and a line feed make 267, with a carriage
    // return 268. A single record offers no second end to compare with, and the answer is 0.
    EXPECT_EQ([&] { TextStream f(ceres + "\n" + vesta + "\n"); return DetectRecordLength(*f); }(), 267);
    EXPECT_EQ([&] { TextStream f(ceres + "\r\n" + vesta + "\r\n"); return DetectRecordLength(*f); }(), 268);
    EXPECT_EQ([&] { TextStream f(ceres + "\n"); return DetectRecordLength(*f); }(), 0);
    // Blocks of neither length end alike: nothing is read and nothing said.
    std::string odd = ceres + "ab" + ceres + "cd";
    odd[266] = 'a';
    // In blocks of 267 the last characters are 'a' at index 266 and a blank at 533; in blocks of
    // 268 the ends are "ab" and "cd". Neither length repeats its end.
    EXPECT_EQ([&] { TextStream f(odd); return DetectRecordLength(*f); }(), 0);
    Tree tree;
    EXPECT_EQ(Asteroids(tree, odd).added, 0);

    const TElementFileReport report = Asteroids(tree, ceres + "\r\n" + vesta + "\r\n");
    EXPECT_EQ(report.added, 2);
    TStaticPlanet* body = tree.Find("Ceres", 5);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetAbsoluteMagnitude(), 333);
    // The record gives kilometres and the body keeps astronomical units: 469.7 km is about
    // 3.14e-06.
    EXPECT_NEAR(body->GetRadius(), 469.7 * 6.68458712405579e-09, 1e-15);
    const TKeplerianElements& e = *body->GetElements();
    EXPECT_NEAR(e.GetEpochJD(), 2459800.5, 1e-6);
    EXPECT_NEAR(e.GetSemiMajorAxis(), 2.76661904, 1e-8);
    EXPECT_NEAR(e.GetEccentricityAt(T), 0.07863576, 1e-12);
    // The mean anomaly runs on with time, so the record's value can only be compared at the epoch,
    // not at T.
    EXPECT_NEAR(e.GetMeanAnomalyAt(e.GetEpoch()), 334.327170 * 0.017453292519943295, 1e-10);
}

TEST(AsteroidFile, Edges) {
    Tree tree;
    auto blankAxis = AsteroidRecord("Blank axis");
    At(blankAxis, 171, "          ");
    auto epoch2002 = AsteroidRecord("Epoch 2002");
    At(epoch2002, 106, "20020101");
    auto skipped = AsteroidRecord("Skipped");
    At(skipped, 6, "x");
    auto noNumber = AsteroidRecord("No number");
    At(noNumber, 158, "  nothing ");
    const TElementFileReport report =
        Asteroids(tree, noNumber + "\n" + blankAxis + "\n" + skipped + "\n" + epoch2002 + "\n");
    EXPECT_EQ(report.added, 2);   // the record without a number is skipped and the rest still read
    // Of the four records two are added and one is counted as skipped. The one marked in column 6
    // is passed over without appearing in either count.
    EXPECT_EQ(report.skipped, 1);
    EXPECT_EQ(tree.Find("Skipped", 5), nullptr);
    EXPECT_EQ(tree.Find("No number", 5), nullptr);
    ASSERT_NE(tree.Find("Blank axis", 5), nullptr);
    // A blank axis falls back to 2.0, whereas text that is no number, as in the eccentricity
    // above, costs the whole record.
    EXPECT_NEAR(tree.Find("Blank axis", 5)->GetElements()->GetSemiMajorAxis(), 2.0, 1e-12);
    EXPECT_NEAR(tree.Find("Epoch 2002", 5)->GetElements()->GetEpochJD(), 2452275.5, 1e-6);
}

// A record without a radius gets the stand-in of 1 km, marked as not known, so that no
// size or mass is shown for it; a radius the user sets later is known.
TEST(AsteroidFile, ABlankRadiusIsKnownToBeAStandIn) {
    Tree tree;
    auto blank = AsteroidRecord("Small"), zero = AsteroidRecord("Zero");
    At(blank, 59, "     ");
    // A zero that is written out counts as given; only the blank field raises the mark.
    At(zero, 59, "  0.0");
    Asteroids(tree, AsteroidRecord() + "\n" + blank + "\n" + zero + "\n");
    TStaticPlanet* ceres = tree.Find("Ceres", 5);
    TStaticPlanet* small = tree.Find("Small", 5);
    ASSERT_NE(ceres, nullptr);
    ASSERT_NE(small, nullptr);
    ASSERT_NE(tree.Find("Zero", 5), nullptr);
    EXPECT_FALSE(ceres->mRadiusUnknown);
    EXPECT_FALSE(tree.Find("Zero", 5)->mRadiusUnknown);   // a given value, however small
    EXPECT_TRUE(small->mRadiusUnknown);
    EXPECT_NEAR(small->GetRadius(), 6.68458712405579e-09, 1e-18);
    small->SetRadius(2.0 * 6.68458712405579e-09);
    EXPECT_FALSE(small->mRadiusUnknown);
}

// Beyond -20 .. 50 the magnitude would not fit its field and the asteroid would show bright.
TEST(AsteroidFile, MagnitudeOutsideItsRangeSkipsTheRecord) {
    const struct {
        const char* H;
        // Zero can serve as the mark for a skipped record because no case here expects a magnitude
        // of 0. In 16 bits 999.9 would be 99990 hundredths and wrap to -31082, an extremely bright
        // body.
        int16_t hundredths;   // 0: skipped
    } cases[] = {{"50", 5000}, {"-20", -2000}, {"50.01", 0}, {"-20.1", 0}, {"999.9", 0}, {"-1e30", 0}};
    for (const auto& c : cases) {
        Tree tree;
        auto record = AsteroidRecord("Odd");
        // Padded to five characters so that nothing of the old magnitude remains: "50" alone would
        // leave the "33" of "3.33" behind it.
        At(record, 42, std::string(c.H) + std::string(5 - std::string(c.H).size(), ' '));
        const TElementFileReport report = Asteroids(tree, record + "\n" + AsteroidRecord() + "\n");
        TStaticPlanet* odd = tree.Find("Odd", 5);
        if (c.hundredths == 0) {
            EXPECT_EQ(odd, nullptr) << c.H;
            EXPECT_EQ(report.skipped, 1) << c.H;
        } else {
            ASSERT_NE(odd, nullptr) << c.H;
            EXPECT_EQ(odd->GetAbsoluteMagnitude(), c.hundredths);
        }
        EXPECT_NE(tree.Find("Ceres", 5), nullptr) << c.H;
    }
}

TEST(AsteroidFile, LooksAtNoMoreRecordsThanTheLimit) {
    Tree tree;
    // Unlike the comet limit, this one counts records looked at: the marked record and A use up
    // the two, and B is not reached.
    tree.limits.maxAsteroids = 2;
    auto skipped = AsteroidRecord("Skipped");
    At(skipped, 6, "x");
    Asteroids(tree, skipped + "\n" + AsteroidRecord("A") + "\n" + AsteroidRecord("B") + "\n");
    EXPECT_NE(tree.Find("A", 5), nullptr);
    EXPECT_EQ(tree.Find("B", 5), nullptr);
}

TEST(SatelliteFile, ReadsTriplesUnderTheEarth) {
    Tree tree;
    tree.limits.satelliteAbsoluteMagnitude = 26.5;
    const TElementFileReport report = Satellites(tree, kIss + kHst);
    EXPECT_EQ(report.added, 2);
    EXPECT_EQ(report.checksumErrors, 1);   // HST's rate was blanked without its checksum
    TStaticPlanet* iss = tree.Find("ISS (ZARYA)", 4);
    ASSERT_NE(iss, nullptr);
    EXPECT_EQ(iss->GetParentPlanet(), tree.earth);
    EXPECT_EQ(iss->GetAbsoluteMagnitude(), 2650);
    EXPECT_EQ(iss->mBrightestMagnitude, 2650);
    EXPECT_EQ(iss->GetElements()->GetReferenceFrame(), 5);
    EXPECT_EQ(iss->GetElements()->GetCatalogueNumber(), 25544);
    // A decaying orbit is recomputed at least every 0.02 day; one without rate keeps its interval.
    EXPECT_LE(iss->mOrbitRefreshInterval, 5.475701574264202e-07);
    // The interval is in centuries: 0.02 day / 36525 gives the 5.4757e-07 above. HST, whose rate
    // is zero, stays beyond a whole century.
    EXPECT_GT(tree.Find("HST", 4)->mOrbitRefreshInterval, 1.0);
}

// The preference is the user's: a magnitude beyond the field is held at its end, not wrapped.
TEST(SatelliteFile, AMagnitudeBeyondItsFieldIsHeldAtItsEnd) {
    // 400 magnitudes are 40000 hundredths, more than the 32767 a 16-bit field holds; wrapped, they
    // would read -25536.
    for (const auto& [magnitude, hundredths] : {std::pair{400.0, int16_t(32767)}, {-400.0, int16_t(-32768)}}) {
        Tree tree;
        tree.limits.satelliteAbsoluteMagnitude = magnitude;
        Satellites(tree, kIss);
        TStaticPlanet* iss = tree.Find("ISS (ZARYA)", 4);
        ASSERT_NE(iss, nullptr);
        EXPECT_EQ(iss->GetAbsoluteMagnitude(), hundredths) << magnitude;
        EXPECT_EQ(iss->mBrightestMagnitude, hundredths) << magnitude;
    }
}

TEST(SatelliteFile, ACommentFirstBecomesTheNameAndTheNameLineIsDropped) {
    Tree tree;
    // The first line of the text is taken as the name whatever it holds, and the real name, now
    // standing where the first element line should be, is passed over.
    Satellites(tree, "# from gpredict\n" + kIss);
    EXPECT_NE(tree.Find("# from gpredict", 4), nullptr);
    EXPECT_EQ(tree.Find("ISS (ZARYA)", 4), nullptr);
}

TEST(SatelliteFile, StopsAtTheLimitAndSkipsABadEntry) {
    Tree tree;
    tree.limits.maxSatellites = 10;
    std::string text;
    std::string bad = kIss;
    // The new text has the same seven characters as the inclination it covers, so the later
    // columns do not shift and only this field is bad.
    bad.replace(bad.find("51.6424"), 7, "  x.y  ");
    text += "Bad\n" + bad.substr(bad.find('\n') + 1);
    // The part taken from kIss begins at the line feed after its name, so the new name gets a line
    // of its own.
    for (int k = 1; k <= 11; ++k) text += "Sat " + std::to_string(k) + kIss.substr(kIss.find('\n'));
    const TElementFileReport report = Satellites(tree, text);
    EXPECT_EQ(report.skipped, 1);
    EXPECT_EQ(tree.Find("Bad", 4), nullptr);
    EXPECT_NE(tree.Find("Sat 9", 4), nullptr);
    EXPECT_EQ(tree.Find("Sat 10", 4), nullptr);   // the bad entry counted as the first of ten
}

TEST(ExtractFixedField, TrimsAndConverts) {
    // The length is given because the text ends in two null characters, at which a string made
    // from the literal alone would stop.
    const std::string record = std::string("ab  12.5 \0\0", 11);
    double value = -1.0;
    // Positions count from 0. The field covers the last nine characters, and blanks and nulls are
    // both trimmed away.
    EXPECT_EQ(ExtractFixedField(record, 2, 9, &value), "12.5");
    EXPECT_EQ(value, 12.5);
    value = -1.0;
    EXPECT_EQ(ExtractFixedField(record, 8, 3, &value), "");
    EXPECT_EQ(value, -1.0);   // empty keeps the default
    // The comma makes the call first and reads value afterwards. Text that is no number gives NaN,
    // whereas an empty field leaves the default alone, so a caller can tell the two apart.
    EXPECT_TRUE(std::isnan((ExtractFixedField(record, 0, 2, &value), value)));
}
