// Presses, the wheel and the cursor reaching the panes of a real framework window.
#include "framework/winproc/window_procs.h"
#include "pane_test_support.h"
#include "framework/windows/window_settings.h"
#include "toolbox/win32/system_events.h"
#include "window_test_fixture.h"

namespace {

using namespace window_test;

// A pane that notes which button, wheel and cursor calls reach it.
using ProbeBase = pane_test::ProbePane;

// Left presses go on to the base OnClick, whose journal entry carries the click count (a.click1).
// Middle and right presses are written here by Note and never reach the base.
class MouseProbe : public ProbeBase {
public:
    using ProbeBase::ProbeBase;
    void OnClick(SMouseDownEvent& event) override {
        // Sampled inside the call because the flag holds only while the press is being handled; by
        // the time Press returns it is false again.
        trackingDuringPress = gTimerTicksSuspended;
        ProbeBase::OnClick(event);
    }
    void OnMiddleMouseDown(SMouseDownEvent& event) override { Note(".middle", event); }
    void OnRightMouseDown(SMouseDownEvent& event) override { Note(".right", event); }
    void OnMouseWheel(QDPoint, uint32_t, int16_t axis, int32_t notches) override {
        // A call with zero notches is stored too, so the list shows that the pane was called even
        // when the wheel turned less than a whole step.
        wheel.push_back(notches);
        wheelAxis = axis;
    }
    void SetPaneCursor(QDPoint point, const ToolboxEventRecord&, RgnHandle) override {
        ++cursorCalls;
        cursorPoint = point;
    }
    void Note(const char* what, SMouseDownEvent& event) {
        // journal is dereferenced unchecked, so it must be set before a middle or right press
        // arrives.
        journal->Note(name + what);
        lastLocal = event.whereLocal;
    }

    pane_test::Journal* journal = nullptr;
    std::string name;
    bool trackingDuringPress = false;
    std::vector<int32_t> wheel;
    int16_t wheelAxis = 0;
    int cursorCalls = 0;
    QDPoint cursorPoint;
};

// One shown window with one probe at left 100, top 50, 60 wide and 40 high. A client point hits
// the probe when h is in 100..159 and v in 50..89, and the tests pick their points by that.
class WindowMouseTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        window = Make(kRegular);
        ASSERT_NE(window, nullptr);
        // Added last, the probe lies above the layout's panes.
        LPane::SetDefaultSuperView(window);
        // Built while the window is the default superview, which places the probe in it. The
        // default is cleared afterwards so that no later pane lands in this window unasked.
        probe = new MouseProbe(journal, "a", pane_test::MakePaneRecord(0, 100, 50, 60, 40));
        probe->journal = &journal;
        probe->name = "a";
        probe->CompleteCreation();
        LPane::SetDefaultSuperView(nullptr);
        window->ShowPane();
        // Showing the window activates its panes, and the probe journals that. Pump first and
        // clear afterwards, or a late a.activate would turn up in a test's text.
        caelix_test::PumpPending();
        journal.Clear();
    }
    HWND Native() const { return window->GetWindowHandle(); }
    // A press as the main loop hands it over: the event record first, at tick when.
    void Press(UINT message, int x, int y, uint32_t when) {
        gToolboxEventRecord = ToolboxEventRecord{};
        gToolboxEventRecord.what = 1;
        // Click counting takes its time from this record, so a test picks any tick it likes and
        // never has to wait.
        gToolboxEventRecord.when = when;
        // SendMessageA returns only after the window procedure has run, so the journal can be read
        // straight after Press. x and y are client coordinates.
        SendMessageA(Native(), message, 0, MAKELPARAM(x, y));
    }
    // For messages whose parameters carry no usable position: the wheel and cursor handlers take
    // the point from gCurrentMessage, which is in screen coordinates.
    void SetCurrentPoint(int x, int y) {
        POINT p{x, y};
        ClientToScreen(Native(), &p);
        gCurrentMessage.pt = p;
    }

    pane_test::Journal journal;
    LWindow* window = nullptr;
    MouseProbe* probe = nullptr;
};

TEST_F(WindowMouseTest, EachButtonReachesThePaneUnderThePointAtItsLocalPoint) {
    struct Case {
        UINT message;
        const char* entry;
    } cases[] = {{WM_LBUTTONDOWN, "a.click1"}, {WM_MBUTTONDOWN, "a.middle"}, {WM_RBUTTONDOWN, "a.right"}};
    uint32_t when = 1000;
    for (const Case& c : cases) {
        journal.Clear();
        // Ticks run 1500, 2000, 2500, so no press is counted as a repeat of the one before. The
        // point is 13 right of and 21 below the probe's corner, yet the probe must see 113 and 71,
        // not 13 and 21.
        Press(c.message, 113, 71, when += 500);
        EXPECT_EQ(journal.Text(), c.entry);
        // A pane's local coordinates are its superview's: here the window's own.
        EXPECT_EQ(probe->lastLocal.h, 113);
        EXPECT_EQ(probe->lastLocal.v, 71);
    }
    journal.Clear();
    Press(WM_LBUTTONDOWN, 30, 150, when += 500);   // outside the probe
    EXPECT_EQ(journal.Text(), "");
}

TEST_F(WindowMouseTest, PressesCountAndTheReleaseRestartsTheDoubleClickTime) {
    // Two ticks past the limit. With a limit of 30, gap is 32: the release is noted at 5033 and
    // the next press comes at 5034, 32 ticks after the last press but only 1 after the release, so
    // the count goes on to 4.
    const uint32_t gap = DoubleClickTicks() + 2;
    Press(WM_LBUTTONDOWN, 110, 60, 5000);
    // Two pixels away from the first press, which is still near enough to count as the same spot.
    Press(WM_LBUTTONDOWN, 112, 62, 5001);
    Press(WM_LBUTTONDOWN, 112, 62, 5002);
    EXPECT_EQ(journal.Text(), "a.click1 a.click2 a.click3");
    EXPECT_TRUE(probe->trackingDuringPress);
    EXPECT_FALSE(gTimerTicksSuspended);

    // Too late after the last press, but the release noted a later time.
    journal.Clear();
    // Only the time changes; the rest of the record stays from the last press. It must be set
    // before the release is sent, since the release reads it.
    gToolboxEventRecord.when = 5002 + gap - 1;
    SendMessageA(Native(), WM_LBUTTONUP, 0, MAKELPARAM(112, 62));
    Press(WM_LBUTTONDOWN, 112, 62, 5002 + gap);
    EXPECT_EQ(journal.Text(), "a.click4");
    journal.Clear();
    // No release came in between, so the time runs from the press at 5002 + gap. That is two gaps
    // ago, and the count starts again at 1.
    Press(WM_LBUTTONDOWN, 112, 62, 5002 + 3 * gap);
    EXPECT_EQ(journal.Text(), "a.click1");
}

TEST_F(WindowMouseTest, AVisibleToolbarShiftsPressesUpAndADisabledWindowIgnoresThem) {
    HWND toolbar = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 200, 28, Native(), nullptr,
                                   GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(toolbar, nullptr);
    window->SetToolbarWindow(toolbar);
    // Client y is 90. Less the bar's height of 28 it becomes 62, inside the probe; unshifted, 90
    // would fall just below the probe's last row, 89.
    Press(WM_LBUTTONDOWN, 110, 28 + 50 + 12, 9000);
    EXPECT_EQ(journal.Text(), "a.click1");
    EXPECT_EQ(probe->lastLocal.v, 50 + 12);

    ShowWindow(toolbar, SW_HIDE);
    // The bar is still attached but hidden, so nothing is taken off. A shift would turn 57 into
    // 29, above the probe, and lastLocal would keep its old 62.
    Press(WM_LBUTTONDOWN, 110, 50 + 7, 9500);
    EXPECT_EQ(probe->lastLocal.v, 50 + 7);
    // Detached before it is destroyed, so the window is not left holding a dead handle.
    window->SetToolbarWindow(nullptr);
    DestroyWindow(toolbar);

    journal.Clear();
    window->SetAttribute(windAttr_Enabled, false);
    // SendMessageA delivers to a disabled window as well, so it is the framework that has to drop
    // this press.
    Press(WM_LBUTTONDOWN, 110, 60, 12000);
    EXPECT_EQ(journal.Text(), "");
}

// The framework's toolbar command and the menus' button-bar command toggle the same bar; each
// names what choosing it will do.
TEST_F(WindowMouseTest, ToolbarCommandsNameTheNextStateAndKeepTheSetting) {
    HWND toolbar = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 200, 28, Native(), nullptr,
                                   GetModuleHandleA(nullptr), nullptr);
    window->SetToolbarWindow(toolbar);
    // Each pass toggles twice and leaves the bar visible, which is the state the second command's
    // first check relies on.
    for (CommandT command : {cmd_ToggleToolbar, cmd_ToggleButtonBar}) {
        auto itemText = [&] {
            bool enabled = false, usesMark = false;
            uint16_t mark = 0;
            unsigned char text[256] = {0};
            window->GetCommandStatus(command, enabled, usesMark, mark, text);
            EXPECT_TRUE(enabled) << command;
            // The text is a Pascal string: the length is in byte 0 and the characters start at
            // byte 1. The zeroed buffer reads as empty if nothing is written.
            return std::string(reinterpret_cast<char*>(text + 1), text[0]);
        };
        EXPECT_EQ(itemText(), "Hide &Buttonbar") << command;
        window->HandleCommand(command, nullptr);
        EXPECT_FALSE(IsWindowVisible(toolbar)) << command;
        EXPECT_EQ(ApplicationWindowSettings().toolbarShown, 0) << command;
        EXPECT_EQ(itemText(), "Show &Buttonbar") << command;
        window->HandleCommand(command, nullptr);
        EXPECT_EQ(ApplicationWindowSettings().toolbarShown, 1) << command;
    }
    window->SetToolbarWindow(nullptr);
    DestroyWindow(toolbar);
}

TEST_F(WindowMouseTest, WheelNotchesAreWholeDeltasTowardZero) {
    // The messages below pass 0 as their point, so the pane is found from this one.
    SetCurrentPoint(120, 60);
    // The casts keep the sign in the high word: -120 travels as 0xFF88. Divided by 120 toward
    // zero, -60 gives 0, where rounding down would give -1, and 359 gives 2.
    for (int delta : {-120, 60, -60, 240, 359})
        SendMessageA(Native(), WM_MOUSEWHEEL, MAKEWPARAM(0, uint16_t(int16_t(delta))), 0);
    EXPECT_EQ(probe->wheel, (std::vector<int32_t>{-1, 0, 0, 2, 2}));
    EXPECT_EQ(probe->wheelAxis, kWheelAxisVertical);
}

TEST_F(WindowMouseTest, CursorAdjustReachesThePaneUnderThePointOnlyInTheClientArea) {
    SetCurrentPoint(130, 70);
    // The real pointer may have rested on the new window while it was shown.
    probe->cursorCalls = 0;
    // The result 1 tells Windows that the cursor has been set, so no default cursor replaces it.
    EXPECT_EQ(SendMessageA(Native(), WM_SETCURSOR, WPARAM(Native()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)), 1);
    EXPECT_EQ(probe->cursorCalls, 1);
    EXPECT_EQ(probe->cursorPoint.h, 130);
    EXPECT_EQ(probe->cursorPoint.v, 70);

    // The point still lies over the probe and only the hit code differs. The next message has the
    // client code but a point off the probe. Neither may raise the count.
    SendMessageA(Native(), WM_SETCURSOR, WPARAM(Native()), MAKELPARAM(HTCAPTION, WM_MOUSEMOVE));
    SetCurrentPoint(20, 150);
    SendMessageA(Native(), WM_SETCURSOR, WPARAM(Native()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(probe->cursorCalls, 1);
}

TEST_F(WindowMouseTest, ContentClickOnTheFrontWindowFollowsTheEnabledAttribute) {
    // A window that is not in front would be brought forward first, which is the next test's
    // subject.
    ASSERT_TRUE(IsFrontWindowOfLayer(*window));
    SMouseDownEvent event{};
    event.event.when = 20000;
    // QDPoint holds v before h, so this is h 110, v 60. It is converted in place, because the
    // click handler expects a screen point.
    QDPoint where{60, 110};
    window->WindowPointToScreen(where);
    event.event.where = where;
    window->HandleContentClick(event);
    EXPECT_EQ(journal.Text(), "a.click1");
    EXPECT_EQ(probe->lastLocal.h, 110);
    EXPECT_EQ(probe->lastLocal.v, 60);

    journal.Clear();
    window->SetAttribute(windAttr_Enabled, false);
    SMouseDownEvent again{};
    again.event.where = where;
    window->HandleContentClick(again);
    EXPECT_EQ(journal.Text(), "");
}

TEST_F(WindowMouseTest, ContentClickBehindComesForwardAndPassesAsTheAttributesSay) {
    LWindow* front = Make(kRegular);
    ASSERT_NE(front, nullptr);
    front->ShowPane();
    struct Case {
        const char* what;
        bool selectClick, delaySelect;
        const char* entry;
        bool forgetsClickedPane;
    } cases[] = {
        {"selecting click passes after activation", true, false, "a.activate a.click1", false},
        {"selecting click is eaten", false, false, "a.activate", false},
        {"delayed select: panes first, then forward", false, true, "a.click1 a.activate", true},
    };
    QDPoint where{60, 110};
    window->WindowPointToScreen(where);
    uint32_t when = 40000;
    for (const Case& c : cases) {
        // The previous case left the tested window in front, so each case has to put the other one
        // back before it clicks.
        front->BringToFront();
        caelix_test::PumpPending();
        ASSERT_FALSE(IsFrontWindowOfLayer(*window)) << c.what;
        // Both attributes are written in every case, so none inherits a setting from the case
        // before.
        window->SetAttribute(windAttr_GetSelectClick, c.selectClick);
        window->SetAttribute(windAttr_DelaySelect, c.delaySelect);
        journal.Clear();
        SMouseDownEvent event{};
        // Ticks 1000 apart keep each click a first one; otherwise the third case could read
        // a.click2.
        event.event.when = when += 1000;
        event.event.where = where;
        window->HandleContentClick(event);
        caelix_test::PumpPending();
        EXPECT_EQ(journal.Text(), c.entry) << c.what;
        EXPECT_TRUE(IsFrontWindowOfLayer(*window)) << c.what;
        if (c.forgetsClickedPane) {
            EXPECT_EQ(LPane::GetLastClickedPane(), nullptr) << c.what;
        }
    }
}

TEST_F(WindowMouseTest, AChildWindowOfAPaneGetsItsPressesAtItsOwnClientPoint) {
    HWND child = CreateWindowExA(0, "LViewClass", "", WS_CHILD | WS_VISIBLE, 100, 50, 60, 40, Native(), nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(child, nullptr);
    // Converted to LPane* before it becomes an integer, because the slot holds a bare address and
    // must be read back as the very type that was stored.
    SetWindowLongPtrA(child, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(static_cast<LPane*>(probe)));
    gToolboxEventRecord = ToolboxEventRecord{};
    gToolboxEventRecord.when = 60000;
    // The child covers the probe's rectangle, so (5, 6) here is (105, 56) in the window. The probe
    // must get 5 and 6, with no offset added.
    SendMessageA(child, WM_RBUTTONDOWN, 0, MAKELPARAM(5, 6));
    EXPECT_EQ(journal.Text(), "a.right");
    // The child's client point is the pane's local point.
    EXPECT_EQ(probe->lastLocal.h, 5);
    EXPECT_EQ(probe->lastLocal.v, 6);
    // Cleared first, so that messages sent during destruction no longer find the pane.
    SetWindowLongPtrA(child, GWLP_USERDATA, 0);
    DestroyWindow(child);
}

// A pane's own child window hands the keyboard to the window it stands in, whose shortcuts
// and keys reach the target; a hidden one (the OpenGL drawing's, under some systems) too.
TEST_F(WindowMouseTest, AChildWindowOfAPaneHandsTheFocusToItsWindow) {
    for (const DWORD shown : {DWORD(WS_VISIBLE), DWORD(0)}) {
        HWND child = CreateWindowExA(0, "LViewClass", "", WS_CHILD | shown, 100, 50, 60, 40, Native(), nullptr,
                                     GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(child, nullptr);
        SetForegroundWindow(Native());
        SetFocus(child);
        // The focus is read only after pending messages have run, so a handover that was posted
        // counts as well.
        caelix_test::PumpPending();
        EXPECT_EQ(GetFocus(), Native()) << (shown != 0 ? "shown" : "hidden");
        DestroyWindow(child);
    }
}

}  // namespace
