#pragma once
// The native scroll bar: a Win32 "scrollbar" window behind a valued pane. The 32-bit range
// is shown on the 16-bit native positions, scaled when it does not fit; the user's actions
// on the bar become messages to its listeners, which decide the new value and set it.
#include "framework/controls/win32_control.h"
#include "framework/framework_messages.h"

class LScrollBar;

// Part codes carried by msg_ScrollBarPart.
enum : int16_t {
    kScrollBarLineUp = 20,
    kScrollBarLineDown = 21,
    kScrollBarPageUp = 22,
    kScrollBarPageDown = 23,
    kScrollBarThumb = 129,
};

// A scroll-bar message: the plain message (number, value, the bar as sender) with the bar
// and the part it concerns.
class TScrollerMessage : public TMessage {
public:
    TScrollerMessage(int32_t number, intptr_t value, LScrollBar* scrollBar, int16_t part);

    LScrollBar* GetScrollBar() const { return mScrollBar; }
    int16_t GetPart() const { return mPart; }

private:
    LScrollBar* mScrollBar;
    int16_t mPart;
};

class LScrollBar : public LWin32Control {
public:
    LScrollBar(const PaneRecord& pane, int32_t valueMessage, int32_t value, int32_t minimum, int32_t maximum);
    // From a layout stream (class id 'sbar'): the pane and control records.
    explicit LScrollBar(LStream* stream) : LWin32Control(stream) { SyncNativeRange(); }

    void CreateNativeParts() override;
    void EnableNativeWindow() override;
    void SetNumericValue(int32_t value) override;
    void SyncNativeRange() override;

    // ---- own virtual operations ----
    virtual void SetPageSize(int32_t page);
    virtual void SetNativeRange(int32_t page);

    // The native page size; 0 without a native window.
    int32_t GetPageSize() const;
};

// WM_HSCROLL / WM_VSCROLL of a framework window: when the control window is a scroll bar
// (id 4402) that carries its pane, the bar's listeners hear msg_ScrollBarTouched and then
// the message of the scroll code. False when the window is no such scroll bar.
bool HandleScrollBarNotification(HWND control, uint16_t code, int16_t position);
