// The framework window procedure: keys and commands reach the target commander, menus
// hold timer ticks back, handler exceptions end in the procedure.
#include "framework/app/application.h"
#include "framework/winproc/window_procs.h"
#include "tests/framework/win32/window_test_support.h"
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using caelix_test::PumpPending;
using caelix_test::TestWindow;

// Consumes every key and command by returning true. A command that throws is not recorded, because
// the throw comes first.
class RecordingTarget : public LCommander {
public:
    explicit RecordingTarget(LCommander* super) : LCommander(super) {}
    std::vector<CommandT> commands;
    std::vector<uint32_t> keys;
    bool throwOnCommand = false;
    bool HandleCommand(CommandT command, void*) override {
        if (throwOnCommand) throw std::runtime_error("handler fails");
        commands.push_back(command);
        return true;
    }
    bool HandleKey(const ToolboxEventRecord& event) override {
        keys.push_back(event.message);
        return true;
    }
};

class FrameworkWindow : public testing::Test {
protected:
    void SetUp() override {
        LCommander::SetDefaultCommander(nullptr);
        app = std::make_unique<LApplication>();
        target = new RecordingTarget(app.get());
        LCommander::ChangeTarget(target);
    }
    void TearDown() override {
        // The target belongs to the application's commanders, so it is let go before the
        // application is deleted.
        LCommander::ChangeTarget(nullptr);
        app.reset();
        LCommander::SetDefaultCommander(nullptr);
        gTimerTicksSuspended = false;
    }
    std::unique_ptr<LApplication> app;
    RecordingTarget* target = nullptr;
    // As a member, the window is made before SetUp and destroyed after TearDown, so it outlives
    // the application and its last messages find no target.
    TestWindow window{"LWindowClass"};
};

TEST_F(FrameworkWindow, FunctionKeysReachTheTargetWithTheirKeyCodes) {
    struct Case {
        WPARAM key;
        uint32_t message;
    };
    // The expected messages share the low byte 0x10 and differ in the byte above it: VK_F1 gives
    // 0x7A10, VK_F5 gives 0x6010.
    const Case cases[] = {{VK_F1, 0x7A10}, {VK_F5, 0x6010}, {VK_F10, 0x6D10}, {VK_F15, 0x7110}};
    for (const Case& c : cases) {
        target->keys.clear();
        SendMessageA(window.Get(), WM_KEYDOWN, c.key, 0);
        EXPECT_EQ(target->keys, std::vector<uint32_t>{c.message}) << c.key;
    }
    // A result of 0 means the key has no function key message; the table's last key is VK_F15.
    EXPECT_EQ(FunctionKeyMessage(VK_F16), 0u);
}

TEST_F(FrameworkWindow, NavigationKeysPassTheCurrentRecordAndCharactersTheirCode) {
    // For Return the procedure hands on whatever this global record holds, here 0x0D. Sent
    // messages skip TranslateMessage, so the test sends WM_CHAR itself; 'A' as a key down adds
    // nothing, which leaves two entries.
    gToolboxEventRecord.message = 0x0D;
    SendMessageA(window.Get(), WM_KEYDOWN, VK_RETURN, 0);
    SendMessageA(window.Get(), WM_KEYDOWN, 'A', 0);   // a character key: it comes as WM_CHAR
    SendMessageA(window.Get(), WM_CHAR, 'a', 0);
    EXPECT_EQ(target->keys, (std::vector<uint32_t>{0x0D, 'a'}));
}

// Alt with a letter or digit, Alt alone and F10 belong to the menu bar; Alt with a key that
// types nothing (an arrow) still reaches the target.
TEST_F(FrameworkWindow, AltWithACharacterKeyIsLeftToTheMenuBar) {
    // Bit 29 of lParam is set while Alt is held. F10 also arrives as WM_SYSKEYDOWN but without
    // Alt, hence its 0 in the table.
    constexpr LPARAM kAltDown = LPARAM(1) << 29;
    struct Case {
        WPARAM key;
        LPARAM flags;
        bool reaches;
    };
    const Case cases[] = {
        {'E', kAltDown, false}, {'W', kAltDown, false}, {'H', kAltDown, false}, {'1', kAltDown, false},
        {VK_OEM_PLUS, kAltDown, false}, {VK_LEFT, kAltDown, true}, {VK_F10, 0, false}, {VK_MENU, kAltDown, false},
    };
    for (const Case& c : cases) {
        target->keys.clear();
        gToolboxEventRecord.message = 0x1234;
        // The 1 in the low bits is the repeat count of a single press.
        SendMessageA(window.Get(), WM_SYSKEYDOWN, c.key, 1 | c.flags);
        EXPECT_EQ(target->keys.size(), c.reaches ? 1u : 0u) << c.key;
    }
}

TEST_F(FrameworkWindow, MenuAndAcceleratorCommandsGoToTheTarget) {
    PostMessageA(window.Get(), WM_COMMAND, MAKEWPARAM(500, 0), 0);
    PostMessageA(window.Get(), WM_COMMAND, MAKEWPARAM(0xFFFF, 1), 0);   // -1 as a signed identifier
    PostMessageA(window.Get(), WM_COMMAND, MAKEWPARAM(501, 3), 0);      // some other notification
    // IDOK comes with code 0, just like a menu command, yet it must not reach the target.
    PostMessageA(window.Get(), WM_COMMAND, MAKEWPARAM(IDOK, 0), 0);
    PumpPending();
    EXPECT_EQ(target->commands, (std::vector<CommandT>{500, -1}));
}

// The exception must not leave the window procedure, since the system's dispatching lies between
// it and the sender. The sender sees a plain 0.
TEST_F(FrameworkWindow, AHandlerExceptionEndsInTheProcedure) {
    target->throwOnCommand = true;
    EXPECT_EQ(SendMessageA(window.Get(), WM_COMMAND, MAKEWPARAM(500, 0), 0), 0);
}

TEST_F(FrameworkWindow, AnOpenMenuHoldsTimerTicksBack) {
    SendMessageA(window.Get(), WM_MENUSELECT, MAKEWPARAM(3, MF_POPUP), 1);
    EXPECT_TRUE(gTimerTicksSuspended);
    // Flags of 0xFFFF with a null menu handle are the system's sign that the menu has closed, so
    // ticks may run again.
    SendMessageA(window.Get(), WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    EXPECT_FALSE(gTimerTicksSuspended);
}

// FALSE asks for the inactive caption; an answer of 1 lets the deactivation go on, where 0 would
// stop it.
TEST_F(FrameworkWindow, TheCaptionKeepsItsLook) { EXPECT_EQ(SendMessageA(window.Get(), WM_NCACTIVATE, FALSE, 0), 1); }

// The recorder still exists under the application but is no longer the target, so its empty lists
// show that nothing was sent to it.
TEST_F(FrameworkWindow, WithoutTargetKeysAndCommandsDoNothing) {
    LCommander::ChangeTarget(nullptr);
    SendMessageA(window.Get(), WM_KEYDOWN, VK_F5, 0);
    SendMessageA(window.Get(), WM_COMMAND, MAKEWPARAM(500, 0), 0);
    EXPECT_TRUE(target->keys.empty());
    EXPECT_TRUE(target->commands.empty());
}

// An update region left in place would bring WM_PAINT again and again, so a view without a pane
// must still validate. GetUpdateRect returns FALSE once the region is empty.
TEST(ViewWindow, PaintingWithoutAPaneValidates) {
    TestWindow view("LViewClass");
    InvalidateRect(view.Get(), nullptr, FALSE);
    UpdateWindow(view.Get());
    RECT update{};
    EXPECT_FALSE(GetUpdateRect(view.Get(), &update, FALSE));
}

}  // namespace
