// The find's common-name step over the built star catalogue and the built common-name index:
// the name found for the typed text is searched for by its identifier, which the catalogue
// resolves through its Hipparcos index in the data folder, and what is found takes the name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/io/find_data_file.h"
#include "panels/find/common_names.h"
#include "scene/find/find_search.h"
#include "scene/find/search_query.h"
#include "layers/custom/custom_selection.h"
#include "scene/layers/layer.h"
#include "scene/selection/selection_list.h"
#include "stars/catalogues/ht_lookup_tables.h"
#include "stars/catalogues/ht_star_names.h"
#include "stars/layer/star_handler.h"
#include "stars/layer/star_layer.h"
#include "stars/selections/ht_selection.h"
#include "stars/star_test_support.h"
#include "tests/layers/custom/custom_layer_support.h"
#include "support/test_environment.h"
#include "foundation/core/lstring_test_support.h"

namespace {

using caelix_test::Text;

class FindCommonName : public testing::Test {
protected:
    static void SetUpTestSuite() {
        handler = new TStarLH();
        handler->AddDI(star_test::OpenCatalogue(caelix_test::ProgramFolder() + "Stars.dat", true));
    }
    static void TearDownTestSuite() {
        delete handler;
        handler = nullptr;
    }
    void SetUp() override {
        ASSERT_EQ(handler->CountCatalogues(), 1u);
        layer = std::make_unique<TStarLayer>(nullptr, handler);
    }
    // The step as the find panel runs it for the typed text, with listed rows already counted.
    int32_t Search(const char* typed, TSelectionList& hits, uint32_t listed = 0) {
        TSearchQuery query(LStr255(typed), kMatchBeginsWith, kAllCategories, 40);
        LStr255 identifier, name;
        if (!LookupCommonName(query.GetText(), identifier, false, name)) return -1;
        const std::vector<TLayer*> layers{layer.get()};
        const int32_t added = SearchByCommonName(query, name, identifier, layers, hits, listed);
        EXPECT_EQ(Text(query.GetRawText()), typed) << "the typed text is put back";
        return added;
    }

    static TStarLH* handler;
    std::unique_ptr<TStarLayer> layer;
};
TStarLH* FindCommonName::handler = nullptr;

// The bench once found no star here: its data folder lacked the Hipparcos index.
TEST_F(FindCommonName, TheBeginningOfANameFindsTheStarOfItsIdentifierUnderTheName) {
    star_test::TStarTablesInProgramFolder tables;
    TSelectionList hits;
    ASSERT_EQ(Search("sir", hits), 1);
    EXPECT_EQ(star_test::HipOf(hits.GetItem(0)), 32349);
    LStr255 name;
    hits.GetItem(0)->GetName(name, nullptr);
    EXPECT_EQ(Text(name), "Sirius");
}

// A star found by its common name and again by the catalogue's own search is one hit: "Vega"
// listed two rows of the one star.
TEST_F(FindCommonName, AStarFoundUnderBothOfItsNamesIsOneHit) {
    star_test::TStarTablesInProgramFolder tables;
    TSelectionList names, identifiers;
    ASSERT_EQ(Search("Vega", names), 1);
    TSearchQuery query(LStr255("Vega"), kMatchBeginsWith, kAllCategories, 40);
    SearchLayersForFind(query, {layer.get()}, names, identifiers);
    auto vegas = [&] {
        int count = 0;
        for (TSelectionList* list : {&names, &identifiers})
            for (int32_t i = 0; i < list->GetCount(); ++i) count += star_test::HipOf(list->GetItem(i)) == 91262 ? 1 : 0;
        return count;
    };
    ASSERT_GE(vegas(), 2) << "the catalogue's own search no longer finds the star again";
    DropRepeatedHits(names, {});
    std::vector<TSelection*> named;
    for (int32_t i = 0; i < names.GetCount(); ++i) named.push_back(names.GetItem(i));
    DropRepeatedHits(identifiers, named);
    EXPECT_EQ(vegas(), 1);
    ASSERT_GT(names.GetCount(), 0);
    EXPECT_EQ(star_test::HipOf(names.GetItem(0)), 91262) << "the common name's hit stays first";
}

TEST_F(FindCommonName, WithoutTheHipparcosIndexTheIdentifierFindsNothing) {
    // The index file is found, the catalogue's tables are not.
    star_test::TStarTablesInProgramFolder tables;
    LStr255 identifier, name;
    ASSERT_TRUE(LookupCommonName(LStr255("SIR"), identifier, false, name));
    SetFolderKindLocation(kDataFolderKind, caelix_test::MakeScratchFolder("nohipindex"));
    ResetHTLookupTables();
    TSearchQuery query(LStr255("sir"), kMatchBeginsWith, kAllCategories, 40);
    TSelectionList hits;
    EXPECT_EQ(SearchByCommonName(query, name, identifier, {layer.get()}, hits, 0), 0);
}

// The line found must begin with the typed text as it was typed, blanks counted: the index
// ignores blanks, the listing does not.
TEST_F(FindCommonName, ANameThatDoesNotBeginWithTheTypedTextListsNothing) {
    star_test::TStarTablesInProgramFolder tables;
    struct Case {
        const char* typed;
        int32_t found;
    } cases[] = {{"SI RIUS", 0}, {"SIRIUS", 1}, {"  sirius ", 1}};
    for (const Case& c : cases) {
        TSearchQuery query(LStr255(c.typed), kMatchBeginsWith, kAllCategories, 40);
        TSelectionList hits;
        EXPECT_EQ(SearchByCommonName(query, LStr255("Sirius"), LStr255("HIP 32349"), {layer.get()}, hits, 0), c.found)
            << c.typed;
    }
}

TEST_F(FindCommonName, RowsAlreadyAtTheLimitLeaveNoRoom) {
    star_test::TStarTablesInProgramFolder tables;
    TSelectionList hits;
    EXPECT_EQ(Search("sir", hits, 40), 0);
    EXPECT_EQ(Search("sir", hits, 39), 1);
}

// A deep-sky catalogue finds "NGC 224" and every object whose number begins so; the common
// name goes to NGC 224 alone, the others are not listed under it.
TEST(FindCommonNameDeepSky, OnlyTheObjectOfTheIdentifierTakesTheName) {
    TCustomSelection::Register();
    const std::string folder = caelix_test::MakeScratchFolder("commonname-deepsky");
    const std::string path = custom_layer_test::Build(
        folder, custom_layer_test::SourceWith("224\t1\t4.36\t5\t10.6848\t41.2691\tM 31\n"
                                              "2240\t1\t12.0\t5\t168.0\t35.3\tNGC 2240\n"
                                              "1224\t1\t11.0\t5\t60.0\t10.0\tNGC 1224\n"));
    ASSERT_FALSE(path.empty());
    custom_layer_test::CatalogueList catalogues;
    TCustomLH* handler = catalogues.Load(path);
    ASSERT_NE(handler, nullptr);
    std::unique_ptr<TLayer> layer = handler->CreateLayer(nullptr);
    TSearchQuery query(LStr255("andromeda"), kMatchBeginsWith, kAllCategories, 40);
    TSelectionList hits;
    ASSERT_EQ(SearchByCommonName(query, LStr255("Andromeda Galaxy"), LStr255("NGC 224"), {layer.get()}, hits, 0), 1);
    LStr255 text;
    hits.GetItem(0)->GetDesignation(text, nullptr);
    EXPECT_EQ(Text(text), "NGC 224");
    hits.GetItem(0)->GetName(text, nullptr);
    EXPECT_EQ(Text(text), "Andromeda Galaxy");
}

}  // namespace
