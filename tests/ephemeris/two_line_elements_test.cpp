#include "ephemeris/elements/two_line_elements.h"
#include "ephemeris/elements/simple_single_stage_elements.h"

#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

namespace {
constexpr double kEarthRadius = 4.2635212653763e-05;   // AU
constexpr double kEarthMass = 3.0030358117424573e-06;

// Two real sets from January 2018 (the ISS and the Hubble Space Telescope).
constexpr const char* kIss1 = "1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992";
constexpr const char* kIss2 = "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614";
constexpr const char* kHst1 = "1 20580U 90037B   18020.43993022  .00000491  00000-0  19169-4 0  9991";
constexpr const char* kHst2 = "2 20580  28.4708  11.7463 0002625 356.7372 136.7243 15.08965836323135";

std::unique_ptr<TSimpleSingleStageElements> Read(const std::string& one, const std::string& two) {
    auto set = std::make_unique<TSimpleSingleStageElements>();
    EXPECT_TRUE(set->SetFromTwoLines(one, two, kEarthRadius, 1.0, kEarthMass));
    return set;
}

// Replaces columns first..last (from 1) of a line.
std::string With(std::string line, int first, const std::string& text) {
    line.replace(size_t(first - 1), text.size(), text);
    return line;
}
}  // namespace

TEST(YearDayEpochs, WorkedValues) {
    const struct {
        double yearDay, julianDay;
    } cases[] = {
        {2004123.5, 2453128.000740741},
        {4123.5, 2453128.000740741},   // a two-digit year is the same day
        {99001.0, 2451179.500740741},  // 1 January 1999
        {49001.0, 2469442.500740741},  // 1 January 2049
    };
    for (const auto& c : cases) EXPECT_NEAR(YearDayToEpoch(c.yearDay), c.julianDay, 1e-8) << c.yearDay;
    EXPECT_NEAR(EpochToYearDay(2451545.0), 2000001.499259259, 1e-8);
    // Back with the full year: the same day and fraction.
    EXPECT_NEAR(EpochToYearDay(YearDayToEpoch(18020.89808844)), 2018020.89808844, 1e-7);
}

TEST(TwoLineElements, ChecksumCountsDigitsAndMinusSigns) {
    EXPECT_TRUE(TwoLineChecksumHolds(kIss1));
    EXPECT_TRUE(TwoLineChecksumHolds(kIss2));
    EXPECT_TRUE(TwoLineChecksumHolds(kHst2));
    std::string minus = "1" + std::string(68, ' ');
    minus[40] = '-';
    EXPECT_EQ(TwoLineChecksum(minus), 2);
    EXPECT_FALSE(TwoLineChecksumHolds(With(kIss1, 69, "5")));
}

// Independent figures: satellite.js 7.2.0 twoline2satrec (MIT) on the same lines, its
// radians per minute turned into ours. Our epoch lies 64 s after the set's. Its mean motion
// is the one SGP4 derives at start, so ours is held to the field itself.
TEST(TwoLineElements, ReadsTheIssAndHubbleAsAnIndependentReaderDoes) {
    const struct {
        const char *one, *two;
        int32_t number;
        double jd, ndot, inclo, nodeo, ecco, argpo, mo, revolutionsPerDay;
    } cases[] = {
        {kIss1, kIss2, 25544, 2458139.39808844, 6.2965176834101e-11, 0.9013299136319197, 0.5755676994056821, 0.0003646,
         0.5013056850625753, 0.6899845038494223, 15.54190080},
        {kHst1, kHst2, 20580, 2458138.93993022, 1.4877719839048886e-11, 0.4969092006768016, 0.20501160992700992,
         0.0002625, 6.226238704345515, 2.386289202484483, 15.08965836},
    };
    constexpr double kMinutesPerCentury = 1440.0 * 36525.0;
    for (const auto& c : cases) {
        const auto set = Read(c.one, c.two);
        const double T = set->GetEpoch();
        EXPECT_EQ(set->GetCatalogueNumber(), c.number);
        EXPECT_NEAR(set->GetEpochJD(), c.jd + 64.0 / 86400.0, 2e-8);
        EXPECT_NEAR(set->GetInclinationAt(T), c.inclo, 1e-12);
        EXPECT_NEAR(set->GetNodeAt(T), c.nodeo, 1e-12);
        EXPECT_NEAR(set->GetEccentricityAt(T), c.ecco, 1e-15);
        EXPECT_NEAR(set->GetArgumentOfPerihelionAt(T), c.argpo, 1e-11);
        EXPECT_NEAR(set->GetMeanAnomalyAt(T), c.mo, 1e-11);
        EXPECT_NEAR(set->GetMeanMotionAt(T) / (2.0 * 3.141592653589793 * 36525.0), c.revolutionsPerDay, 1e-9);
        EXPECT_NEAR(set->GetMeanMotionRate() / (kMinutesPerCentury * kMinutesPerCentury), c.ndot, 1e-20);
    }
}

TEST(TwoLineElements, FieldEdges) {
    TTwoLineFields f;
    ASSERT_EQ(ReadTwoLineFields(With(kIss1, 19, "04"), kIss2, f), TTwoLineResult::kRead);
    EXPECT_NEAR(f.epochJD, YearDayToEpoch(2004020.89808844), 1e-8);
    ASSERT_EQ(ReadTwoLineFields(With(kIss1, 19, "57"), kIss2, f), TTwoLineResult::kRead);
    EXPECT_NEAR(f.epochJD, YearDayToEpoch(1957020.89808844), 1e-8);
    // Column 63 other than 0: no rate, whatever columns 34-43 hold.
    ASSERT_EQ(ReadTwoLineFields(With(kIss1, 63, "2"), kIss2, f), TTwoLineResult::kRead);
    EXPECT_EQ(f.rate, 0.0);
    // A negative first derivative is kept as its size.
    ASSERT_EQ(ReadTwoLineFields(With(kIss1, 34, "-.00002078"), kIss2, f), TTwoLineResult::kRead);
    EXPECT_DOUBLE_EQ(f.rate, 0.00002078);
    ASSERT_EQ(ReadTwoLineFields(kIss1, With(kIss2, 27, "0005703"), f), TTwoLineResult::kRead);
    EXPECT_DOUBLE_EQ(f.eccentricity, 0.0005703);
    // A wrong checksum is read all the same.
    EXPECT_EQ(ReadTwoLineFields(With(kIss1, 69, "0"), kIss2, f), TTwoLineResult::kRead);
}

TEST(TwoLineElements, RejectsAPairOfTheWrongShapeOrWithAFieldThatIsNoNumber) {
    const std::string one = kIss1, two = kIss2;
    const struct {
        std::string one, two;
        TTwoLineResult result;
    } cases[] = {
        {one.substr(0, 68), two, TTwoLineResult::kWrongShape},
        {one + " ", two, TTwoLineResult::kWrongShape},
        {two, one, TTwoLineResult::kWrongShape},
        {one, With(two, 9, "    abc "), TTwoLineResult::kNotANumber},   // inclination
        {one, With(two, 18, "  1e999 "), TTwoLineResult::kNotANumber},  // an infinite node
        {one, With(two, 53, "           "), TTwoLineResult::kNotANumber},   // mean motion
        {With(one, 21, "            "), two, TTwoLineResult::kNotANumber},   // epoch day
    };
    for (const auto& c : cases) {
        TTwoLineFields f;
        EXPECT_EQ(ReadTwoLineFields(c.one, c.two, f), c.result) << c.one << "\n" << c.two;
        auto set = Read(kHst1, kHst2);
        const double before = set->i, beforeN = set->n, beforeEpoch = set->GetEpoch();
        EXPECT_FALSE(set->SetFromTwoLines(c.one, c.two, kEarthRadius, 1.0, kEarthMass));
        EXPECT_EQ(set->i, before);
        EXPECT_EQ(set->n, beforeN);
        EXPECT_EQ(set->GetEpoch(), beforeEpoch);
    }
}

TEST(TwoLineElements, ComposesFixedColumnsWithCorrectChecksums) {
    auto set = Read(With(kIss1, 69, "0"), With(kIss2, 27, "0005703"));
    set->SetCatalogueNumber(25);
    set->SetMeanMotionRate(0.0);
    set->SetEpochJD(YearDayToEpoch(2004001.5));   // 12h on 1 January 2004, plus 64 s
    std::string one, two, why;
    ASSERT_TRUE(ComposeTwoLines(*set, one, two, &why));
    ASSERT_EQ(one.size(), 69u);
    ASSERT_EQ(two.size(), 69u);
    EXPECT_EQ(one.substr(2, 5), "   25");
    EXPECT_EQ(two.substr(2, 5), "   25");
    EXPECT_EQ(one.substr(18, 2), " 4");
    EXPECT_EQ(one.substr(20, 5), "  1.5");
    EXPECT_EQ(one.substr(33, 10), "0.00000000");
    EXPECT_EQ(two.substr(26, 7), "0005703");
    EXPECT_TRUE(TwoLineChecksumHolds(one));
    EXPECT_TRUE(TwoLineChecksumHolds(two));
    // What is written reads back as the same set.
    const auto again = Read(one, two);
    EXPECT_EQ(again->GetCatalogueNumber(), 25);
    EXPECT_NEAR(again->GetEpochJD(), set->GetEpochJD(), 1e-7);
    EXPECT_NEAR(again->GetInclinationAt(0.0), set->GetInclinationAt(0.0), 1e-6);
    EXPECT_NEAR(again->GetMeanMotionAt(again->GetEpoch()), set->GetMeanMotionAt(set->GetEpoch()), 1e-3);
}

// The standard layout fixes each number's decimal point (###.#### for the angles,
// ##.######## for the mean motion), and strict readers check those columns: a small angle
// is written with blanks in front, not with a decimal more.
TEST(TwoLineElements, ComposesEachNumberWithItsPointInTheStandardColumn) {
    for (const auto& [one0, two0] : {std::pair{kIss1, kIss2}, std::pair{kHst1, kHst2}}) {
        const auto set = Read(one0, two0);
        std::string one, two, why;
        ASSERT_TRUE(ComposeTwoLines(*set, one, two, &why)) << why;
        EXPECT_EQ(one[23], '.') << one;   // the epoch's day
        for (size_t at : {11u, 20u, 37u, 46u, 54u}) EXPECT_EQ(two[at], '.') << at << ": " << two;
        for (size_t at : {7u, 16u, 25u, 33u, 42u, 51u}) EXPECT_EQ(two[at], ' ') << at << ": " << two;
        // The same numbers as the set read, to the last written digit (values are truncated).
        const std::string original(two0);
        for (const auto& [first, width] : {std::pair{8u, 8u}, {17u, 8u}, {34u, 8u}, {43u, 8u}, {52u, 11u}})
            EXPECT_NEAR(std::stod(two.substr(first, width)), std::stod(original.substr(first, width)),
                        width == 8u ? 1.01e-4 : 1.01e-8)
                << two;
    }
}

// Read and written again, a set keeps every digit of its numbers: the epoch's eighth decimal
// and the angles' fourth came back one lower once the arithmetic in between left them a hair
// short and the writing cut the rest.
TEST(TwoLineElements, ASetReadAndWrittenAgainKeepsEveryDigit) {
    const std::pair<const char*, const char*> sets[] = {
        {kIss1, kIss2}, {kHst1, kHst2},
        {"1 43013U 17073A   18019.99999999  .00000010  00000-0  60000-4 0  9995",
         "2 43013  97.7009 359.9999 0149999 189.9999 359.9999 14.19999999  1001"},
    };
    for (const auto& [one0, two0] : sets) {
        const auto set = Read(one0, two0);
        std::string one, two, why;
        ASSERT_TRUE(ComposeTwoLines(*set, one, two, &why)) << why;
        const std::string original1(one0), original2(two0);
        // The epoch, all 8 decimals (the writer pads the day with blanks where a file may have zeros).
        EXPECT_EQ(one.substr(18, 2), original1.substr(18, 2)) << one;
        EXPECT_EQ(std::stod(one.substr(20, 12)), std::stod(original1.substr(20, 12))) << one;
        EXPECT_EQ(one.substr(23, 9), original1.substr(23, 9)) << one;
        EXPECT_EQ(std::stod(one.substr(33, 10)), std::stod(original1.substr(33, 10))) << one;
        EXPECT_EQ(two.substr(8, 55), original2.substr(8, 55)) << two;   // angles, eccentricity, mean motion
    }
}

TEST(TwoLineElements, RefusesToComposeAnOpenOrbit) {
    auto set = Read(kIss1, kIss2);
    set->e = 1.2;   // what a comet's limit allows
    std::string one = "unchanged", two = "unchanged", why;
    EXPECT_FALSE(ComposeTwoLines(*set, one, two, &why));
    EXPECT_EQ(one, "unchanged");
    EXPECT_NE(why.find("eccentricity"), std::string::npos);
}

TEST(TwoLineElements, PutFieldAlignsRightAndKeepsTheLeftOfALongText) {
    std::string line(10, ' ');
    PutTwoLineField(line, 2, 5, "7");
    EXPECT_EQ(line, "    7     ");
    PutTwoLineField(line, 2, 5, "123456");
    EXPECT_EQ(line, " 1234     ");
}
