// Native check boxes, radio buttons and push buttons driven as a user would (BM_CLICK and the
// WM_COMMAND it sends), read back from the native windows, and a compiled layout of them
// building native children that follow their panes.
#include "control_test_support.h"
#include "framework/controls/buttons.h"
#include "framework/registry/framework_registrations.h"
#include "framework/registry/layout_creation.h"
#include "pane_test_support.h"
#include <string>

namespace {

using control_test::Heard;
using control_test::NotificationRoute;
using control_test::Recorder;
using pane_test::PaneTest;

// Checks each control in two places, the pane object and the native button under it, after a
// change from either side. The controls come from one layout built under the host window, and Find
// attaches the shared recorder, so a test hears just the controls it fetched that way. Heard
// entries hold the message, the value and the pane as sender, in the order of arrival. The range
// tests at the end use a control without a layout and look at how values map to 16-bit native
// positions and when the native range is synced.
constexpr int16_t kControlsLayout = 29920;   // 29902 was already a test window

using control_test::PlaceInParent;
using control_test::TextOf;

// True for BST_CHECKED alone. An indeterminate box would also give false, so a test that must tell
// the two apart reads BM_GETCHECK itself.
bool Checked(HWND window) { return SendMessageA(window, BM_GETCHECK, 0, 0) == BST_CHECKED; }

class ControlButtonTest : public control_test::ControlLayoutTest {
protected:
    ControlButtonTest() : ControlLayoutTest(kControlsLayout) {}
    // Found controls are heard by the recorder.
    template <class T>
    T* Find(const char (&id)[5]) {
        // The qualified name is needed because this Find hides the base class's; unqualified, it
        // would call itself.
        auto* found = ControlLayoutTest::Find<T>(id);
        if (found != nullptr) found->AttachListener(&recorder);
        return found;
    }
    // SendMessage returns after the click and the notification it causes have been handled, so
    // results can be checked on the next line.
    static void Click(LPane* pane) { SendMessageA(pane->GetOwnNativeWindow(), BM_CLICK, 0, 0); }

    Recorder recorder;
};

// The child id tells the kind of control, not the single control: "chk " and "off " both have
// 4405. What ties a window to its pane is the pointer in its user data.
TEST_F(ControlButtonTest, LayoutBuildsNativeChildrenInStepWithThePanes) {
    struct Expect {
        uint32_t code;
        const char* id;
        const char* windowClass;
        int childId;
        RECT place;   // in the root view's window, which is the host's
        bool enabled, visible;
        const char* text;
    };
    const Expect expected[] = {
        {FourCC("chk "), "chk ", "button", 4405, {30, 40, 150, 58}, true, true, "Show grid"},
        {FourCC("rad1"), "rad1", "button", 4404, {30, 70, 130, 88}, true, true, "Equatorial"},
        {FourCC("ok  "), "ok  ", "button", 4403, {220, 190, 285, 213}, true, true, "OK"},
        {FourCC("off "), "off ", "button", 4405, {30, 120, 150, 138}, false, true, "Disabled"},
        {FourCC("hide"), "hide", "button", 4403, {140, 190, 205, 213}, true, false, "Hidden"},
    };
    for (const Expect& e : expected) {
        LPane* pane = root->FindPaneWithId(PaneIDT(e.code));
        ASSERT_NE(pane, nullptr) << e.id;
        HWND window = pane->GetOwnNativeWindow();
        ASSERT_NE(window, nullptr) << e.id;
        char className[32] = {};
        GetClassNameA(window, className, sizeof(className));
        EXPECT_EQ(_stricmp(className, e.windowClass), 0) << className << " " << e.id;
        EXPECT_EQ(GetParent(window), host->Window()) << e.id;
        EXPECT_EQ(GetDlgCtrlID(window), e.childId) << e.id;
        EXPECT_EQ(GetWindowLongPtrA(window, GWLP_USERDATA), reinterpret_cast<LONG_PTR>(pane)) << e.id;
        const RECT r = PlaceInParent(window);
        EXPECT_EQ(r.left, e.place.left) << e.id;
        EXPECT_EQ(r.top, e.place.top) << e.id;
        EXPECT_EQ(r.right, e.place.right) << e.id;
        EXPECT_EQ(r.bottom, e.place.bottom) << e.id;
        EXPECT_EQ(IsWindowEnabled(window) != FALSE, e.enabled) << e.id;
        // IsWindowVisible also asks the parents, so these expectations hold only while the host
        // window itself is shown.
        EXPECT_EQ(IsWindowVisible(window) != FALSE, e.visible) << e.id;
        EXPECT_EQ(TextOf(window), e.text) << e.id;
        EXPECT_TRUE(GetWindowLongPtrA(window, GWL_STYLE) & WS_TABSTOP) << e.id;
    }
}

// The box starts at (30, 40), so a shift by (15, 5) puts both its left and top at 45.
TEST_F(ControlButtonTest, ShowHideEnableDisableAndMovesReachTheNativeWindow) {
    LPane* box = root->FindPaneWithId(FourCC("chk "));
    HWND window = box->GetOwnNativeWindow();
    box->HidePane();
    EXPECT_FALSE(IsWindowVisible(window));
    box->ShowPane();
    EXPECT_TRUE(IsWindowVisible(window));
    box->DisablePane();
    EXPECT_FALSE(IsWindowEnabled(window));
    box->EnablePane();
    EXPECT_TRUE(IsWindowEnabled(window));
    box->ShiftFrameBy(15, 5, false);
    const RECT r = PlaceInParent(window);
    EXPECT_EQ(r.left, 45);
    EXPECT_EQ(r.top, 45);
    box->CreateNativeParts();   // a second call makes no second window
    EXPECT_EQ(box->GetOwnNativeWindow(), window);

    // A pane that starts hidden or disabled has its native window from the start. Showing or
    // enabling it later merely changes that window's state.
    LPane* hidden = root->FindPaneWithId(FourCC("hide"));
    hidden->ShowPane();
    EXPECT_TRUE(IsWindowVisible(hidden->GetOwnNativeWindow()));
    LPane* off = root->FindPaneWithId(FourCC("off "));
    off->EnablePane();
    EXPECT_TRUE(IsWindowEnabled(off->GetOwnNativeWindow()));
}

// The value 2 has no native counterpart here: the window shows unchecked, not indeterminate. A
// click turns anything but on into on, so the values run 2, 1, 0, with one message for each step.
TEST_F(ControlButtonTest, ACheckBoxShownMixedTurnsOnThenOffWhenClicked) {
    auto* box = Find<LCheckBox>("chk ");
    ASSERT_NE(box, nullptr);
    HWND window = box->GetOwnNativeWindow();
    EXPECT_EQ(box->GetNumericValue(), 2);
    EXPECT_FALSE(Checked(window));
    EXPECT_EQ(SendMessageA(window, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    Click(box);
    EXPECT_EQ(box->GetNumericValue(), 1);
    EXPECT_TRUE(Checked(window));
    Click(box);
    EXPECT_EQ(box->GetNumericValue(), 0);
    EXPECT_FALSE(Checked(window));
    const auto self = reinterpret_cast<intptr_t>(box);
    EXPECT_EQ(recorder.heard, (std::vector<Heard>{{5001, 1, self}, {5001, 0, self}}));
}

// Values are held to the control's maximum, so 3 is stored and announced as 2. Only 1 shows as
// checked.
TEST_F(ControlButtonTest, TheProgramSetsACheckBoxAndItsWindowFollows) {
    auto* box = Find<LCheckBox>("chk ");
    HWND window = box->GetOwnNativeWindow();
    box->SetNumericValue(1);
    EXPECT_TRUE(Checked(window));
    box->SetNumericValue(1);   // the same value: nothing heard
    box->SetNumericValue(3);   // stored as 2, shown off
    EXPECT_EQ(box->GetNumericValue(), 2);
    EXPECT_FALSE(Checked(window));
    const auto self = reinterpret_cast<intptr_t>(box);
    EXPECT_EQ(recorder.heard, (std::vector<Heard>{{5001, 1, self}, {5001, 2, self}}));
}

// A click can turn a radio button on but never off, so the second click on other is silent. The
// first sends two messages, the value message 5003 and then msg_ControlClicked. The program can
// still turn it off through SetNumericValue.
TEST_F(ControlButtonTest, ARadioButtonTurnsOnOnceAndAnnouncesValueThenClicked) {
    auto* on = Find<LRadioButton>("rad1");
    auto* other = Find<LRadioButton>("rad2");
    ASSERT_TRUE(on && other);
    EXPECT_TRUE(Checked(on->GetOwnNativeWindow()));
    EXPECT_FALSE(Checked(other->GetOwnNativeWindow()));
    Click(on);   // already on: nothing changes
    EXPECT_TRUE(recorder.heard.empty());
    Click(other);
    EXPECT_EQ(other->GetNumericValue(), 1);
    EXPECT_TRUE(Checked(other->GetOwnNativeWindow()));
    Click(other);
    const auto self = reinterpret_cast<intptr_t>(other);
    EXPECT_EQ(recorder.heard, (std::vector<Heard>{{5003, 1, self}, {msg_ControlClicked, 1, self}}));
    other->SetNumericValue(0);
    EXPECT_FALSE(Checked(other->GetOwnNativeWindow()));
}

// A push button has no state to change, so each click announces the same value 7 again. The size
// 65 x 23 is the one its native window has in the layout test, 220 to 285 by 190 to 213.
TEST_F(ControlButtonTest, APushButtonAnnouncesItsValueOncePerClickAndGrewToItsNativeSize) {
    auto* ok = Find<LPushButton>("ok  ");
    ASSERT_NE(ok, nullptr);
    int16_t width = 0, height = 0;
    ok->CopyFrameSize(width, height);
    EXPECT_EQ(width, 65);
    EXPECT_EQ(height, 23);
    EXPECT_TRUE(ok->IsDefaultButton());
    // The button kinds are numbers within BS_TYPEMASK, not separate flags, so the style is masked
    // and then compared as a whole.
    EXPECT_EQ(GetWindowLongPtrA(ok->GetOwnNativeWindow(), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    Click(ok);
    Click(ok);
    const auto self = reinterpret_cast<intptr_t>(ok);
    EXPECT_EQ(recorder.heard, (std::vector<Heard>{{5004, 7, self}, {5004, 7, self}}));
    ok->CreateNativeParts();   // no second growth
    ok->CopyFrameSize(width, height);
    EXPECT_EQ(width, 65);
}

TEST_F(ControlButtonTest, TheDefaultLookTogglesOnlyItsOwnStyleBit) {
    auto* ok = Find<LPushButton>("ok  ");
    HWND window = ok->GetOwnNativeWindow();
    const LONG_PTR before = GetWindowLongPtrA(window, GWL_STYLE);
    ok->SetDefaultButton(false, true);
    EXPECT_EQ(GetWindowLongPtrA(window, GWL_STYLE), before & ~LONG_PTR(BS_DEFPUSHBUTTON));
    // Setting the same state twice must clear the bit, not flip it; a flip would bring the default
    // look back here.
    ok->SetDefaultButton(false, true);   // already off
    ok->SetDefaultButton(true, false);
    // WS_VISIBLE is left out on both sides, so this comparison says nothing about visibility.
    EXPECT_EQ(GetWindowLongPtrA(window, GWL_STYLE) & ~LONG_PTR(WS_VISIBLE), before & ~LONG_PTR(WS_VISIBLE));
    EXPECT_TRUE(ok->IsDefaultButton());
}

// The stray window has the right parent and a check box id but no pane in its user data, so the
// notification is refused. For a real check box the code must also fit: BN_SETFOCUS is no click,
// and the value stays 2.
TEST_F(ControlButtonTest, NotificationsFromWindowsWithoutAPaneAreLeftAlone) {
    // For a child window the menu argument carries the child id.
    HWND stray = CreateWindowExA(0, "button", "x", WS_CHILD | BS_CHECKBOX, 0, 0, 10, 10, host->Window(),
                                 reinterpret_cast<HMENU>(uintptr_t(kNativeIdCheckBox)), GetModuleHandleA(nullptr),
                                 nullptr);
    EXPECT_FALSE(HandleNativeControlNotification(stray, kNativeIdCheckBox, BN_CLICKED));
    DestroyWindow(stray);
    auto* box = Find<LCheckBox>("chk ");
    EXPECT_FALSE(HandleNativeControlNotification(box->GetOwnNativeWindow(), kNativeIdCheckBox, BN_SETFOCUS));
    EXPECT_EQ(box->GetNumericValue(), 2);
}

// The native range of a control whose bounds exceed 16 bits.
class RangeControl : public LWin32Control {
public:
    // The value starts at the minimum. The control is never given a native window.
    RangeControl(int32_t minimum, int32_t maximum)
        : LWin32Control(pane_test::MakePaneRecord(0, 0, 0, 10, 10), 0, minimum, minimum, maximum) {}
    // Records the value at the moment of the sync, which shows whether the value had already been
    // moved into the new bounds.
    void SyncNativeRange() override { syncs.push_back(GetNumericValue()); }
    std::vector<int32_t> syncs;
};

class NativeRangeTest : public PaneTest {};

// Positions run from 0 at the minimum. A range up to 32767 maps one to one, while a wider one is
// scaled to 0..32767 and rounded down: 32767 in 0..65534 gives 32767 * 32767 / 65534 = 16383.5, so
// 16383. The full 32-bit range spans 4294967295, which does not fit in int32_t, so the arithmetic
// has to be wider.
TEST_F(NativeRangeTest, NativePositionsScaleOnlyRangesBeyondSixteenBits) {
    struct Case { int32_t minimum, maximum, value; int16_t position; };
    const Case cases[] = {
        {0, 32767, 32767, 32767}, {0, 32767, 100, 100}, {0, 65534, 32767, 16383},
        {-100, 100, -100, 0},     {INT32_MIN, INT32_MAX, 0, 16383}, {INT32_MIN, INT32_MAX, INT32_MAX, 32767},
    };
    for (const Case& c : cases) {
        RangeControl control(c.minimum, c.maximum);
        EXPECT_EQ(control.ValueToNativePosition(c.value), c.position) << c.minimum << ".." << c.maximum << " " << c.value;
    }
    EXPECT_TRUE(LWin32Control::FitsInShort(-32768));
    EXPECT_FALSE(LWin32Control::FitsInShort(32768));
}

TEST_F(NativeRangeTest, ANewBoundSyncsTheNativeRangeOnceAfterTheValueMoved) {
    RangeControl control(0, 100);
    control.SetNumericValue(10);
    // Drops whatever was recorded while the value was being set up.
    control.syncs.clear();
    control.SetUpperBound(100);   // unchanged: no sync
    control.SetLowerBound(0);
    EXPECT_TRUE(control.syncs.empty());
    // The value 10 is first pulled down to 5 and then synced. Raising the bound to 90 leaves the
    // value at 5 but still syncs. The lower bound 30 then lifts it to 30, so the list is 5, 5, 30.
    control.SetUpperBound(5);
    control.SetUpperBound(90);
    control.SetLowerBound(30);
    EXPECT_EQ(control.syncs, (std::vector<int32_t>{5, 5, 30}));
}

}  // namespace
