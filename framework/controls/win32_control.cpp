/*
 * Gives valued controls a native Win32 window and turns that window's notifications back into
 * calls on the control. Creation leaves two marks on the window: the child id, which tells its
 * kind, and the pane pointer in its user data. A notification is sorted by the id, the pane is
 * read back from the user data, and a button click becomes a part click or a new value. Bound
 * changes end in a sync hook that derived controls override.
 */
#include "framework/controls/win32_control.h"
#include "framework/app/program_entry.h"
#include "framework/controls/popup_button.h"
#include "framework/controls/edit_text.h"
#include <cmath>

LWin32Control::LWin32Control(const PaneRecord& pane, int32_t valueMessage, int32_t value, int32_t minimum,
                             int32_t maximum)
    : LControl(pane, valueMessage, value, minimum, maximum) {
    // A virtual call made during construction stops at this class's own empty version, so a
    // derived class must do its first sync itself.
    SyncNativeRange();
}

LWin32Control::LWin32Control(LStream* stream) : LControl(stream) { SyncNativeRange(); }

void LWin32Control::SetLowerBound(int32_t minimum) {
    if (minimum == GetMinValue()) return;
    LControl::SetLowerBound(minimum);
    // Runs after the base call, so that an override reading the bounds finds them as the base left
    // them.
    SyncNativeRange();
}

void LWin32Control::SetUpperBound(int32_t maximum) {
    if (maximum == GetMaxValue()) return;
    LControl::SetUpperBound(maximum);
    SyncNativeRange();
}

void LWin32Control::SyncNativeRange() {}

// Turns a value into an offset from the minimum that fits 16 bits. With bounds 100 to 300, 150
// gives 50. A range above 32767 is scaled: with bounds 0 to 100000, 50000 gives 16383.5, cut to
// 16383. The differences are taken in 64 bits because two 32-bit bounds can lie further apart than
// an int32_t holds.
int16_t LWin32Control::ValueToNativePosition(int32_t value) const {
    const int64_t range = int64_t(GetMaxValue()) - GetMinValue();
    const int64_t offset = int64_t(value) - GetMinValue();
    if (range > 32767) {
        // Truncated toward zero; kept inside 16 bits for values outside the bounds.
        const double scaled = std::trunc(double(offset) * 32767.0 / double(range));
        if (!(scaled >= -32768.0)) return -32768;
        if (scaled > 32767.0) return 32767;
        return int16_t(scaled);
    }
    return int16_t(uint16_t(uint64_t(offset)));
}

HWND LWin32Control::MakeNativeWindow(const char* windowClass, const char* text, DWORD style, uint16_t childId,
                                     DWORD extendedStyle) {
    return CreateNativeControlWindow(*this, windowClass, text, style, childId, extendedStyle);
}

HWND CreateNativeControlWindow(LPane& pane, const char* windowClass, const char* text, DWORD style,
                               uint16_t childId, DWORD extendedStyle) {
    int32_t h = 0, v = 0;
    pane.GetLocationInNativeParent(h, v);
    int16_t width = 0, height = 0;
    pane.CopyFrameSize(width, height);
    return CreateNativeControlWindowAt(pane, windowClass, text, style, childId, extendedStyle, h, v, width, height);
}

HWND CreateNativeControlWindowAt(LPane& pane, const char* windowClass, const char* text, DWORD style,
                                 uint16_t childId, DWORD extendedStyle, int32_t h, int32_t v, int32_t width,
                                 int32_t height) {
    HWND parent = pane.GetParentNativeWindow();
    HINSTANCE instance = gProgramInstance != nullptr ? gProgramInstance : GetModuleHandleA(nullptr);
    style |= WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    if (!pane.IsEnabled() && childId != kNativeIdGroupBox) style |= WS_DISABLED;
    // For a child window the menu argument carries the child id, which WM_COMMAND later hands
    // back.
    HWND window = CreateWindowExA(extendedStyle, windowClass, text, style, h, v, width, height, parent,
                                  reinterpret_cast<HMENU>(uintptr_t(childId)), instance, nullptr);
    if (window == nullptr) return nullptr;
    // Stored as an LPane* and read back as exactly that type. Messages sent while CreateWindowExA
    // is still running find no pane here yet.
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&pane));
    pane.SetNativeWindow(window);
    return window;
}

bool HandleNativeControlNotification(HWND control, uint16_t childId, uint16_t notification) {
    if (childId == kNativeIdEditField && notification == EN_UPDATE) return AnnounceEditFieldUpdate(control);
    if ((childId == kNativeIdPopupTall || childId == kNativeIdPopupShort) &&
        IsPopupNotification(notification))
        return HandlePopupNotification(control, notification);
    if (control == nullptr || notification != BN_CLICKED) return false;
    auto* pane = reinterpret_cast<LPane*>(GetWindowLongPtrA(control, GWLP_USERDATA));
    auto* valued = dynamic_cast<LControl*>(pane);
    // The cast gives null for a window without a pane or a pane that is no LControl; the second
    // test demands that the pane still names this window as its own.
    if (valued == nullptr || valued->GetOwnNativeWindow() != control) return false;
    switch (childId) {
    case kNativeIdPushButton:
        valued->OnPartClicked(kControlPartForKeys);
        return true;
    case kNativeIdRadioButton:
        valued->SetNumericValue(1);
        return true;
    case kNativeIdCheckBox:
        // Only 1 turns into 0; any other value, 0 included, turns into 1.
        valued->SetNumericValue(valued->GetNumericValue() == 1 ? 0 : 1);
        return true;
    default:
        return false;
    }
}
