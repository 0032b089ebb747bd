// The sky view's contextual menu as a real popup menu: its entries from the clicked object
// (select or deselect, the constellation at the click, the object's own entries sorted,
// grouped, checked and enabled as the object says, the display submenu), a choice made with
// the keyboard in the open menu reaching the object, and plug-ins that take a choice first.
#include "tests/support/win32/menu_watchdog.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "panels/context_popup.h"
#include "panels/panels_services.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "tests/scene/scene_test_support.h"
#include "tests/scene/win32/scene_window_support.h"
#include "toolbox/hook_list.h"

namespace {

using Items = std::vector<TContextualMenuItem>;

// By default an entry is enabled and has no mark; order sorts the entries and decides where
// separators fall.
TContextualMenuItem Item(const char* text, int32_t command, int32_t order, bool enabled = true, int16_t mark = 0) {
    TContextualMenuItem item;
    item.text = LStr255(text);
    item.command = command;
    item.order = order;
    item.enabled = enabled;
    item.mark = mark;
    return item;
}

// A sky object with the entries and name the test gives it; it notes the commands it
// carries out.
class StubObject : public TSelection {
public:
    StubObject(std::string name, bool selectable, int32_t layerKind, Items items)
        : TSelection(0, layerKind, 9500), mName(std::move(name)), mSelectable(selectable), mItems(std::move(items)) {}
    // Leaves out the noted commands, so a clone starts with none. Commands a test finds on its own
    // object therefore reached that object and not a copy.
    StubObject(const StubObject& other)
        : TSelection(other), mName(other.mName), mSelectable(other.mSelectable), mItems(other.mItems) {}
    std::unique_ptr<TSelection> Clone() const override { return std::make_unique<StubObject>(*this); }
    void GetDisplayName(LString& name, TSituation*, bool) const override { name = LStr255(mName.c_str()); }
    // Equality goes by name alone, not by kind or by address. A clone kept in a selection thus
    // still matches its source, and a fresh "Orion" from FindOrion matches an "Orion" that the
    // test selected.
    bool IsSameObject(const TSelection& other) const override {
        auto* stub = dynamic_cast<const StubObject*>(&other);
        return stub != nullptr && stub->mName == mName;
    }
    bool IsSelectable() const override { return mSelectable; }
    void AddContextMenuItems(TScene*, TSituation*, QDPoint, Items& items, bool) const override {
        items.insert(items.end(), mItems.begin(), mItems.end());
    }
    // Notes the command first and then lets the base class act on it, so that selecting through
    // the menu really changes the situation.
    bool DoSelectionCommand(int32_t command, TScene* scene, TSituation* situation) override {
        commands.push_back(command);
        return TSelection::DoSelectionCommand(command, scene, situation);
    }
    std::vector<int32_t> commands;

private:
    std::string mName;
    bool mSelectable;
    Items mItems;
};

// Makes a new object at each call, of the kind 6000 that the menu treats as a constellation. It
// answers the same for any direction, so the click's position does not matter.
std::unique_ptr<TSelection> FindOrion(TSituation*, const TCartesian&) {
    return std::make_unique<StubObject>("Orion", false, 6000, Items{});
}
std::unique_ptr<TSelection> FindNothing(TSituation*, const TCartesian&) { return nullptr; }

// One menu item as a user sees it: "-" for a separator, "> text" for a submenu.
struct Entry {
    std::string text;
    UINT command;
    bool grayed;
    bool checked;
    // Compares all four fields, so a wrong id, a grayed state or a check mark fails a test as much
    // as a wrong text.
    bool operator==(const Entry&) const = default;
};

// Lets GoogleTest print an entry in readable form when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Entry& e) {
    return out << "{" << e.text << ", " << e.command << (e.grayed ? ", grayed" : "") << (e.checked ? ", checked" : "")
               << "}";
}

// Reads back what Windows holds in the menu rather than what the helper meant to put there. For a
// null handle GetMenuItemCount gives -1, the loop does not run and the list is empty.
std::vector<Entry> EntriesOf(HMENU menu) {
    std::vector<Entry> entries;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        char text[128] = {};
        // The structure is set up afresh for each item, because GetMenuItemInfo overwrites cch
        // with the length of the text it copied; reused, it would cut the next text short.
        MENUITEMINFOA info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = sizeof(text);
        // TRUE makes i a position; separators and submenus could not be told apart reliably by id.
        GetMenuItemInfoA(menu, UINT(i), TRUE, &info);
        if (info.fType & MFT_SEPARATOR) {
            entries.push_back({"-", 0, false, false});
            continue;
        }
        const std::string shown = info.hSubMenu != nullptr ? "> " + std::string(text) : std::string(text);
        // A submenu is given the command 0, as its id is not a command that can be chosen.
        entries.push_back({shown, info.hSubMenu != nullptr ? 0 : info.wID, (info.fState & MFS_GRAYED) != 0,
                           (info.fState & MFS_CHECKED) != 0});
    }
    return entries;
}

HMENU SubmenuAt(HMENU menu, int position) { return GetSubMenu(menu, position); }

using caelix_test::MenuWatchdog;

// The menu asks for these settings through DisplaySettings, so a test can change them between two
// builds without installing the services again.
TContextDisplaySettings gDisplay;
TContextDisplaySettings DisplaySettings() { return gDisplay; }

std::vector<int32_t> gPluginChoices;
// Notes each choice offered, including those it declines, so a test can see that the plug-in was
// asked before the object.
bool PluginTakes2002(TSelection*, TScene*, bool, int32_t command) {
    gPluginChoices.push_back(command);
    return command == 2002;
}
void PluginAddsAnEntry(TSelection*, TScene*, HMENU menu, bool) { AppendMenuA(menu, MF_STRING, 2100, "Plug-in"); }

// Fixture with a scene in the host window, a situation of its own and panel services emptied of
// hooks. A test fills in the hooks it needs, then either builds the menu and reads its entries or
// opens it and works it with keys.
class ContextMenuTest : public scene_test::SceneWindowTest {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        // A failed ASSERT in the base class only leaves the base's SetUp. Without this check the
        // lines below would go on with a host that may not exist.
        if (HasFatalFailure()) return;
        handlers.Add(9000, 9000, "Stars");   // the star kind every situation has
        situation = std::make_unique<TSituation>();
        LPane::SetDefaultSuperView(host.get());
        // The scene gets a plain pointer to the situation, which therefore has to outlive it.
        scene = new TScene(pane_test::MakePaneRecord(0, 0, 0, 200, 150), ViewRecord{}, situation.get(), -1.0, true);
        scene->CompleteCreation();
        scene->StopTimer();
        gDisplay = TContextDisplaySettings{};
        gPluginChoices.clear();
        // The menu alone, without what the program would add.
        panels.Get() = TPanelsServices{};
        panels.Install();
    }
    void TearDown() override {
        // The scene goes first, while its host and its situation still exist; the situation goes
        // last. After a SetUp that broke off early the scene is null, and deleting null does
        // nothing.
        delete scene;
        SceneWindowTest::TearDown();
        situation.reset();
    }
    std::vector<Entry> Build(TSelection* clicked, bool listRow = false) {
        // The helper stays in the fixture's member, since the tests go on reading the menu, and
        // its submenu, after this returns. The next build replaces it.
        menu = std::make_unique<TContextPopupHelper>(0, false, QDPoint{40, 60}, scene, listRow, clicked, nullptr);
        menu->BuildMenu(menu->GetMenu());
        return EntriesOf(menu->GetMenu());
    }
    // Opens the menu for real and works it with the keys.
    bool ChooseWithKeys(TSelection* clicked, std::initializer_list<WPARAM> keys) {
        menu = std::make_unique<TContextPopupHelper>(0, false, QDPoint{40, 60}, scene, false, clicked, nullptr);
        HWND owner = host->Window();
        // TrackPopup does not return until the menu has closed, so the keys must already wait in
        // the owner's queue. The menu's own message loop then picks them up in order.
        for (WPARAM key : keys) PostMessageA(owner, WM_KEYDOWN, key, 0);
        MenuWatchdog watchdog(owner);
        return menu->TrackPopup(scene, QDPoint{40, 60});
    }

    void FindConstellationsWith(ConstellationFinder finder) {
        panels->constellationAt = finder;
        // A changed hook counts only once the services are installed again, as after each change
        // to panels in these tests.
        panels.Install();
    }

    TScopedServices<TPanelsServices> panels{PanelsServices, InstallPanelsServices};
    scene_test::ProgramHandlerList handlers;
    std::unique_ptr<TSituation> situation;
    TScene* scene = nullptr;
    std::unique_ptr<TContextPopupHelper> menu;
};

// Given out of order on purpose: "info" is disabled, "far" carries a mark, and "Alpha" and "ALPHA"
// are equal to the comparator, so they show what happens on a tie.
const Items kVegaItems = {Item("zeta", 2001, 3010), Item("Alpha", 2002, 3010), Item("info", 2003, 3000, false),
                          Item("far", 2004, 5000, true, 1), Item("ALPHA", 2005, 3010)};

TEST_F(ContextMenuTest, ObjectEntriesAreSortedGroupedAndEnabledAsTheObjectSays) {
    StubObject vega("Vega", true, 9000, kVegaItems);
    // Entries 3000 and 3010 form one group, 5000 starts another after a separator. The tied
    // "Alpha" and "ALPHA" keep the order in which the object gave them, 2002 before 2005.
    const std::vector<Entry> expected = {
        {"Select Vega", 1000, false, false}, {"-", 0, false, false},
        {"info", 2003, true, false},         {"Alpha", 2002, false, false},
        {"ALPHA", 2005, false, false},       {"zeta", 2001, false, false},
        {"-", 0, false, false},              {"far", 2004, false, true},
    };
    EXPECT_EQ(Build(&vega), expected);
    situation->AddToSelection(&vega, false, true);
    // Once the object is selected only the wording changes; the command stays 1000 and works as a
    // toggle.
    EXPECT_EQ(Build(&vega)[0], (Entry{"Deselect Vega", 1000, false, false}));
}

TEST_F(ContextMenuTest, TheConstellationEntryComesForObjectsThatCannotBeSelected) {
    FindConstellationsWith(FindOrion);
    StubObject spot("spot", false, 0, {Item("Centre", 2010, 4000)});
    // The object cannot be selected, so no "Select spot" comes first; the constellation found at
    // the click takes that place, with its own command 1004.
    EXPECT_EQ(Build(&spot), (std::vector<Entry>{{"Select the Constellation Orion", 1004, false, false},
                                                {"-", 0, false, false},
                                                {"Centre", 2010, false, false}}));
    // This is a different object from the one FindOrion returns. The entry turns to "Deselect"
    // because the two have the same name.
    StubObject orion("Orion", true, 6000, {});
    situation->AddToSelection(&orion, false, true);
    EXPECT_EQ(Build(&spot)[0].text, "Deselect the Constellation Orion");
    // A constellation figure itself gets no constellation entry.
    StubObject figure("Orion", false, 6000, {Item("Centre", 2010, 4000)});
    EXPECT_EQ(Build(&figure), (std::vector<Entry>{{"Centre", 2010, false, false}}));
    // Outside every constellation the menu begins with the object's own entries.
    FindConstellationsWith(FindNothing);
    EXPECT_EQ(Build(&spot), (std::vector<Entry>{{"Centre", 2010, false, false}}));
}

TEST_F(ContextMenuTest, BrowserRowsAndEmptyMenus) {
    FindConstellationsWith(FindOrion);
    StubObject vega("Vega", true, 9000, {Item("info", 2003, 3000)});
    // For a row of a list both the select entry and the constellation entry are left out, and with
    // them the separator, although a finder is installed.
    EXPECT_EQ(Build(&vega, true), (std::vector<Entry>{{"info", 2003, false, false}}));
    // Kind 6000 keeps the constellation entry away, so an object without entries of its own leaves
    // the menu empty, as does a click on no object.
    StubObject bare("bare", false, 6000, {});
    EXPECT_TRUE(Build(&bare).empty());
    EXPECT_TRUE(Build(nullptr).empty());
    // Plug-ins add theirs at the end.
    panels->addPluginMenuItems = PluginAddsAnEntry;
    panels.Install();
    EXPECT_EQ(Build(&vega, true).back(), (Entry{"Plug-in", 2100, false, false}));
}

TEST_F(ContextMenuTest, TheDisplaySubmenuShowsThePreferences) {
    panels->contextDisplay = DisplaySettings;
    panels.Install();
    // The object's entry only marks the place: its command makes the helper put the display
    // submenu there, and the text "unused" is replaced by "Sun Glare".
    StubObject vega("Vega", true, 9000, {Item("unused", kContextDisplayMenu, 3000)});
    struct Case {
        int16_t mode;
        bool flag;
        std::vector<bool> checks;   // 1042, 1043, 1044, 1045
        bool lastEnabled;
    };
    // Modes 1, 3 and 2 check 1042, 1043 and 1044 in that order, and the flag checks 1045. In mode
    // 1 the last entry is grayed but still shows the flag's check.
    const Case cases[] = {{1, true, {true, false, false, true}, false},
                          {3, false, {false, true, false, false}, true},
                          {2, true, {false, false, true, true}, true}};
    for (const Case& c : cases) {
        gDisplay = TContextDisplaySettings{c.mode, c.flag};
        const std::vector<Entry> entries = Build(&vega);
        ASSERT_EQ(entries.size(), 3u);
        EXPECT_EQ(entries[2].text, "> Sun Glare");
        const std::vector<Entry> sub = EntriesOf(SubmenuAt(menu->GetMenu(), 2));
        ASSERT_EQ(sub.size(), 5u);
        const UINT commands[] = {1042, 1043, 1044, 1045};
        // Position 3 is the separator, so the fourth command is found at position 4.
        const int positions[] = {0, 1, 2, 4};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(sub[positions[i]].command, commands[i]);
            EXPECT_EQ(sub[positions[i]].checked, c.checks[size_t(i)]) << c.mode << " " << commands[i];
        }
        EXPECT_EQ(sub[3].text, "-");
        EXPECT_EQ(sub[4].grayed, !c.lastEnabled) << c.mode;
        EXPECT_EQ(sub[1].text, "Glare in a Bright Sky Only");
    }
}

TEST_F(ContextMenuTest, AnItemChosenInTheOpenMenuReachesTheObject) {
    StubObject vega("Vega", true, 9000, kVegaItems);
    // The down key highlights the first entry, "Select Vega", and Return chooses it, which gives
    // the command 1000.
    ASSERT_TRUE(ChooseWithKeys(&vega, {VK_DOWN, VK_RETURN}));
    EXPECT_EQ(vega.commands, (std::vector<int32_t>{1000}));
    EXPECT_TRUE(situation->IsSelected(&vega)) << "the object selected itself";
    // Escape chooses nothing.
    EXPECT_FALSE(ChooseWithKeys(&vega, {VK_ESCAPE}));
    EXPECT_EQ(vega.commands.size(), 1u);
    // The menu was built for the showing, from the object: choosing "Select" again deselects.
    ASSERT_TRUE(ChooseWithKeys(&vega, {VK_DOWN, VK_RETURN}));
    EXPECT_FALSE(situation->IsSelected(&vega));
}

TEST_F(ContextMenuTest, APluginThatTakesAChoiceKeepsItFromTheObject) {
    panels->offerPluginMenuChoice = PluginTakes2002;
    panels.Install();
    StubObject vega("Vega", true, 9000, kVegaItems);
    menu = std::make_unique<TContextPopupHelper>(0, false, QDPoint{}, scene, false, &vega, nullptr);
    // Calls the choice handler directly, with no menu open. Both calls answer true, whether the
    // plug-in or the object took the choice; only the noted commands tell which. 2002 stops at the
    // plug-in, 2001 is offered to it and then reaches the object.
    EXPECT_TRUE(menu->ChoiceMade(2002));
    EXPECT_TRUE(menu->ChoiceMade(2001));
    EXPECT_EQ(gPluginChoices, (std::vector<int32_t>{2002, 2001}));
    EXPECT_EQ(vega.commands, (std::vector<int32_t>{2001}));
}

TEST(ContextualMenuItemComparator, OrderFirstThenTextWithoutCase) {
    const TContextualMenuItemComparator compare;
    struct Case {
        TContextualMenuItem a, b;
        int32_t sign;
    };
    // The first and last pairs show that order outweighs text. In the second, a comparison by
    // character codes would put "BANANA" before "apple"; in the fourth, the shorter text comes
    // first.
    const Case cases[] = {
        {Item("b", 0, 3000), Item("a", 0, 3010), -1},
        {Item("apple", 0, 3000), Item("BANANA", 0, 3000), -1},
        {Item("Pear", 0, 3000), Item("pear", 0, 3000), 0},
        {Item("Pea", 0, 3000), Item("pear", 0, 3000), -1},
        {Item("zz", 0, 5000), Item("aa", 0, 3000), 1},
    };
    for (const Case& c : cases) {
        const int32_t result = compare.Compare(c.a, c.b);
        // Reduces the result to -1, 0 or 1, as only its sign counts.
        EXPECT_EQ((result > 0) - (result < 0), c.sign);
        // Compares the pair the other way round too: a sort needs the two answers to have opposite
        // signs, or both to be 0.
        const int32_t back = compare.Compare(c.b, c.a);
        EXPECT_EQ((back > 0) - (back < 0), -c.sign);
    }
}

}  // namespace
