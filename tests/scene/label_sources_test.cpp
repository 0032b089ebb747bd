// A scene's label sources: kept across frames until the situation changes, placed across
// all sources in rank order, drawn by class, and told about the objects that label
// themselves.
#include "scene/labels/label_sources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"
#include "tests/scene/label_test_port.h"

namespace {

using label_test::TestPort;
using label_test::Text;

// An object of a layer kind, told apart by its key.
class KeyedSelection : public TSelection {
public:
    KeyedSelection(int32_t layerKind, uint32_t key) : TSelection(0, layerKind, 0), mKey(key) {}
    std::unique_ptr<TSelection> Clone() const override { return std::make_unique<KeyedSelection>(GetLayerKind(), mKey); }
    void GetDisplayName(LString& name, TSituation*, bool) const override { name.AssignRaw("k", 1); }
    bool IsSameObject(const TSelection& other) const override {
        auto* o = dynamic_cast<const KeyedSelection*>(&other);
        return o != nullptr && o->mKey == mKey;
    }
    uint32_t GetLookupKey(TSituation*) const override { return mKey; }

private:
    uint32_t mKey;
};

bool SameRect(const FRect& a, const FRect& b) {
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

class LabelSources : public testing::Test {
protected:
    void SetUp() override {
        mSaved = GetLabelPreferences();
        GetLabelPreferences() = TLabelPreferences();
        GetLabelPreferences().labelFading = false;
        view.port = &port;
        view.viewRect = FRect(0, 0, 400, 600);
    }
    void TearDown() override { GetLabelPreferences() = mSaved; }

    // Size 12: 15 pixels high, 8 pixels a character. Names go one below the other, 20
    // pixels apart from the top, unless placed at a given row.
    std::unique_ptr<TNameList> List(int32_t owner, std::vector<int32_t> ranks, bool place = true, int32_t labelClass = 0,
                                     float row = -1.0f) {
        TLabelFont font;
        font.size = 12;
        auto list = std::make_unique<TNameList>(100, font, TRGBColor(65535, 65535, 65535), place, owner, labelClass);
        for (int32_t rank : ranks) {
            const float v = row >= 0.0f ? row : float(20 + 20 * mNextRow++);
            const std::string name = std::to_string(owner) + ":" + std::to_string(rank);
            list->AddName(v, 100.0f, Text(name.c_str()), rank, false, 2.0f, uint32_t(rank), 0, false);
        }
        return list;
    }
    void Add(std::unique_ptr<TNameList> list) { ASSERT_TRUE(sources.Add(list)); }
    std::vector<std::string> DrawnTexts() const {
        std::vector<std::string> texts;
        for (const auto& d : port.drawn)
            if (d.what == "text") texts.push_back(d.text);
        return texts;
    }

    TLabelSources sources;
    TestPort port;
    TLabelView view;
    int32_t mNextRow = 0;
    TLabelPreferences mSaved;
};

TEST_F(LabelSources, FramesWithoutChangeKeepTheSourcesAndAChangeRebuildsThem) {
    EXPECT_TRUE(sources.Refresh(7, false));   // the first frame always builds
    Add(List(1, {1, 2}));
    TRealEstateRegistry* registry = &sources.GetRegistry();
    sources.Place(view);
    EXPECT_EQ(registry->GetCount(), 2);
    sources.EndCollecting();

    EXPECT_FALSE(sources.Refresh(7, false));
    EXPECT_EQ(sources.CountSources(), 1);
    EXPECT_EQ(&sources.GetRegistry(), registry);
    auto late = List(2, {3});
    EXPECT_FALSE(sources.Add(late));   // not collecting: the caller keeps it
    EXPECT_NE(late, nullptr);
    // Placing again in a frame that did not rebuild claims nothing twice.
    sources.Place(view);
    EXPECT_EQ(registry->GetCount(), 2);

    // A new change count, or a full redraw, starts again with nothing.
    EXPECT_TRUE(sources.Refresh(8, false));
    EXPECT_EQ(sources.CountSources(), 0);
    EXPECT_EQ(sources.GetRegistry().GetCount(), 0);
    EXPECT_TRUE(sources.IsCollecting());
    sources.EndCollecting();
    EXPECT_TRUE(sources.Refresh(8, true));
    EXPECT_TRUE(sources.IsCollecting());
}

TEST_F(LabelSources, ANullSourceIsNotTaken) {
    sources.Refresh(0, true);
    std::unique_ptr<TNameList> none;
    EXPECT_FALSE(sources.Add(none));
    EXPECT_EQ(sources.CountSources(), 0);
}

TEST_F(LabelSources, PlacementTakesTheNamesOfThePlacingSourcesOnly) {
    sources.Refresh(0, true);
    Add(List(1, {4, 9}));
    Add(List(2, {}));
    Add(List(3, {1, 2, 3, 5, 8}));
    Add(List(4, {6, 7}, false));   // lays out and draws, never competes
    sources.Place(view);
    // The seven placing names, then the two others' rectangles held after them.
    const TRealEstateRegistry& registry = sources.GetRegistry();
    ASSERT_EQ(registry.GetCount(), 9);
    const TNameDrawer* held = sources.GetSource(3).GetFirst();
    EXPECT_NE(held->rect.top, kNameNotLaidOut);
    EXPECT_TRUE(SameRect(registry.GetPatch(7).rect, held->rect));
    EXPECT_TRUE(SameRect(registry.GetPatch(8).rect, held->next->rect));
}

// A selected object's name is drawn whatever lies under it: the names placed with it keep
// their places, and a label claimed later (a trail's date at the object) finds no room on it.
TEST_F(LabelSources, ANameThatDoesNotPlaceKeepsLaterLabelsOffIt) {
    sources.Refresh(0, true);
    Add(List(1, {5}, true, 0, 50.0f));
    Add(List(2, {INT32_MIN}, false, 0, 50.0f));
    Add(List(3, {6}, false, 0, 150.0f));
    sources.GetSource(2).GetFirst()->visible = false;   // hidden: holds nothing
    sources.Place(view);
    EXPECT_TRUE(sources.GetSource(0).GetFirst()->visible);
    const FRect name = sources.GetSource(1).GetFirst()->rect;
    EXPECT_EQ(sources.GetRegistry().GetCount(), 2);

    FRect blocking;
    auto onName = std::make_unique<TRealEstatePatch>(FRect(name.top + 2, name.left + 4, name.bottom - 2, name.left + 30));
    EXPECT_FALSE(sources.GetRegistry().TryClaim(onName, blocking));
    auto onHidden = std::make_unique<TRealEstatePatch>(FRect(150, 100, 160, 130));
    EXPECT_TRUE(sources.GetRegistry().TryClaim(onHidden, blocking));
    sources.Reset(view, false);
    EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"2:-2147483648", "1:5"}));
}

TEST_F(LabelSources, OverlappingNamesGoToTheBestRankWhicheverSourceHoldsIt) {
    sources.Refresh(0, true);
    // Three names on one row at one point: only the best rank keeps its place.
    Add(List(1, {30}, true, 0, 50.0f));
    Add(List(2, {10}, true, 0, 50.0f));
    Add(List(3, {20}, true, 0, 50.0f));
    sources.Place(view);
    ASSERT_EQ(sources.GetRegistry().GetCount(), 1);
    EXPECT_TRUE(sources.GetSource(1).GetFirst()->visible);
    EXPECT_FALSE(sources.GetSource(0).GetFirst()->visible);
    EXPECT_FALSE(sources.GetSource(2).GetFirst()->visible);
    sources.Reset(view, false);
    EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"2:10"}));
}

TEST_F(LabelSources, ResetDrawsTheSourcesThatDoNotPlaceFirstAndCanKeepToTheRedrawnClass) {
    sources.Refresh(0, true);
    Add(List(1, {1}, true, 0));
    Add(List(2, {2}, false, 0));
    Add(List(3, {3}, true, kRedrawnLabelClass));
    sources.Place(view);
    sources.Reset(view, false);
    EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"2:2", "1:1", "3:3"}));
    port.drawn.clear();
    sources.Reset(view, true);
    EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"3:3"}));
    // A list marked drawn is skipped by a reset, but not by the reset of its owner.
    port.drawn.clear();
    sources.GetSource(0).MarkDrawn();
    sources.Reset(view, false);
    EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"2:2", "3:3"}));
    port.drawn.clear();
    sources.ResetOf(1, view);
    EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"1:1"}));
}

TEST_F(LabelSources, SelectedNearbyAndAreaObjectsAreHiddenInTheirOwnersSourcesOnly) {
    sources.Refresh(0, true);
    Add(List(1, {1, 2, 3}));
    Add(List(2, {1, 2, 3}));
    TSelectionList selection, nearby, areas;
    selection.Append(std::make_unique<KeyedSelection>(1, 1));
    nearby.Append(std::make_unique<KeyedSelection>(1, 2));
    areas.Append(std::make_unique<KeyedSelection>(2, 3));
    sources.HideSelected(nullptr, &selection, &nearby, &areas);   // no situation: nothing hidden
    sources.Place(view);
    sources.Reset(view, false);
    EXPECT_EQ(DrawnTexts().size(), 6u);

    sources.Refresh(1, false);
    Add(List(1, {1, 2, 3}));
    Add(List(2, {1, 2, 3}));
    TSituation situation;
    sources.HideSelected(&situation, &selection, &nearby, &areas);
    sources.Place(view);
    port.drawn.clear();
    sources.Reset(view, false);
    EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"1:3", "2:1", "2:2"}));

    // An object leaving the selection: its name goes from its owner's source.
    KeyedSelection leaving(2, 2);
    sources.SelectionChanged(&leaving, &situation);
    EXPECT_EQ(sources.GetSource(0).GetCount(), 3);
    EXPECT_EQ(sources.GetSource(1).GetCount(), 2);
}

TEST_F(LabelSources, AnUpdateReachesTheFirstSourceOfThatOwnerAndClass) {
    sources.Refresh(0, true);
    Add(List(1, {1}, true, 0));
    Add(List(1, {1}, true, kRedrawnLabelClass));
    Add(List(1, {1}, true, kRedrawnLabelClass));
    sources.Update(1, kRedrawnLabelClass, 42);
    sources.Update(2, 0, 99);   // no such source
    EXPECT_EQ(sources.GetSource(0).GetUpdateValue(), 0);
    EXPECT_EQ(sources.GetSource(1).GetUpdateValue(), 42);
    EXPECT_EQ(sources.GetSource(2).GetUpdateValue(), 0);
}

// Every kind of name, placing or not (a selected object's own name), goes where the drawn
// ground covers its object point: neither its text nor its marker stands on the ground.
TEST_F(LabelSources, NamesWhoseObjectTheGroundCoversAreNotDrawnWhateverTheirKind) {
    GetLabelPreferences().labelMarkers = 1;
    struct Kind {
        const char* what;
        int32_t owner;
        bool places;
    };
    const Kind kinds[] = {{"stars", 9000, true},          {"solar system", 10000, true}, {"custom objects", 3000, true},
                          {"images", 4000, true},          {"universe", 2500, true},      {"selected name", 10001, false}};
    constexpr float kGroundRow = 200.0f;   // the ground covers every point below this row
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        port.drawn.clear();
        sources.Refresh(0, true);
        Add(List(kind.owner, {1}, kind.places, 0, 100.0f));   // in the sky
        Add(List(kind.owner, {2}, kind.places, 0, 300.0f));   // on the ground
        sources.RemoveNamesAt([](FPoint anchor) { return anchor.v > kGroundRow; });
        sources.Place(view);
        sources.Reset(view, false);
        EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{std::to_string(kind.owner) + ":1"}));
        int32_t triangles = 0;
        for (const auto& d : port.drawn) {
            const float lowest = d.what == "triangle" ? std::max({d.a.v, d.b.v, d.c.v}) : float(d.penV);
            EXPECT_LT(lowest, kGroundRow) << d.what;
            triangles += d.what == "triangle" ? 1 : 0;
        }
        EXPECT_EQ(triangles, kind.places ? 1 : 0);   // the sky name's marker (names that place have them)
        // A covered name holds no room against labels claimed after it.
        EXPECT_EQ(sources.GetRegistry().GetCount(), 1);
        sources.EndCollecting();
    }
}

TEST_F(LabelSources, NamesAreHiddenByTheGroundOnlyWhileCollecting) {
    sources.Refresh(0, true);
    Add(List(1, {1}, true, 0, 300.0f));
    sources.EndCollecting();
    sources.RemoveNamesAt([](FPoint) { return true; });
    EXPECT_EQ(sources.GetSource(0).GetCount(), 1);
}

}  // namespace
