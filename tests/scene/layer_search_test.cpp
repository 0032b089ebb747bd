// Find requests as the layers receive them: the matching rule, the query's normalised text,
// the exact-name lookup on one layer, and the object-list files of the layer handlers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/io/find_data_file.h"
#include "scene/find/find_search.h"
#include "scene/find/search_query.h"
#include "scene/selection/selection_list.h"
#include "tests/scene/scene_test_support.h"
#include "tests/support/test_environment.h"
#include "foundation/core/lstring_test_support.h"

using namespace scene_test;

namespace {

LStr255 Str(const char* text) {
    LStr255 s;
    s.AssignRaw(text, std::strlen(text));
    return s;
}

using caelix_test::Text;

// Mode 1 wants the whole text, 2 the beginning, 3 any place; 0 and 4 match nothing, even for equal
// texts. An empty query is decided before the mode, since it matches even in mode 4. Spaces count,
// and a candidate shorter than the query fails in every mode.
TEST(SearchQuery, MatchingByMode) {
    struct Case {
        const char* query;
        const char* candidate;
        uint8_t mode;
        bool matches;
    } cases[] = {
        {"", "ANYTHING", 1, true},      {"", "ANYTHING", 4, true},     {"M3", "M31", 1, false},
        {"M3", "M31", 2, true},         {"M3", "AM31", 3, true},       {"M3", "AM31", 2, false},
        {"M31", "M31", 1, true},        {"M31", "M3", 1, false},       {"M31", "M3", 2, false},
        {"M31", "M31", 0, false},       {"M31", "M31", 4, false},      {"M 31", "M 31 ANDROMEDA", 2, true},
        {"M 31", "M31", 2, false},      {"VEGA", "VEG", 3, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchQueryText(Str(c.query), Str(c.candidate), c.mode, CompareByteRuns), c.matches)
            << c.query << " / " << c.candidate << " / " << int(c.mode);
}

// The query keeps two forms of its text: the raw one as typed, and the normalised one that
// matching uses. The inner space survives normalising, which is why "M31" is refused at the end.
TEST(SearchQuery, TheTextIsTrimmedAndUpperCasedAndTheRestIsKept) {
    TSearchQuery query(Str("  m 31 "), kMatchBeginsWith, 1008, 7);
    EXPECT_EQ(Text(query.GetText()), "M 31");
    EXPECT_EQ(Text(query.GetRawText()), "  m 31 ");
    EXPECT_EQ(query.GetCategory(), 1008);
    EXPECT_EQ(query.GetMatchMode(), kMatchBeginsWith);
    EXPECT_EQ(query.GetHitLimit(), 7u);
    EXPECT_FALSE(query.GetHorizonFilter());
    EXPECT_TRUE(query.Matches(Str("M 31 ANDROMEDA")));
    EXPECT_FALSE(query.Matches(Str("M31")));

    // A query without arguments must be usable at once: all categories, the contains mode and 40
    // hits.
    TSearchQuery fresh;
    EXPECT_EQ(fresh.GetCategory(), kAllCategories);
    EXPECT_EQ(fresh.GetMatchMode(), kMatchContains);
    EXPECT_EQ(fresh.GetHitLimit(), 40u);
    EXPECT_TRUE(fresh.Matches(Str("ANYTHING")));   // no text yet

    // The counter is a local passed by pointer, so the query merely borrows it.
    struct Counter : TSearchProgress {
        void NoteProgress() override { ++count; }
        int count = 0;
    } field;
    fresh.RefreshField();   // no field: nothing happens
    fresh.SetProgressField(&field);
    fresh.RefreshField();
    EXPECT_EQ(field.count, 1);
}

// A layer of named objects that searches them by name, in list order, up to the limit.
class NamedLayer : public TestLayer {
public:
    using TestLayer::TestLayer;
    // The limit applies to everything in results, including hits that were there before the call.
    // With a limit of 5 and 4 hits already listed, one more is added at most.
    void SearchByName(const TSearchQuery& query, TSelectionList& results) override {
        for (size_t i = 0; i < names.size() && uint32_t(results.GetCount()) < query.GetHitLimit(); ++i) {
            // An upper-cased copy is matched because the query's text is upper case; the selection
            // gets the name in its own spelling.
            LStr255 upper(Str(names[i]));
            upper.ToUpper();
            if (query.Matches(upper)) results.Append(std::make_unique<TestSelection>(int32_t(i), names[i]));
        }
    }
    bool IsSearchable() const override { return true; }
    // "Vega" and "Vega B" share a beginning, so a lookup that accepted more than exact matches
    // would show up.
    std::vector<const char*> names{"Vega", "Deneb", "Altair", "Vega B"};
};

class NamedLH : public TestLH {
public:
    // The name has to agree with the start of the file name that WriteList uses, "Stars List.txt".
    NamedLH() : TestLH(kStarKindId, kStarKindId, "Stars") {}
    // The situation gets its searchable star layer through this call, which is how the names in a
    // list file can be resolved.
    std::unique_ptr<TLayer> CreateLayer(TSituation* situation) override {
        return std::make_unique<NamedLayer>(situation, this, 0, 0, GetKindId());
    }
};

// The lookup ignores case but wants the whole name: "vega" finds "Vega", while "Veg" finds nothing
// although two names begin with it.
TEST(SearchQuery, FindObjectByNameTakesTheFirstExactMatch) {
    TestLH handler(kStarKindId, kStarKindId);
    NamedLayer layer(nullptr, &handler, 0, 0, kStarKindId);
    std::unique_ptr<TSelection> found(FindObjectByName(Str("vega"), layer));
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(static_cast<TestSelection&>(*found).GetName(), "Vega");
    EXPECT_EQ(FindObjectByName(Str("Veg"), layer), nullptr);
    BareLayer bare(nullptr, &handler);
    EXPECT_EQ(FindObjectByName(Str("Vega"), bare), nullptr);   // the base does not search
}

// A layer whose names and identifiers match every text, each list searched up to the
// limit in its own results; it counts the calls.
class FixedLayer : public TestLayer {
public:
    FixedLayer(TLayerHandler* handler, std::vector<const char*> names, std::vector<const char*> identifiers)
        : TestLayer(nullptr, handler, 0, 0, kStarKindId), mNames(std::move(names)), mIdentifiers(std::move(identifiers)) {}
    // The call is counted before anything is filled in, so a layer that is asked but adds nothing
    // still shows in the count.
    void SearchByName(const TSearchQuery& query, TSelectionList& results) override {
        ++nameCalls;
        Fill(mNames, query, results);
    }
    void SearchByIdentifier(const TSearchQuery& query, TSelectionList& results) override {
        ++identifierCalls;
        Fill(mIdentifiers, query, results);
    }
    int nameCalls = 0;
    int identifierCalls = 0;

private:
    // Only the limit is taken from the query; its text is never compared. The names and the
    // identifiers each go to their own list, so each list can reach the limit separately.
    static void Fill(const std::vector<const char*>& from, const TSearchQuery& query, TSelectionList& results) {
        for (size_t i = 0; i < from.size() && uint32_t(results.GetCount()) < query.GetHitLimit(); ++i)
            results.Append(std::make_unique<TestSelection>(int32_t(i), from[i]));
    }
    std::vector<const char*> mNames;
    std::vector<const char*> mIdentifiers;
};

std::vector<std::string> Names(const TSelectionList& list) {
    std::vector<std::string> names;
    for (int32_t i = 0; i < list.GetCount(); ++i) names.push_back(static_cast<TestSelection*>(list.GetItem(i))->GetName());
    return names;
}

// The limit is tested before each layer: the layer that crosses it fills its own list up to
// the limit, and the layers after it are not asked.
TEST(FindSearch, TheLayerThatCrossesTheLimitFillsItsOwnListAndTheRestAreNotAsked) {
    // With a limit of 5, the first layer leaves 3 names and 1 identifier, so the second is still
    // asked. It adds two names, which makes 5, and both its identifiers, because that list holds
    // just 1. The third layer is then passed over.
    TestLH handler(kStarKindId, kStarKindId);
    FixedLayer first(&handler, {"Mars", "Mercury", "Mimas"}, {"M 1"});
    FixedLayer second(&handler, {"Maia", "Merope", "Mira", "Mizar"}, {"M 2", "M 3"});
    FixedLayer third(&handler, {"Markab"}, {});
    TSearchQuery query(Str("m"), kMatchBeginsWith, kAllCategories, 5);
    TSelectionList names, identifiers;
    SearchLayersForFind(query, {&first, &second, &third}, names, identifiers);
    EXPECT_EQ(Names(names), (std::vector<std::string>{"Mars", "Mercury", "Mimas", "Maia", "Merope"}));
    EXPECT_EQ(Names(identifiers), (std::vector<std::string>{"M 1", "M 2", "M 3"}));
    // The call counts prove it was not asked; an unchanged list alone could also mean that it was
    // asked with no room left.
    EXPECT_EQ(third.nameCalls + third.identifierCalls, 0);

    // The identifier pass counts what is listed already.
    TSelectionList more;
    // Four hits are listed already, so the first layer's "M 1" makes five and the second layer is
    // not asked.
    SearchLayerIdentifiers(query, {&first, &second, &third}, more, 4);
    EXPECT_EQ(Names(more), (std::vector<std::string>{"M 1"}));
    EXPECT_EQ(second.identifierCalls, 1);   // only by the full search
    // Five listed hits reach the limit before any layer is asked; otherwise a second "M 1" would
    // make the count 2.
    SearchLayerIdentifiers(query, {&first}, more, 5);
    EXPECT_EQ(more.GetCount(), 1);
}

// "Mercury" drops out, and "mare" stays because the comparison ignores case.
TEST(FindSearch, NarrowingKeepsTheNameHitsThatMatchTheLongerTextInTheirOrder) {
    TSelectionList hits;
    for (const char* name : {"Mars", "Mercury", "Markab", "mare"}) hits.Append(std::make_unique<TestSelection>(0, name));
    std::vector<std::string> kept;
    // The result holds plain pointers to selections that hits owns, so hits must outlive it.
    for (TSelection* hit : NarrowNameHits(hits, Str("MAR"), kMatchBeginsWith, nullptr))
        kept.push_back(static_cast<TestSelection*>(hit)->GetName());
    EXPECT_EQ(kept, (std::vector<std::string>{"Mars", "Markab", "mare"}));
    EXPECT_EQ(hits.GetCount(), 4);   // the hits themselves stay
    EXPECT_TRUE(NarrowNameHits(hits, Str("MARSX"), kMatchBeginsWith, nullptr).empty());
}

// Points the data folder at a scratch folder and registers one handler whose layers can be
// searched, so that a list file goes through the real loading path.
class ObjectListFiles : public ::testing::Test {
protected:
    void SetUp() override {
        mData = caelix_test::MakeScratchFolder("objectlists");
        // The location is kept outside the fixture, so TearDown has to set it again or later tests
        // would go on using this folder.
        SetFolderKindLocation(kDataFolderKind, mData);
        // The path is joined without a separator, so mData must already end in one.
        std::filesystem::create_directory(mData + "Object Lists");
        handlers.list.AddHandler(std::make_unique<NamedLH>(), false);
        // The list owns the handler; this pointer is borrowed and is valid as long as handlers is.
        handler = handlers.list.FindHandler(kStarKindId);
    }
    void TearDown() override { SetFolderKindLocation(kDataFolderKind, std::string()); }
    // The temporary stream closes at the end of the statement, so the file is complete before Load
    // reads it. Writing again replaces the earlier content.
    void WriteList(const std::string& text) { std::ofstream(mData + "Object Lists/Stars List.txt") << text; }
    std::vector<std::string> Load(TSituation* situation) {
        std::vector<std::unique_ptr<TSelection>> result;
        handler->LoadObjectListFile(situation, result);
        std::vector<std::string> names;
        for (const auto& s : result) names.push_back(static_cast<TestSelection&>(*s).GetName());
        return names;
    }

    std::string mData;
    ProgramHandlerList handlers;
    TLayerHandler* handler = nullptr;
};

TEST_F(ObjectListFiles, LinesNamingObjectsBecomeSelectionsInFileOrder) {
    // Both line endings are accepted, and the unknown name and the blank line are skipped without
    // ending the read. "vega" comes back as "Vega", the layer's spelling.
    WriteList("Altair\r\nNo Such Star\r\n\r\nvega\n");
    TSituation situation;
    EXPECT_EQ(Load(&situation), (std::vector<std::string>{"Altair", "Vega"}));
}

TEST_F(ObjectListFiles, NoFileOrNoLayerLeavesTheArrayAlone) {
    TSituation situation;
    EXPECT_TRUE(Load(&situation).empty());   // no file
    // The file now exists, so the next empty result can come only from the null situation; the
    // last check loads the same file with a situation to prove it.
    WriteList("Deneb\n");
    EXPECT_TRUE(Load(nullptr).empty());      // no situation, so no layer of the kind
    EXPECT_EQ(Load(&situation), (std::vector<std::string>{"Deneb"}));
}

}  // namespace

namespace {

// The style is read from the layer's live option set, so a size changed there shows at once. A
// layer without options returns null, which callers have to test for.
TEST(LayerBase, TheLabelStyleIsTheLabelOptionSetsFont) {
    TestLH handler(3000, 3000);
    TestLayer labelled(nullptr, &handler, 0, 0, 3000);
    static_cast<TLabelOptions*>(labelled.GetOptions())->GetTextStyle().size = 14;
    ASSERT_NE(labelled.GetLabelStyle(), nullptr);
    EXPECT_EQ(labelled.GetLabelStyle()->size, 14);
    BareLayer bare(nullptr, &handler);
    EXPECT_EQ(bare.GetLabelStyle(), nullptr);
}

}  // namespace
