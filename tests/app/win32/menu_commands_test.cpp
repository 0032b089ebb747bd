// The menu bar of the running program with a document open, as its items are refreshed and
// chosen: the Window menu listing the window, the Go menu's views, the horizon items, the
// side-panel toggles, every show-or-hide item's text, Go Home wherever the keyboard is, and the
// go-to dialog of the editions whose menus offer it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/windows/sky_window.h"
#include "framework/commander/commander.h"
#include "framework/controls/edit_text.h"
#include "framework/menus/menu_bar.h"
#include "framework/menus/menu_refresh.h"
#include "framework/menus/menu_text.h"
#include "horizon/horizon_options.h"
#include "location/home_location.h"
#include "foundation/os/event_record.h"
#include "location/planet_location.h"
#include "panels/info/goto_dialog.h"
#include "panels/tabs/scene_tabs.h"
#include "panels/tabs/vertical_tab_button.h"
#include "scene/options/options.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "tests/app/win32/program_run_support.h"

namespace {

using namespace program_test;

struct ItemState {
    bool found = false;
    bool enabled = false;
    bool checked = false;
    std::string text;
};

// The program with its menu bar made first, as the framework makes it before the start.
class MenuBarRun : public ProgramRun {
protected:
    void SetUp() override {
        TProduct::SetConfiguredEdition(Edition(), false);
        ProgramRun::SetUp();
        PrepareDataFolder();
        application = std::make_unique<TXApplication>();
        application->PrepareToolbox();
        application->InitializeProgram();
        application->SetRunState(kRunRunning);
        ASSERT_FALSE(Docs().empty());
        window = dynamic_cast<TSkyWindow*>(Docs()[0]->GetWindow());
        ASSERT_NE(window, nullptr);
        situation = window->GetScene()->GetSituation();
        strip = dynamic_cast<TSceneTabs*>(window->FindPaneWithId(kSceneTabsPaneID));
        bar = LMenuBar::GetCurrent();
        ASSERT_NE(bar, nullptr);
    }
    void TearDown() override {
        for (LWindow* w : LWindow::GetWindowList())
            if (auto* dialog = dynamic_cast<TGotoDialog*>(w)) {
                delete dialog;
                break;
            }
        ProgramRun::TearDown();
        TProduct::SetConfiguredEdition('y', false);
    }
    virtual char Edition() const { return 'y'; }
    virtual void PrepareDataFolder() {}

    ItemState Item(CommandT command) {
        FlagCommandStatusRefresh(true);
        EXPECT_TRUE(RefreshMenuBarFromTarget(LCommander::GetTarget()));
        ItemState item;
        const UINT state = GetMenuState(bar->GetBarHandle(), UINT(command), MF_BYCOMMAND);
        if (state == UINT(-1)) return item;
        item.found = true;
        item.enabled = (state & (MF_GRAYED | MF_DISABLED)) == 0;
        item.checked = (state & MF_CHECKED) != 0;
        char text[256] = {0};
        GetMenuStringA(bar->GetBarHandle(), UINT(command), text, sizeof text, MF_BYCOMMAND);
        item.text = MenuTextOfShown(text);   // without the gap the menu shows before the key
        return item;
    }
    // As a click on the item sends it.
    void Choose(CommandT command) {
        SendMessageA(window->GetWindowHandle(), WM_COMMAND, MAKEWPARAM(command, 0), 0);
    }
    static std::vector<std::string> Texts(const LMenu& menu) {
        std::vector<std::string> texts;
        for (int16_t p = 1; p <= menu.ItemCount(); ++p) {
            LStr255 text;
            menu.GetItemText(p, text);
            texts.push_back(Text(text));
        }
        return texts;
    }
    std::string WindowTitle() const {
        LStr255 title;
        window->GetCaption(title);
        return Text(title);
    }
    TOptions* HorizonSet() const {
        for (TOptions* set : situation->GetOptionsList())
            if (set->GetClassId() == kHorizonOptionsClassId) return set;
        return nullptr;
    }
    bool Showing(const char* tabTitle) const {
        return strip != nullptr && !strip->IsClosed() && strip->GetCurrentTab() == strip->FindTabByTitle(LStr255(tabTitle));
    }

    TSkyWindow* window = nullptr;
    TSituation* situation = nullptr;
    TSceneTabs* strip = nullptr;
    LMenuBar* bar = nullptr;
};

TEST_F(MenuBarRun, TheWindowMenuListsTheDocumentWindowInPlaceOfItsPlaceholder) {
    LMenu* windowMenu = bar->FindTopLevelMenu("&Window");
    ASSERT_NE(windowMenu, nullptr);
    EXPECT_EQ(Texts(*windowMenu), std::vector<std::string>{WindowTitle()});
    for (const char* other : {"&File", "&Edit", "&View", "&Orbicast", "&Help"}) {
        LMenu* menu = bar->FindTopLevelMenu(other);
        ASSERT_NE(menu, nullptr) << other;
        for (const std::string& text : Texts(*menu)) EXPECT_NE(text, WindowTitle()) << other;
    }
    const CommandT command = windowMenu->CommandAtPosition(1);
    EXPECT_TRUE(Item(command).enabled);
    // A second document's window joins the list under its own title.
    application->HandleCommand(cmd_New, nullptr);
    ASSERT_EQ(Docs().size(), 2u);
    LStr255 second;
    Docs()[1]->GetWindow()->GetCaption(second);
    EXPECT_EQ(Texts(*windowMenu), (std::vector<std::string>{WindowTitle(), Text(second)}));
}

class MenuBarWithViews : public MenuBarRun {
protected:
    void PrepareDataFolder() override {
        std::filesystem::copy(caelix_test::ProgramFolder() + "Shipped Views\\Go", DataFolder() + "Go");
    }
};

TEST_F(MenuBarWithViews, TheGoMenusViewsAreOfferedAndChoosingOneAppliesIt) {
    LMenu* go = bar->FindTopLevelMenu("&Go");
    ASSERT_NE(go, nullptr);
    ASSERT_EQ(Texts(*go), (std::vector<std::string>{"Constellations", "Bright Star Names", "Sky Grids",
                                                     "Planets and Comets"}));
    for (int16_t p = 1; p <= go->ItemCount(); ++p) EXPECT_TRUE(Item(go->CommandAtPosition(p)).enabled) << p;
    constexpr CommandT cmd_StickFigures = 6007;
    ASSERT_TRUE(Item(cmd_StickFigures).found);
    Choose(go->CommandAtPosition(1));
    EXPECT_TRUE(Item(cmd_StickFigures).checked);
    EXPECT_TRUE(Item(111).enabled);   // Undo
}

TEST_F(MenuBarRun, HorizonOptionsIsOfferedOnTheGroundAndTheSwitchOnlyShowsAHiddenHorizonHere) {
    constexpr CommandT cmd_Horizon = 5001, cmd_HorizonOptions = 5005;
    EXPECT_TRUE(Item(cmd_HorizonOptions).enabled);
    TOptions* horizon = HorizonSet();
    ASSERT_NE(horizon, nullptr);
    ASSERT_TRUE(horizon->IsEnabled());
    // This edition's switch only brings back a hidden horizon.
    EXPECT_FALSE(Item(cmd_Horizon).enabled);
    horizon->SetEnabled(false);
    EXPECT_TRUE(Item(cmd_Horizon).enabled);
    Choose(cmd_Horizon);
    EXPECT_TRUE(horizon->IsEnabled());
    EXPECT_FALSE(Item(cmd_Horizon).enabled);
}

// Greyed while the horizon shows, the item still reads as this edition's switch reads: Show
// Horizon (it kept the menu's bare "Horizon" until first offered).
TEST_F(MenuBarRun, TheHorizonItemReadsShowHorizonWhileGreyedToo) {
    constexpr CommandT cmd_Horizon = 5001;
    TOptions* horizon = HorizonSet();
    ASSERT_NE(horizon, nullptr);
    const std::string showHorizon = Text(LStr255(10175, 13));
    ItemState item = Item(cmd_Horizon);
    EXPECT_FALSE(item.enabled);
    EXPECT_EQ(item.text, showHorizon);
    horizon->SetEnabled(false);
    item = Item(cmd_Horizon);
    EXPECT_TRUE(item.enabled);
    EXPECT_EQ(item.text, showHorizon);
    Choose(cmd_Horizon);
    item = Item(cmd_Horizon);
    EXPECT_FALSE(item.enabled);
    EXPECT_EQ(item.text, showHorizon);
}

TEST_F(MenuBarRun, EachPanelItemShowsItsPanelAndHidesItAgain) {
    ASSERT_NE(strip, nullptr);
    struct Case {
        CommandT command;
        const char* tab;
    };
    for (const Case& c : {Case{4003, "Info"}, Case{4500, "Options"}, Case{4004, "Find"}}) {
        ASSERT_TRUE(strip->IsClosed()) << c.tab;
        const ItemState before = Item(c.command);
        EXPECT_TRUE(before.enabled) << c.tab;
        Choose(c.command);
        EXPECT_TRUE(Showing(c.tab)) << c.tab;
        const ItemState shown = Item(c.command);
        EXPECT_TRUE(shown.enabled) << c.tab;
        if (c.command != 4004) {
            EXPECT_NE(shown.text, before.text) << c.tab;   // "Hide ..." while shown
        }
        Choose(c.command);
        EXPECT_TRUE(strip->IsClosed()) << c.tab;
        EXPECT_EQ(Item(c.command).text, before.text) << c.tab;
    }
}

TEST_F(MenuBarRun, FindPutsTheKeyboardIntoTheFindField) {
    ASSERT_NE(strip, nullptr);
    Choose(4004);
    ASSERT_TRUE(Showing("Find"));
    auto* field = dynamic_cast<LEditText*>(LCommander::GetTarget());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->GetPaneID(), PaneIDT(0x45646974));   // 'Edit'
}

TEST_F(MenuBarRun, GoHomeIsOfferedAwayFromHomeAndWhileAPanelHasTheKeyboard) {
    constexpr CommandT cmd_GoHome = 6106;
    auto* place = dynamic_cast<TPlanetLocation*>(situation->GetLocation());
    ASSERT_NE(place, nullptr);
    ASSERT_NE(GetHomeLocation(), nullptr);
    ASSERT_TRUE(GetHomeLocation()->IsSameAs(*place));
    EXPECT_TRUE(Item(cmd_GoHome).enabled);
    place->SetLatitude(place->GetLatitude() + 0.3, false);
    ASSERT_FALSE(GetHomeLocation()->IsSameAs(*situation->GetLocation()));
    EXPECT_TRUE(Item(cmd_GoHome).enabled);
    // The options panel takes the keyboard; the view's commands stay in reach.
    Choose(4500);
    ASSERT_TRUE(Showing("Options"));
    EXPECT_NE(LCommander::GetTarget(), static_cast<LCommander*>(window->GetScene()));
    EXPECT_TRUE(Item(cmd_GoHome).enabled);
    Choose(cmd_GoHome);
    EXPECT_TRUE(GetHomeLocation()->IsSameAs(*situation->GetLocation()));
}

// The Zentor edition's menus: the horizon switch both ways, and the go-to dialog.
class ZentorMenuBarRun : public MenuBarRun {
protected:
    char Edition() const override { return 'p'; }
};

TEST_F(ZentorMenuBarRun, TheHorizonItemHidesAndShowsTheHorizon) {
    constexpr CommandT cmd_Horizon = 5001;
    TOptions* horizon = HorizonSet();
    ASSERT_NE(horizon, nullptr);
    const ItemState shown = Item(cmd_Horizon);
    EXPECT_TRUE(shown.enabled);
    Choose(cmd_Horizon);
    EXPECT_FALSE(horizon->IsEnabled());
    const ItemState hidden = Item(cmd_Horizon);
    EXPECT_TRUE(hidden.enabled);
    EXPECT_NE(hidden.text, shown.text);
    Choose(cmd_Horizon);
    EXPECT_TRUE(horizon->IsEnabled());
}

TEST_F(ZentorMenuBarRun, CentreOnOpensTheGoToDialog) {
    constexpr CommandT cmd_CentreOn = 4015;
    const ItemState item = Item(cmd_CentreOn);
    ASSERT_TRUE(item.found);
    EXPECT_TRUE(item.enabled);
    Choose(cmd_CentreOn);
    bool open = false;
    for (LWindow* w : LWindow::GetWindowList()) open = open || dynamic_cast<TGotoDialog*>(w) != nullptr;
    EXPECT_TRUE(open);
}

// Every edition: Find... is offered exactly where the window has a find panel to show, and
// choosing it shows that panel (in a window whose strip has no such panel it did nothing).
class EditionMenuBarRun : public MenuBarRun, public ::testing::WithParamInterface<char> {
protected:
    char Edition() const override { return GetParam(); }
};

TEST_P(EditionMenuBarRun, FindIsOfferedOnlyWhereItShowsTheFindPanel) {
    constexpr CommandT cmd_Find = 4004;
    const ItemState find = Item(cmd_Find);
    const bool hasPanel = strip != nullptr && strip->FindTabByTitle(LStr255("Find")) != nullptr;
    // An edition without side panels may leave the item out altogether.
    if (!find.found) {
        EXPECT_FALSE(hasPanel) << "a find panel with no Find... to show it";
        return;
    }
    EXPECT_EQ(find.enabled, hasPanel);
    if (!find.enabled) return;
    Choose(cmd_Find);
    EXPECT_TRUE(Showing("Find"));
}

// Every item of the menus that shows or hides something says what choosing it will do next, or
// carries a check mark: its text or its mark changes each time it is chosen. One-shot commands
// whose texts start the same way are left out.
std::vector<CommandT> ShowHideItems(HMENU menu) {
    std::vector<CommandT> commands;
    for (int p = 0; p < GetMenuItemCount(menu); ++p) {
        if (HMENU sub = GetSubMenu(menu, p)) {
            for (CommandT c : ShowHideItems(sub)) commands.push_back(c);
            continue;
        }
        char shown[256] = {0};
        GetMenuStringA(menu, UINT(p), shown, sizeof shown, MF_BYPOSITION);
        const std::string text = MenuTextOfShown(shown);
        const CommandT command = CommandT(GetMenuItemID(menu, p));
        const bool oneShot = command == 8002 || command == 5070 || command == 5071;
        if (!oneShot && (text.rfind("Show ", 0) == 0 || text.rfind("Hide ", 0) == 0)) commands.push_back(command);
    }
    return commands;
}

TEST_P(EditionMenuBarRun, EveryShowOrHideItemChangesWithWhatItShows) {
    FlagCommandStatusRefresh(true);
    ASSERT_TRUE(RefreshMenuBarFromTarget(LCommander::GetTarget()));
    const std::vector<CommandT> commands = ShowHideItems(bar->GetBarHandle());
    ASSERT_FALSE(commands.empty());
    for (CommandT command : commands) {
        const ItemState before = Item(command);
        if (!before.enabled) continue;
        Choose(command);
        const ItemState after = Item(command);
        EXPECT_TRUE(after.text != before.text || after.checked != before.checked)
            << command << " still reads \"" << before.text << "\"";
        if (!after.enabled) continue;   // a switch that only goes one way here
        Choose(command);
        const ItemState back = Item(command);
        EXPECT_EQ(back.text, before.text) << command;
        EXPECT_EQ(back.checked, before.checked) << command;
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, EditionMenuBarRun, ::testing::Values('y', 'j', 'p', 'd', 't'));

}  // namespace
