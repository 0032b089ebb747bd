// A right click on an object hands the contextual menu the objects near the click, by name,
// in editions that list them; empty sky and other editions hand over no list.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/values/product_identity.h"
#include "scene/selection/selection_list.h"
#include "tests/scene/win32/scene_input_support.h"
#include "tests/support/foundation_swaps.h"
#include "tests/support/scene_fields.h"
#include "tests/support/stub_edition.h"

namespace {

using namespace scene_input;

// Right-clicks at chosen points of a scene and records what would have gone to the contextual
// menu, without opening one. The fixture puts a recording function in the scene services' menu
// field and an edition with a switchable flag behind the identity finder, then places four named
// objects around one point. RightClick empties the record, posts the message and pumps, after
// which a test reads the record. TearDown takes the recorder and the finder out before the base
// class closes down.
class ListingEdition : public test_support::StubEdition {
public:
    void GetShortName(LString& out) const override { out.AssignRaw("T", 1); }
    void GetProductCode(LString& out, bool) const override { out.AssignRaw("T", 1); }
    bool ListsObjectsInContextMenu() const override { return lists; }
    bool lists = true;
};
ListingEdition gEdition;
TProductIdentity* FindEdition(bool) { return &gEdition; }

struct Shown {
    bool opened = false;
    std::string clicked;
    bool hadList = false;
    std::vector<std::string> nearby;
};
Shown gShown;

// The text is copied by its length, since the string carries one and need not end in a zero.
std::string NameOf(const TSelection& object) {
    LStr255 name;
    object.GetDisplayName(name, nullptr, true);
    return std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length());
}

// Keeps names rather than pointers, so the record does not depend on how long the objects live
// after the call. A null list is noted separately from an empty one, because the tests tell apart
// no list and a list without entries.
void RecordMenu(TScene*, QDPoint, const TSelection& object, const TSelectionList* nearby) {
    gShown.opened = true;
    gShown.clicked = NameOf(object);
    gShown.hadList = nearby != nullptr;
    if (nearby != nullptr)
        for (int32_t i = 0; i < nearby->GetCount(); ++i) gShown.nearby.push_back(NameOf(*nearby->GetItem(i)));
}

class SceneContextList : public SceneInputTest {
protected:
    void SetUp() override {
        SceneInputTest::SetUp();
        if (HasFatalFailure()) return;
        mSavedFinder = test_support::SwapProductIdentityFinder(&FindEdition);
        menu.emplace(&TSceneServices::contextMenu, &RecordMenu);
        // Set for each test, since the global edition keeps the false that one test leaves in it.
        gEdition.lists = true;
        ObjectLayer* layer = objectLayers->last;
        // Io lies on the click itself, Europa about 3.6 pixels away and Callisto about 4.5, so all
        // three are within reach of one click.
        layer->object = std::make_unique<PlacedObject>(1, "Io", DirectionAt(200, 150));
        layer->others.push_back(std::make_unique<PlacedObject>(2, "Europa", DirectionAt(203, 152)));
        layer->others.push_back(std::make_unique<PlacedObject>(3, "Callisto", DirectionAt(196, 148)));
        layer->others.push_back(std::make_unique<PlacedObject>(4, "Ganymede", DirectionAt(240, 150)));
    }
    void TearDown() override {
        menu.reset();
        test_support::SwapProductIdentityFinder(mSavedFinder);
        SceneInputTest::TearDown();
    }
    void RightClick(int h, int v) {
        // The recorder appends names, so a second click would add to the first one's list without
        // this.
        gShown = Shown{};
        // The pointer is moved as well as the message posted, so that both give the same place,
        // one in screen and the other in window coordinates.
        MovePointer(ScreenPoint(h, v));
        PostMessageA(host->Window(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(h, v));
        Pump();
    }
    ProductIdentityFinder mSavedFinder = nullptr;
    std::optional<TSceneField<decltype(TSceneServices::contextMenu)>> menu;
};

TEST_F(SceneContextList, TheObjectsNearTheClickComeByName) {
    RightClick(200, 150);
    ASSERT_TRUE(gShown.opened);
    EXPECT_EQ(gShown.clicked, "Io");
    // The layer holds Io, Europa and Callisto in that order, so the alphabetical result shows the
    // sorting. The clicked object is part of the list.
    ASSERT_TRUE(gShown.hadList);
    // Ganymede lies 40 pixels away, beyond the pick radius.
    EXPECT_EQ(gShown.nearby, (std::vector<std::string>{"Callisto", "Europa", "Io"}));
}

TEST_F(SceneContextList, NoListOnEmptySkyOrWhereTheEditionListsNone) {
    // This point is 100 pixels across and 100 down from Io, so it hits nothing, yet the menu still
    // opens.
    RightClick(100, 250);
    ASSERT_TRUE(gShown.opened);
    EXPECT_FALSE(gShown.hadList);
    // Same click as in the test above, so a missing list can be put down to the edition alone.
    gEdition.lists = false;
    RightClick(200, 150);
    ASSERT_TRUE(gShown.opened);
    EXPECT_EQ(gShown.clicked, "Io");
    EXPECT_FALSE(gShown.hadList);
}

}  // namespace
