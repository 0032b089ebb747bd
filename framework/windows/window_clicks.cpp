// LWindow: presses in the content and the layer rules that decide whether the panes see them.
#include "framework/windows/window.h"
#include "framework/windows/window_layering.h"
#include "toolbox/win32/system_events.h"

namespace {

// A release already queued whose point lies over another top-level window: the press
// that began over a window behind ended elsewhere.
bool PendingReleaseOutside(HWND window) {
    MSG up{};
    if (!PeekMessageA(&up, nullptr, WM_LBUTTONUP, WM_LBUTTONUP, PM_NOREMOVE)) return false;
    HWND under = WindowFromPoint(up.pt);
    return under != nullptr && GetAncestor(under, GA_ROOT) != window;
}

}  // namespace

void LWindow::HandleContentClick(SMouseDownEvent& event) {
    QDPoint point = event.event.where;
    ScreenPointToWindow(point);
    event.whereWindow = point;
    event.whereLocal = point;
    bool pass = HasAttribute(windAttr_Enabled);
    bool given = false;
    if (!IsFrontWindowOfLayer(*this)) {
        if (HasAttribute(windAttr_DelaySelect)) {
            const HWND native = mNativeWindow;
            HandleLeftMouseDown(event);
            given = true;
            // The press may have closed this window: only a live one comes forward.
            if (FindByNativeHandle(native) == nullptr) return;
            if (IsMouseButtonStillDown() || !PendingReleaseOutside(mNativeWindow)) BringToFront();
        } else {
            BringToFront();
        }
        pass = HasAttribute(windAttr_GetSelectClick);
    }
    if (!given) {
        if (pass) HandleLeftMouseDown(event);
    } else {
        // The press that selected the window must not pair with the next one.
        NoteClickedPaneGone();
    }
}
