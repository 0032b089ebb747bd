// The OS layer on Win32 and the toolbox layer's event services: event records from
// messages, modifier flags from injected key state, the tracking step, AlphaBlend.
#include "framework/app/application.h"
#include "framework/app/fpu_control.h"
#include "framework/app/os_layer.h"
#include "foundation/os/windows_os.h"
#include "tests/framework/win32/window_test_support.h"
#include "toolbox/win32/system_events.h"
#include <gtest/gtest.h>
#include "toolbox/clock.h"
#include <algorithm>
#include <set>

namespace {

// The keys that count as down, by virtual key code. HeldKeys answers from this set in place of the
// real keyboard and mouse, so the results don't depend on what is pressed while the tests run.
std::set<int> gHeld;
bool HeldKeys(int key) { return gHeld.count(key) != 0; }

class InjectedKeys : public testing::Test {
protected:
    void SetUp() override {
        gHeld.clear();
        SetKeyDownSource(HeldKeys);
    }
    // A null source removes HeldKeys, which would otherwise go on answering for tests outside this
    // fixture.
    void TearDown() override { SetKeyDownSource(nullptr); }
};

// The two functions differ on purpose: the wheel flags leave out Caps Lock and the mouse button.
// Alt with Caps Lock gives 0x0500 in one and 0x0100 in the other, and the button's 0x0080 appears
// only in the first. Control sets two bits, 0x1000 and 0x0800.
TEST_F(InjectedKeys, ModifierFlagsFollowTheKeysHeld) {
    struct Case {
        std::set<int> keys;
        uint16_t current;
        uint16_t wheel;
    };
    // Windows reports the physical buttons in its key state, so with swapped buttons the primary
    // one is VK_RBUTTON.
    const int primary = GetSystemMetrics(SM_SWAPBUTTON) != 0 ? VK_RBUTTON : VK_LBUTTON;
    const Case cases[] = {
        {{}, 0, 0},
        {{VK_SHIFT}, 0x0200, 0x0200},
        {{VK_CONTROL}, 0x1800, 0x1800},
        {{VK_MENU, VK_CAPITAL}, 0x0500, 0x0100},
        {{primary}, 0x0080, 0},
    };
    for (const Case& c : cases) {
        gHeld = c.keys;
        EXPECT_EQ(GetCurrentModifierFlags(), c.current);
        EXPECT_EQ(TWindowsOS::GetModifierFlags(), c.wheel);
    }
}

// The same state variable is passed to both steps, and the second step must overwrite the 5 left
// by the first.
TEST_F(InjectedKeys, TheTrackingStepEndsOnceTheButtonIsUp) {
    const int primary = GetSystemMetrics(SM_SWAPBUTTON) != 0 ? VK_RBUTTON : VK_LBUTTON;
    QDPoint point;
    uint16_t state = 0;
    gHeld = {primary};
    EXPECT_EQ(TheOS().TrackMouseStep(nullptr, point, state), 0);
    EXPECT_EQ(state, 5);
    gHeld.clear();
    TheOS().TrackMouseStep(nullptr, point, state);
    EXPECT_EQ(state, 2);
}

TEST_F(InjectedKeys, MouseMessagesMakeMouseRecordsWithTheirOwnModifiers) {
    MSG message{};
    message.message = WM_LBUTTONDOWN;
    message.wParam = MK_LBUTTON | MK_SHIFT;
    message.time = 1000;   // one second: 60 ticks
    // Screen coordinates are cut to 16 bits: -3 survives, while 70000 wraps to 70000 - 65536 =
    // 4464.
    message.pt = POINT{-3, 70000};
    ToolboxEventRecord record;
    MakeEventRecordFromMessage(message, record);
    EXPECT_EQ(record.what, mouseDown);
    EXPECT_EQ(record.when, 60u);
    EXPECT_EQ(record.where.h, -3);
    EXPECT_EQ(record.where.v, int16_t(70000 & 0xFFFF));
    const uint16_t button = GetSystemMetrics(SM_SWAPBUTTON) != 0 ? 0 : 0x0080;
    // No key is held in gHeld here, so the shift bit can only have come from the message's wParam.
    EXPECT_EQ(record.modifiers, uint16_t(button | 0x0200));
    message.message = WM_LBUTTONUP;
    message.wParam = 0;
    MakeEventRecordFromMessage(message, record);
    EXPECT_EQ(record.what, mouseUp);
    EXPECT_EQ(record.modifiers, 0);
}

TEST_F(InjectedKeys, KeyMessagesMakeKeyRecords) {
    MSG message{};
    message.message = WM_CHAR;
    message.wParam = 'q';
    ToolboxEventRecord record;
    MakeEventRecordFromMessage(message, record);
    EXPECT_EQ(record.what, keyDown);
    // The low byte holds the character and the byte above it the key code, so 'q' (0x71) gives
    // 0x0C71.
    EXPECT_EQ(record.message, 0x0C00u | uint32_t('q'));   // the toolbox key code of Q
    message.message = WM_KEYDOWN;
    message.wParam = VK_RETURN;
    // Bit 30 of lParam tells that the key was already down before this message, which turns
    // keyDown into autoKey.
    message.lParam = LPARAM(1) << 30;   // a repeat
    // Key messages carry no modifier bits of their own, so these come from the key source.
    gHeld = {VK_CONTROL};
    MakeEventRecordFromMessage(message, record);
    EXPECT_EQ(record.what, autoKey);
    EXPECT_EQ(record.message, 0x240Du);   // Return's toolbox key code
    EXPECT_EQ(record.modifiers, 0x1800);
    message.message = WM_TIMER;
    MakeEventRecordFromMessage(message, record);
    EXPECT_EQ(record.what, nullEvent);
}

TEST(SystemEvents, APendingMouseUpIsTakenOnce) {
    caelix_test::TestWindow window("LViewClass");
    PostMessageA(window.Get(), WM_LBUTTONUP, 0, MAKELPARAM(5, 6));
    ToolboxEventRecord record;
    EXPECT_TRUE(TakePendingMouseUp(record));
    EXPECT_EQ(record.what, mouseUp);
    EXPECT_FALSE(TakePendingMouseUp(record));
}

TEST(SystemEvents, TimingAndDevices) {
    // The system's milliseconds become sixtieths of a second, never less than 1: 500 ms gives 30
    // ticks.
    EXPECT_EQ(DoubleClickTicks(), std::max<uint32_t>(GetDoubleClickTime() * 60 / 1000, 1));
    const uint32_t before = TickCount();
    // Asks for 3 ticks but accepts 2, which leaves one tick of slack for where in a tick the count
    // was read.
    EXPECT_GE(PauseTicks(3) - before, 2u);
    const auto devices = GetDisplayDevices();
    ASSERT_FALSE(devices.empty());
    EXPECT_TRUE(devices.front().isMain);
    EXPECT_GT(devices.front().bounds.right, devices.front().bounds.left);
}

int gBeeps = 0;
TEST(SystemEvents, TheBeepGoesToTheSinkWhileOneIsSet) {
    gBeeps = 0;
    SetBeepSink([] { ++gBeeps; });
    SystemBeep();
    SetBeepSink(nullptr);
    EXPECT_EQ(gBeeps, 1);
}

TEST(OSLayer, AlphaBlendIsLookedUpOnceAndNeverOnWindows9x) {
    gSystemIsNotWindows9x = false;
    // An earlier test in the same process may already have made the lookup, and the check below
    // needs a clean start.
    ResetAlphaBlendLookupForTesting();
    EXPECT_FALSE(TheOS().CanAlphaBlend());
    EXPECT_FALSE(AlphaBlendLookupWasMade());
    gSystemIsNotWindows9x = true;
    EXPECT_TRUE(TheOS().CanAlphaBlend());
    EXPECT_TRUE(AlphaBlendLookupWasMade());
}

TEST(OSLayer, AlphaBlendDrawsWhenAvailable) {
    HDC screen = GetDC(nullptr);
    HDC target = CreateCompatibleDC(screen);
    HDC source = CreateCompatibleDC(screen);
    HBITMAP targetBits = CreateCompatibleBitmap(screen, 4, 4);
    HBITMAP sourceBits = CreateCompatibleBitmap(screen, 4, 4);
    HGDIOBJ oldTarget = SelectObject(target, targetBits);
    HGDIOBJ oldSource = SelectObject(source, sourceBits);
    RECT all{0, 0, 4, 4};
    FillRect(target, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    FillRect(source, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // Constant alpha 128 of 255 without per-pixel alpha: white over black comes out near 128. The
    // wide bounds, 100 to 160, allow for rounding and for the screen's colour format.
    BLENDFUNCTION half{AC_SRC_OVER, 0, 128, 0};
    EXPECT_TRUE(OSAlphaBlend(target, 0, 0, 4, 4, source, 0, 0, 4, 4, half));
    const COLORREF mixed = GetPixel(target, 1, 1);
    EXPECT_GT(GetRValue(mixed), 100);
    EXPECT_LT(GetRValue(mixed), 160);
    // A bitmap can't be deleted while it is selected into a device context, so the old ones go
    // back first.
    SelectObject(target, oldTarget);
    SelectObject(source, oldSource);
    DeleteObject(targetBits);
    DeleteObject(sourceBits);
    DeleteDC(target);
    DeleteDC(source);
    ReleaseDC(nullptr, screen);
}

TEST(OSLayer, EndingTheEventLoopSetsTheQuittingState) {
    LCommander::SetDefaultCommander(nullptr);
    LApplication app;
    app.SetRunState(kRunRunning);
    // Set beforehand so that the check below can see EndEventLoop clear it.
    gCommandStatusRefreshFlagged = true;
    TheOS().EndEventLoop();
    EXPECT_EQ(app.GetRunState(), kRunQuitting);
    EXPECT_FALSE(gCommandStatusRefreshFlagged);
}

TEST(OSLayer, WindowRectanglesAsToolboxRectangles) {
    caelix_test::TestWindow window("LWindowClass");
    const QDRect frame = GetWindowRectGlobal(window.Get());
    const QDRect content = GetClientRectGlobal(window.Get());
    EXPECT_EQ(frame.right - frame.left, 200);
    EXPECT_EQ(frame.bottom - frame.top, 150);
    EXPECT_GE(content.left, frame.left);
    EXPECT_GT(content.top, frame.top);   // below the caption
    // A Pascal string: the first byte, 0x0b, is the length, 11 characters. The hex escape ends at
    // the T; a title that began with a digit or a letter from a to f would be swallowed into it.
    const unsigned char title[] = "\x0bTest window";
    EXPECT_EQ(FindProgramWindowByTitle(title), window.Get());
}

TEST(FloatingPointControl, RestoreBringsBackBothX87AndSSEState) {
    SaveFPUControlWord();
    const uint32_t x87 = GetFPUControlWord();
    const uint32_t sse = GetSSEControlWord();
    // Clears the two x87 precision bits. Like the rounding bits below, this must come after the
    // save, which is what the restore goes back to.
    SetFPUControlWord((x87 & ~0x0300u));          // single precision
    SetSSEControlWord((sse & ~0x6000u) | 0x6000u);   // round toward zero
    EXPECT_NE(GetSSEControlWord(), sse);
    RestoreFPUControlWord();
    EXPECT_EQ(GetFPUControlWord(), x87);
    EXPECT_EQ(GetSSEControlWord(), sse);
}

}  // namespace
