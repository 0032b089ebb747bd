#include "scene/labels/name_list.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "scene/selection/selection.h"
#include "tests/scene/label_test_port.h"

namespace {

using label_test::TestPort;
using label_test::Text;

bool SameRect(const FRect& a, const FRect& b) {
    return a.top == b.top && a.left == b.left && a.bottom == b.bottom && a.right == b.right;
}

class Placement : public testing::Test {
protected:
    void SetUp() override {
        mSaved = GetLabelPreferences();
        GetLabelPreferences() = TLabelPreferences();
        view.port = &port;
        view.viewRect = FRect(0, 0, 400, 600);
    }
    void TearDown() override { GetLabelPreferences() = mSaved; }

    // Size 12: ascent 12, descent 3: up 8, down 7; 8 pixels a character.
    std::unique_ptr<TNameList> MakeList(int32_t capacity, bool place = true, int32_t size = 12) {
        TLabelFont font;
        font.size = size;
        return std::make_unique<TNameList>(capacity, font, TRGBColor(65535, 65535, 65535), place, 1000, 0);
    }
    static std::vector<TNameDrawer*> Names(const TNameList& list) {
        std::vector<TNameDrawer*> out;
        for (TNameDrawer* n = list.GetFirst(); n != nullptr; n = n->next.get()) out.push_back(n);
        return out;
    }
    static std::vector<int32_t> Ranks(const TNameList& list) {
        std::vector<int32_t> out;
        for (TNameDrawer* n : Names(list)) out.push_back(n->rank);
        return out;
    }

    TestPort port;
    TLabelView view;
    TLabelPreferences mSaved;
};

TEST_F(Placement, ClaimsTouchingRectanglesFailAndReportTheBlocker) {
    TRealEstateRegistry registry;
    FRect blocking(1, 1, 1, 1);
    auto first = std::make_unique<TRealEstatePatch>(FRect(10, 10, 20, 20));
    EXPECT_TRUE(registry.TryClaim(first, blocking));
    EXPECT_EQ(first, nullptr);
    EXPECT_TRUE(SameRect(blocking, FRect(0, 0, 0, 0)));
    auto corner = std::make_unique<TRealEstatePatch>(FRect(0, 0, 10, 10));   // shares a corner
    EXPECT_FALSE(registry.TryClaim(corner, blocking));
    ASSERT_NE(corner, nullptr);
    EXPECT_TRUE(SameRect(blocking, FRect(10, 10, 20, 20)));

    TRealEstateRegistry other;
    auto right = std::make_unique<TRealEstatePatch>(FRect(0, 11, 10, 20));
    ASSERT_TRUE(other.TryClaim(right, blocking));
    auto apart = std::make_unique<TRealEstatePatch>(FRect(0, 0, 10, 10));
    EXPECT_TRUE(other.TryClaim(apart, blocking));
    EXPECT_EQ(other.GetCount(), 2);

    // The developer outline: red for a claim, yellow for a refusal, on whole pixels.
    GetLabelPreferences().showLabelPatches = true;
    auto refused = std::make_unique<TRealEstatePatch>(FRect(5.5f, 5.5f, 9.5f, 9.5f));
    EXPECT_FALSE(other.TryClaim(refused, blocking, &port));
    auto taken = std::make_unique<TRealEstatePatch>(FRect(50, 50, 60, 60));
    EXPECT_TRUE(other.TryClaim(taken, blocking, &port));
    ASSERT_EQ(port.drawn.size(), 2u);
    EXPECT_TRUE(port.drawn[0].rgb == TRGBColor(65535, 65535, 0));
    EXPECT_EQ(port.drawn[0].rect.top, 5.0f);
    EXPECT_TRUE(port.drawn[1].rgb == TRGBColor(65535, 0, 0));
}

TEST_F(Placement, ListsKeepTheBestRanksUpToTheirCapacity) {
    auto list = MakeList(2);
    EXPECT_EQ(list->AddName(0, 0, Text("e"), 5, false, 2, 1, 0, true), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(list->AddName(0, 0, Text("c"), 3, false, 2, 2, 0, true), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(list->AddName(0, 0, Text("g"), 7, false, 2, 3, 0, true), 5);
    EXPECT_EQ(Ranks(*list), (std::vector<int32_t>{3, 5}));
    // An equal rank goes before the names of that rank; the worst one drops out.
    EXPECT_EQ(list->AddName(0, 0, Text("c2"), 3, false, 2, 4, 0, true), 3);
    EXPECT_EQ(list->GetFirst()->key, 4u);
    EXPECT_EQ(list->GetCount(), 2);

    auto none = MakeList(0);
    EXPECT_EQ(none->AddName(0, 0, Text("x"), 1, false, 2, 1, 0, true), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(none->GetCount(), 0);
    EXPECT_EQ(none->GetFirst(), nullptr);
}

TEST_F(Placement, LayoutBesideTheObjectOrLeftOfItAtTheRightEdge) {
    auto list = MakeList(10);
    list->AddName(100, 100, Text("Altair"), 1, false, 2, 1, 0, true);    // 48 wide + marker 10
    list->AddName(200, 540, Text("Altair"), 2, false, 2, 2, 0, true);    // ends exactly at 600
    list->AddName(300, 541, Text("Altair"), 3, false, 2, 3, 0, true);    // one pixel past
    list->AddName(50, 100, Text("Vega"), 4, false, 2, 4, 3, true);       // three points smaller
    list->LayoutNames(view);
    const auto names = Names(*list);
    EXPECT_TRUE(SameRect(names[0]->rect, FRect(92, 102, 107, 160)));
    EXPECT_EQ(names[0]->markerStyle, 1);
    EXPECT_EQ(names[1]->rect.right, 600.0f);
    EXPECT_EQ(names[1]->markerStyle, 1);
    EXPECT_TRUE(SameRect(names[2]->rect, FRect(292, 541 - 2 - 58, 307, 541 - 2)));
    EXPECT_EQ(names[2]->markerStyle, 6);
    // Size 9: ascent 9, descent 2: up 6, down 5; 6 pixels a character.
    EXPECT_TRUE(SameRect(names[3]->rect, FRect(44, 102, 55, 102 + 24 + 10)));

    // Lists that do not place take no markers.
    auto plain = MakeList(10, false);
    plain->AddName(100, 541, Text("Altair"), 1, false, 2, 1, 0, true);
    plain->LayoutNames(view);
    EXPECT_EQ(plain->GetFirst()->markerStyle, 0);
    EXPECT_EQ(plain->GetFirst()->rect.right, 541 + 2 + 48.0f);
}

// A name asked for on the left of its object (a comet's, whose tail runs to the right)
// starts there, and a blocker does not send it further left.
TEST_F(Placement, ANameLeftOfItsObjectStartsThereAndStaysOffTheRight) {
    for (bool markers : {true, false}) {
        auto list = MakeList(10, markers);
        list->AddName(100, 300, Text("Halley"), 1, false, 2, 1, 0, true, true);
        list->LayoutNames(view);
        TNameDrawer& name = *list->GetFirst();
        const float width = 48.0f + (markers ? 10.0f : 0.0f);
        EXPECT_TRUE(SameRect(name.rect, FRect(92, 300 - 2 - width, 107, 298))) << markers;
        EXPECT_EQ(name.markerStyle, markers ? 6 : 0);
        if (markers) continue;
        // A blocker over its upper part and reaching right: below it, not further left.
        EXPECT_TRUE(name.TryAlternativePlace(FRect(85, 260, 95, 400), 10));
        EXPECT_EQ(name.rect.left, 300 - 2 - width);
        EXPECT_EQ(name.rect.top, 96.0f);
    }
}

// A name goes to whichever side of its object the view cuts less: the side it asks for, or
// the left when its right runs past the view's right edge, unless the other side fits
// better. The selected object's own name (a list that does not place) follows it too.
TEST_F(Placement, ANameKeepsToTheSideTheViewCutsLess) {
    const std::string wide(68, 'w');   // 544 wide: cut on either side of an object at 100
    struct Case {
        const char* what;
        bool place;
        float h;
        const char* text;
        bool left;
        bool cut;
        float rectLeft;
        uint8_t style;
    } cases[] = {
        {"asked left, room there", true, 300, "Halley", true, false, 300 - 2 - 58, 6},
        {"asked left at the left edge: right", true, 30, "Halley", true, false, 32, 1},
        {"asked left at the left edge, no markers", false, 30, "Halley", true, false, 32, 0},
        {"past the right edge: left", true, 560, "Altair", false, false, 560 - 2 - 58, 6},
        {"selected name past the right edge: left", false, 560, "Altair", false, false, 560 - 2 - 48, 0},
        {"too wide for the left: stays right", true, 100, wide.c_str(), false, true, 102, 1},
        {"too wide, asked left: right cuts less", true, 100, wide.c_str(), true, true, 102, 1},
    };
    for (const Case& c : cases) {
        auto list = MakeList(10, c.place);
        list->AddName(100, c.h, Text(c.text), 1, false, 2, 1, 0, true, c.left);
        list->LayoutNames(view);
        const TNameDrawer& name = *list->GetFirst();
        EXPECT_EQ(name.rect.left, c.rectLeft) << c.what;
        EXPECT_EQ(name.markerStyle, c.style) << c.what;
        const bool inside = name.rect.left >= view.viewRect.left && name.rect.right <= view.viewRect.right;
        EXPECT_EQ(inside, !c.cut) << c.what << ": " << name.rect.left << " " << name.rect.right;
    }
}

// Given the view, a way out that the view's edges cut more than the place taken is no way
// out: the other moves are tried, else the name keeps its place (and loses it).
TEST_F(Placement, AlternativePlacesKeepInsideTheView) {
    const FRect shown(0, 0, 400, 600);
    struct Case {
        const char* what;
        FRect rect;
        FRect blocking;
        bool moved;
        FRect after;
    } cases[] = {
        {"left edge, blocked from the right over its top: below", {100, 10, 112, 60}, {95, 20, 105, 120}, true,
         {106, 10, 118, 60}},
        {"left edge, blocked from the right inside its height", {100, 10, 112, 60}, {104, 20, 108, 120}, false,
         {100, 10, 112, 60}},
        {"room on the left", {100, 110, 112, 160}, {104, 120, 108, 220}, true, {100, 56, 112, 106}},
        {"bottom edge: not below", {388, 200, 400, 250}, {385, 180, 395, 260}, false, {388, 200, 400, 250}},
        {"top edge: not above", {0, 200, 12, 250}, {8, 180, 20, 260}, false, {0, 200, 12, 250}},
        {"cut at the top already: below is better", {-4, 200, 8, 250}, {-10, 180, 2, 260}, true, {3, 200, 15, 250}},
    };
    for (const Case& c : cases) {
        TNameDrawer name(FPoint{106, c.rect.left - 2}, Text("Polaris"), 1, false, 2.0f, 1, 0, true);
        name.rect = c.rect;
        name.markerStyle = 1;
        EXPECT_EQ(name.TryAlternativePlace(c.blocking, 10, &shown), c.moved) << c.what;
        EXPECT_TRUE(SameRect(name.rect, c.after)) << c.what << ": " << name.rect.top << " " << name.rect.left;
        if (!c.moved) EXPECT_EQ(name.markerStyle, 1) << c.what;
    }

    // Placed together: a name that only the left side would free, where the view cuts it, is
    // dropped rather than drawn cut; without the view it went there.
    for (bool withView : {false, true}) {
        auto list = MakeList(10);
        list->AddName(100, 100, Text("Sirius"), 1, false, 2, 11, 3, true);       // (94, 102, 105, 148)
        list->AddName(100, 60, Text("Mizarmizar"), 2, false, 2, 12, 0, true);    // (92, 62, 107, 152)
        list->LayoutNames(view);
        std::vector<TNameDrawer*> all = Names(*list);
        TRealEstateRegistry registry;
        PlaceNames(registry, all, 1.0, nullptr, withView ? &view.viewRect : nullptr);
        EXPECT_TRUE(all[0]->visible);
        EXPECT_EQ(all[1]->visible, !withView) << withView;
        EXPECT_EQ(all[1]->rect.left, withView ? 62.0f : 58.0f - 90.0f) << withView;
    }
}

TEST_F(Placement, AlternativePlaces) {
    // A label (100, 50, 112, 100) with a gap of 2 and the marker width 10.
    struct Case {
        const char* what;
        uint8_t style;
        FRect blocking;
        bool moved;
        FRect rect;
        uint8_t styleAfter;
    } cases[] = {
        {"blocker starts to the right", 1, {95, 60, 105, 120}, true, {100, -4, 112, 46}, 6},
        {"upper part, shallow", 1, {95, 30, 105, 70}, true, {106, 50, 118, 100}, 2},
        {"upper part, deep", 1, {90, 30, 108, 70}, true, {109, 50, 121, 100}, 3},
        {"upper part, a sliver", 1, {95, 30, 101, 70}, true, {102, 50, 114, 100}, 1},
        {"lower part", 1, {108, 30, 120, 70}, true, {95, 50, 107, 100}, 4},
        {"lower part, deep", 1, {104, 30, 120, 70}, true, {91, 50, 103, 100}, 5},
        {"inside its height", 1, {104, 30, 108, 70}, false, {100, 50, 112, 100}, 1},
        {"markers off keep none", 0, {95, 30, 105, 70}, true, {106, 50, 118, 100}, 0},
        {"markers off, to the left", 0, {95, 60, 105, 120}, true, {100, -4, 112, 46}, 0},
        {"already moved", 2, {95, 30, 105, 70}, false, {100, 50, 112, 100}, 2},
    };
    for (const Case& c : cases) {
        TNameDrawer name(FPoint{106, 48}, Text("Polaris"), 1, false, 2.0f, 1, 0, true);
        name.rect = FRect(100, 50, 112, 100);
        name.markerStyle = c.style;
        EXPECT_EQ(name.TryAlternativePlace(c.blocking, 10), c.moved) << c.what;
        EXPECT_TRUE(SameRect(name.rect, c.rect)) << c.what << ": " << name.rect.top << " " << name.rect.left;
        EXPECT_EQ(name.markerStyle, c.styleAfter) << c.what;
    }
}

TEST_F(Placement, SortingByRank) {
    std::vector<TNameDrawer> store;
    const int32_t ranks[] = {9, 3, 7, 3, 1, 12, 5, 0, 8, 2, 6, 4, 11, 10, 13, 3, 1, 7, 2, 5, 30, -4};
    for (int32_t r : ranks) store.emplace_back(FPoint{}, Text("n"), r, false, 2.0f, 0, 0, true);
    std::vector<TNameDrawer*> names;
    for (TNameDrawer& n : store) names.push_back(&n);
    SortNamesByRank(names);
    for (size_t i = 1; i < names.size(); ++i) EXPECT_LE(names[i - 1]->rank, names[i]->rank);
    SortNamesByRank(std::span<TNameDrawer*>());   // nothing to do
}

// Two lists laid out over one another, placed together in rank order.
TEST_F(Placement, WhoWinsWhoMovesWhoIsDropped) {
    auto stars = MakeList(10);
    auto planets = MakeList(10, true, 20);
    // A bright star (rank 1), and a fainter one whose label runs into it from the right.
    stars->AddName(100, 100, Text("Sirius"), 1, false, 2, 11, 0, true);   // (92, 102, 107, 160)
    stars->AddName(103, 110, Text("Faint"), 8, false, 2, 12, 0, true);    // (95, 112, 110, 162): moves below
    stars->AddName(300, 300, Text("Alone"), 9, false, 2, 13, 0, true);    // free
    // A planet added later but ranked above the faint star, in a larger face, whose label
    // holds Sirius' label strictly inside its height: no way out, dropped. Another one
    // touches Alone's label and may not move.
    planets->AddName(100, 110, Text("Marsmarsmars"), 5, false, 2, 21, 0, true);   // (86, 112, 111, 278)
    planets->AddName(300, 250, Text("Venus"), 10, false, 2, 22, 0, false);       // (286, 252, 311, 327)
    stars->LayoutNames(view);
    planets->LayoutNames(view);
    std::vector<TNameDrawer*> all = Names(*stars);
    for (TNameDrawer* n : Names(*planets)) all.push_back(n);
    SortNamesByRank(all);
    TRealEstateRegistry registry;
    PlaceNames(registry, all, 1.0);

    const auto s = Names(*stars);
    const auto p = Names(*planets);
    EXPECT_TRUE(s[0]->visible);   // the winner keeps its place
    EXPECT_TRUE(SameRect(s[0]->rect, FRect(92, 102, 107, 160)));
    EXPECT_FALSE(p[0]->visible);   // blocked inside its height: dropped
    EXPECT_TRUE(s[1]->visible);    // moved below Sirius' label
    EXPECT_EQ(s[1]->rect.top, 108.0f);
    EXPECT_EQ(s[1]->markerStyle, 3);
    EXPECT_TRUE(s[2]->visible);
    EXPECT_FALSE(p[1]->visible);   // may not move
    EXPECT_EQ(registry.GetCount(), 3);

    // Drawing: hidden names are not drawn; the rest in list order, faded down the list.
    stars->DrawAll(view, false);
    planets->DrawAll(view, false);
    const auto texts = port.Texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "Sirius");
    EXPECT_EQ(texts[1].text, "Faint");
    EXPECT_EQ(texts[1].penV, int32_t(108 + 8 + 4));
    EXPECT_EQ(texts[2].text, "Alone");
}

TEST_F(Placement, FadingDownTheListAndBySize) {
    auto list = MakeList(20);
    for (int i = 0; i < 10; ++i) list->AddName(20.0f + 30 * i, 50, Text("n"), i, false, 2, uint32_t(i), 0, true);
    list->LayoutNames(view);
    list->DrawAll(view, false);
    auto texts = port.Texts();
    ASSERT_EQ(texts.size(), 10u);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(texts[size_t(i)].colour.red, 1.0f);
    EXPECT_FLOAT_EQ(texts[9].colour.green, 0.3f);
    // On white the list colour is inverted and the later names lighten instead.
    port.drawn.clear();
    view.drawingOnWhite = true;
    list->DrawAll(view, false);
    texts = port.Texts();
    EXPECT_FLOAT_EQ(texts[9].colour.blue, 0.7f);
    // Printing in black and white: black, no fading.
    port.drawn.clear();
    view.drawingOnWhite = false;
    view.printing = true;
    view.printInColour = false;
    list->DrawAll(view, false);
    texts = port.Texts();
    EXPECT_FLOAT_EQ(texts[9].colour.red, 0.0f);
    view.printing = false;
    // A list marked drawn is skipped when asked.
    port.drawn.clear();
    list->MarkDrawn();
    list->DrawAll(view, true);
    EXPECT_TRUE(port.drawn.empty());

    // Smaller names are dimmed: 1 - 0.08 per point, not below 0.1.
    auto sized = MakeList(5, true, 30);
    sized->AddName(100, 50, Text("a"), 1, false, 2, 1, 5, true);
    sized->AddName(200, 50, Text("b"), 2, false, 2, 2, 20, true);
    sized->LayoutNames(view);
    port.drawn.clear();
    sized->DrawAll(view, false);
    texts = port.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_FLOAT_EQ(texts[0].colour.red, 0.6f);
    EXPECT_FLOAT_EQ(texts[1].colour.red, 0.1f);
    port.drawn.clear();
    sized->DrawNameWithKey(2, view);
    ASSERT_EQ(port.Texts().size(), 1u);
    EXPECT_EQ(port.Texts()[0].text, "b");
}

TEST_F(Placement, NamesOutsideTheViewAreNotDrawn) {
    auto list = MakeList(5, false);
    list->AddName(-100, 50, Text("above"), 1, false, 2, 1, 0, true);
    list->AddName(100, 50, Text("inside"), 2, false, 2, 2, 0, true);
    list->LayoutNames(view);
    list->DrawAll(view, false);
    ASSERT_EQ(port.Texts().size(), 1u);
    EXPECT_EQ(port.Texts()[0].text, "inside");
}

class KeyedSelection : public TSelection {
public:
    KeyedSelection(int32_t layerKind, uint32_t key) : TSelection(0, layerKind, 0), mKey(key) {}
    std::unique_ptr<TSelection> Clone() const override { return std::make_unique<KeyedSelection>(*this); }
    bool IsSameObject(const TSelection&) const override { return false; }
    void GetDisplayName(LString&, TSituation*, bool) const override {}
    uint32_t GetLookupKey(TSituation*) const override { return mKey; }
    void WriteData(LStream&) const override {}
    void WriteValues(TValueList&, int32_t) const override {}
    KeyedSelection(const KeyedSelection& other) : TSelection(0, other.GetLayerKind(), 0), mKey(other.mKey) {}

private:
    uint32_t mKey;
};

TEST_F(Placement, HidingAndRemovingTheNamesOfSelectedObjects) {
    auto list = MakeList(5);
    for (uint32_t key = 1; key <= 4; ++key) list->AddName(0, 0, Text("n"), int32_t(key), false, 2, key, 0, true);
    KeyedSelection mine(1000, 2), otherKind(2000, 3), mineToo(1000, 4);
    TSelection* selected[] = {&mine, &otherKind, &mineToo};
    int notRead = 0;
    auto* situation = reinterpret_cast<TSituation*>(&notRead);   // handed to the keys, never read
    list->HideNamesOf(situation, selected);
    std::vector<bool> visible;
    for (TNameDrawer* n : Names(*list)) visible.push_back(n->visible);
    EXPECT_EQ(visible, (std::vector<bool>{true, false, true, false}));
    list->RemoveNameOf(&mine, situation);
    list->RemoveNameOf(&otherKind, situation);
    EXPECT_EQ(list->GetCount(), 3);
    EXPECT_EQ(Ranks(*list), (std::vector<int32_t>{1, 3, 4}));
}

TEST_F(Placement, PatchesAreDrawnOncePerFrame) {
    TRealEstateRegistry registry;
    TLabelFont font;
    std::unique_ptr<TRealEstatePatch> patch =
        std::make_unique<TStringPatch>(FRect(0, 0, 10, 50), Text("M31"), FPoint{100.4f, 200.6f}, TRGBColor(0, 65535, 0), font);
    FRect blocking;
    ASSERT_TRUE(registry.TryClaim(patch, blocking));
    registry.DrawPendingLabels(view);
    registry.DrawPendingLabels(view);
    ASSERT_EQ(port.Texts().size(), 1u);
    EXPECT_EQ(port.Texts()[0].penH, 201 + 1 + 7 + 2);   // rounded, then the plain marker
    EXPECT_FLOAT_EQ(port.Texts()[0].colour.green, 1.0f);
    registry.ClearDrawnMarks();   // the next frame
    registry.DrawPendingLabels(view);
    EXPECT_EQ(port.Texts().size(), 2u);
}

}  // namespace
