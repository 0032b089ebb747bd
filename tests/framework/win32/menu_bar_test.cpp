// The menu bars of the program file: loading each of them with its accelerators, synthetic
// command numbers, the refresh from the target's command status, accelerators reaching the
// commander chain, and the Window menu.
#include "framework/app/application.h"
#include "framework/menus/menu_bar.h"
#include "framework/menus/menu_refresh.h"
#include "framework/menus/window_menu.h"
#include "tests/framework/win32/window_test_fixture.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using window_test::WindowFixture;

std::string ItemText(LMenu& menu, int16_t position) {
    LStr255 text;
    menu.GetItemText(position, text);
    return std::string(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
}

// The item's text as the window system holds and draws it.
std::string NativeText(const LMenuBar& bar, CommandT command) {
    char text[256] = {0};
    GetMenuStringA(bar.GetBarHandle(), UINT(command), text, sizeof text - 1, MF_BYCOMMAND);
    return text;
}

// "Label\tKey" with the two blanks in front of the key that the menu shows.
std::string ShownWithGap(const std::string& text) {
    const size_t tab = text.find('\t');
    return text.substr(0, tab + 1) + "  " + text.substr(tab + 1);
}

LStr255 Text(const char* s) {
    LStr255 text;
    text.AssignRaw(s, std::strlen(s));
    return text;
}

// The installed menu holding the command, and its position there.
LMenu* MenuOfCommand(const LMenuBar& bar, CommandT command, int16_t& position) {
    for (LMenu* menu = nullptr; bar.NextMenu(menu);) {
        for (int16_t p = 1; p <= menu->ItemCount(); ++p)
            if (menu->CommandAtPosition(p) == command) {
                position = p;
                return menu;
            }
    }
    return nullptr;
}

UINT StateOf(const LMenu& menu, int16_t position) {
    return GetMenuState(menu.GetMenuHandle(), UINT(position - 1), MF_BYPOSITION);
}

struct BarCase {
    int16_t id;
    int topMenus;
    int accelerators;
    CommandT command;
    const char* text;     // of command
    bool hasWindowMenu;
};

class MenuBarResources : public testing::TestWithParam<BarCase> {};

TEST_P(MenuBarResources, LoadsMenusSubmenusAndAcceleratorsOfTheResource) {
    const BarCase& c = GetParam();
    LMenuBar bar(c.id);
    ASSERT_NE(bar.GetBarHandle(), nullptr);
    EXPECT_EQ(gMenuBarHandle, bar.GetBarHandle());
    EXPECT_EQ(LMenuBar::GetCurrent(), &bar);
    EXPECT_EQ(GetMenuItemCount(bar.GetBarHandle()), c.topMenus);
    ASSERT_NE(gAcceleratorTable, nullptr);
    EXPECT_EQ(CopyAcceleratorTableA(gAcceleratorTable, nullptr, 0), c.accelerators);
    int16_t position = 0;
    LMenu* menu = MenuOfCommand(bar, c.command, position);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(ItemText(*menu, position), c.text);
    // The menu shows the shortcut apart from the label (the window system's own layout puts
    // it right where the widest label ends), while the item's text stays as it was.
    EXPECT_EQ(NativeText(bar, c.command), ShownWithGap(c.text));
    // Every submenu of the resource is wrapped: an 8050 item (the Window menu's or the Help
    // menu's) is reachable, and the plug-in submenu of Help too when present.
    int wrapped = 0;
    for (LMenu* m = nullptr; bar.NextMenu(m);) ++wrapped;
    EXPECT_GE(wrapped, c.topMenus);
    EXPECT_EQ(MenuOfCommand(bar, 8050, position) != nullptr, true);
}

INSTANTIATE_TEST_SUITE_P(
    EveryEdition, MenuBarResources,
    testing::Values(BarCase{128, 7, 23, 102, "&New\tCtrl+N", true},
                    BarCase{130, 7, 29, 102, "&New File\tCtrl+N", true},
                    BarCase{131, 7, 26, 4015, "C&entre...\tCtrl+U", true},
                    BarCase{133, 3, 18, 4040, "&Open...\tCtrl+O", false}));

// The items of a native menu and its submenus whose text shows a shortcut, with that text.
void ShortcutTexts(HMENU menu, std::vector<std::string>& texts) {
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        if (HMENU submenu = GetSubMenu(menu, i)) ShortcutTexts(submenu, texts);
        char text[256] = {0};
        GetMenuStringA(menu, UINT(i), text, sizeof text - 1, MF_BYPOSITION);
        if (std::strchr(text, '\t') != nullptr) texts.emplace_back(text);
    }
}

// Every shortcut of every edition's bar stands apart from its label, whichever label is the
// widest of its menu.
TEST(MenuBar, EveryShortcutOfEveryEditionShowsApartFromItsLabel) {
    for (const int16_t id : {128, 129, 130, 131, 133}) {
        LMenuBar bar(id);
        ASSERT_NE(bar.GetBarHandle(), nullptr) << id;
        std::vector<std::string> texts;
        ShortcutTexts(bar.GetBarHandle(), texts);
        EXPECT_GT(texts.size(), 10u) << id;
        for (const std::string& text : texts) {
            const size_t tab = text.find('\t');
            EXPECT_EQ(text.compare(tab, 3, "\t  "), 0) << id << ": \"" << text << "\"";
            EXPECT_NE(text[tab + 3], ' ') << id << ": \"" << text << "\"";
            EXPECT_EQ(text.find('\t', tab + 1), std::string::npos) << id << ": \"" << text << "\"";
        }
    }
}

TEST(MenuBar, MenuNumbersFollowConstructionOrderAndSubmenusComeFirstInTheList) {
    LMenuBar bar(130);
    // The first installed menu is the last one wrapped: the Help menu's plug-in submenu.
    LMenu* first = nullptr;
    ASSERT_TRUE(bar.NextMenu(first));
    int16_t highest = first->GetMenuNumber();
    for (LMenu* m = nullptr; bar.NextMenu(m);) EXPECT_LE(m->GetMenuNumber(), highest);
    // The View menu's submenus come right after it: File, Edit, View, Use View Options,
    // Guides, Constellations, Orientation, Flip, then Orbicast.
    int16_t position = 0;
    LMenu* file = MenuOfCommand(bar, 102, position);
    LMenu* orientation = MenuOfCommand(bar, 4806, position);
    LMenu* orbicast = MenuOfCommand(bar, 8014, position);
    ASSERT_TRUE(file && orientation && orbicast);
    EXPECT_EQ(orientation->GetMenuNumber() - file->GetMenuNumber(), 6);
    EXPECT_EQ(orbicast->GetMenuNumber() - file->GetMenuNumber(), 8);
    EXPECT_EQ(bar.FindMenuById(orientation->GetMenuNumber()), orientation);
    EXPECT_EQ(bar.FindMenuById(int16_t(highest + 1)), nullptr);
}

TEST(MenuBar, ItemsWithoutACommandStandForSyntheticNumbers) {
    LMenuBar bar(130);
    int16_t position = 0;
    LMenu* file = MenuOfCommand(bar, 105, position);
    ASSERT_NE(file, nullptr);
    file->SetItemCommand(position, -1);
    const CommandT synthetic = -((int32_t(file->GetMenuNumber()) << 16) + position);
    EXPECT_EQ(file->CommandAtPosition(position), synthetic);
    EXPECT_EQ(file->PositionOfCommand(synthetic), position);
    // A synthetic number of another menu names its position here too.
    EXPECT_EQ(file->PositionOfCommand(-((int32_t(file->GetMenuNumber() + 3) << 16) + 4)), 4);
    EXPECT_EQ(file->PositionOfCommand(99999), 0);
    file->SetItemCommand(int16_t(file->ItemCount() + 1), 7);   // outside: ignored
    EXPECT_EQ(file->PositionOfCommand(7), 0);
}

TEST(MenuBar, OnlyAnExplicitSeparatorBecomesOne) {
    LMenuBar bar(130);
    int16_t position = 0;
    LMenu* window = MenuOfCommand(bar, 8050, position);
    ASSERT_NE(window, nullptr);
    const int16_t before = window->ItemCount();
    window->AddCommandItem(Text("Jupiter -(moons)"), 10001, before);
    window->AddCommandItem(Text("-"), 0, int16_t(before + 1));
    window->AddCommandItem(Text("anything"), 0, int16_t(before + 2), true);
    window->AddCommandItem(Text("First"), 10002, 0);   // after 0: at the top
    ASSERT_EQ(window->ItemCount(), before + 4);
    EXPECT_EQ(ItemText(*window, 1), "First");
    EXPECT_EQ(ItemText(*window, int16_t(before + 2)), "Jupiter -(moons)");
    EXPECT_EQ(StateOf(*window, int16_t(before + 2)) & MF_SEPARATOR, 0u);
    EXPECT_EQ(window->CommandAtPosition(int16_t(before + 2)), 10001);
    EXPECT_NE(StateOf(*window, int16_t(before + 3)) & MF_SEPARATOR, 0u);
    EXPECT_NE(StateOf(*window, int16_t(before + 4)) & MF_SEPARATOR, 0u);
}

// A target that answers chosen statuses and records what it was asked.
class StatusTarget : public LCommander {
public:
    StatusTarget() : LCommander(nullptr) {}
    struct Answer {
        bool enabled = false;
        bool usesMark = false;
        uint16_t mark = 0;
        std::string text;
    };
    std::map<CommandT, Answer> answers;
    std::vector<CommandT> asked;
    std::vector<CommandT> handled;
    void GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                          unsigned char* itemText) override {
        asked.push_back(command);
        auto it = answers.find(command);
        if (it == answers.end()) return;
        enabled = it->second.enabled;
        usesMark = it->second.usesMark;
        mark = it->second.mark;
        itemText[0] = uint8_t(it->second.text.size());
        std::memcpy(itemText + 1, it->second.text.data(), it->second.text.size());
    }
    bool HandleCommand(CommandT command, void*) override {
        handled.push_back(command);
        return true;
    }
};

TEST(MenuRefresh, EnablesGreysChecksAndRetitlesFromTheTargetsStatus) {
    LMenuBar bar(130);
    StatusTarget target;
    target.answers[105] = {true, false, 0, ""};
    target.answers[5001] = {true, true, 18, ""};
    target.answers[5002] = {false, true, 0, ""};
    target.answers[4002] = {true, false, 0, "Somewhere Else"};
    target.answers[4003] = {true, false, 0, "Hide Info\tCtrl+Shift+K"};
    target.answers[4490] = {true, false, 0, "Show &Toolbar"};
    int16_t pSave = 0, pHorizon = 0, pDaylight = 0, pLocation = 0, pRevert = 0;
    LMenu* file = MenuOfCommand(bar, 105, pSave);
    LMenu* view = MenuOfCommand(bar, 5001, pHorizon);
    MenuOfCommand(bar, 5002, pDaylight);
    MenuOfCommand(bar, 4002, pLocation);
    MenuOfCommand(bar, 107, pRevert);
    view->CheckItem(pDaylight, 18);
    file->SetItemCommand(pRevert, -1);
    // A menu holding only a separator (the Go menu) has nothing to enable.
    LMenu* go = nullptr;
    for (LMenu* m = nullptr; bar.NextMenu(m);)
        if (m->ItemCount() == 1 && m->CommandAtPosition(1) == 0) go = m;
    ASSERT_NE(go, nullptr);
    MenuOfCommand(bar, 105, pSave);

    ASSERT_TRUE(RefreshMenuBarFromTarget(&target));
    EXPECT_EQ(StateOf(*file, pSave) & (MF_GRAYED | MF_DISABLED), 0u);
    EXPECT_NE(StateOf(*file, 1) & MF_GRAYED, 0u);   // New: no answer, greyed
    EXPECT_NE(StateOf(*view, pHorizon) & MF_CHECKED, 0u);
    EXPECT_EQ(StateOf(*view, pDaylight) & MF_CHECKED, 0u);   // mark 0 removes the check
    EXPECT_NE(StateOf(*view, pDaylight) & MF_GRAYED, 0u);
    // A new title keeps the shortcut the item shows, whatever the title brings.
    EXPECT_EQ(ItemText(*view, pLocation), "Somewhere Else\tCtrl+L");
    int16_t pInfo = 0, pToolbar = 0, pButtonbar = 0;
    LMenu* edit = MenuOfCommand(bar, 4003, pInfo);
    EXPECT_EQ(ItemText(*edit, pInfo), "Hide Info\tCtrl+I");
    LMenu* toolbarMenu = MenuOfCommand(bar, 4490, pToolbar);
    EXPECT_EQ(ItemText(*toolbarMenu, pToolbar), "Show &Toolbar\tCtrl+B");
    target.answers[7011] = {true, false, 0, "Hide Buttonbar\tCtrl+K"};
    ASSERT_TRUE(RefreshMenuBarFromTarget(&target));
    LMenu* buttonbarMenu = MenuOfCommand(bar, 7011, pButtonbar);
    EXPECT_EQ(ItemText(*buttonbarMenu, pButtonbar), "Hide Buttonbar") << "an item without one shows none";
    EXPECT_EQ(ItemText(*view, pLocation), "Somewhere Else\tCtrl+L") << "a second refresh keeps it";
    EXPECT_EQ(NativeText(bar, 4002), ShownWithGap("Somewhere Else\tCtrl+L")) << "one gap after refreshes";
    EXPECT_EQ(ItemText(*view, pHorizon), "&Horizon\tCtrl+H");   // empty text keeps it
    // The item without a command was asked under its synthetic number.
    const CommandT synthetic = file->SyntheticCommand(pRevert);
    EXPECT_NE(std::find(target.asked.begin(), target.asked.end(), synthetic), target.asked.end());
    // Every menu's title was asked about.
    EXPECT_NE(std::find(target.asked.begin(), target.asked.end(), go->SyntheticCommand(0)), target.asked.end());
    EXPECT_TRUE(file->HasEnabledItem());
    EXPECT_FALSE(go->HasEnabledItem());
    EXPECT_NE(StateOf(*go, 1) & MF_GRAYED, 0u);
    // A menu whose only enabled entry is a submenu counts as enabled.
    int16_t pAbout = 0;
    LMenu* realHelp = MenuOfCommand(bar, 101, pAbout);
    EXPECT_TRUE(realHelp->HasEnabledItem());
}

TEST(MenuRefresh, WithoutATargetEveryCommandIsGreyedAndWithoutABarNothingHappens) {
    EXPECT_FALSE(RefreshMenuBarFromTarget(nullptr));
    LMenuBar bar(128);
    ASSERT_TRUE(RefreshMenuBarFromTarget(nullptr));
    int16_t position = 0;
    LMenu* file = MenuOfCommand(bar, 110, position);
    EXPECT_NE(StateOf(*file, position) & MF_GRAYED, 0u);
}

TEST(MenuRefresh, ItemsBelowMinusOneKeepTheirStateAndCountAsEnabled) {
    LMenuBar bar(130);
    StatusTarget target;
    int16_t position = 0;
    LMenu* help = MenuOfCommand(bar, 8051, position);
    help->SetItemCommand(position, -5);
    ASSERT_TRUE(RefreshMenuBarFromTarget(&target));
    EXPECT_EQ(StateOf(*help, position) & MF_GRAYED, 0u);
    EXPECT_TRUE(help->HasEnabledItem());
    EXPECT_EQ(std::find(target.asked.begin(), target.asked.end(), -5), target.asked.end());
}

// ---- with real windows ----

class MenuWindows : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        WindowMenu::Reset();
    }
    void TearDown() override {
        WindowFixture::TearDown();
        WindowMenu::Reset();
    }
    // The Window menu of bar 130 made the Window menu of the run, fixed items recorded.
    LMenu* UseWindowMenu(const LMenuBar& bar) {
        int16_t position = 0;
        LMenu* menu = MenuOfCommand(bar, 8050, position);
        // Help also holds 8050; the Window menu is the one with a single item.
        for (LMenu* m = nullptr; bar.NextMenu(m);)
            if (m->ItemCount() == 1 && m->CommandAtPosition(1) == 8050) menu = m;
        WindowMenu::SetMenuNumber(menu->GetMenuNumber());
        WindowMenu::RecordFixedItemCount();
        return menu;
    }
    LWindow* Titled(const char* title) {
        LWindow* window = Make(window_test::kRegular);
        window->SetCaption(Text(title));
        return window;
    }
};

TEST_F(MenuWindows, AWindowOfADocumentKindShowsTheSharedBarAndGivesItBackWhenClosed) {
    auto bar = std::make_unique<LMenuBar>(130);
    LWindow* first = Make(window_test::kRegular);
    LWindow* second = Make(window_test::kRegular);
    LWindow* floating = Make(window_test::kFloating);
    EXPECT_EQ(GetMenu(first->GetWindowHandle()), bar->GetBarHandle());
    EXPECT_EQ(GetMenu(second->GetWindowHandle()), bar->GetBarHandle());
    EXPECT_EQ(GetMenu(floating->GetWindowHandle()), nullptr);
    delete first;
    // The bar outlives the window it was shown on.
    EXPECT_TRUE(IsMenu(bar->GetBarHandle()));
    EXPECT_EQ(GetMenuItemCount(bar->GetBarHandle()), 7);
}

TEST_F(MenuWindows, AcceleratorsAndMenuCommandsReachTheTargetThroughTheMainLoop) {
    LMenuBar bar(130);
    LApplication app;
    StatusTarget target;
    target.AttachToSuperCommander(&app);
    LWindow* window = Make(window_test::kRegular);
    LCommander::ChangeTarget(&target);
    HWND native = window->GetWindowHandle();
    caelix_test::PumpPending();   // the key is the next message the loop takes
    // Ctrl+S, as the keyboard would deliver it: the Control key is down.
    BYTE keys[256] = {0};
    GetKeyboardState(keys);
    BYTE saved = keys[VK_CONTROL];
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    PostMessageA(native, WM_KEYDOWN, 'S', 1);
    app.ProcessNextMessage();
    keys[VK_CONTROL] = saved;
    SetKeyboardState(keys);
    caelix_test::PumpPending();
    // A click on a menu item arrives as WM_COMMAND.
    PostMessageA(native, WM_COMMAND, MAKEWPARAM(5001, 0), 0);
    // The highest Window-menu number arrives as itself.
    PostMessageA(native, WM_COMMAND, MAKEWPARAM(WindowMenu::kLastWindowCommand, 0), 0);
    caelix_test::PumpPending();
    EXPECT_EQ(target.handled, (std::vector<CommandT>{105, 5001, WindowMenu::kLastWindowCommand}));
    LCommander::ChangeTarget(nullptr);
    target.AttachToSuperCommander(nullptr);
}

TEST_F(MenuWindows, ListsFindsSelectsAndRemovesWindowsByTitle) {
    LMenuBar bar(130);
    LMenu* menu = UseWindowMenu(bar);
    ASSERT_EQ(WindowMenu::GetFixedItemCount(), 1);
    LWindow* jupiter = Titled("Jupiter -(moons)");
    LWindow* saturn = Titled("Saturn");
    WindowMenu::AddWindow(jupiter);
    WindowMenu::AddWindow(saturn);
    ASSERT_EQ(menu->ItemCount(), 3);
    EXPECT_EQ(WindowMenu::FindWindowItem(jupiter), 2);
    EXPECT_EQ(WindowMenu::FindWindowItem(saturn), 3);
    EXPECT_EQ(StateOf(*menu, 2) & MF_SEPARATOR, 0u);
    EXPECT_EQ(menu->CommandAtPosition(2), 10000);
    EXPECT_EQ(menu->CommandAtPosition(3), 10001);
    EXPECT_EQ(WindowMenu::SelectItem(10000), jupiter);
    EXPECT_EQ(WindowMenu::SelectItem(10001), saturn);
    // Checked like any item by the refresh.
    menu->CheckItem(2, 18);
    EXPECT_NE(StateOf(*menu, 2) & MF_CHECKED, 0u);
    WindowMenu::RemoveWindow(jupiter);
    EXPECT_EQ(WindowMenu::FindWindowItem(jupiter), 0);
    EXPECT_EQ(WindowMenu::FindWindowItem(saturn), 2);
    EXPECT_EQ(WindowMenu::SelectItem(10000), nullptr);
    // Without a Window menu nothing is listed or found.
    WindowMenu::SetMenuNumber(-1);
    WindowMenu::AddWindow(jupiter);
    EXPECT_EQ(menu->ItemCount(), 2);
    EXPECT_EQ(WindowMenu::FindWindowItem(saturn), 0);
}

TEST_F(MenuWindows, ShowWindowRestoresAMinimisedWindow) {
    LMenuBar bar(130);
    UseWindowMenu(bar);
    LWindow* mars = Titled("Mars");
    ShowWindow(mars->GetWindowHandle(), SW_SHOW);
    WindowMenu::AddWindow(mars);
    ShowWindow(mars->GetWindowHandle(), SW_MINIMIZE);
    ASSERT_TRUE(IsIconic(mars->GetWindowHandle()));
    WindowMenu::ShowWindow(10000);
    EXPECT_FALSE(IsIconic(mars->GetWindowHandle()));
}

// Ctrl+Tab in a listed window brings the next listed window that shows to the front, round
// from the end, and Ctrl+Shift+Tab the one before; other keys and unlisted windows are left.
TEST_F(MenuWindows, CtrlTabGoesRoundTheListedWindowsThatShow) {
    LMenuBar bar(130);
    UseWindowMenu(bar);
    LWindow* venus = Titled("Venus");
    LWindow* jupiter = Titled("Jupiter");   // listed, closed by hiding it
    LWindow* mars = Titled("Mars");
    LWindow* moon = Titled("Moon");         // not listed
    for (LWindow* w : {venus, jupiter, mars, moon}) w->ShowPane();
    jupiter->HidePane();
    for (LWindow* w : {venus, jupiter, mars}) WindowMenu::AddWindow(w);
    const auto front = [&] {
        for (HWND w = GetTopWindow(nullptr); w != nullptr; w = GetWindow(w, GW_HWNDNEXT))
            for (LWindow* ours : {venus, jupiter, mars, moon})
                if (ours->GetWindowHandle() == w) return ours;
        return static_cast<LWindow*>(nullptr);
    };
    BYTE keys[256] = {0};
    GetKeyboardState(keys);
    const BYTE savedControl = keys[VK_CONTROL], savedShift = keys[VK_SHIFT];
    const auto press = [&](LWindow* in, WPARAM key, bool control, bool shift) {
        keys[VK_CONTROL] = control ? 0x80 : 0;
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(keys);
        const MSG message{in->GetWindowHandle(), WM_KEYDOWN, key, 1, 0, {}};
        return WindowMenu::OfferWindowCycleKey(message);
    };
    const struct {
        LWindow* in;
        WPARAM key;
        bool control, shift, taken;
        LWindow* inFront;
    } cases[] = {
        {venus, VK_TAB, true, false, true, mars},
        {mars, VK_TAB, true, false, true, venus},   // round from the end, past hidden Jupiter
        {venus, VK_TAB, true, true, true, mars},
        {mars, VK_TAB, true, true, true, venus},
        {venus, VK_TAB, false, false, false, venus},
        {venus, 'T', true, false, false, venus},
        {moon, VK_TAB, true, false, false, venus},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(press(c.in, c.key, c.control, c.shift), c.taken);
        EXPECT_EQ(front(), c.inFront);
    }
    keys[VK_CONTROL] = savedControl;
    keys[VK_SHIFT] = savedShift;
    SetKeyboardState(keys);
    EXPECT_FALSE(jupiter->IsVisible());
    // With no other listed window showing, the key is left to others.
    mars->HidePane();
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    EXPECT_FALSE(WindowMenu::OfferWindowCycleKey(MSG{venus->GetWindowHandle(), WM_KEYDOWN, VK_TAB, 1, 0, {}}));
    keys[VK_CONTROL] = savedControl;
    SetKeyboardState(keys);
}

TEST_F(MenuWindows, CommandNumbersStayPositiveAsSixteenBitIdsAndSkipNumbersInUse) {
    LMenuBar bar(130);
    LMenu* menu = UseWindowMenu(bar);
    LWindow* venus = Titled("Venus");
    LWindow* mars = Titled("Mars");
    WindowMenu::AddWindow(venus);   // 10000, listed throughout
    for (CommandT expected = 10001; expected <= WindowMenu::kLastWindowCommand; ++expected) {
        WindowMenu::AddWindow(mars);
        if (menu->CommandAtPosition(3) != expected) FAIL() << "got " << menu->CommandAtPosition(3) << " for " << expected;
        WindowMenu::RemoveWindow(mars);
    }
    // Past 32767 the numbers start again, passing over the one Venus still holds.
    WindowMenu::AddWindow(mars);
    EXPECT_EQ(menu->CommandAtPosition(3), 10001);
    EXPECT_EQ(WindowMenu::SelectItem(10000), venus);
    EXPECT_EQ(WindowMenu::SelectItem(10001), mars);
}

}  // namespace

TEST(MenuNumbers, NumbersStayPositiveSoSyntheticCommandsStillNameTheirItems) {
    SetNextMenuNumber(INT16_MAX);
    LMenu last(CreatePopupMenu(), nullptr, 0);
    LMenu wrapped(CreatePopupMenu(), nullptr, 0);
    EXPECT_EQ(last.GetMenuNumber(), INT16_MAX);
    EXPECT_EQ(wrapped.GetMenuNumber(), 1);
    AppendMenuA(wrapped.GetMenuHandle(), MF_STRING, UINT_PTR(-1), "Untitled");
    const CommandT synthetic = wrapped.CommandAtPosition(1);
    EXPECT_LT(synthetic, 0);
    EXPECT_EQ(wrapped.PositionOfCommand(synthetic), 1);
}

