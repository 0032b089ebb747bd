// The star catalogue the build makes from the fetched sources: its star counts by magnitude band
// and well-known stars against the source values, its region table and its Hipparcos index.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>

#include "foundation/io/byte_order.h"
#include "stars/catalogues/guide_star_regions.h"
#include "stars/star_test_support.h"
#include "support/test_environment.h"

namespace {

using namespace star_test;

// The path is built once, on the first call, and the returned reference stays valid for the whole
// run.
const std::string& CataloguePath() {
    static const std::string path = caelix_test::ProgramFolder() + "Stars.dat";
    return path;
}

// The records are read out of di once, so a test can loop over them without walking the chunks
// again.
struct Catalogue {
    std::unique_ptr<THTStarsDI> di;
    std::vector<HTStarRecord> records;
};

// Opens and reads the catalogue on the first call, and later tests share that result. A failed
// open is kept too: di stays null and records stays empty, so the loops that look up names through
// di do not run.
const Catalogue& Built() {
    static const Catalogue catalogue = [] {
        Catalogue c;
        c.di = OpenCatalogue(CataloguePath(), true);
        if (c.di != nullptr) c.records = ReadAllRecords(*c.di);
        return c;
    }();
    return catalogue;
}

// A file that cannot be opened gives an empty vector, which the callers' ASSERT_EQ on the size
// stops before any byte is indexed.
std::vector<unsigned char> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(BuiltStarCatalogue, MapsWholeAndHoldsEveryStarOfTheSources) {
    ASSERT_NE(Built().di, nullptr) << CataloguePath();
    EXPECT_TRUE(Built().di->IsMapped());
    EXPECT_TRUE(Built().di->IsUsable());
    EXPECT_EQ(Built().records.size(), 603418u);   // 177,611 zone stars with 28-byte records, 425,807 Tycho
}

TEST(BuiltStarCatalogue, CountsByMagnitudeBandFollowTheSources) {
    // Stars of the sources below 2, 4, 6, 8 and 10 and fainter, with the finer magnitudes of the
    // Hipparcos stars, each put through the record's 1/32-magnitude steps (before them the
    // bands hold 50, 478, 4589, 41689, 315469 and 241143).
    const int32_t edges[] = {200, 400, 600, 800, 1000};
    // The six counts add up to 603418, the record total checked above, so a change that moves
    // stars between bands must alter at least two of them.
    const double expected[] = {49, 474, 4537, 41329, 315739, 241290};
    std::map<int, int> counts;
    for (const HTStarRecord& r : Built().records) {
        const int32_t level = StarRecordMagnitude(r.data());
        // Levels are hundredths of a magnitude, and a star exactly on an edge goes to the fainter
        // band: 199 gives band 0, 200 gives band 1, and 1000 or more stops at band 5.
        int band = 0;
        while (band < 5 && level >= edges[band]) ++band;
        ++counts[band];
    }
    // The tolerance is 0.1 percent but at least two stars: 2 for the 49 brightest, about 316 for
    // the 315739 of band 4. A band without stars reads as 0, since the map's operator[] inserts
    // it.
    for (int band = 0; band < 6; ++band)
        EXPECT_NEAR(counts[band], expected[band], std::max(2.0, expected[band] * 0.001)) << "band " << band;
}

// Angles are in degrees, parallax in milliarcseconds and proper motions in milliarcseconds a year.
// The Hipparcos number hip is the key by which the record is found.
struct KnownStar {
    const char* name;
    int32_t hip;
    double ra, dec, magnitude, bv, parallax, pmRA, pmDec;
};

class BuiltKnownStars : public testing::TestWithParam<KnownStar> {};

TEST_P(BuiltKnownStars, MatchTheSourceValues) {
    const KnownStar& s = GetParam();
    const HTStarRecord* found = nullptr;
    for (const HTStarRecord& r : Built().records) {
        LStr255 name;
        // The name entry is fetched first because the number lookup takes its text as an argument.
        Built().di->Names().EntryTextAt(int32_t(HTStarNameOffset(r.data())), name);
        int32_t hip, region, number, component;
        HTStarGetCatalogueNumber(r.data(), name, hip, region, number, component);
        if (hip == s.hip) {
            // The pointer goes into the shared static vector, so it stays valid after the loop.
            found = &r;
            break;
        }
    }
    ASSERT_NE(found, nullptr) << s.name;
    TCartesian v;
    StarRecordDirection(found->data(), v);
    const TCartesian expected = Direction(s.ra, s.dec);
    // Rounding can lift the dot product of two nearly equal directions just above 1, where acos
    // gives NaN, hence the min. The factor is the number of arcseconds in a radian.
    const double arcseconds = std::acos(std::min(1.0, TCartesian::Dot(v, expected))) * 206264.806;
    EXPECT_LT(arcseconds, 5.0) << s.name;   // the two sources agree to a few arcseconds
    // One step of the record is 1/32 = 0.03125 magnitude, so 0.04 allows for the rounding but not
    // for two whole steps.
    EXPECT_NEAR(StarRecordMagnitude(found->data()) / 100.0, s.magnitude, 0.04) << s.name;
    bool present = false;
    // The call reports through present whether the field is there. It starts false, so the check
    // after it fails if the flag is not set.
    EXPECT_NEAR(HTStarSecondFieldScaled(found->data(), present), s.bv, 0.0015) << s.name;
    EXPECT_TRUE(present);
    EXPECT_NEAR(HTStarParallax(found->data()), s.parallax, 0.05) << s.name;
    EXPECT_TRUE(HTStarFlag14(found->data())) << s.name;
    EXPECT_NEAR(HTStarProperMotionRA(found->data()), s.pmRA, 0.4) << s.name;
    EXPECT_NEAR(HTStarProperMotionDec(found->data()), s.pmDec, 0.4) << s.name;
    EXPECT_TRUE(HTStarHasName(found->data())) << s.name;
}

INSTANTIATE_TEST_SUITE_P(
    Stars, BuiltKnownStars,
    testing::Values(KnownStar{"Sirius", 32349, 101.2872, -16.7161, -1.44, 0.009, 379.21, -546.01, -1223.07},
                    KnownStar{"Vega", 91262, 279.2347, 38.7837, 0.03, -0.001, 130.23, 200.94, 286.23},
                    KnownStar{"Polaris", 11767, 37.9545, 89.2641, 1.97, 0.636, 7.54, 44.48, -11.85},
                    KnownStar{"Betelgeuse", 27989, 88.7929, 7.4071, 0.45, 1.500, 6.55, 27.54, 11.30},
                    KnownStar{"AlphaCentauri", 71683, 219.9021, -60.834, -0.01, 0.710, 742.12, -3678.19, 481.84}),
    [](const testing::TestParamInfo<KnownStar>& info) { return std::string(info.param.name); });

TEST(BuiltStarCatalogue, NameEntriesCarryNameBayerLetterAndConstellation) {
    for (const HTStarRecord& r : Built().records) {
        int32_t hip, region, number, component;
        LStr255 name;
        Built().di->Names().EntryTextAt(int32_t(HTStarNameOffset(r.data())), name);
        HTStarGetCatalogueNumber(r.data(), name, hip, region, number, component);
        if (hip != 32349) continue;
        const std::string text(reinterpret_cast<const char*>(name.TextPtr()), name.Length());
        // Twelve characters are compared: six of the name, three tabs, the letter, the 9 and one
        // constellation character, 99 + 14 = 113. Whatever follows them in the entry is left
        // unchecked.
        EXPECT_EQ(text.substr(0, 12), "Sirius\ta\t9\t" + std::string(1, char(99 + 14)));   // CMa, 14th
        EXPECT_EQ(component, 1);
        return;
    }
    FAIL() << "Sirius not found";
}

TEST(BuiltStarCatalogue, RegionTableHoldsTheSchemesBounds) {
    const std::vector<unsigned char> table = ReadBytes(caelix_test::ProgramFolder() + "Star Regions.tbl");
    ASSERT_EQ(table.size(), 9538u * 16);
    // Region n sits at byte n * 16, so slot 0 is there but is not compared. The file holds south,
    // east, north, west, while RegionBounds returns north, south, west, east; keep the two orders
    // apart when editing.
    for (int32_t n : {1, 594, 9490, 9537}) {
        double north, south, west, east;
        ASSERT_TRUE(GuideStarRegionTable::RegionBounds(n, north, south, west, east));
        EXPECT_FLOAT_EQ(BigEndianToFloat(&table[size_t(n) * 16]), float(south));
        EXPECT_FLOAT_EQ(BigEndianToFloat(&table[size_t(n) * 16 + 4]), float(east));
        EXPECT_FLOAT_EQ(BigEndianToFloat(&table[size_t(n) * 16 + 8]), float(north));
        EXPECT_FLOAT_EQ(BigEndianToFloat(&table[size_t(n) * 16 + 12]), float(west));
    }
}

TEST(BuiltStarCatalogue, HipparcosIndexGivesPositionAndMagnitude) {
    const std::vector<unsigned char> index = ReadBytes(caelix_test::ProgramFolder() + "Hipparcos Index.tbl");
    ASSERT_EQ(index.size(), 120500u * 16);
    // Entries are addressed directly by Hipparcos number, 16 bytes each, so Sirius starts at 32349
    // * 16 = 517584. Right ascension, declination and magnitude are big-endian floats at 4, 8 and
    // 12.
    const unsigned char* sirius = &index[32349 * 16];
    EXPECT_NEAR(BigEndianToFloat(sirius + 4), 101.2872, 0.001);
    EXPECT_NEAR(BigEndianToFloat(sirius + 8), -16.7161, 0.001);
    EXPECT_FLOAT_EQ(BigEndianToFloat(sirius + 12), -1.44f);
    // A number without a star keeps its slot, marked by the magnitude -999, so that the direct
    // addressing holds.
    EXPECT_EQ(BigEndianToFloat(&index[0 + 12]), -999.0f);   // no star 0
}

}  // namespace
