#pragma once
// The base of the valued controls that are Win32 child windows, and the conventions every
// native control follows: child ids by kind, the pane kept in the window's user data, and
// the notifications that come back to the pane.
#include "framework/controls/control.h"
#include <windows.h>

// Child-window ids: each tells the kind of control behind the window.
enum : uint16_t {
    kNativeIdPopupTall = 4400,
    kNativeIdPopupShort = 4401,
    kNativeIdScrollBar = 4402,
    kNativeIdPushButton = 4403,
    kNativeIdRadioButton = 4404,
    kNativeIdCheckBox = 4405,
    kNativeIdEditField = 4410,
    kNativeIdGroupBox = 0,
};

class LWin32Control : public LControl {
public:
    LWin32Control(const PaneRecord& pane, int32_t valueMessage, int32_t value, int32_t minimum, int32_t maximum);
    explicit LWin32Control(LStream* stream);

    void SetLowerBound(int32_t minimum) override;
    void SetUpperBound(int32_t maximum) override;

    // ---- own virtual operation ----
    virtual void SyncNativeRange();

    static bool FitsInShort(int32_t value) { return value >= -32768 && value <= 32767; }
    int16_t ValueToNativePosition(int32_t value) const;

    bool HasScaledRange() const { return mScaledRange; }
    void SetScaledRange(bool scaled) { mScaledRange = scaled; }

protected:
    // Creates the native window with the shared conventions (parent, place, instance, the
    // pane in the user data) and answers it; null when creation failed.
    HWND MakeNativeWindow(const char* windowClass, const char* text, DWORD style, uint16_t childId,
                          DWORD extendedStyle = 0);

private:
    bool mScaledRange = false;
};

// Creates a native control window for pane with the shared conventions: parent window, place
// relative to the native parent, the program's instance, the pane in GWLP_USERDATA and the
// styles every native control has. The pane's own native window is set to it.
HWND CreateNativeControlWindow(LPane& pane, const char* windowClass, const char* text, DWORD style,
                               uint16_t childId, DWORD extendedStyle = 0);
// The same at a place (in the native parent) and size of the caller's choosing.
HWND CreateNativeControlWindowAt(LPane& pane, const char* windowClass, const char* text, DWORD style,
                                 uint16_t childId, DWORD extendedStyle, int32_t h, int32_t v, int32_t width,
                                 int32_t height);

// A WM_COMMAND notification from a native control window: calls the pane found in the
// window's user data. False when the window carries no pane or the notification is not one
// the controls act on (the caller then treats it as a command).
bool HandleNativeControlNotification(HWND control, uint16_t childId, uint16_t notification);
