/*
 * Finds the pane under the pointer on each tick and compares it with the one LPane remembers from
 * the tick before. The same pane gets a move; a change sends a leave to the old pane and an enter
 * to the new one. Either may be null, when the pointer is outside the program's window content.
 */
#include "panels/calendar/mouse_tracker.h"

#include "framework/windows/window.h"
#include <windows.h>

namespace {

constexpr uint16_t kHighLevelEvent = 23;

// Content and the size box count; title bars, frames and scroll bars do not.
bool IsContentPart(LRESULT hit) { return hit == HTCLIENT || hit == HTGROWBOX || hit == HTBOTTOMRIGHT; }

}  // namespace

LMouseTracker::~LMouseTracker() { StopTimer(); }

LPane* LMouseTracker::PaneAtScreenPoint(POINT screen, QDPoint& windowPoint) {
    HWND hit = WindowFromPoint(screen);
    if (hit == nullptr) return nullptr;
    HWND root = GetAncestor(hit, GA_ROOT);
    LWindow* window = LWindow::FindByNativeHandle(root);
    if (window == nullptr) return nullptr;
    if (!IsContentPart(SendMessageA(root, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)))) return nullptr;
    // QDPoint takes the vertical coordinate first.
    windowPoint = QDPoint{int16_t(screen.y), int16_t(screen.x)};
    window->ScreenPointToWindow(windowPoint);
    LPane* pane = window->FindDeepestSubPaneAt(windowPoint.h, windowPoint.v);
    return pane != nullptr ? pane : window;
}

void LMouseTracker::Tick(ToolboxEventRecord* event) {
    if (event != nullptr && event->what == kHighLevelEvent) return;
    POINT screen{};
    GetCursorPos(&screen);
    QDPoint windowPoint;
    LPane* pane = PaneAtScreenPoint(screen, windowPoint);
    LPane* last = LPane::GetPaneUnderPointer();
    const ToolboxEventRecord record = event != nullptr ? *event : ToolboxEventRecord{};
    if (pane == last) {
        if (pane != nullptr) pane->PointerMovedInside(windowPoint, record);
        return;
    }
    // The remembered pane changes last, so during both calls GetPaneUnderPointer still names the
    // old one.
    if (last != nullptr) last->PointerLeft();
    if (pane != nullptr) pane->PointerEntered(windowPoint, record);
    LPane::SetPaneUnderPointer(pane);
}
