// The popup-menu helper over a real popup menu worked with posted keys: the choice reaches
// the helper once and never the window procedure of the menu's owner.
#include "tests/support/win32/menu_watchdog.h"
#include <gtest/gtest.h>
#include <vector>
#include "panels/popup_helper.h"
#include "tests/framework/win32/pane_test_support.h"
#include "tests/framework/win32/window_test_support.h"

namespace {

// The keys are posted before the menu opens, so the menu's own modal loop takes them from the
// queue and works the menu as a user would. The helper subclass records builds and choices, while
// a replacement window procedure on the host notes each WM_COMMAND. The procedure and its log are
// globals because a window procedure has no object to keep them in, and the host's own procedure
// is put back before the base class tears down.
class RecordingHelper : public TPopupHelper {
public:
    explicit RecordingHelper(bool leftButton) : TPopupHelper(0, leftButton) {}
    void BuildMenu(HMENU menu) override {
        ++builds;
        AppendMenuA(menu, MF_STRING, 601, "First");
        AppendMenuA(menu, MF_STRING, 602, "Second");
    }
    bool ChoiceMade(int32_t command) override {
        choices.push_back(command);
        return true;
    }
    int builds = 0;
    std::vector<int32_t> choices;
};

WNDPROC gHostProcedure = nullptr;
std::vector<UINT> gCommandsSeen;

LRESULT CALLBACK RecordCommands(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) gCommandsSeen.push_back(LOWORD(wParam));
    return CallWindowProcA(gHostProcedure, window, message, wParam, lParam);
}

class PopupHelperTest : public pane_test::PaneTest {
protected:
    void SetUp() override {
        PaneTest::SetUp();
        // A fatal assertion in the base set-up only returns from that function, so without this
        // check the lines below would go on with a host that may not exist.
        if (HasFatalFailure()) return;
        ShowWindow(host->Window(), SW_SHOW);
        SetForegroundWindow(host->Window());
        caelix_test::PumpPending();
        gCommandsSeen.clear();
        gHostProcedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(host->Window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordCommands)));
    }
    void TearDown() override {
        if (gHostProcedure != nullptr)
            SetWindowLongPtrA(host->Window(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(gHostProcedure));
        gHostProcedure = nullptr;
        PaneTest::TearDown();
    }
    bool Track(RecordingHelper& helper, std::initializer_list<WPARAM> keys) {
        HWND owner = host->Window();
        for (WPARAM key : keys) PostMessageA(owner, WM_KEYDOWN, key, 0);
        bool chosen = false;
        {
            caelix_test::MenuWatchdog watchdog(owner);
            chosen = helper.TrackPopup(host.get(), QDPoint{30, 20});
        }
        // A WM_COMMAND posted to the owner would still be queued when tracking returns; pumping
        // delivers it to RecordCommands, so an empty log really means none came.
        caelix_test::PumpPending();
        return chosen;
    }
};

TEST_F(PopupHelperTest, AChoiceReachesTheHelperOnceAndNeverTheWindow) {
    RecordingHelper helper(true);
    // Nothing is highlighted at first: one Down reaches First, the next Second, so Return picks
    // 602.
    EXPECT_TRUE(Track(helper, {VK_DOWN, VK_DOWN, VK_RETURN}));
    EXPECT_EQ(helper.choices, std::vector<int32_t>{602});
    EXPECT_TRUE(gCommandsSeen.empty());
    // Shown again, the menu is not built a second time.
    EXPECT_TRUE(Track(helper, {VK_DOWN, VK_RETURN}));
    EXPECT_EQ(helper.choices, (std::vector<int32_t>{602, 601}));
    EXPECT_EQ(helper.builds, 1);
    EXPECT_TRUE(gCommandsSeen.empty());
}

TEST_F(PopupHelperTest, EscapeChoosesNothing) {
    RecordingHelper helper(false);
    EXPECT_FALSE(Track(helper, {VK_DOWN, VK_ESCAPE}));
    EXPECT_TRUE(helper.choices.empty());
    EXPECT_EQ(helper.builds, 1);
    EXPECT_TRUE(gCommandsSeen.empty());
}

}  // namespace
