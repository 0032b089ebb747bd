// Event records keep the modifiers that were held when their message was made, however late
// the message is handled: input typed (or clicked) faster than the program takes it.
#include "toolbox/win32/system_events.h"
#include <gtest/gtest.h>

#include <initializer_list>

namespace {

struct Stroke {
    WORD key;
    bool up;
};

void Press(std::initializer_list<Stroke> strokes) {
    for (const Stroke& s : strokes) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = s.key;
        input.ki.wScan = WORD(MapVirtualKeyA(s.key, MAPVK_VK_TO_VSC));
        input.ki.dwFlags = s.up ? KEYEVENTF_KEYUP : 0;
        SendInput(1, &input, sizeof input);
    }
}

void ClickLeft(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    INPUT input[2]{};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, input, sizeof input[0]);
}

class TypedModifiers : public ::testing::Test {
protected:
    void SetUp() override {
        SetKeyDownSource(nullptr);
        WNDCLASSA wc{};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "TypedModifiersWindow";
        RegisterClassA(&wc);
        window = CreateWindowExA(WS_EX_TOPMOST, wc.lpszClassName, "typed", WS_POPUP | WS_VISIBLE, 100, 100, 200, 120,
                                 nullptr, nullptr, wc.hInstance, nullptr);
        ASSERT_NE(window, nullptr);
        SetForegroundWindow(window);
        SetFocus(window);
        Drain();
    }
    void TearDown() override {
        DestroyWindow(window);
        Drain();
    }
    // Takes the queue's messages without handling them until none has come for a while.
    void Drain() {
        MSG m{};
        for (int quiet = 0; quiet < 5; ++quiet) {
            while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
                DispatchMessageA(&m);   // a paint left undispatched would come back for ever
                quiet = 0;
            }
            Sleep(20);
        }
    }
    // Lets every stroke sent reach the queue, then takes messages up to the first one of
    // this kind and makes its record, as the main loop does when it comes to it.
    bool RecordOfFirst(UINT kind, WPARAM key, ToolboxEventRecord& record) {
        Sleep(100);
        MSG m{};
        for (int i = 0; i < 200; ++i) {
            if (!PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
                Sleep(10);
                continue;
            }
            if (m.message == kind && (key == 0 || m.wParam == key)) {
                MakeEventRecordFromMessage(m, record);
                return true;
            }
            if (m.message < WM_KEYFIRST || m.message > WM_MOUSELAST) DispatchMessageA(&m);
        }
        return false;
    }
    HWND window = nullptr;
};

// Each key is typed, its modifier let go (or pressed) before the program comes to the key.
TEST_F(TypedModifiers, AKeyKeepsTheModifiersItWasTypedWith) {
    struct Case {
        const char* name;
        std::initializer_list<Stroke> strokes;
        WORD laterHeld;   // a modifier pressed after the key, released after the check
        uint16_t expected;
    } cases[] = {
        {"Shift+A", {{VK_SHIFT, false}, {'A', false}, {'A', true}, {VK_SHIFT, true}}, 0, kModShift},
        {"Ctrl+A", {{VK_CONTROL, false}, {'A', false}, {'A', true}, {VK_CONTROL, true}}, 0, kModControl},
        {"Ctrl+Shift+A",
         {{VK_CONTROL, false}, {VK_SHIFT, false}, {'A', false}, {'A', true}, {VK_SHIFT, true}, {VK_CONTROL, true}},
         0, kModShift | kModControl},
        {"A, then Ctrl", {{'A', false}, {'A', true}, {VK_CONTROL, false}}, VK_CONTROL, 0},
        {"A, then Shift", {{'A', false}, {'A', true}, {VK_SHIFT, false}}, VK_SHIFT, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Press(c.strokes);
        ToolboxEventRecord down{}, typed{};
        ASSERT_TRUE(RecordOfFirst(WM_KEYDOWN, 'A', down));
        EXPECT_EQ(down.modifiers & (kModShift | kModControl | kModAlt), c.expected);
        ASSERT_TRUE(RecordOfFirst(WM_KEYUP, 'A', typed));
        EXPECT_EQ(typed.modifiers & (kModShift | kModControl | kModAlt), c.expected);
        if (c.laterHeld != 0) Press({{c.laterHeld, true}});
        Drain();
    }
}

// A click's Alt is not in the mouse message's flags: it too is read as of the message.
TEST_F(TypedModifiers, AClickKeepsTheAltItWasMadeWith) {
    Press({{VK_MENU, false}});
    Sleep(50);
    ClickLeft(window);
    Sleep(50);
    Press({{VK_MENU, true}});
    ToolboxEventRecord click{};
    ASSERT_TRUE(RecordOfFirst(WM_LBUTTONDOWN, 0, click));
    EXPECT_NE(click.modifiers & kModAlt, 0);
    Drain();
    ClickLeft(window);
    ToolboxEventRecord plain{};
    ASSERT_TRUE(RecordOfFirst(WM_LBUTTONDOWN, 0, plain));
    EXPECT_EQ(plain.modifiers & kModAlt, 0);
}

}  // namespace
