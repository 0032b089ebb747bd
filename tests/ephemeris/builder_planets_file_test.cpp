// The built-in solar-system data file made from the real series: its layout, its records
// and the file the build put next to the tests.
#include "ephemeris/bodies/static_data_planet.h"
#include "ephemeris/builder/builder_tables.h"
#include "foundation/io/byte_order.h"
#include "tests/ephemeris/builder_test_support.h"
#include <gtest/gtest.h>

using namespace builder_test;

namespace {

int32_t LongAt(const std::vector<unsigned char>& bytes, size_t at) { return int32_t(LoadBigEndian32(&bytes.at(at))); }

struct Slot {
    uint8_t tag;
    int32_t length;
};

// Walks the records by their lengths; the walk must end exactly at the file's end.
std::vector<Slot> WalkRecords(const std::vector<unsigned char>& bytes, size_t& end) {
    std::vector<Slot> slots;
    size_t at = 9 + size_t(LongAt(bytes, 5));
    const int32_t count = LongAt(bytes, at);
    at += 4;
    for (int32_t k = 0; k < count && at + 5 <= bytes.size(); ++k) {
        const Slot slot{bytes[at], LongAt(bytes, at + 1)};
        slots.push_back(slot);
        at += 5 + size_t(slot.length);
    }
    end = at;
    return slots;
}

}  // namespace

TEST(BuiltInPlanetsFile, InputsArePresent) {
    ASSERT_GE(Inputs().index.size(), 648u);
    ASSERT_GT(Inputs().terms.size(), 0u);
    EXPECT_EQ(Inputs().terms.size() % 24, 0u);
}

TEST(BuiltInPlanetsFile, HeaderTablesAndDataEndFollowTheTermsSize) {
    const auto& built = Built();
    const int32_t n = int32_t(Inputs().terms.size());
    EXPECT_EQ(built.bytes.at(0), 2);
    EXPECT_EQ(LongAt(built.bytes, 1), 1);
    EXPECT_EQ(LongAt(built.bytes, 5), n + 4722);
    EXPECT_EQ(built.layout.termsPosition, 9);
    EXPECT_EQ(built.layout.plutoPosition, 9 + n);
    EXPECT_EQ(built.layout.moonPosition, 9 + n + 2322);
    EXPECT_EQ(built.layout.dataEnd, 9 + n + 4722);
    EXPECT_EQ(LongAt(built.bytes, size_t(built.layout.dataEnd)), 34);
    // The terms are copied byte for byte.
    EXPECT_TRUE(std::equal(Inputs().terms.begin(), Inputs().terms.end(), built.bytes.begin() + 9));
}

TEST(BuiltInPlanetsFile, ThirtyFourRecordsWithTagsInOrderAndExactLengths) {
    size_t end = 0;
    const std::vector<Slot> slots = WalkRecords(Built().bytes, end);
    const std::vector<uint8_t> expected = {1, 7, 7, 7, 6, 7, 0, 0, 7, 8, 8, 8, 8, 2, 0, 0, 0,
                                           0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 4, 0, 0, 5, 0};
    ASSERT_EQ(slots.size(), expected.size());
    for (size_t k = 0; k < slots.size(); ++k) EXPECT_EQ(slots[k].tag, expected[k]) << "record " << k + 1;
    EXPECT_EQ(end, Built().bytes.size());
    // Each record's length is what its kind's reader takes: nothing is short or left over.
    const auto& read = BuiltRecords();
    ASSERT_TRUE(read.ok);
    EXPECT_EQ(read.report.shortRecords, 0);
    EXPECT_EQ(read.report.skippedTags, 0);
    EXPECT_EQ(read.report.unknownElementClasses, 0);
    EXPECT_EQ(read.report.repairedFrameCodes, 0);
}

TEST(BuiltInPlanetsFile, BuildingTwiceGivesTheSameBytesAsTheFileOfTheBuild) {
    const std::vector<unsigned char> again = BuildSolarSystemData(Inputs().Inputs());
    EXPECT_TRUE(again == Built().bytes);
    // The file the host build made (and the win build copied) is the same byte for byte.
    const std::vector<unsigned char> onDisk = ReadFileBytes(caelix_test::BuiltInPlanetsPath());
    ASSERT_FALSE(onDisk.empty()) << caelix_test::BuiltInPlanetsPath();
    EXPECT_TRUE(onDisk == Built().bytes);
}

TEST(BuiltInPlanetsFile, TheFirstSeventyTwoIndexBytesDoNotMatter) {
    std::vector<unsigned char> index = Inputs().index;
    for (size_t k = 0; k < 72; ++k) index[k] = uint8_t(0xA5 ^ k);
    EXPECT_TRUE(BuildSolarSystemData(TBuilderInputs{index, Inputs().terms}) == Built().bytes);
}

TEST(BuiltInPlanetsFile, DataRecordsPointAtTheirBlocks) {
    const auto& read = BuiltRecords();
    const auto& layout = Built().layout;
    auto* moon = dynamic_cast<TStaticChaprontPlanet*>(read.ByCode(5));
    auto* pluto = dynamic_cast<TStaticGoffinPlanet*>(read.ByCode(37));
    auto* jupiter = dynamic_cast<TStaticVSOP87Planet*>(read.ByCode(9));
    ASSERT_NE(moon, nullptr);
    ASSERT_NE(pluto, nullptr);
    ASSERT_NE(jupiter, nullptr);
    EXPECT_EQ(moon->GetSeriesBlock()->Offset(), layout.moonPosition);
    EXPECT_EQ(moon->GetSeriesBlock()->Size(), 2400);
    EXPECT_EQ(moon->mLevelCounts, (std::array<int32_t, 4>{10, 21, 35, 60}));
    EXPECT_EQ(pluto->GetSeriesBlock()->Offset(), layout.plutoPosition);
    EXPECT_EQ(pluto->GetSeriesBlock()->Size(), 2322);
    EXPECT_EQ(pluto->mLevelCounts, (std::array<int32_t, 4>{6, 14, 22, 43}));
    // Jupiter's block: its first term onwards, all 18 series, from the index.
    const unsigned char* pairs = Inputs().index.data() + 5 * 72;
    const int32_t first = int16_t(pairs[0] | (pairs[1] << 8));
    int32_t total = 0;
    for (int k = 0; k < 18; ++k) total += int16_t(pairs[k * 4 + 2] | (pairs[k * 4 + 3] << 8));
    EXPECT_EQ(jupiter->GetSeriesBlock()->Offset(), 9 + first * 24);
    EXPECT_EQ(jupiter->GetSeriesBlock()->Size(), total * 24);
    EXPECT_EQ(jupiter->mSeries[0].first, 0);
    // The record offsets: P for the Sun, the planets, Pluto and Charon, 0 for the other moons.
    auto dataOffsetOf = [&](int32_t code) {
        size_t end = 0;
        const auto& bytes = Built().bytes;
        size_t at = size_t(layout.dataEnd) + 4;
        for (const Slot& slot : WalkRecords(bytes, end)) {
            if (LongAt(bytes, at + 5) == code) return LongAt(bytes, at + 13);
            at += 5 + size_t(slot.length);
        }
        return -1;
    };
    for (int32_t code : {1, 2, 9, 5, 34, 37, 38}) EXPECT_EQ(dataOffsetOf(code), layout.dataEnd) << code;
    for (int32_t code : {7, 10, 18, 33, 35}) EXPECT_EQ(dataOffsetOf(code), 0) << code;
}

TEST(BuiltInPlanetsFile, VSOP87CountsAreOrderedAndEndWithWholeSeries) {
    for (int32_t code : {2, 3, 4, 6, 9, 17, 28, 34}) {
        auto* planet = dynamic_cast<TStaticVSOP87Planet*>(BuiltRecords().ByCode(code));
        ASSERT_NE(planet, nullptr) << code;
        for (int c = 0; c < 3; ++c)
            for (int s = 0; s < 3; ++s)
                for (int p = 0; p < 6; ++p) {
                    const auto& counts = planet->mTermCounts[c];
                    EXPECT_EQ(counts[s][4][p], planet->mSeries[c * 6 + p].count);
                    for (int j = 1; j < 5; ++j) EXPECT_LE(counts[s][j - 1][p], counts[s][j][p]);
                    // Power 1 and above: the longest span keeps at least as many as the shortest.
                    if (p >= 1) {
                        for (int j = 0; j < 5; ++j) EXPECT_GE(counts[2][j][p], counts[0][j][p]);
                    }
                }
        // The coarsest level of the main longitude series keeps some terms, not all.
        EXPECT_GT(planet->mTermCounts[0][0][0][0], 0) << code;
        EXPECT_LT(planet->mTermCounts[0][0][0][0], planet->mSeries[0].count) << code;
    }
}
