// Find requests as the layers receive them: the matching rule, the query's normalised text,
// the exact-name lookup on one layer, and the object-list files of the layer handlers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/io/find_data_file.h"
#include "scene/find/search_query.h"
#include "scene/selection/selection_list.h"
#include "tests/scene/scene_test_support.h"
#include "tests/support/test_environment.h"

using namespace scene_test;

namespace {

LStr255 Str(const char* text) {
    LStr255 s;
    s.AssignRaw(text, std::strlen(text));
    return s;
}

std::string Text(const LString& s) { return std::string(reinterpret_cast<const char*>(s.TextPtr()), s.Length()); }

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

    TSearchQuery fresh;
    EXPECT_EQ(fresh.GetCategory(), kAllCategories);
    EXPECT_EQ(fresh.GetMatchMode(), kMatchContains);
    EXPECT_EQ(fresh.GetHitLimit(), 40u);
    EXPECT_TRUE(fresh.Matches(Str("ANYTHING")));   // no text yet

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
    void SearchByName(const TSearchQuery& query, TSelectionList& results) override {
        for (size_t i = 0; i < names.size() && uint32_t(results.GetCount()) < query.GetHitLimit(); ++i) {
            LStr255 upper(Str(names[i]));
            upper.ToUpper();
            if (query.Matches(upper)) results.Append(std::make_unique<TestSelection>(int32_t(i), names[i]));
        }
    }
    bool IsSearchable() const override { return true; }
    std::vector<const char*> names{"Vega", "Deneb", "Altair", "Vega B"};
};

class NamedLH : public TestLH {
public:
    NamedLH() : TestLH(kStarKindId, kStarKindId, "Stars") {}
    std::unique_ptr<TLayer> CreateLayer(TSituation* situation) override {
        return std::make_unique<NamedLayer>(situation, this, 0, 0, GetKindId());
    }
};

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

class ObjectListFiles : public ::testing::Test {
protected:
    void SetUp() override {
        mData = caelix_test::MakeScratchFolder("objectlists");
        SetFolderKindLocation(kDataFolderKind, mData);
        std::filesystem::create_directory(mData + "Object Lists");
        handlers.list.AddHandler(std::make_unique<NamedLH>(), false);
        handler = handlers.list.FindHandler(kStarKindId);
    }
    void TearDown() override { SetFolderKindLocation(kDataFolderKind, std::string()); }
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
    WriteList("Altair\r\nNo Such Star\r\n\r\nvega\n");
    TSituation situation;
    EXPECT_EQ(Load(&situation), (std::vector<std::string>{"Altair", "Vega"}));
}

TEST_F(ObjectListFiles, NoFileOrNoLayerLeavesTheArrayAlone) {
    TSituation situation;
    EXPECT_TRUE(Load(&situation).empty());   // no file
    WriteList("Deneb\n");
    EXPECT_TRUE(Load(nullptr).empty());      // no situation, so no layer of the kind
    EXPECT_EQ(Load(&situation), (std::vector<std::string>{"Deneb"}));
}

}  // namespace

namespace {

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
