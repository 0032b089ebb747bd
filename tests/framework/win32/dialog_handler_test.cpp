// Modal dialogs run by a handler on the test's stack, answered by messages posted before
// the passes start: a control's message ends a pass, the close box answers the cancel
// message and leaves no window, and commands are disabled while the dialog is up.
#include "framework/app/application.h"
#include "framework/windows/dialog_box.h"
#include "framework/windows/dialog_handler.h"
#include "window_test_fixture.h"
#include <algorithm>

namespace {

constexpr int16_t kDialogLayout = 29940;
constexpr int16_t kNoListenerListLayout = 29942;
constexpr int kMaxPasses = 400;

// Enables every command; the handler must stop the queries before they reach it.
class EnablingEnd : public LCommander {
public:
    EnablingEnd() : LCommander(nullptr) {}
    void GetCommandStatus(CommandT, bool& enabled, bool& usesMark, uint16_t&, unsigned char*) override {
        enabled = true;
        usesMark = false;
    }
};

LPARAM KeyParam(UINT scanCode) { return LPARAM(1) | (LPARAM(scanCode) << 16); }

int32_t RunUntilAnswered(StDialogHandler& handler) {
    for (int i = 0; i < kMaxPasses; ++i)
        if (const int32_t message = handler.RunOnce(); message != 0) return message;
    return 0;
}

class DialogHandlerTest : public window_test::WindowFixture {
protected:
    static HWND NativeOf(StDialogHandler& handler, const char (&id)[5]) {
        return handler.GetDialog()->FindPaneWithId(PaneIDT(FourCC(id)))->GetNativeWindow();
    }
    EnablingEnd chain;
};

TEST_F(DialogHandlerTest, PassAnswersTheMessageOfTheButtonPressed) {
    struct Case {
        UINT message;
        WPARAM key;
        UINT scanCode;
        int32_t expected;
    };
    const Case cases[] = {
        {WM_KEYDOWN, VK_RETURN, 0x1C, 5101},
        {WM_KEYDOWN, VK_ESCAPE, 0x01, 5102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        StDialogHandler handler(kDialogLayout, &chain);
        ASSERT_NE(handler.GetDialog(), nullptr);
        EXPECT_EQ(handler.GetSleepTicks(), 6);
        EXPECT_FALSE(IsWindowVisible(handler.GetDialog()->GetWindowHandle()));
        handler.GetDialog()->ShowPane();
        PostMessageA(GetFocus(), c.message, c.key, KeyParam(c.scanCode));
        EXPECT_EQ(RunUntilAnswered(handler), c.expected);
    }
}

TEST_F(DialogHandlerTest, ClickedButtonNamedByTheListenerListEndsThePass) {
    StDialogHandler handler(kDialogLayout, &chain);
    handler.GetDialog()->ShowPane();
    PostMessageA(NativeOf(handler, "alt "), BM_CLICK, 0, 0);
    EXPECT_EQ(RunUntilAnswered(handler), 5103);
    EXPECT_EQ(handler.GetLastMessage(), 5103);
    // A pass with nothing waiting answers 0.
    EXPECT_EQ(handler.RunOnce(), 0);
}

TEST_F(DialogHandlerTest, CloseBoxAnswersCancelAndLeavesNoWindow) {
    HWND window = nullptr;
    {
        StDialogHandler handler(kDialogLayout, &chain);
        LWindow* dialog = handler.GetDialog();
        window = dialog->GetWindowHandle();
        dialog->ShowPane();
        PostMessageA(window, WM_CLOSE, 0, 0);
        EXPECT_EQ(RunUntilAnswered(handler), msg_Cancel);
        // Hidden, but alive until the handler ends.
        EXPECT_FALSE(IsWindowVisible(window));
        EXPECT_EQ(LWindow::FindByNativeHandle(window), dialog);
    }
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(LWindow::GetWindowList().empty());
    EXPECT_TRUE(chain.GetSubCommanders().GetCount() == 0);
}

// The program told to close while a question of its start is up (the frame's close) ends
// the question as its close box would, so that the start can end and the quit follow.
TEST_F(DialogHandlerTest, AQuitAskedWhileTheProgramStartsEndsTheQuestion) {
    LApplication application;
    StDialogHandler handler(kDialogLayout, &chain);
    handler.GetDialog()->ShowPane();
    EXPECT_EQ(handler.RunOnce(), 0);
    PostMessageA(mFrame, WM_CLOSE, 0, 0);
    EXPECT_EQ(RunUntilAnswered(handler), msg_Cancel);
    EXPECT_FALSE(IsWindowVisible(handler.GetDialog()->GetWindowHandle()));
    EXPECT_TRUE(application.IsQuitWaiting());
    EXPECT_EQ(application.GetRunState(), kRunStarting);
}

TEST_F(DialogHandlerTest, OnlyAboutIsEnabledWhileTheDialogIsUp) {
    StDialogHandler handler(kDialogLayout, &chain);
    handler.GetDialog()->ShowPane();
    LCommander::ChangeTarget(handler.GetDialog());
    struct Case {
        CommandT command;
        bool enabled;
    };
    for (const Case& c : {Case{101, true}, Case{102, false}, Case{110, false}, Case{-5, false}, Case{6995, false}}) {
        SCOPED_TRACE(c.command);
        bool enabled = !c.enabled, usesMark = true;
        uint16_t mark = 0;
        LCommander::GetTarget()->QueryCommandStatus(c.command, enabled, usesMark, mark, nullptr);
        EXPECT_EQ(enabled, c.enabled);
    }
    // Without the dialog's handler the same chain enables them.
    bool enabled = false, usesMark = false;
    uint16_t mark = 0;
    chain.QueryCommandStatus(102, enabled, usesMark, mark, nullptr);
    EXPECT_TRUE(enabled);
}

TEST_F(DialogHandlerTest, MissingListenerListRaisesBeforeAnythingIsShown) {
    EXPECT_ANY_THROW({ StDialogHandler handler(kNoListenerListLayout, &chain); });
    EXPECT_TRUE(LWindow::GetWindowList().empty());
    EXPECT_ANY_THROW({ StDialogHandler handler(29949, &chain); });   // no such layout
    EXPECT_TRUE(LWindow::GetWindowList().empty());
}

TEST_F(DialogHandlerTest, OtherSubcommandersMayGo) {
    StDialogHandler handler(kDialogLayout, &chain);
    LCommander other(&handler);
    EXPECT_TRUE(handler.AllowSubCommanderRemoval(&other));
    EXPECT_FALSE(handler.AllowSubCommanderRemoval(handler.GetDialog()));
    EXPECT_EQ(handler.GetLastMessage(), msg_Cancel);
    other.AttachToSuperCommander(nullptr);
}

}  // namespace
