// The bevel button: its native menu built from the resource file, a choice becoming the
// value, and a menu closed without a choice leaving the value and eating the closing click.
#include "support/win32/menu_watchdog.h"
#include "control_test_support.h"
#include "framework/controls/bevel_button.h"
#include "framework/registry/framework_registrations.h"
#include "framework/registry/layout_creation.h"
#include "pane_test_support.h"
#include <string>

namespace {

using control_test::Heard;
using control_test::Recorder;
using pane_test::PaneTest;

// Clicks a bevel button from a compiled layout while its menu's input is already waiting in the
// host window's queue. The click does not return until the menu has closed, so a test cannot act
// in between and has to post keys and commands beforehand. Afterwards each test looks at the
// button's value, at what the recorder heard and at which messages are left in the queue.
std::string MenuItemText(HMENU menu, int position) {
    char buffer[64] = {};
    GetMenuStringA(menu, UINT(position), buffer, sizeof(buffer), MF_BYPOSITION);
    return buffer;
}

using caelix_test::MenuWatchdog;

class ControlBevelTest : public PaneTest {
protected:
    // The classes must be registered before the layout is created, since creation looks them up in
    // the registry. The recorder is attached last and so hears nothing of the building.
    void SetUp() override {
        PaneTest::SetUp();
        RegisterFrameworkClasses(registry);
        root = CreatePaneFromLayout(29925, host.get(), nullptr, registry);
        ASSERT_NE(root, nullptr);
        bevel = dynamic_cast<LBevelButton*>(root->FindPaneWithId(FourCC("bevl")));
        ASSERT_NE(bevel, nullptr);
        bevel->AttachListener(&recorder);
    }
    // Queues the keys the open menu will read, then clicks the button.
    void ClickWith(std::initializer_list<WPARAM> keys, bool right = false) {
        HWND owner = host->Window();
        // Posted, not sent: a sent key would be handled at once, before there is a menu to read
        // it.
        for (WPARAM key : keys) PostMessageA(owner, WM_KEYDOWN, key, 0);
        // Made before the click and alive until the function returns, so it spans the whole time
        // the menu may be open.
        MenuWatchdog watchdog(owner);
        SMouseDownEvent event = pane_test::MakeClick(225, 115, GetTickCount());
        if (right)
            bevel->OnRightMouseDown(event);
        else
            bevel->OnClick(event);
    }

    LayoutClassRegistry registry;
    LPane* root = nullptr;
    LBevelButton* bevel = nullptr;
    Recorder recorder;
};

// The item commands count from 1, so position 0 has command 1. Until something is chosen the value
// is the menu's own resource id, 29927.
TEST_F(ControlBevelTest, MenuComesFromTheResourceAndValueStartsAsItsId) {
    HMENU menu = bevel->GetNativeMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(GetMenuItemCount(menu), 5);
    const char* items[] = {"One", "Two", "Three", "Four", "Five"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(MenuItemText(menu, i), items[i]);
        EXPECT_EQ(GetMenuItemID(menu, i), UINT(i + 1));
    }
    EXPECT_EQ(bevel->GetMenuID(), 29927);
    EXPECT_EQ(bevel->GetNumericValue(), 29927);
    EXPECT_EQ(bevel->GetOwnNativeWindow(), nullptr);
}

TEST_F(ControlBevelTest, ClosingWithoutChoosingKeepsTheValueAndEatsTheClosingClick) {
    HWND owner = host->Window();
    // Stands in for the click outside that closes a menu. It is queued ahead of the Escape keys.
    PostMessageA(owner, WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
    ClickWith({VK_ESCAPE, VK_ESCAPE});
    EXPECT_EQ(bevel->GetNumericValue(), 29927);
    EXPECT_TRUE(recorder.heard.empty());
    MSG message{};
    EXPECT_FALSE(PeekMessageA(&message, owner, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE));
    // Keys the menu did not read are removed here.
    while (PeekMessageA(&message, owner, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE)) {}
}

TEST_F(ControlBevelTest, TheCommandOfTheChosenItemBecomesTheValue) {
    // The menu ends on the Escape; the item's command is then waiting, as after a choice.
    // Either button opens the menu.
    HWND owner = host->Window();
    for (const bool right : {false, true}) {
        SCOPED_TRACE(right ? "right" : "left");
        const WPARAM item = right ? 5 : 3;
        recorder.heard.clear();
        PostMessageA(owner, WM_KEYDOWN, VK_ESCAPE, 0);
        // Queues the item's command directly instead of steering the menu with keys. The button
        // finds it once the menu has ended and takes its number as the value, 3 on the left pass
        // and 5 on the right.
        PostMessageA(owner, WM_COMMAND, item, 0);
        PostMessageA(owner, WM_LBUTTONDOWN, 0, MAKELPARAM(5, 5));
        ClickWith({}, right);
        EXPECT_EQ(bevel->GetNumericValue(), int32_t(item));
        ASSERT_EQ(recorder.heard.size(), 1u);
        EXPECT_EQ(recorder.heard[0].number, 6011);
        EXPECT_EQ(recorder.heard[0].first, intptr_t(item));
        MSG message{};
        // The button must take the command out of the queue; left there, it would reach the host
        // window as a command of its own.
        EXPECT_FALSE(PeekMessageA(&message, owner, WM_COMMAND, WM_COMMAND, PM_REMOVE));
        // The click stays: only a menu closed without a choice eats it.
        EXPECT_TRUE(PeekMessageA(&message, owner, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE));
        while (PeekMessageA(&message, owner, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE)) {}
    }
}

// Only the low 16 bits count, read as signed: 0x1FFFF keeps 0xFFFF, which is -1, and 40000 becomes
// -25536. Unlike a choice from the menu, this tells the listeners nothing.
TEST_F(ControlBevelTest, MenuValueIsSixteenBitsSignExtendedAndQuiet) {
    bevel->SetMenuValue(0x1FFFF);
    EXPECT_EQ(bevel->GetNumericValue(), -1);
    EXPECT_EQ(bevel->GetMenuValue(), -1);
    bevel->SetMenuValue(40000);
    EXPECT_EQ(bevel->GetNumericValue(), 40000 - 65536);
    EXPECT_TRUE(recorder.heard.empty());
}

}  // namespace
