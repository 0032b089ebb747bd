// Dialog boxes made from a compiled layout, driven with real messages: the keys that click
// their default and cancel buttons, the OK and cancel commands, choosing buttons, and the
// messages of the buttons they listen to.
#include "control_test_support.h"
#include "framework/controls/buttons.h"
#include "framework/windows/dialog_box.h"
#include "toolbox/win32/system_events.h"
#include "window_test_fixture.h"
#include <algorithm>
#include <vector>

namespace {

using control_test::Recorder;

// Each test opens a dialog under a recording commander, drives it with posted or sent Win32
// messages or with direct key dispatch, and then compares two logs. The recorder holds the values
// of the buttons it listens to; the chain's end holds the keys and commands that climbed past the
// dialog. An input the dialog answers itself should show in the first log or close the window, and
// leave the second empty. Listeners must be attached after the dialog is opened and before the
// input, or the click goes unheard. Posted messages take effect only once the queue is pumped,
// sent ones before the call returns.
constexpr int16_t kDialogLayout = 29940;
constexpr int16_t kPlainDialogLayout = 29941;

// The top of the chain the dialogs live under: it records what climbs up to it.
class ChainEnd : public LCommander {
public:
    ChainEnd() : LCommander(nullptr) {}
    // One response is stored for each command, an empty one where there is none to read, so both
    // vectors share their indexes. The parameter is read as a dialog response only for negative
    // commands, and is copied so that a test can look at it after the call.
    bool HandleCommand(CommandT command, void* parameter) override {
        commands.push_back(command);
        responses.push_back(command < 0 && parameter != nullptr ? *static_cast<SDialogResponse*>(parameter)
                                                                 : SDialogResponse{});
        return true;
    }
    // Answering true ends the climb here, so a dispatch that reaches this point also reports the
    // key as handled. Tests must look at the recorded keys to tell the two outcomes apart.
    bool HandleKey(const ToolboxEventRecord& event) override {
        keys.push_back(event.message);
        return true;
    }
    std::vector<CommandT> commands;
    std::vector<SDialogResponse> responses;
    std::vector<uint32_t> keys;
};

// Builds the lParam of a key message: repeat count 1 in the low word, scan code from bit 16. Scan
// code 0x1C gives 0x001C0001.
LPARAM KeyParam(UINT scanCode) { return LPARAM(1) | (LPARAM(scanCode) << 16); }

// Every waiting message, taken as the main loop takes it.
void Pump() {
    // The bound keeps a window that goes on posting to itself from hanging the test.
    for (int i = 0; i < 1000 && PeekMessageA(&gCurrentMessage, nullptr, 0, 0, PM_REMOVE); ++i) {
        // The event record is filled before dispatch, so that during the dispatch it describes the
        // message being handled.
        MakeEventRecordFromMessage(gCurrentMessage, gToolboxEventRecord);
        // For a key-down this queues a character message, which a later turn of the same loop
        // takes.
        TranslateMessage(&gCurrentMessage);
        DispatchMessageA(&gCurrentMessage);
    }
}

// The button type is a number within the style, not a flag, so the whole field is masked out and
// compared. An automatic check box has type 3, which shares a bit with the default push button's
// 1. The pane must exist and have its native window.
bool IsDefaultLook(const LPane* button) {
    const LONG_PTR style = GetWindowLongPtrA(const_cast<LPane*>(button)->GetNativeWindow(), GWL_STYLE);
    return (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

class DialogBoxTest : public window_test::WindowFixture {
protected:
    // Answers null when the layout gives no window or one that is not a dialog box. The dialog
    // becomes the target, and the messages left by creating and showing it are drained, so that a
    // test starts with its own input.
    LDialogBox* Open(int16_t layout) {
        LWindow* window = LWindow::CreateFromLayout(layout, &chain);
        auto* dialog = dynamic_cast<LDialogBox*>(window);
        if (dialog == nullptr) return nullptr;
        dialog->ShowPane();
        LCommander::ChangeTarget(dialog);
        Pump();
        return dialog;
    }
    // Listens to the button and answers the value messages it announces.
    LPane* Button(LDialogBox* dialog, const char (&id)[5]) {
        auto* control = dynamic_cast<LControl*>(dialog->FindPaneWithId(PaneIDT(FourCC(id))));
        // One recorder serves all the buttons, so the order of its entries is the order of the
        // clicks across them.
        if (control != nullptr) control->AttachListener(&recorder);
        return control;
    }
    std::vector<int32_t> Heard() const {
        std::vector<int32_t> numbers;
        for (const auto& h : recorder.heard) numbers.push_back(h.number);
        return numbers;
    }

    // The chain and the recorder belong to the fixture because a dialog may still be open, and
    // pointing at them, when the test body ends.
    ChainEnd chain;
    Recorder recorder;
};

TEST_F(DialogBoxTest, LayoutMakesADialogBoxWithItsButtons) {
    LDialogBox* dialog = Open(kDialogLayout);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetDefaultButtonID(), PaneIDT(FourCC("ok  ")));
    EXPECT_EQ(dialog->GetCancelButtonID(), PaneIDT(FourCC("cncl")));
    EXPECT_FALSE(dialog->HasResult());
    char className[32] = {};
    GetClassNameA(dialog->GetWindowHandle(), className, sizeof(className));
    EXPECT_STREQ(className, "LDialogClass");
    EXPECT_TRUE(IsDefaultLook(dialog->FindPaneWithId(PaneIDT(FourCC("ok  ")))));
    EXPECT_FALSE(IsDefaultLook(dialog->FindPaneWithId(PaneIDT(FourCC("alt ")))));
    // Any number would do here: the result must be absent before the call and read back unchanged
    // after it.
    dialog->RecordResult(77);
    EXPECT_TRUE(dialog->HasResult());
    EXPECT_EQ(dialog->GetResultMessage(), 77);
}

// Keys as typed: the key-down and the character its translation queues reach the dialog.
TEST_F(DialogBoxTest, ReturnAndEscapeTypedClickTheirButtonsOnce) {
    struct Case {
        UINT key, scanCode;
        int32_t heard;
    };
    for (const Case& c : {Case{VK_RETURN, 0x1C, 5101}, Case{VK_ESCAPE, 0x01, 5102}}) {
        SCOPED_TRACE(c.heard);
        LDialogBox* dialog = Open(kDialogLayout);
        ASSERT_NE(dialog, nullptr);
        Button(dialog, "ok  ");
        Button(dialog, "cncl");
        // The recorder outlives each dialog of the loop. Without this, the second case would
        // compare 5101 and 5102 with 5102 alone.
        recorder.heard.clear();
        PostMessageA(dialog->GetWindowHandle(), WM_KEYDOWN, c.key, KeyParam(c.scanCode));
        // Bits 30 and 31 mark the key as previously down and now released, as a real key-up has
        // them.
        PostMessageA(dialog->GetWindowHandle(), WM_KEYUP, c.key, KeyParam(c.scanCode) | (LPARAM(3) << 30));
        Pump();
        EXPECT_EQ(Heard(), std::vector<int32_t>{c.heard});
        EXPECT_TRUE(chain.keys.empty());
        delete dialog;
    }
}

TEST_F(DialogBoxTest, KeysByCharacterAndKeyCode) {
    struct Case {
        // The low byte is the character, the next one the key code: 0x240D is character 0x0D with
        // key code 0x24. Return is known by its character alone, while Escape needs its key code
        // too, so 0x351B clicks and 0x471B climbs.
        uint32_t message;
        int32_t heard;   // 0: nothing clicked, the key climbs to the chain's end
    };
    const Case cases[] = {
        {0x240D, 5101},   // Return
        {0x4C03, 5101},   // Enter
        {0x000D, 5101},   // Return without a key code
        {0x351B, 5102},   // Escape
        {0x001B, 0},      // character 27 from another key
        {0x471B, 0},
        {0x0061, 0},      // 'a'
    };
    LDialogBox* dialog = Open(kDialogLayout);
    ASSERT_NE(dialog, nullptr);
    Button(dialog, "ok  ");
    Button(dialog, "cncl");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        recorder.heard.clear();
        chain.keys.clear();
        ToolboxEventRecord key{};
        key.what = keyDown;
        key.message = c.message;
        // True in every case, since the chain's end also accepts keys; the two logs below decide
        // which way the key went.
        EXPECT_TRUE(dialog->DispatchKey(key));
        if (c.heard != 0) {
            EXPECT_EQ(Heard(), std::vector<int32_t>{c.heard});
            EXPECT_TRUE(chain.keys.empty());
        } else {
            EXPECT_TRUE(recorder.heard.empty());
            EXPECT_EQ(chain.keys, std::vector<uint32_t>{c.message});
        }
    }
}

TEST_F(DialogBoxTest, WithoutDefaultOrCancelButtonKeysClimbTheChain) {
    LDialogBox* dialog = Open(kPlainDialogLayout);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetDefaultButtonID(), kNoDialogButton);
    Button(dialog, "ok  ");
    Button(dialog, "cncl");
    PostMessageA(dialog->GetWindowHandle(), WM_KEYDOWN, VK_RETURN, KeyParam(0x1C));
    PostMessageA(dialog->GetWindowHandle(), WM_KEYDOWN, VK_ESCAPE, KeyParam(0x01));
    Pump();
    EXPECT_TRUE(recorder.heard.empty());
    // Both keys climb once each, in the order posted, although each key-down also queues a
    // character. The record carries key code and character: Return's scan code 0x1C arrives as
    // 0x240D.
    EXPECT_EQ(chain.keys, (std::vector<uint32_t>{0x240D, 0x351B}));
}

TEST_F(DialogBoxTest, OkAndCancelCommandsArePressedAsReturnAndEscape) {
    LDialogBox* dialog = Open(kDialogLayout);
    ASSERT_NE(dialog, nullptr);
    Button(dialog, "ok  ");
    Button(dialog, "cncl");
    // Sent, not posted, so the click is over when the call returns and no pump is needed. Cancel
    // goes first, which makes the expected order differ from the order the buttons were attached
    // in.
    SendMessageA(dialog->GetWindowHandle(), WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
    SendMessageA(dialog->GetWindowHandle(), WM_COMMAND, MAKEWPARAM(IDOK, 0), 0);
    EXPECT_EQ(Heard(), (std::vector<int32_t>{5102, 5101}));
    EXPECT_TRUE(chain.commands.empty());
}

TEST_F(DialogBoxTest, ChoosingADefaultButtonMovesTheDefaultLook) {
    LDialogBox* dialog = Open(kDialogLayout);
    ASSERT_NE(dialog, nullptr);
    LPane* ok = Button(dialog, "ok  ");
    LPane* spare = Button(dialog, "alt ");
    dialog->ChooseDefaultButton(PaneIDT(FourCC("alt ")));
    EXPECT_FALSE(IsDefaultLook(ok));
    EXPECT_TRUE(IsDefaultLook(spare));
    // The pane keeps its own default flag beside the native style, and both must change together.
    EXPECT_TRUE(dynamic_cast<LPushButton*>(spare)->IsDefaultButton());
    // Choosing the button that is already the default must not strip its look, as clearing the old
    // default after setting the new one would.
    dialog->ChooseDefaultButton(PaneIDT(FourCC("alt ")));
    EXPECT_TRUE(IsDefaultLook(spare));
    SendMessageA(dialog->GetWindowHandle(), WM_COMMAND, MAKEWPARAM(IDOK, 0), 0);
    EXPECT_EQ(Heard(), std::vector<int32_t>{5103});
    dialog->ChooseDefaultButton(kNoDialogButton);
    EXPECT_FALSE(IsDefaultLook(spare));
    // The cancel role is not tied to a particular button: after this the cancel command presses
    // the OK button and 5101 is heard.
    dialog->ChooseCancelButton(PaneIDT(FourCC("ok  ")));
    recorder.heard.clear();
    SendMessageA(dialog->GetWindowHandle(), WM_COMMAND, MAKEWPARAM(IDCANCEL, 0), 0);
    EXPECT_EQ(Heard(), std::vector<int32_t>{5101});
}

TEST_F(DialogBoxTest, NegativeMessageBecomesACommandWithTheDialog) {
    LDialogBox* dialog = Open(kDialogLayout);
    ASSERT_NE(dialog, nullptr);
    auto* command = dynamic_cast<LControl*>(dialog->FindPaneWithId(PaneIDT(FourCC("cmd "))));
    ASSERT_NE(command, nullptr);
    command->AttachListener(dialog);
    SendMessageA(command->GetNativeWindow(), BM_CLICK, 0, 0);
    // An assertion that stops the test, because the next lines index the first response.
    ASSERT_EQ(chain.commands, std::vector<CommandT>{-5});
    EXPECT_EQ(chain.responses[0].dialog, dialog);
    EXPECT_EQ(chain.responses[0].messageParameter, nullptr);
}

TEST_F(DialogBoxTest, CloseMessageClosesTheDialog) {
    LDialogBox* dialog = Open(kDialogLayout);
    ASSERT_NE(dialog, nullptr);
    // The handle is taken while the dialog exists, since it cannot be asked for once the dialog
    // has closed.
    HWND window = dialog->GetWindowHandle();
    auto* close = dynamic_cast<LControl*>(dialog->FindPaneWithId(PaneIDT(FourCC("clos"))));
    ASSERT_NE(close, nullptr);
    close->AttachListener(dialog);
    SendMessageA(close->GetNativeWindow(), BM_CLICK, 0, 0);
    Pump();
    const auto& list = LWindow::GetWindowList();
    // The pointer serves only as a value to search for; it must not be followed after the close.
    EXPECT_EQ(std::find(list.begin(), list.end(), static_cast<LWindow*>(dialog)), list.end());
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(chain.commands.empty());
}

TEST_F(DialogBoxTest, ButtonIdsThatNameNoControlArePassedOver) {
    LDialogBox* dialog = Open(kDialogLayout);
    ASSERT_NE(dialog, nullptr);
    dialog->ChooseDefaultButton(1234);
    // An identifier that finds no control differs from naming no cancel button: here Escape climbs
    // the chain and the dialog stays, where with no cancel named the same layout closes.
    dialog->ChooseCancelButton(PaneIDT(FourCC("nope")));
    ToolboxEventRecord key{};
    key.message = 0x240D;
    EXPECT_TRUE(dialog->DispatchKey(key));
    key.message = 0x351B;
    EXPECT_TRUE(dialog->DispatchKey(key));
    EXPECT_EQ(chain.keys, (std::vector<uint32_t>{0x240D, 0x351B}));
}

// A dialog that names no Cancel closes on Escape as by its close box (it stayed open).
TEST_F(DialogBoxTest, EscapeClosesADialogThatNamesNoCancel) {
    LDialogBox* dialog = Open(kDialogLayout);
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->HasAttribute(windAttr_CloseBox));
    dialog->ChooseCancelButton(kNoDialogButton);
    HWND window = dialog->GetWindowHandle();
    ToolboxEventRecord key{};
    key.message = 0x351B;
    EXPECT_TRUE(dialog->DispatchKey(key));
    Pump();
    const auto& list = LWindow::GetWindowList();
    EXPECT_EQ(std::find(list.begin(), list.end(), static_cast<LWindow*>(dialog)), list.end());
    EXPECT_FALSE(IsWindow(window));
    EXPECT_TRUE(chain.keys.empty());
}

// With its Cancel hidden, a dialog that shows OK alone takes Escape as OK (an alert with one
// button ignored Escape); with other buttons beside OK, Escape presses none of them.
TEST_F(DialogBoxTest, EscapeWithTheCancelHiddenPressesALoneButton) {
    struct Case {
        int16_t layout;
        std::vector<int32_t> heard;
    };
    // The plain layout has OK alone once Cancel is hidden, so Escape gives 5101. The other layout
    // still shows further buttons, so nothing is heard.
    for (const Case& c : {Case{kPlainDialogLayout, {5101}}, Case{kDialogLayout, {}}}) {
        SCOPED_TRACE(c.layout);
        LDialogBox* dialog = Open(c.layout);
        ASSERT_NE(dialog, nullptr);
        // The list covers both layouts; an identifier that a layout lacks finds null and is
        // skipped.
        for (PaneIDT id : {PaneIDT(FourCC("ok  ")), PaneIDT(FourCC("alt ")), PaneIDT(FourCC("clos")), PaneIDT(FourCC("cmd "))})
            if (auto* control = dynamic_cast<LControl*>(dialog->FindPaneWithId(id)))
                control->AttachListener(&recorder);
        dialog->ChooseCancelButton(PaneIDT(FourCC("cncl")));   // as an alert names it
        dialog->FindPaneWithId(PaneIDT(FourCC("cncl")))->HidePane();
        recorder.heard.clear();
        PostMessageA(dialog->GetWindowHandle(), WM_KEYDOWN, VK_ESCAPE, KeyParam(0x01));
        Pump();
        EXPECT_EQ(Heard(), c.heard);
        // Escape must not fall back to closing the window either, even in the layout that has a
        // close box.
        EXPECT_TRUE(IsWindow(dialog->GetWindowHandle()));
        delete dialog;
    }
}

}  // namespace
