// What the location dialog's fields make of typed text, and the place list's row orders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "foundation/core/lstring.h"
#include "location/field_values.h"
#include "support/angle_units.h"

namespace {

using caelix_test::kDegree;

// Only one plain number within a day on either side is taken: "5x" was read as 5 and "30"
// pulled in to 24 without a word.
TEST(ZoneFieldTest, HoursBecomeWholeSecondsWithinADay) {
    struct Case {
        const char* text;
        std::optional<int32_t> seconds;
    } cases[] = {
        {"5.75", 20700},   {"-3.5", -12600}, {"0", 0},          {"5.9999", 21599},   // truncated toward zero
        {"-0.0001", 0},    {"24", 86400},    {" -24 ", -86400}, {"+1", 3600},
        {"30", std::nullopt}, {"-24.01", std::nullopt}, {"abc", std::nullopt}, {"5x", std::nullopt},
        {"1.2.3", std::nullopt}, {"5 5", std::nullopt}, {"-", std::nullopt}, {"1e2", std::nullopt},
        {"1e999", std::nullopt}, {"-1e999", std::nullopt}, {"nan", std::nullopt}, {"inf", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadTimeZoneHours(LStr255(c.text)), c.seconds) << c.text;
}

// A direction of a fixed point in space reads whole, as an angle within a turn either way.
TEST(DirectionFieldTest, OnlyAWholeAngleWithinATurnIsTaken) {
    struct Case {
        const char* text;
        std::optional<double> degrees;
    } cases[] = {
        {"45", 45.0}, {"-12.5", -12.5}, {"12\xB0 30'", 12.5}, {"360", 360.0},
        {"12abc", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt}, {"400", std::nullopt},
        {"-360", -360.0}, {"-400", std::nullopt}, {"45 59 59.5", 45.0 + 59.0 / 60 + 59.5 / 3600},
        // Read loosely these were 1309°, 46° 15', 12° 31' 15" and 1e3°.
        {"1e309", std::nullopt}, {"45 75", std::nullopt}, {"12 30 75", std::nullopt}, {"12\xB0 60'", std::nullopt},
        {"45 -5", std::nullopt}, {"1e3", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<double> read = ReadDirectionAngleField(LStr255(c.text));
        ASSERT_EQ(read.has_value(), c.degrees.has_value()) << c.text;
        if (read) {
            EXPECT_NEAR(*read / kDegree, *c.degrees, 1e-9) << c.text;
        }
    }
}

// An angle from the equator of a frame (a fixed point's latitude, an altitude, a declination)
// reads within a quarter turn either way: past a pole it folded over it, 91 becoming 89 with
// its longitude turned half round.
TEST(DirectionFieldTest, AnAngleFromTheEquatorIsTakenOnlyUpToThePoles) {
    struct Case {
        const char* text;
        std::optional<double> degrees;
    } cases[] = {
        {"90", 90.0}, {"-90", -90.0}, {"89 59 59", 89.0 + 59.0 / 60 + 59.0 / 3600}, {"0", 0.0},
        {"91", std::nullopt}, {"-95", std::nullopt}, {"90.001", std::nullopt}, {"90 0 1", std::nullopt},
        {"7h", std::nullopt}, {"95x", std::nullopt}, {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<double> read = ReadLatitudeAngleField(LStr255(c.text));
        ASSERT_EQ(read.has_value(), c.degrees.has_value()) << c.text;
        if (read) {
            EXPECT_NEAR(*read / kDegree, *c.degrees, 1e-9) << c.text;
        }
    }
}

// A latitude or longitude is taken only when the whole text reads as one, in range; the
// degree sign is the one the program writes (Windows-1252).
TEST(AngleFieldTest, OnlyAWholeAngleInRangeIsTaken) {
    struct Case {
        const char* text;
        bool latitude;
        std::optional<double> degrees;
    } cases[] = {
        {"51\xB0 30.444' N", true, 51.5074},   {"51.5", true, 51.5},           {"51 30 S", true, -51.5},
        {" 33.9 south ", true, -33.9},         {"90 S", true, -90.0},          {"-45", true, -45.0},
        {"0 abc nonsense", true, std::nullopt}, {"95", true, std::nullopt},    {"90.01 N", true, std::nullopt},
        {"1e9", true, std::nullopt},           {"", true, std::nullopt},       {"N", true, std::nullopt},
        {"51 W", true, std::nullopt},          {"0\xB0 7.668' W", false, -0.1278},
        {"12.5 E", false, 12.5},               {"12.5", false, -12.5},         {"180 E", false, 180.0},
        {"181 E", false, std::nullopt},        {"1e9", false, std::nullopt},   {"12 East 3", false, std::nullopt},
    };
    for (const Case& c : cases) {
        const LStr255 text(c.text);
        const std::optional<double> read = c.latitude ? ReadLatitudeField(text) : ReadLongitudeField(text);
        ASSERT_EQ(read.has_value(), c.degrees.has_value()) << c.text;
        if (read) {
            EXPECT_NEAR(*read / kDegree, *c.degrees, 1e-5) << c.text;   // read as floats
        }
    }
}

TEST(SpaceRadiusFieldTest, ZeroOrLessBecomesATenthOfAMillimetre) {
    EXPECT_DOUBLE_EQ(ClampSpaceRadius(0.0), 6.684587124055794e-16);
    EXPECT_DOUBLE_EQ(ClampSpaceRadius(-3.0), 6.684587124055794e-16);
    EXPECT_DOUBLE_EQ(ClampSpaceRadius(2.5), 2.5);
}

std::vector<PlaceRowKey> Rows() {
    return {
        {"paris", "France", "", 48.86 * kDegree, 2.35 * kDegree, 1},
        {"Paris", "United States", "Texas", 33.66 * kDegree, -95.55 * kDegree, 2},
        {"Oslo", "Norway", "", 59.91 * kDegree, 10.75 * kDegree, 3},
        {"Quito", "Ecuador", "", -0.22 * kDegree, -78.51 * kDegree, 4},
        {"Paris", "France", "", 48.86 * kDegree, 2.35 * kDegree, 5},   // the same place twice
    };
}

std::vector<uint64_t> SortedSerials(uint32_t column, bool descending) {
    std::vector<PlaceRowKey> rows = Rows();
    std::sort(rows.begin(), rows.end(), [&](const PlaceRowKey& a, const PlaceRowKey& b) {
        return ComparePlaceRows(a, b, column, descending) < 0;
    });
    std::vector<uint64_t> out;
    for (const PlaceRowKey& r : rows) out.push_back(r.serial);
    return out;
}

TEST(PlaceRowOrderTest, EachColumnSortsWithTiesInCreationOrder) {
    struct Case {
        uint32_t column;
        bool descending;
        std::vector<uint64_t> serials;
    } cases[] = {
        {kPlaceColumnCity, false, {3, 1, 5, 2, 4}},        // case-blind; France before United States
        {kPlaceColumnCity, true, {4, 2, 5, 1, 3}},
        {kPlaceColumnCountry, false, {4, 1, 5, 3, 2}},
        {kPlaceColumnProvince, false, {4, 1, 5, 3, 2}},    // no province: empty, then country
        {kPlaceColumnLatitude, false, {3, 1, 5, 2, 4}},    // north first
        {kPlaceColumnLatitude, true, {4, 2, 5, 1, 3}},
        {kPlaceColumnLongitude, false, {3, 1, 5, 4, 2}},   // east first
    };
    for (const Case& c : cases) EXPECT_EQ(SortedSerials(c.column, c.descending), c.serials) << c.column;
}

TEST(PlaceRowOrderTest, DifferentRowsNeverCompareEqualAndTheOrderIsAntisymmetric) {
    const std::vector<PlaceRowKey> rows = Rows();
    const uint32_t columns[] = {kPlaceColumnCity,     kPlaceColumnProvince,  kPlaceColumnCountry,
                                kPlaceColumnLatitude, kPlaceColumnLongitude, 0x58585858};
    for (uint32_t column : columns)
        for (const PlaceRowKey& a : rows)
            for (const PlaceRowKey& b : rows) {
                const int32_t ab = ComparePlaceRows(a, b, column, false);
                EXPECT_EQ(ab, -ComparePlaceRows(b, a, column, false));
                EXPECT_EQ(ab == 0, a.serial == b.serial);
            }
}

TEST(PlaceRowOrderTest, TypedKeysFindTheFirstRowNotBeforeThem) {
    // The rows in the order of each column; the key's place is where rows stop coming before it.
    auto firstNotBefore = [](uint32_t column, const std::string& key) {
        std::vector<PlaceRowKey> rows = Rows();
        std::sort(rows.begin(), rows.end(), [&](const PlaceRowKey& a, const PlaceRowKey& b) {
            return ComparePlaceRows(a, b, column, false) < 0;
        });
        auto it = std::partition_point(rows.begin(), rows.end(), [&](const PlaceRowKey& r) {
            return ComparePlaceRowToKey(r, key, column, false) < 0;
        });
        return it == rows.end() ? uint64_t(0) : it->serial;
    };
    EXPECT_EQ(firstNotBefore(kPlaceColumnCity, "par"), 1u);
    EXPECT_EQ(firstNotBefore(kPlaceColumnCity, "q"), 4u);
    EXPECT_EQ(firstNotBefore(kPlaceColumnCity, "z"), 0u);
    EXPECT_EQ(firstNotBefore(kPlaceColumnCountry, "nor"), 3u);
    EXPECT_EQ(firstNotBefore(kPlaceColumnLatitude, "45"), 2u);      // first place at or south of 45° N
    EXPECT_EQ(firstNotBefore(kPlaceColumnLatitude, "48.86"), 1u);   // a row at the key comes after it
    EXPECT_EQ(firstNotBefore(kPlaceColumnLongitude, "0"), 4u);
}

}  // namespace

namespace {

// The row a name typed into the list finds is taken only when it is the place named: the
// nearest row after "Zurich" is no answer to it (Set Home once saved the place before).
TEST(PlaceRowOrderTest, TheRowATypedNameFindsAnswersItOnlyWhenItBeginsWithIt) {
    PlaceRowKey sydney{"Sydney", "Australia", "New South Wales", -0.59, 2.64, 1};
    struct Case {
        const char* typed;
        uint32_t column;
        bool answers;
    } cases[] = {
        {"Syd", kPlaceColumnCity, true},        {"sydney", kPlaceColumnCity, true},
        {"Sydneys", kPlaceColumnCity, false},   {"Zurich", kPlaceColumnCity, false},
        {"aus", kPlaceColumnCountry, true},     {"Syd", kPlaceColumnCountry, false},
        {"New S", kPlaceColumnProvince, true},  {"-33", kPlaceColumnLatitude, true},
        {"Syd", 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceRowAnswersTyping(sydney, c.typed, c.column), c.answers) << c.typed << " in " << std::hex << c.column;
}

}  // namespace

namespace {

// Accented names sort with their plain letters and a plain typed name finds them: Zürich
// stood after every Z and "Zurich" typed found Zuwarah.
TEST(PlaceRowOrderTest, AccentedNamesSortAndAnswerWithTheirPlainLetters) {
    const std::vector<PlaceRowKey> rows = {
        {"Zuwarah", "Libya", "", 0.57, 0.21, 1},      {"Z\xFCrich", "Switzerland", "", 0.826, 0.15, 2},
        {"Zug", "Switzerland", "Zug", 0.823, 0.148, 3}, {"\xC5lesund", "Norway", "", 1.09, 0.11, 4},
        {"Zaragoza", "Spain", "", 0.726, -0.015, 5},   {"Aachen", "Germany", "", 0.888, 0.106, 6},
    };
    std::vector<PlaceRowKey> sorted = rows;
    std::sort(sorted.begin(), sorted.end(), [](const PlaceRowKey& a, const PlaceRowKey& b) {
        return ComparePlaceRows(a, b, kPlaceColumnCity, false) < 0;
    });
    std::vector<uint64_t> order;
    for (const PlaceRowKey& row : sorted) order.push_back(row.serial);
    EXPECT_EQ(order, (std::vector<uint64_t>{6, 4, 5, 3, 2, 1}));   // Aachen Ålesund Zaragoza Zug Zürich Zuwarah

    // Typed in either case, with or without the accent, the name finds the row it names.
    EXPECT_TRUE(PlaceRowAnswersTyping(rows[1], "zurich", kPlaceColumnCity));
    EXPECT_TRUE(PlaceRowAnswersTyping(rows[1], "Z\xDCR", kPlaceColumnCity));
    EXPECT_TRUE(PlaceRowAnswersTyping(rows[3], "ales", kPlaceColumnCity));
    EXPECT_FALSE(PlaceRowAnswersTyping(rows[0], "Zurich", kPlaceColumnCity));
    EXPECT_EQ(ComparePlaceRowToKey(rows[1], "ZURICH", kPlaceColumnCity, false), 0);
    EXPECT_LT(ComparePlaceRowToKey(rows[2], "ZURICH", kPlaceColumnCity, false), 0);
    EXPECT_GT(ComparePlaceRowToKey(rows[0], "ZURICH", kPlaceColumnCity, false), 0);
}

}  // namespace
