#include "toolbox/win32/system_events.h"
#include "foundation/core/numeric_convert.h"
#include "toolbox/clock.h"
#include <algorithm>

namespace {

KeyDownSource gKeySource = nullptr;
BeepSink gBeepSink = nullptr;

int PrimaryButtonKey() { return GetSystemMetrics(SM_SWAPBUTTON) != 0 ? VK_RBUTTON : VK_LBUTTON; }

uint16_t ModifiersFromMouseFlags(WPARAM flags) {
    uint16_t modifiers = 0;
    const WPARAM primary = GetSystemMetrics(SM_SWAPBUTTON) != 0 ? MK_RBUTTON : MK_LBUTTON;
    if (flags & primary) modifiers |= kModButton;
    if (flags & MK_SHIFT) modifiers |= kModShift;
    if (flags & MK_CONTROL) modifiers |= kModControl;
    if (IsKeyHeldDown(VK_MENU)) modifiers |= kModAlt;
    if (IsKeyHeldDown(VK_CAPITAL)) modifiers |= kModCapsLock;
    return modifiers;
}

uint16_t ModifiersFromKeyboard() {
    uint16_t modifiers = 0;
    if (IsKeyHeldDown(PrimaryButtonKey())) modifiers |= kModButton;
    if (IsKeyHeldDown(VK_MENU)) modifiers |= kModAlt;
    if (IsKeyHeldDown(VK_SHIFT)) modifiers |= kModShift;
    if (IsKeyHeldDown(VK_CAPITAL)) modifiers |= kModCapsLock;
    if (IsKeyHeldDown(VK_CONTROL)) modifiers |= kModControl;
    return modifiers;
}

bool IsMouseMessage(UINT m) { return m >= WM_MOUSEFIRST && m <= WM_MOUSELAST; }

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

uint32_t KeyMessageOf(const MSG& message) {
    const uint32_t code = uint32_t(message.wParam) & 0xFFu;
    switch (message.message) {
    case WM_CHAR: case WM_SYSCHAR:
        return code;
    case WM_KEYDOWN: case WM_SYSKEYDOWN: case WM_KEYUP: case WM_SYSKEYUP: {
        const uint32_t character = MapVirtualKeyA(UINT(message.wParam), MAPVK_VK_TO_CHAR) & 0xFFu;
        return character | (code << 8);
    }
    default:
        return 0;
    }
}

}  // namespace

void SetKeyDownSource(KeyDownSource source) { gKeySource = source; }

bool IsKeyHeldDown(int virtualKey) {
    if (gKeySource != nullptr) return gKeySource(virtualKey);
    return (GetAsyncKeyState(virtualKey) & 0x8000) != 0;
}

void MakeEventRecordFromMessage(const MSG& message, ToolboxEventRecord& record) {
    record.what = KindOf(message);
    record.message = KeyMessageOf(message);
    // Message times are milliseconds since the system started; ticks are sixtieths.
    record.when = uint32_t((uint64_t(message.time) * 60u) / 1000u);
    record.where = MakeGlobalPoint(int32_t(message.pt.x), int32_t(message.pt.y));
    record.modifiers = IsMouseMessage(message.message) && message.message != WM_MOUSEWHEEL
                           ? ModifiersFromMouseFlags(message.wParam)
                           : ModifiersFromKeyboard();
}

bool IsMouseButtonStillDown() { return IsKeyHeldDown(PrimaryButtonKey()); }

bool TakePendingMouseUp(ToolboxEventRecord& record) {
    MSG message{};
    if (!PeekMessageA(&message, nullptr, WM_LBUTTONUP, WM_LBUTTONUP, PM_REMOVE)) return false;
    MakeEventRecordFromMessage(message, record);
    return true;
}

uint32_t DoubleClickTicks() {
    const uint32_t ticks = uint32_t((uint64_t(GetDoubleClickTime()) * 60u) / 1000u);
    return std::max<uint32_t>(ticks, 1);
}

uint32_t PauseTicks(uint32_t ticks) {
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
    info.cbSize = sizeof info;
    if (!GetMonitorInfoA(monitor, &info)) return TRUE;
    DisplayDevice device;
    device.bounds.top = ClampToInt16(info.rcMonitor.top);
    device.bounds.left = ClampToInt16(info.rcMonitor.left);
    device.bounds.bottom = ClampToInt16(info.rcMonitor.bottom);
    device.bounds.right = ClampToInt16(info.rcMonitor.right);
    device.isMain = (info.dwFlags & MONITORINFOF_PRIMARY) != 0;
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
    EnumDisplayMonitors(nullptr, nullptr, CollectMonitor, reinterpret_cast<LPARAM>(&devices));
    std::stable_partition(devices.begin(), devices.end(), [](const DisplayDevice& d) { return d.isMain; });
    return devices;
}
