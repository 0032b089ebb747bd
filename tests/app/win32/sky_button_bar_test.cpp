// The sky window's native button bar in the running program: 37 buttons in the editions with
// advanced features and none in the others, the content placed below it, a click on a button
// travelling the commander chain, command 7011 hiding it for the next window too, and the
// tool-tips (the Undo button shows the Edit menu's current Undo text), and the buttons pressed
// while what they show is showing.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include "app/windows/sky_button_bar.h"
#include "app/app_commands.h"
#include "app/windows/sky_window.h"
#include "location/planet_location.h"
#include "scene/scene_commands.h"
#include "scene/situation/situation.h"
#include "scene/pane/scene.h"
#include "foundation/messaging/multi_undoer.h"
#include "framework/windows/window_settings.h"
#include "panels/tabs/scene_tabs.h"
#include "tests/app/win32/program_run_support.h"
#include "tests/framework/win32/window_test_support.h"
#include <algorithm>
#include <vector>

namespace {

using namespace program_test;

using caelix_test::PumpFor;

constexpr int kToolbarRoom = 30;   // the time toolbar's height

// The pixels of client rows first..first+count, on the screen's part of the window.
std::vector<COLORREF> ClientRows(HWND window, int first, int count) {
    RECT client{};
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    const int right = std::min<int>(client.right, GetSystemMetrics(SM_CXSCREEN) - origin.x);
    std::vector<COLORREF> pixels;
    HDC dc = GetDCEx(window, nullptr, DCX_CACHE);
    for (int y = first; y < first + count; ++y)
        for (int x = 0; x < right; x += 2) pixels.push_back(GetPixel(dc, x, y));
    ReleaseDC(window, dc);
    return pixels;
}

class SkyButtonBarRun : public ProgramRun {
protected:
    void StartEdition(char letter) {
        TProduct::SetConfiguredEdition(letter, false);
        ProgramRun::SetUp();
        // The edition looks for a data folder of its own name.
        LStr255 name;
        TProduct::Get(false)->GetDataFolderName(name);
        const std::string data = mProgram + std::string(reinterpret_cast<const char*>(name.TextPtr()), name.Length()) + "/";
        std::filesystem::create_directories(data);
        if (!std::filesystem::exists(data + "Planets.dat"))
            std::filesystem::copy_file(DataFolder() + "Planets.dat", data + "Planets.dat");
        StartSkyWindow(window);
    }
    void SetUp() override { StartEdition('d'); }
    void TearDown() override {
        ProgramRun::TearDown();
        TProduct::SetConfiguredEdition('y', false);
    }
    static int BarHeight(HWND bar) {
        RECT r{};
        GetWindowRect(bar, &r);
        return r.bottom - r.top;
    }
    // Sends the bar's tool-tip request for a command the way the bar passes it to its window.
    std::string ToolTip(int32_t command) {
        NMTTDISPINFOA info{};
        info.hdr.hwndFrom = window->GetToolbarWindow();
        info.hdr.idFrom = UINT_PTR(command);
        info.hdr.code = TTN_GETDISPINFOA;
        SendMessageA(window->GetWindowHandle(), WM_NOTIFY, WPARAM(command), reinterpret_cast<LPARAM>(&info));
        return info.lpszText != nullptr ? std::string(info.lpszText) : std::string();
    }

    TSkyWindow* window = nullptr;
};

TEST_F(SkyButtonBarRun, TheOrlinWindowCarriesTheThirtySevenButtonsAboveItsContent) {
    ASSERT_NE(window, nullptr);
    HWND bar = window->GetToolbarWindow();
    ASSERT_NE(bar, nullptr);
    char className[64] = {0};
    GetClassNameA(bar, className, sizeof className);
    EXPECT_STREQ(className, "ToolbarWindow32");
    EXPECT_EQ(GetDlgCtrlID(bar), 1);
    EXPECT_EQ(GetParent(bar), window->GetWindowHandle());
    ASSERT_EQ(SendMessageA(bar, TB_BUTTONCOUNT, 0, 0), 37);
    const auto expected = DefaultSkyButtons();
    for (int i = 0; i < 37; ++i) {
        TBBUTTON button{};
        ASSERT_TRUE(SendMessageA(bar, TB_GETBUTTON, WPARAM(i), reinterpret_cast<LPARAM>(&button)));
        EXPECT_EQ(button.idCommand, expected[size_t(i)].command) << i;
        EXPECT_EQ((button.fsStyle & TBSTYLE_SEP) != 0, expected[size_t(i)].textID == 0) << i;
        if (expected[size_t(i)].textID != 0) {
            EXPECT_EQ(button.iBitmap, expected[size_t(i)].image) << i;
        }
    }
    auto normal = reinterpret_cast<HIMAGELIST>(SendMessageA(bar, TB_GETIMAGELIST, 0, 0));
    auto disabled = reinterpret_cast<HIMAGELIST>(SendMessageA(bar, TB_GETDISABLEDIMAGELIST, 0, 0));
    ASSERT_NE(normal, nullptr);
    ASSERT_NE(disabled, nullptr);
    EXPECT_EQ(ImageList_GetImageCount(normal), 47);
    EXPECT_EQ(ImageList_GetImageCount(disabled), 47);
    // The content starts below the bar and is shorter by its height.
    ASSERT_TRUE(IsWindowVisible(bar));
    const int height = BarHeight(bar);
    EXPECT_GT(height, 16);
    EXPECT_EQ(window->GetContentTop(), height);
    RECT client{};
    GetClientRect(window->GetWindowHandle(), &client);
    int16_t width = 0, contentHeight = 0;
    window->CopyFrameSize(width, contentHeight);
    EXPECT_EQ(contentHeight, client.bottom - height);
}

// The time bar's strip between its controls is painted, below the button bar as without it
// (it once showed whatever the screen held there: black below the bar).
TEST_F(SkyButtonBarRun, TheContentIsDrawnBelowTheBarAsItIsWithoutIt) {
    ASSERT_NE(window, nullptr);
    HWND native = window->GetWindowHandle();
    HWND bar = window->GetToolbarWindow();
    ASSERT_NE(bar, nullptr);
    PumpFor(1500);
    RedrawWindow(native, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpFor(500);
    const int height = BarHeight(bar);
    const std::vector<COLORREF> below = ClientRows(native, height, 24);
    ASSERT_FALSE(below.empty());
    // Without the bar, and the window shorter by it: the content keeps its size.
    window->HandleCommand(cmd_ToggleButtonBar, nullptr);
    RECT frame{};
    GetWindowRect(native, &frame);
    SetWindowPos(native, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top - height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PumpFor(1500);
    const std::vector<COLORREF> alone = ClientRows(native, 0, 24);
    ASSERT_EQ(below.size(), alone.size());
    size_t same = 0;
    for (size_t i = 0; i < below.size(); ++i) same += below[i] == alone[i];
    EXPECT_GT(same, below.size() * 9 / 10);
    // And the bar's own rows are not the content's.
    window->HandleCommand(cmd_ToggleButtonBar, nullptr);
    SetWindowPos(native, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PumpFor(1500);
    const std::vector<COLORREF> barRows = ClientRows(native, 0, 24);
    size_t sameAsContent = 0;
    for (size_t i = 0; i < barRows.size(); ++i) sameAsContent += barRows[i] == alone[i];
    EXPECT_LT(sameAsContent, barRows.size() * 9 / 10);
}

// The Orlin window is the sky alone, on a second display: these run in the Zentor edition's
// window, which holds the side strip as well and starts in the normal mode.
class SkyButtonBarZentorRun : public SkyButtonBarRun {
protected:
    void SetUp() override { StartEdition('p'); }
};

TEST_F(SkyButtonBarZentorRun, AClickOnAButtonTravelsTheCommanderChain) {
    ASSERT_NE(window, nullptr);
    HWND bar = window->GetToolbarWindow();
    ASSERT_NE(bar, nullptr);
    // Full screen (8101) is the window's own command: it reaches it from the scene, the target.
    RECT r{};
    ASSERT_TRUE(SendMessageA(bar, TB_GETRECT, WPARAM(cmd_WindowModeFullScreen), reinterpret_cast<LPARAM>(&r)));
    const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    ASSERT_EQ(window->GetWindowMode(), cmd_WindowModeNormal);
    SendMessageA(bar, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(bar, WM_LBUTTONUP, 0, at);
    caelix_test::PumpPending();
    EXPECT_EQ(window->GetWindowMode(), cmd_WindowModeFullScreen);
    window->HandleCommand(cmd_WindowModeNormal, nullptr);
}

// A button is pressed exactly while its command reports a mark, also where the menu item says
// the state by its text and takes no check mark: the three panels, the graph, the labels and
// Return Home (they never showed pressed).
TEST_F(SkyButtonBarZentorRun, EachButtonIsPressedWhileWhatItShowsIsShowing) {
    ASSERT_NE(window, nullptr);
    HWND bar = window->GetToolbarWindow();
    ASSERT_NE(bar, nullptr);
    auto pressed = [&](int32_t command) {
        EXPECT_GE(SendMessageA(bar, TB_COMMANDTOINDEX, WPARAM(command), 0), 0) << command << " has no button";
        application->RefreshToolbar();
        return SendMessageA(bar, TB_ISBUTTONCHECKED, WPARAM(command), 0) != 0;
    };
    auto* strip = dynamic_cast<TSceneTabs*>(window->FindPaneWithId(kSceneTabsPaneID));
    ASSERT_NE(strip, nullptr);
    auto showing = [&](const char* tab) {
        return !strip->IsClosed() && strip->GetCurrentTab() == strip->FindTabByTitle(LStr255(tab));
    };
    auto choose = [&](int32_t command) {
        SendMessageA(window->GetWindowHandle(), WM_COMMAND, MAKEWPARAM(command, 0), 0);
        caelix_test::PumpPending();
    };
    struct Case {
        int32_t command;
        const char* tab;
    };
    for (const Case& c : {Case{cmd_Find, "Find"}, Case{cmd_ShowViewOptions, "Options"}, Case{cmd_ShowInfo, "Info"}}) {
        // Shown on one of the two turns, hidden on the other.
        bool shown[2] = {false, false};
        for (int turn = 0; turn < 2; ++turn) {
            choose(c.command);
            shown[turn] = showing(c.tab);
            EXPECT_EQ(pressed(c.command), shown[turn]) << c.tab << " turn " << turn;
        }
        EXPECT_NE(shown[0], shown[1]) << c.tab;
    }
    // The graph pane and the labels: pressed on one turn, not on the other.
    for (int32_t command : {cmd_ShowGraph, cmd_LabelsOnOff}) {
        const bool first = pressed(command);
        choose(command);
        EXPECT_NE(pressed(command), first) << command;
        choose(command);
        EXPECT_EQ(pressed(command), first) << command;
    }
    // The window starts at home.
    EXPECT_TRUE(pressed(cmd_GoHome));
    auto* place = dynamic_cast<TPlanetLocation*>(window->GetScene()->GetSituation()->GetLocation());
    ASSERT_NE(place, nullptr);
    place->SetLatitude(place->GetLatitude() + 0.3, false);
    EXPECT_FALSE(pressed(cmd_GoHome));
}

TEST_F(SkyButtonBarRun, CommandSevenThousandElevenHidesTheBarForTheNextWindowToo) {
    ASSERT_NE(window, nullptr);
    HWND bar = window->GetToolbarWindow();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(window->GetScene() != nullptr);
    EXPECT_TRUE(static_cast<LCommander*>(window->GetScene())->DispatchCommand(cmd_ToggleButtonBar, nullptr));
    EXPECT_FALSE(IsWindowVisible(bar));
    EXPECT_EQ(window->GetContentTop(), 0);
    EXPECT_EQ(ApplicationWindowSettings().toolbarShown, 0);
    application->HandleCommand(cmd_New, nullptr);
    ASSERT_EQ(Docs().size(), 2u);
    auto* second = dynamic_cast<TSkyWindow*>(Docs()[1]->GetWindow());
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second->GetToolbarWindow(), nullptr);
    EXPECT_FALSE(IsWindowVisible(second->GetToolbarWindow()));
    EXPECT_EQ(second->GetContentTop(), 0);
    // Shown again, and recorded so.
    EXPECT_TRUE(second->HandleCommand(cmd_ToggleButtonBar, nullptr));
    EXPECT_TRUE(IsWindowVisible(second->GetToolbarWindow()));
    EXPECT_EQ(second->GetContentTop(), BarHeight(second->GetToolbarWindow()));
    EXPECT_EQ(ApplicationWindowSettings().toolbarShown, 1);
}

TEST_F(SkyButtonBarZentorRun, ShowAllControlsTakesTheBarAlongWithTheSideStrip) {
    ASSERT_NE(window, nullptr);
    HWND bar = window->GetToolbarWindow();
    ASSERT_NE(bar, nullptr);
    LPane* strip = window->FindPaneWithId(kSceneTabsPaneID);
    ASSERT_NE(strip, nullptr);
    ASSERT_TRUE(strip->IsVisible());
    EXPECT_TRUE(window->HandleCommand(cmd_ShowAllControls, nullptr));
    EXPECT_FALSE(strip->IsVisible());
    EXPECT_FALSE(IsWindowVisible(bar));
    EXPECT_EQ(ApplicationWindowSettings().toolbarShown, 0);
    EXPECT_TRUE(window->HandleCommand(cmd_ShowAllControls, nullptr));
    EXPECT_TRUE(strip->IsVisible());
    EXPECT_TRUE(IsWindowVisible(bar));
    // A bar that no longer agrees with the strip is left as it is.
    window->HandleCommand(cmd_ToggleButtonBar, nullptr);
    EXPECT_TRUE(window->HandleCommand(cmd_ShowAllControls, nullptr));
    EXPECT_FALSE(strip->IsVisible());
    EXPECT_FALSE(IsWindowVisible(bar));
}

// The View menu's item names what it will do, and the sky takes the whole room the bars
// freed: a band stayed black above it where the button bar and the toolbar had been.
TEST_F(SkyButtonBarZentorRun, ShowAllControlsSaysWhatItDoesAndTheSkyFillsTheFreedRoom) {
    ASSERT_NE(window, nullptr);
    auto itemText = [&] {
        bool enabled = false, usesMark = false;
        uint16_t mark = 0;
        unsigned char text[256] = {0};
        window->GetCommandStatus(cmd_ShowAllControls, enabled, usesMark, mark, text);
        EXPECT_TRUE(enabled);
        return std::string(reinterpret_cast<char*>(text + 1), text[0]);
    };
    LPane* sky = window->FindPaneWithId(kScenePaneID);
    ASSERT_NE(sky, nullptr);
    const int room = BarHeight(window->GetToolbarWindow()) + kToolbarRoom;
    QDRect shown{};
    ASSERT_TRUE(sky->GetFrameRectInWindow(shown));
    EXPECT_EQ(itemText(), "Hide &All Controls");
    EXPECT_TRUE(window->HandleCommand(cmd_ShowAllControls, nullptr));
    caelix_test::PumpPending();
    EXPECT_EQ(itemText(), "Show &All Controls");
    EXPECT_EQ(window->GetContentTop(), 0);
    QDRect hidden{};
    ASSERT_TRUE(sky->GetFrameRectInWindow(hidden));
    EXPECT_EQ(hidden.bottom - hidden.top, shown.bottom - shown.top + room);
    EXPECT_TRUE(window->HandleCommand(cmd_ShowAllControls, nullptr));
    caelix_test::PumpPending();
    EXPECT_EQ(itemText(), "Hide &All Controls");
    QDRect back{};
    ASSERT_TRUE(sky->GetFrameRectInWindow(back));
    EXPECT_EQ(back.top, shown.top);
    EXPECT_EQ(back.bottom, shown.bottom);
}

TEST_F(SkyButtonBarRun, TheUndoButtonsTipIsTheEditMenusUndoText) {
    ASSERT_NE(window, nullptr);
    window->ActivatePane();
    caelix_test::PumpPending();
    ASSERT_EQ(GetActiveWindow(), window->GetWindowHandle());
    SetCurrentUndoText(reinterpret_cast<const unsigned char*>("\x0dUndo Daylight"));
    SetCurrentRedoText(reinterpret_cast<const unsigned char*>("\x0cRedo Horizon"));
    EXPECT_EQ(ToolTip(111), "Undo Daylight");
    EXPECT_EQ(ToolTip(128), "Redo Horizon");
    // Every other button shows its string-table text; a command of no button gets none.
    EXPECT_EQ(ToolTip(5002), "Daylight");
    EXPECT_EQ(ToolTip(6111), "Look North (N)");
    EXPECT_EQ(ToolTip(9999), "");
}

TEST_F(SkyButtonBarRun, CustomisingOffersTheFortySixAvailableButtons) {
    ASSERT_NE(window, nullptr);
    char text[256] = {0};
    NMTOOLBARA info{};
    info.hdr.hwndFrom = window->GetToolbarWindow();
    info.hdr.code = TBN_GETBUTTONINFOA;
    info.pszText = text;
    info.cchText = sizeof text;
    info.iItem = 45;
    EXPECT_EQ(SendMessageA(window->GetWindowHandle(), WM_NOTIFY, 1, reinterpret_cast<LPARAM>(&info)), TRUE);
    EXPECT_EQ(info.tbButton.idCommand, 4015);
    EXPECT_EQ(info.tbButton.iBitmap, 45);
    EXPECT_STREQ(text, "Goto...");
    info.iItem = 46;
    EXPECT_EQ(SendMessageA(window->GetWindowHandle(), WM_NOTIFY, 1, reinterpret_cast<LPARAM>(&info)), FALSE);
    // A short buffer gets the text cut and terminated.
    char shortText[4] = {'x', 'x', 'x', 'x'};
    info.pszText = shortText;
    info.cchText = sizeof shortText;
    info.iItem = 13;
    SendMessageA(window->GetWindowHandle(), WM_NOTIFY, 1, reinterpret_cast<LPARAM>(&info));
    EXPECT_STREQ(shortText, "Zoo");
}

struct EditionCase {
    char letter;
    bool hasBar;
};

class SkyButtonBarEditions : public SkyButtonBarRun, public ::testing::WithParamInterface<EditionCase> {
protected:
    void SetUp() override { StartEdition(GetParam().letter); }
};

TEST_P(SkyButtonBarEditions, OnlyTheEditionsWithAdvancedFeaturesHaveTheBar) {
    ASSERT_NE(window, nullptr);
    HWND bar = window->GetToolbarWindow();
    if (!GetParam().hasBar) {
        EXPECT_EQ(bar, nullptr);
        EXPECT_EQ(window->GetContentTop(), 0);
        // 7011 finds no bar and changes nothing.
        const uint8_t before = ApplicationWindowSettings().toolbarShown;
        EXPECT_TRUE(window->HandleCommand(cmd_ToggleButtonBar, nullptr));
        EXPECT_EQ(ApplicationWindowSettings().toolbarShown, before);
        return;
    }
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(SendMessageA(bar, TB_BUTTONCOUNT, 0, 0), 37);
}

INSTANTIATE_TEST_SUITE_P(Editions, SkyButtonBarEditions,
                         ::testing::Values(EditionCase{'y', false}, EditionCase{'j', false}, EditionCase{'d', true},
                                           EditionCase{'p', true}, EditionCase{'t', false}));

}  // namespace
