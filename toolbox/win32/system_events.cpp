/*
 * Turns Win32 messages and system state into toolbox event records, modifier bits, tick counts and
 * a list of displays. A message passes through helpers that work out its kind, its key and its
 * modifiers, and the record is put together from their answers. Key and button queries go through
 * one replaceable source and the beep through another, both plain globals without locking. Times
 * are converted from milliseconds to sixtieths of a second in 64-bit arithmetic, so that the
 * multiplication can't overflow.
 */
#include "toolbox/win32/system_events.h"
#include "foundation/core/numeric_convert.h"
#include "toolbox/clock.h"
#include <algorithm>

namespace {

// While set, this answers both the "now" and the "as of the message" key queries, so the two can't
// differ; null means the system is asked.
KeyDownSource gKeySource = nullptr;
BeepSink gBeepSink = nullptr;

int PrimaryButtonKey() { return GetSystemMetrics(SM_SWAPBUTTON) != 0 ? VK_RBUTTON : VK_LBUTTON; }

uint16_t ModifiersFromMouseFlags(WPARAM flags) {
    uint16_t modifiers = 0;
    const WPARAM primary = GetSystemMetrics(SM_SWAPBUTTON) != 0 ? MK_RBUTTON : MK_LBUTTON;
    if (flags & primary) modifiers |= kModButton;
    if (flags & MK_SHIFT) modifiers |= kModShift;
    if (flags & MK_CONTROL) modifiers |= kModControl;
    // A mouse message's flags have no bits for Alt and Caps Lock, so these two come from the
    // thread's key state.
    if (WasKeyDownAtMessage(VK_MENU)) modifiers |= kModAlt;
    if (WasKeyDownAtMessage(VK_CAPITAL)) modifiers |= kModCapsLock;
    return modifiers;
}

// Bit 29 of a key message's lParam: Alt was held.
bool IsAltKeyMessage(const MSG& message) {
    switch (message.message) {
    case WM_SYSKEYDOWN: case WM_SYSKEYUP: case WM_SYSCHAR:
        return (message.lParam & (LPARAM(1) << 29)) != 0;
    default:
        return false;
    }
}

bool IsMouseMessage(UINT m) { return m >= WM_MOUSEFIRST && m <= WM_MOUSELAST; }

// The second press of a double click is reported as an ordinary mouseDown, so a double click has
// to be told from the event times. Key-down and character messages share the kinds keyDown and
// autoKey: a key press that is also translated into a character gives two messages of the same
// kind.
uint16_t KindOf(const MSG& message) {
    switch (message.message) {
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK: case WM_RBUTTONDBLCLK: case WM_MBUTTONDBLCLK:
        return mouseDown;
    case WM_LBUTTONUP: case WM_RBUTTONUP: case WM_MBUTTONUP:
        return mouseUp;
    case WM_KEYDOWN: case WM_SYSKEYDOWN: case WM_CHAR: case WM_SYSCHAR:
        // Bit 30 of lParam: the key was already down, a repeat.
        return (message.lParam & (LPARAM(1) << 30)) != 0 ? autoKey : keyDown;
    case WM_KEYUP: case WM_SYSKEYUP:
        return keyUp;
    case WM_PAINT:
        return updateEvt;
    case WM_ACTIVATE:
        return activateEvt;
    default:
        return nullEvent;
    }
}

// Toolbox key codes of the keys of a standard keyboard, by virtual key; 0 for keys
// without one. The numeric keypad's Enter is Return with the extended-key bit.
struct KeyCodeTable {
    // Entries not assigned below stay 0. The letter A has code 0 as well, so a 0 from the table
    // doesn't by itself show that a key has no code.
    uint8_t code[256] = {};
    constexpr KeyCodeTable() {
        constexpr uint8_t letters[26] = {0x00, 0x0B, 0x08, 0x02, 0x0E, 0x03, 0x05, 0x04, 0x22, 0x26, 0x28, 0x25, 0x2E,
                                         0x2D, 0x1F, 0x23, 0x0C, 0x0F, 0x01, 0x11, 0x20, 0x09, 0x0D, 0x07, 0x10, 0x06};
        // These loops rely on virtual keys running in sequence: letters and digits have their
        // ASCII values, and the keypad digits and function keys are consecutive.
        for (int i = 0; i < 26; ++i) code['A' + i] = letters[i];
        constexpr uint8_t digits[10] = {0x1D, 0x12, 0x13, 0x14, 0x15, 0x17, 0x16, 0x1A, 0x1C, 0x19};
        for (int i = 0; i < 10; ++i) code['0' + i] = digits[i];
        constexpr uint8_t keypad[10] = {0x52, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5B, 0x5C};
        for (int i = 0; i < 10; ++i) code[VK_NUMPAD0 + i] = keypad[i];
        constexpr uint8_t functionKeys[15] = {0x7A, 0x78, 0x63, 0x76, 0x60, 0x61, 0x62, 0x64,
                                              0x65, 0x6D, 0x67, 0x6F, 0x69, 0x6B, 0x71};
        for (int i = 0; i < 15; ++i) code[VK_F1 + i] = functionKeys[i];
        code[VK_RETURN] = 0x24;
        code[VK_TAB] = 0x30;
        code[VK_SPACE] = 0x31;
        code[VK_BACK] = 0x33;
        code[VK_ESCAPE] = 0x35;
        code[VK_SHIFT] = 0x38;
        code[VK_CAPITAL] = 0x39;
        code[VK_MENU] = 0x3A;
        code[VK_CONTROL] = 0x3B;
        code[VK_DECIMAL] = 0x41;
        code[VK_MULTIPLY] = 0x43;
        code[VK_ADD] = 0x45;
        code[VK_CLEAR] = 0x47;
        code[VK_DIVIDE] = 0x4B;
        code[VK_SUBTRACT] = 0x4E;
        code[VK_HELP] = 0x72;
        code[VK_INSERT] = 0x72;
        code[VK_HOME] = 0x73;
        code[VK_PRIOR] = 0x74;
        code[VK_DELETE] = 0x75;
        code[VK_END] = 0x77;
        code[VK_NEXT] = 0x79;
        code[VK_LEFT] = 0x7B;
        code[VK_RIGHT] = 0x7C;
        code[VK_DOWN] = 0x7D;
        code[VK_UP] = 0x7E;
        code[VK_OEM_PLUS] = 0x18;
        code[VK_OEM_MINUS] = 0x1B;
        code[VK_OEM_6] = 0x1E;
        code[VK_OEM_4] = 0x21;
        code[VK_OEM_7] = 0x27;
        code[VK_OEM_1] = 0x29;
        code[VK_OEM_5] = 0x2A;
        code[VK_OEM_COMMA] = 0x2B;
        code[VK_OEM_2] = 0x2C;
        code[VK_OEM_PERIOD] = 0x2F;
        code[VK_OEM_3] = 0x32;
    }
};
constexpr KeyCodeTable kKeyCodes;
constexpr uint8_t kEnterKeyCode = 0x4C;

bool IsExtendedKey(LPARAM lParam) { return (lParam & (LPARAM(1) << 24)) != 0; }

// A character message names its key by scan code; without one (a message made by a
// program) the key that types the character stands in.
UINT VirtualKeyOfCharacter(const MSG& message) {
    // Bits 16 to 23 of lParam hold the scan code.
    const UINT scanCode = UINT((message.lParam >> 16) & 0xFF);
    if (scanCode != 0)
        if (const UINT key = MapVirtualKeyA(scanCode, MAPVK_VSC_TO_VK); key != 0) return key;
    // VkKeyScanA puts the virtual key in the low byte and the shift state in the high byte, hence
    // the mask. It answers -1 when no key of the layout types the character, which becomes key 0.
    const SHORT typed = VkKeyScanA(char(message.wParam & 0xFF));
    return typed == -1 ? 0 : UINT(typed & 0xFF);
}

// Packs the character into bits 0 to 7 and the key code into bits 8 to 15. Return typed as
// character 0x0D has key code 0x24 and gives 0x240D; with the extended bit set the code is 0x4C
// and the result 0x4C0D. Messages that aren't about keys give 0.
uint32_t KeyMessageOf(const MSG& message) {
    const bool extended = IsExtendedKey(message.lParam);
    switch (message.message) {
    case WM_CHAR: case WM_SYSCHAR: {
        const uint32_t character = uint32_t(message.wParam) & 0xFFu;
        return character | (uint32_t(KeyCodeOfVirtualKey(VirtualKeyOfCharacter(message), extended)) << 8);
    }
    case WM_KEYDOWN: case WM_SYSKEYDOWN: case WM_KEYUP: case WM_SYSKEYUP: {
        const UINT key = UINT(message.wParam);
        // This mapping ignores Shift and gives letters as capitals, so the character typed is
        // known only from the character messages. The mask also drops the high bit that marks a
        // dead key.
        const uint32_t character = MapVirtualKeyA(key, MAPVK_VK_TO_CHAR) & 0xFFu;
        return character | (uint32_t(KeyCodeOfVirtualKey(key, extended)) << 8);
    }
    default:
        return 0;
    }
}

}  // namespace

uint8_t KeyCodeOfVirtualKey(UINT virtualKey, bool extended) {
    // Both Enter keys arrive as VK_RETURN, so the extended one must be picked out before the table
    // lookup.
    if (virtualKey == VK_RETURN && extended) return kEnterKeyCode;
    return virtualKey < 256 ? kKeyCodes.code[virtualKey] : 0;
}

void SetKeyDownSource(KeyDownSource source) { gKeySource = source; }

bool IsKeyHeldDown(int virtualKey) {
    if (gKeySource != nullptr) return gKeySource(virtualKey);
    return (GetAsyncKeyState(virtualKey) & 0x8000) != 0;
}

bool WasKeyDownAtMessage(int virtualKey) {
    if (gKeySource != nullptr) return gKeySource(virtualKey);
    // The high bit means held. The low bit, which holds the toggle state, is ignored, so Caps Lock
    // counts only while its key is pressed, not while its light is on.
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

uint16_t ModifiersAsOfMessage() {
    uint16_t modifiers = 0;
    if (WasKeyDownAtMessage(PrimaryButtonKey())) modifiers |= kModButton;
    if (WasKeyDownAtMessage(VK_MENU)) modifiers |= kModAlt;
    if (WasKeyDownAtMessage(VK_SHIFT)) modifiers |= kModShift;
    if (WasKeyDownAtMessage(VK_CAPITAL)) modifiers |= kModCapsLock;
    if (WasKeyDownAtMessage(VK_CONTROL)) modifiers |= kModControl;
    return modifiers;
}

void MakeEventRecordFromMessage(const MSG& message, ToolboxEventRecord& record) {
    record.what = KindOf(message);
    record.message = KeyMessageOf(message);
    // Message times are milliseconds since the system started; ticks are sixtieths.
    record.when = uint32_t((uint64_t(message.time) * 60u) / 1000u);
    record.where = MakeGlobalPoint(int32_t(message.pt.x), int32_t(message.pt.y));
    // The wheel message lies within the mouse message range but takes its modifiers from the key
    // state, as non-mouse messages do.
    record.modifiers = IsMouseMessage(message.message) && message.message != WM_MOUSEWHEEL
                           ? ModifiersFromMouseFlags(message.wParam)
                           : ModifiersAsOfMessage();
    // A system key message says itself whether Alt was down, where the key state read a moment
    // later may not yet (or no longer) show it.
    if (IsAltKeyMessage(message)) record.modifiers |= kModAlt;
}

bool IsMouseButtonStillDown() {
    const int key = PrimaryButtonKey();
    if (IsKeyHeldDown(key)) return true;
    // An installed source has the last word; going on would mix in the real button and the real
    // queue.
    if (gKeySource != nullptr) return false;
    // Some systems (Wine) report a press asynchronously only a moment after its message
    // arrived: the button counts as held while the messages read say so and no release waits.
    MSG up{};
    // PM_NOREMOVE leaves the release in the queue, where TakePendingMouseUp can still fetch it.
    return (GetKeyState(key) & 0x8000) != 0 && !PeekMessageA(&up, nullptr, WM_LBUTTONUP, WM_LBUTTONUP, PM_NOREMOVE);
}

bool TakePendingMouseUp(ToolboxEventRecord& record) {
    MSG message{};
    // The null window takes a release meant for any window of this thread. When none waits, the
    // record is left untouched.
    if (!PeekMessageA(&message, nullptr, WM_LBUTTONUP, WM_LBUTTONUP, PM_REMOVE)) return false;
    MakeEventRecordFromMessage(message, record);
    return true;
}

uint32_t DoubleClickTicks() {
    // A double-click time of 500 ms gives 30 ticks. The division rounds down, so the lower limit
    // of 1 keeps a very short time from becoming 0.
    const uint32_t ticks = uint32_t((uint64_t(GetDoubleClickTime()) * 60u) / 1000u);
    return std::max<uint32_t>(ticks, 1);
}

uint32_t PauseTicks(uint32_t ticks) {
    // Rounds down to whole milliseconds: 1 tick sleeps 16 ms, 3 ticks sleep 50 ms. The calling
    // thread is blocked and handles no messages meanwhile.
    Sleep(DWORD((uint64_t(ticks) * 1000u) / 60u));
    return TickCount();
}

void SetBeepSink(BeepSink sink) { gBeepSink = sink; }

void SystemBeep() {
    if (gBeepSink != nullptr) {
        gBeepSink();
        return;
    }
    MessageBeep(MB_OK);
}

namespace {

BOOL CALLBACK CollectMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) {
    auto* devices = reinterpret_cast<std::vector<DisplayDevice>*>(data);
    MONITORINFOEXA info{};
    // The size must be set before the call: it tells GetMonitorInfoA that this is the extended
    // structure, with room for the device name used below.
    info.cbSize = sizeof info;
    // TRUE keeps the enumeration going, so a monitor that can't be described is left out without
    // losing the ones after it.
    if (!GetMonitorInfoA(monitor, &info)) return TRUE;
    DisplayDevice device;
    device.bounds.top = ClampToInt16(info.rcMonitor.top);
    device.bounds.left = ClampToInt16(info.rcMonitor.left);
    device.bounds.bottom = ClampToInt16(info.rcMonitor.bottom);
    device.bounds.right = ClampToInt16(info.rcMonitor.right);
    device.isMain = (info.dwFlags & MONITORINFOF_PRIMARY) != 0;
    // If no device context can be made, the display is still listed, with its depth left at 0.
    if (HDC dc = CreateDCA(info.szDevice, nullptr, nullptr, nullptr)) {
        device.depth = int16_t(GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES));
        DeleteDC(dc);
    }
    devices->push_back(device);
    return TRUE;
}

}  // namespace

std::vector<DisplayDevice> GetDisplayDevices() {
    std::vector<DisplayDevice> devices;
    // The callback runs before EnumDisplayMonitors returns, so passing the address of the local
    // vector is sound.
    EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&devices));
    // Moves the main screen to the front while the others keep the order in which the system
    // listed them.
    std::stable_partition(devices.begin(), devices.end(), [](const DisplayDevice& d) { return d.isMain; });
    return devices;
}
