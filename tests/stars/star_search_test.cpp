// Finding stars of the built catalogue: the designation parser, then searches by proper name,
// Hipparcos number, Tycho identifier, Bayer and Flamsteed designation and constellation, with
// the result limit and the above-the-horizon switch.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "location/planet_location.h"
#include "scene/find/search_query.h"
#include "scene/layers/handler_list.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"
#include "stars/catalogues/guide_star_regions.h"
#include "stars/catalogues/ht_lookup_tables.h"
#include "stars/catalogues/ht_star_names.h"
#include "stars/chunks/stellar_di.h"
#include "stars/layer/star_handler.h"
#include "stars/layer/star_layer.h"
#include "stars/selections/ht_selection.h"
#include "stars/star_test_support.h"
#include "support/test_environment.h"
#include "scene/visibility_test_support.h"
#include "solarsystem/planet_layer_support.h"
#include "foundation/io/find_data_file.h"
#include "foundation/time/flowing_time.h"
#include "foundation/core/lstring_test_support.h"

namespace {

using namespace star_test;

using caelix_test::Text;

LStr255 Str(const std::string& s) {
    LStr255 out;
    out.AssignRaw(s.data(), s.size());
    return out;
}

// ---- the designation parser ----

struct ParseCase {
    const char* text;
    const char* designation;   // symbol-font letter and digits
    int code;                  // 0 or 99 + the constellation's item
    const char* rest;
};

class DesignationParser : public testing::TestWithParam<ParseCase> {};

TEST_P(DesignationParser, TakesOutTheLetterAndTheConstellation) {
    const ParseCase& c = GetParam();
    LStr255 text = Str(c.text), designation;
    uint8_t code = 77;
    TStellarDIMixIn::ParseDesignation(text, designation, code);
    EXPECT_EQ(Text(designation), c.designation) << c.text;
    EXPECT_EQ(int(code), c.code) << c.text;
    EXPECT_EQ(Text(text), c.rest) << c.text;
}

// Constellation items: 14 Canis Major, 31 Cygnus, 46 Leo, 52 Lyra.
INSTANTIATE_TEST_SUITE_P(
    Table, DesignationParser,
    testing::Values(ParseCase{"ALPHA2 CMA", "a2", 113, ""}, ParseCase{"ALPHA CANIS MAJORIS", "a", 113, ""},
                    ParseCase{"ALPHA GREAT DOG", "a", 113, ""},
                    // "ETA" inside "BETA" and "THETA" does not count; the longer names do.
                    ParseCase{"BETA LYR", "b", 151, ""}, ParseCase{"THETA LEO", "q", 145, ""},
                    ParseCase{"ETA LEO", "h", 145, ""},
                    // A letter name followed by a letter is no letter name.
                    ParseCase{"ALPHAX LEO", "", 145, "ALPHAX"},
                    // A constellation name followed by letters is none; a number stays.
                    ParseCase{"61 CYGX", "", 0, "61 CYGX"}, ParseCase{"61 CYG", "", 130, "61"},
                    ParseCase{"CMA", "", 113, ""}, ParseCase{"  SIRIUS  ", "", 0, "SIRIUS"},
                    ParseCase{"alpha cma", "", 0, "alpha cma"}));

// ---- searches on the built catalogue ----

class StarSearch : public testing::Test {
protected:
    static void SetUpTestSuite() {
        handler = new TStarLH();
        handler->AddDI(OpenCatalogue(caelix_test::ProgramFolder() + "Stars.dat", true));
    }
    static void TearDownTestSuite() {
        delete handler;
        handler = nullptr;
    }
    void SetUp() override {
        ASSERT_EQ(handler->CountCatalogues(), 1u);
        layer = std::make_unique<TStarLayer>(nullptr, handler);
    }
    THTStarsDI& DI() { return *static_cast<THTStarsDI*>(handler->GetCatalogue(0)); }

    std::unique_ptr<TSelectionList> Find(const char* text, bool byName, uint32_t limit = 40,
                                         uint8_t mode = kMatchContains) {
        TSearchQuery query(Str(text), mode, kAllCategories, limit);
        auto results = std::make_unique<TSelectionList>();
        if (byName) layer->SearchByName(query, *results);
        else layer->SearchByIdentifier(query, *results);
        return results;
    }
    // The stars of the name block whose field (1 Bayer, 2 Flamsteed, 3 constellation code)
    // passes the test, counted straight from the entries.
    template <class Test>
    int32_t CountEntries(int field, Test test) {
        TAuxillaryData& names = DI().Names();
        names.Rewind();
        LStr255 entry, value;
        TAuxEntryHeader header;
        int32_t count = 0;
        while (!names.AtEnd()) {
            names.NextEntry(entry, header);
            HTStarNameField(entry, field, value);
            if (entry.Length() > 0 && test(Text(value))) ++count;
        }
        return count;
    }

    static TStarLH* handler;
    TStarTablesInProgramFolder tables;
    std::unique_ptr<TStarLayer> layer;
};
TStarLH* StarSearch::handler = nullptr;

TEST_F(StarSearch, ProperNameFindsTheStar) {
    auto found = Find("SIRIUS", true, 40, kMatchEqual);
    ASSERT_EQ(found->GetCount(), 1);
    EXPECT_EQ(HipOf(found->GetItem(0)), 32349);
    LStr255 name;
    found->GetItem(0)->GetDisplayName(name, nullptr, true);
    EXPECT_EQ(Text(name), "Sirius");
}

TEST_F(StarSearch, HipparcosNumberFindsOneStarAndALimitOfOneEndsTheSearch) {
    auto found = Find("HIP 32349", false, 1);
    ASSERT_EQ(found->GetCount(), 1);
    EXPECT_EQ(HipOf(found->GetItem(0)), 32349);
    LStr255 name;
    found->GetItem(0)->GetName(name, nullptr);
    EXPECT_EQ(Text(name), "Sirius");
    // Without a limit the designation scan runs too; the digits name no constellation.
    EXPECT_EQ(Find("HIP 32349", false)->GetCount(), 1);
}

TEST_F(StarSearch, HipparcosTextsThatNameNoStarFindNothing) {
    // A sign or other marks about the digits make no Hipparcos number: "HIP -32349" found Sirius.
    for (const char* text : {"HIP", "HIP 0", "HIP 120500", "HIP 4294967297", "HIP 99999999999999", "HIP -32349",
                             "HIP 3-2349", "HIP 32349X", "HIP +32349", "HIP 32.349"})
        EXPECT_EQ(Find(text, false)->GetCount(), 0) << text;
}

// The built catalogue's sources carry no Tycho identifiers: a small catalogue whose stars lie
// in the regions their identifiers name, one of them outside its region's cells.
TEST(StarTychoSearch, TychoIdentifierFindsTheStarOfThatRegionAndNumber) {
    TStarTablesInProgramFolder tables;
    const double d2r = 0.017453292519943295;
    const int32_t vegaRegion = GuideStarRegionTable::RegionAt(279.2347 * d2r, 38.7837 * d2r);
    const int32_t siriusRegion = GuideStarRegionTable::RegionAt(101.2872 * d2r, -16.7161 * d2r);
    std::vector<TTestStar> stars = {{279.2347, 38.7837, 3, 0, 0, 0, 0, vegaRegion, 1},
                                    {279.2447, 38.7737, 800, 0, 0, 0, 0, vegaRegion, 2},
                                    {101.2872, -16.7161, -144, 0, 0, 0, 0, siriusRegion, 2},
                                    {10, 10, 500, 0, 0, 0, 0, siriusRegion, 3}};
    auto di = OpenCatalogue(WriteTestFile(MakeTestCatalogue(stars), "tycho"), true);
    auto find = [&](const std::string& text) {
        TSearchQuery query(Str(text), kMatchContains, kAllCategories, 1);
        TSelectionList results;
        di->FindStarsByIdentifier(query, results, nullptr);
        return results.GetCount() == 1 ? StarRecordMagnitude(
                                             static_cast<THTSelection*>(results.GetItem(0))->GetRecord().data())
                                       : int16_t(-9999);
    };
    const std::string vega = std::to_string(vegaRegion), sirius = std::to_string(siriusRegion);
    EXPECT_EQ(find("TYC " + vega + "-2-1"), 800);
    EXPECT_EQ(find("TYC " + vega + "-1"), 3);
    EXPECT_EQ(find("GSC " + sirius + "-2-1"), -144);
    EXPECT_EQ(find("TYC " + vega + "-2-2"), -9999);    // no such component
    EXPECT_EQ(find("TYC " + sirius + "-3-1"), -9999);  // lies outside its region's cells
    EXPECT_EQ(find("TYC 0-5-1"), -9999);
    EXPECT_EQ(find("TYC 9538-1-1"), -9999);
}

TEST_F(StarSearch, BayerDesignationFindsTheStarOfThatConstellation) {
    auto found = Find("ALPHA CMA", false);
    ASSERT_EQ(found->GetCount(), 1);
    EXPECT_EQ(HipOf(found->GetItem(0)), 32349);
    LStr255 name;
    found->GetItem(0)->GetName(name, nullptr);
    EXPECT_EQ(Text(name), "Alpha Canis Majoris");
    // Vega, with its genitive.
    auto vega = Find("ALPHA LYRAE", false);
    ASSERT_EQ(vega->GetCount(), 1);
    EXPECT_EQ(HipOf(vega->GetItem(0)), 91262);
}

TEST_F(StarSearch, FlamsteedNumberFindsEveryStarOfThatNumberBeyondTheLimit) {
    auto found = Find("61 CYG", false, 1);
    const int32_t expected = CountEntries(2, [](const std::string& f) { return f == "61"; });
    EXPECT_GT(expected, 1);
    EXPECT_EQ(found->GetCount(), expected);
    std::set<int32_t> hips;
    for (int32_t i = 0; i < found->GetCount(); ++i) hips.insert(HipOf(found->GetItem(i)));
    EXPECT_EQ(hips.count(104214), 1u);   // 61 Cygni A
}

TEST_F(StarSearch, AConstellationAloneFindsItsNamedStars) {
    auto found = Find("CMA", false);
    const std::string code(1, char(99 + 14));
    EXPECT_EQ(found->GetCount(), CountEntries(3, [&](const std::string& f) { return f.substr(0, 1) == code; }));
    std::set<int32_t> hips;
    for (int32_t i = 0; i < found->GetCount(); ++i) hips.insert(HipOf(found->GetItem(i)));
    EXPECT_EQ(hips.count(32349), 1u);
    EXPECT_EQ(hips.count(91262), 0u);
}

// A constellation's name beside other words is no designation: "andromeda galaxy" listed
// every named star of Andromeda, burying the galaxy its common name finds.
TEST_F(StarSearch, AConstellationWithOtherWordsFindsNoneOfItsStars) {
    for (const char* text : {"ANDROMEDA GALAXY", "CMA CLUSTER", "GALAXY ANDROMEDA"})
        EXPECT_EQ(Find(text, false)->GetCount(), 0) << text;
    EXPECT_GT(Find("ANDROMEDA", false)->GetCount(), 1);
}

TEST_F(StarSearch, AnotherCategoryFindsNothing) {
    TSearchQuery query(Str("SIRIUS"), kMatchEqual, 1001, 40);
    TSelectionList results;
    layer->SearchByName(query, results);
    EXPECT_EQ(results.GetCount(), 0);
}

// With a situation, a star below the horizon is dropped while the switch is on.
TEST_F(StarSearch, AboveTheHorizonDropsStarsBelowItOnlyWithASituation) {
    planet_layer_test::SolarSystemHandlers program;
    // 2000 January 1, 12:00: at 52 degrees north on the Greenwich meridian Sirius is down;
    // at midnight it stands about 21 degrees above the southern horizon.
    std::unique_ptr<TSituation> situation = program.MakeSituation(2451545.0);
    visibility_test::StandOnEarth(*situation, 52.0, 0.0);
    TSearchQuery query(Str("SIRIUS"), kMatchEqual, kAllCategories, 40);
    query.SetHorizonFilter(true);
    TSelectionList below, anywhere, above, unfiltered;
    DI().FindStarsByName(query, below, situation.get());
    EXPECT_EQ(below.GetCount(), 0);
    DI().FindStarsByName(query, anywhere, nullptr);
    EXPECT_EQ(anywhere.GetCount(), 1);
    situation->GetTime()->SetJulianDay(2451545.5, false);
    DI().FindStarsByName(query, above, situation.get());
    ASSERT_EQ(above.GetCount(), 1);
    TSpherical local;
    above.GetItem(0)->GetPositionInSystem(local, situation.get());
    EXPECT_NEAR(local.latitude * 57.29577951308232, 21.0, 1.5);
    query.SetHorizonFilter(false);
    situation->GetTime()->SetJulianDay(2451545.0, false);
    DI().FindStarsByName(query, unfiltered, situation.get());
    EXPECT_EQ(unfiltered.GetCount(), 1);
}

TEST_F(StarSearch, TheFindFieldIsToldTheSearchIsAlive) {
    struct Counter : TSearchProgress {
        void NoteProgress() override { ++count; }
        int count = 0;
    } counter;
    TSearchQuery query(Str("NO SUCH STAR"), kMatchEqual, kAllCategories, 40);
    query.SetProgressField(&counter);
    TSelectionList results;
    DI().FindStarsByName(query, results, nullptr);
    const int32_t entries = CountEntries(0, [](const std::string&) { return true; });
    EXPECT_EQ(counter.count, (entries + 99) / 100);
}

// ---- the lookup tables ----

TEST(StarLookupTables, HipparcosIndexAndRegionTableAnswerForTheirRangesOnly) {
    TCartesian v;
    double magnitude = 0.0;
    double n, s, w, e;
    {
        // Not in the data folder: no answers, and no trouble.
        const std::string scratch = caelix_test::MakeScratchFolder("tables");
        SetFolderKindLocation(kDataFolderKind, scratch);
        ResetHTLookupTables();
        EXPECT_FALSE(HTHipparcosIndexLookup(32349, v, magnitude));
        EXPECT_FALSE(HTRegionBounds(1, n, s, w, e));
    }
    TStarTablesInProgramFolder tables;
    ASSERT_TRUE(HTHipparcosIndexLookup(32349, v, magnitude));
    EXPECT_NEAR(magnitude, -1.44, 1e-5);
    EXPECT_NEAR(std::asin(v.z) * 57.29577951308232, -16.7161, 1e-3);
    EXPECT_FALSE(HTHipparcosIndexLookup(0, v, magnitude));
    EXPECT_FALSE(HTHipparcosIndexLookup(120500, v, magnitude));
    EXPECT_TRUE(HTRegionBounds(1, n, s, w, e));
    EXPECT_GT(n, s);
    EXPECT_FALSE(HTRegionBounds(0, n, s, w, e));
    EXPECT_FALSE(HTRegionBounds(9538, n, s, w, e));
}

struct IdentifierCase {
    const char* text;
    bool ok;
    int32_t region, number, component;
};

TEST(StarLookupTables, TychoIdentifiersParse) {
    const IdentifierCase cases[] = {{"5949-2777-1", true, 5949, 2777, 1}, {"5949-2777", true, 5949, 2777, 1},
                                    {"12-34-2", true, 12, 34, 2},         {"-12-3", false, 0, 0, 1},
                                    {"12", false, 0, 0, 1},               {"0-5-1", false, 0, 5, 1}};
    for (const IdentifierCase& c : cases) {
        int32_t region, number, component;
        EXPECT_EQ(HTStarParseIdentifier(Str(c.text), region, number, component), c.ok) << c.text;
        EXPECT_EQ(region, c.region) << c.text;
        EXPECT_EQ(number, c.number) << c.text;
        EXPECT_EQ(component, c.component) << c.text;
    }
}

}  // namespace
