// The key field of event records made from Win32 key messages: the character in the low
// byte and the toolbox key code in the next one, for key-downs and for characters.
#include "toolbox/win32/system_events.h"
#include <gtest/gtest.h>

namespace {

constexpr LPARAM kExtended = LPARAM(1) << 24;

uint32_t KeyFieldOf(UINT message, WPARAM wParam, LPARAM lParam) {
    MSG m{};
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    ToolboxEventRecord record;
    MakeEventRecordFromMessage(m, record);
    return record.message;
}

uint8_t KeyCodeOf(UINT message, WPARAM wParam, LPARAM lParam) {
    return uint8_t((KeyFieldOf(message, wParam, lParam) >> 8) & 0xFF);
}

TEST(KeyCodesTest, KeyDownsCarryTheToolboxKeyCode) {
    struct Case {
        WPARAM key;
        LPARAM flags;
        uint8_t code;
    };
    const Case cases[] = {
        {VK_ESCAPE, 0, 0x35},  {VK_RETURN, 0, 0x24},  {VK_RETURN, kExtended, 0x4C}, {VK_TAB, 0, 0x30},
        {VK_BACK, 0, 0x33},    {VK_DELETE, kExtended, 0x75}, {VK_CLEAR, 0, 0x47},  {VK_LEFT, kExtended, 0x7B},
        {VK_RIGHT, kExtended, 0x7C}, {VK_DOWN, kExtended, 0x7D}, {VK_UP, kExtended, 0x7E},
        {VK_HOME, kExtended, 0x73},  {VK_END, kExtended, 0x77},  {VK_PRIOR, kExtended, 0x74},
        {VK_NEXT, kExtended, 0x79},  {VK_F1, 0, 0x7A},  {VK_F5, 0, 0x60},  {VK_F15, 0, 0x71},
        {'A', 0, 0x00}, {'S', 0, 0x01}, {'Z', 0, 0x06}, {'1', 0, 0x12}, {'0', 0, 0x1D}, {VK_SPACE, 0, 0x31},
        {VK_NUMPAD0, 0, 0x52}, {VK_NUMPAD9, 0, 0x5C},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(KeyCodeOf(WM_KEYDOWN, c.key, 1 | c.flags), c.code);
        EXPECT_EQ(KeyCodeOf(WM_KEYUP, c.key, 1 | c.flags), c.code);
    }
    // The character stays in the low byte.
    EXPECT_EQ(KeyFieldOf(WM_KEYDOWN, VK_ESCAPE, 1), 0x351Bu);
    EXPECT_EQ(KeyFieldOf(WM_KEYDOWN, VK_RETURN, 1), 0x240Du);
}

TEST(KeyCodesTest, CharactersTakeTheKeyCodeFromTheirKey) {
    struct Case {
        WPARAM character;
        UINT scanCode;
        LPARAM flags;
        uint32_t field;
    };
    const Case cases[] = {
        {27, 0x01, 0, 0x351B},           // Escape by scan code
        {13, 0x1C, 0, 0x240D},           // Return
        {13, 0x1C, kExtended, 0x4C0D},   // the keypad's Enter
        {9, 0x0F, 0, 0x3009},            // Tab
        {8, 0x0E, 0, 0x3308},            // backspace
        {27, 0, 0, 0x351B},              // no scan code: the key that types it
        {13, 0, 0, 0x240D},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(KeyFieldOf(WM_CHAR, c.character, 1 | (LPARAM(c.scanCode) << 16) | c.flags), c.field);
    }
}

bool NoKeyHeld(int) { return false; }

// The Alt bit comes from the message itself: the key state read later may have lost it.
TEST(KeyCodesTest, SystemKeysWithAltCarryTheAltModifier) {
    SetKeyDownSource(&NoKeyHeld);
    constexpr LPARAM kAltDown = LPARAM(1) << 29;
    struct Case {
        UINT message;
        WPARAM key;
        LPARAM flags;
        bool alt;
    };
    const Case cases[] = {
        {WM_SYSKEYDOWN, 'E', kAltDown, true}, {WM_SYSCHAR, 'e', kAltDown, true},
        {WM_SYSKEYUP, 'W', kAltDown, true},   {WM_SYSKEYDOWN, VK_F10, 0, false},   // F10 alone
        {WM_KEYDOWN, 'E', 0, false},          {WM_CHAR, 'e', 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        MSG m{};
        m.message = c.message;
        m.wParam = c.key;
        m.lParam = 1 | c.flags;
        ToolboxEventRecord record;
        MakeEventRecordFromMessage(m, record);
        EXPECT_EQ((record.modifiers & kModAlt) != 0, c.alt);
    }
    SetKeyDownSource(nullptr);
}

TEST(KeyCodesTest, OtherMessagesHaveNoKeyField) {
    EXPECT_EQ(KeyFieldOf(WM_LBUTTONDOWN, 0, 0), 0u);
    EXPECT_EQ(KeyFieldOf(WM_PAINT, VK_ESCAPE, 0), 0u);
}

}  // namespace
