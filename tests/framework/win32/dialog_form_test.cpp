// A modal dialog from a compiled layout worked as a user would: text typed into edit fields
// that Tab moves between and that filter keys, a check box, a popup and an editable combo
// box filled from a menu, a scroll bar, and Return and Escape answering the dialog.
#include "app/program/program_classes.h"
#include "control_test_support.h"
#include "framework/controls/buttons.h"
#include "framework/controls/edit_text.h"
#include "framework/controls/popup_button.h"
#include "framework/controls/scroll_bar.h"
#include "framework/windows/dialog_handler.h"
#include "framework/windows/window.h"
#include "pane_test_support.h"
#include "window_test_fixture.h"
#include <string>

namespace {

// A modal dialog is run one handler pass at a time on the test's own stack. The fixture builds and
// shows the dialog, a test posts input to its native controls, and the settling loop runs passes
// until the queue is empty and reports the first answer. The checks then compare each pane's value
// with the state of its native control, as the two must agree. Focus has to be set before a key is
// pressed, because keys are posted to the window that has it at that moment.
constexpr int16_t kFormLayout = 29950;
constexpr int32_t kOkMessage = 6010;
constexpr int32_t kCancelMessage = 6011;

class Chain : public LCommander {
public:
    Chain() : LCommander(nullptr) {}
};

// Digits only; other printable characters are refused with a beep.
uint8_t DigitsOnly(const ToolboxEventRecord& event) {
    const uint8_t c = uint8_t(event.message & 0xFF);
    // Typing "2x5" leaves "25": the x is printable and no digit, so it is refused. Digits and
    // control characters such as Backspace go on to the default filter.
    if (IsPrintableChar(c) && !IsDigitChar(c)) return keyStatus_Refuse;
    return DefaultKeyFilter(event);
}

using control_test::TextOf;

class DialogForm : public window_test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        RegisterProgramClasses();
        // Registration comes before this line because the constructor already builds the dialog
        // from its layout.
        handler = std::make_unique<StDialogHandler>(kFormLayout, &chain);
        dialog = handler->GetDialog();
        ASSERT_NE(dialog, nullptr);
        dialog->ShowPane();
    }
    void TearDown() override {
        // The handler takes its dialog down with it, so it must end before the base fixture is
        // torn down.
        handler.reset();
        WindowFixture::TearDown();
    }

    template <class T>
    T* Find(const char (&id)[5]) {
        // Null means either that no pane has the identifier or that the pane is of another class.
        return dynamic_cast<T*>(dialog->FindPaneWithId(PaneIDT(FourCC(id))));
    }
    // Runs passes until nothing is waiting; answers the first control message heard.
    int32_t Settle() {
        int32_t heard = 0;
        MSG waiting{};
        // The peek leaves the message in the queue for the handler's pass to take. Later answers
        // are dropped but their messages still run, and the bound stops a queue that never
        // empties.
        for (int i = 0; i < 200 && PeekMessageA(&waiting, nullptr, 0, 0, PM_NOREMOVE); ++i)
            if (const int32_t message = handler->RunOnce(); message != 0 && heard == 0) heard = message;
        return heard;
    }
    void Type(HWND window, const char* text) {
        // Characters are posted directly, without key-downs. The cast keeps a character above 127
        // from being sign-extended into a huge wParam.
        for (const char* c = text; *c != '\0'; ++c) PostMessageA(window, WM_CHAR, WPARAM(uint8_t(*c)), 1);
    }
    void PressKey(WPARAM key, UINT scanCode) {
        PostMessageA(GetFocus(), WM_KEYDOWN, key, LPARAM(1) | (LPARAM(scanCode) << 16));
    }
    // Items count from 1 and combo box rows from 0. Setting the selection by message does not
    // notify the parent, so the notification a user's choice would cause is posted by hand.
    void Choose(LPopupButton& popup, int item) {
        HWND combo = popup.GetNativeWindow();
        SendMessageA(combo, CB_SETCURSEL, WPARAM(item - 1), 0);
        PostMessageA(GetParent(combo), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE), LPARAM(combo));
    }

    Chain chain;
    std::unique_ptr<StDialogHandler> handler;
    // Owned by the handler and valid only as long as it is.
    LWindow* dialog = nullptr;
};

TEST_F(DialogForm, FieldsTakeFilteredTextAndTabMovesBetweenThem) {
    auto* name = Find<LEditText>("name");
    auto* magnitude = Find<LEditText>("magn");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(magnitude, nullptr);
    magnitude->SetKeyFilter(&DigitsOnly);
    LCommander::ChangeTarget(name);
    // Selecting everything makes the typed text replace what the layout put in the field.
    name->SelectAllText();
    control_test::Recorder heard;
    name->AttachListener(&heard);

    Type(name->GetNativeWindow(), "Deneb");
    EXPECT_EQ(Settle(), 0);   // typing answers nothing
    EXPECT_EQ(TextOf(name->GetNativeWindow()), "Deneb");
    EXPECT_FALSE(heard.heard.empty());
    EXPECT_EQ(heard.heard.back().number, 6001);

    PressKey(VK_TAB, 0x0F);
    Settle();
    EXPECT_EQ(GetFocus(), magnitude->GetNativeWindow());
    EXPECT_EQ(LCommander::GetTarget(), static_cast<LCommander*>(magnitude));
    // The start begins at 1 so that a message that wrote nothing would fail the check for 0.
    DWORD start = 1, end = 0;
    SendMessageA(magnitude->GetNativeWindow(), EM_GETSEL, WPARAM(&start), LPARAM(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, DWORD(TextOf(magnitude->GetNativeWindow()).size()));   // all of it selected

    // Tab left the whole field selected, so the first digit replaces the old text.
    Type(magnitude->GetNativeWindow(), "2x5");
    Settle();
    EXPECT_EQ(TextOf(magnitude->GetNativeWindow()), "25");
    EXPECT_EQ(magnitude->GetNumericValue(), 25);
    EXPECT_EQ(TextOf(name->GetNativeWindow()), "Deneb");
}

TEST_F(DialogForm, ButtonsPopupsAndComboBoxesKeepTheirPanesInStep) {
    auto* grid = Find<LCheckBox>("grid");
    auto* frame = Find<LPopupButton>("fram");
    auto* combo = Find<TComboBox>("comb");
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(combo, nullptr);

    PostMessageA(grid->GetNativeWindow(), BM_CLICK, 0, 0);
    EXPECT_EQ(Settle(), 0);   // not one of the dialog's answering buttons
    EXPECT_EQ(grid->GetNumericValue(), 1);
    EXPECT_EQ(SendMessageA(grid->GetNativeWindow(), BM_GETCHECK, 0, 0), BST_CHECKED);

    // The menu's items, the separator stepped over on the way down.
    EXPECT_EQ(frame->ItemCount(), 4);
    // Item 2 is the separator, so the choice moves down to item 3, which is row 2 of the native
    // list.
    Choose(*frame, 2);
    Settle();
    EXPECT_EQ(frame->GetNumericValue(), 3);
    EXPECT_EQ(SendMessageA(frame->GetNativeWindow(), CB_GETCURSEL, 0, 0), 2);

    Choose(*combo, 4);
    Settle();
    EXPECT_EQ(combo->GetNumericValue(), 4);
    EXPECT_EQ(TextOf(combo->GetNativeWindow()), "Ecliptic");
}

// Moves its bar a line or a page at a time, as a scroller would.
class BarMover : public LListener {
public:
    explicit BarMover(LScrollBar& bar) : mBar(bar) {}
    void ReceiveMessage(TMessage* message) override {
        // The number is checked first because the cast below holds only for scroll bar part
        // messages.
        if (message->GetNumber() != msg_ScrollBarPart) return;
        const auto* scroll = static_cast<TScrollerMessage*>(message);
        if (scroll->GetPart() == kScrollBarLineDown) mBar.SetNumericValue(mBar.GetNumericValue() + 1);
        if (scroll->GetPart() == kScrollBarPageDown) mBar.SetNumericValue(mBar.GetNumericValue() + 10);
    }

private:
    LScrollBar& mBar;
};

TEST_F(DialogForm, AScrollBarInTheDialogFollowsItsListener) {
    // A pane made in code goes into the default superview, so this must be set before the bar is
    // constructed.
    LPane::SetDefaultSuperView(dynamic_cast<LView*>(dialog));
    auto* bar = new LScrollBar(pane_test::MakePaneRecord('scrl', 360, 10, 16, 180), 6020, 0, 0, 100);
    bar->CreateNativeParts();
    bar->SetPageSize(10);
    BarMover mover(*bar);
    bar->AttachListener(&mover);
    HWND native = bar->GetNativeWindow();
    ASSERT_NE(native, nullptr);
    HWND window = dialog->GetWindowHandle();
    // A scroll bar control reports to its parent window, with its own handle in lParam to say
    // which bar moved.
    PostMessageA(window, WM_VSCROLL, MAKEWPARAM(SB_LINEDOWN, 0), LPARAM(native));
    PostMessageA(window, WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), LPARAM(native));
    Settle();
    // One line and one page from 0: 0 + 1 + 10.
    EXPECT_EQ(bar->GetNumericValue(), 11);
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(native, SB_CTL, &info));
    EXPECT_EQ(info.nPos, 11);   // 11 / 100 * 101, truncated
    // With a page of 10, the furthest position Windows allows is 110 - 10 + 1 = 101, the factor in
    // the position above.
    EXPECT_EQ(info.nMax, 110);
}

TEST_F(DialogForm, ReturnAndEscapeFromAFieldAnswerTheDialogOnce) {
    struct Case {
        WPARAM key;
        UINT scanCode;
        int32_t answer;
        const char button[5];
    } cases[] = {{VK_RETURN, 0x1C, kOkMessage, "ok  "}, {VK_ESCAPE, 0x01, kCancelMessage, "cncl"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        auto* name = Find<LEditText>("name");
        // Done again for each case, since the dialog stays up after the first answer and the key
        // goes to the focused window.
        LCommander::ChangeTarget(name);
        name->SelectAllText();
        ASSERT_EQ(GetFocus(), name->GetNativeWindow());
        control_test::Recorder heard;
        auto* button = Find<LPushButton>(c.button);
        button->AttachListener(&heard);
        PressKey(c.key, c.scanCode);
        EXPECT_EQ(Settle(), c.answer);
        // The key-down and its translated character must add up to one click.
        ASSERT_EQ(heard.heard.size(), 1u);
        EXPECT_EQ(heard.heard[0].number, c.answer);
        // The recorder lives for one turn of the loop, while the button outlasts it.
        button->DetachListener(&heard);
    }
}

}  // namespace
