// LPane: mouse buttons, click counting, cursor regions, the wheel and pointer hooks.
#include "framework/panes/pane.h"
#include "framework/panes/pane_geometry.h"
#include "framework/views/view.h"
#include "toolbox/win32/system_events.h"

namespace {

// One record shared by all panes: the pane, time and local point of the latest counted press, and
// the length of the run it belongs to.
struct ClickState {
    LPane* lastPane = nullptr;
    uint32_t lastTime = 0;
    QDPoint lastPoint;
    uint16_t count = 0;
} gClicks;

}  // namespace

LPane* LPane::GetLastClickedPane() { return gClicks.lastPane; }
uint16_t LPane::GetClickCount() { return gClicks.count; }
// The last pane, time and point stay, so a quick second press after a reset counts as 1, not 2.
void LPane::ResetClickCount() { gClicks.count = 0; }
// Forgetting the pane makes the next press start a new run, even if a new pane is created at the
// same address.
void LPane::NoteClickedPaneGone() { gClicks.lastPane = nullptr; }

void LPane::ProcessMouseDown(SMouseDownEvent& event, MouseButton button) {
    if (event.handled != 0) return;
    // The conversion comes first because CountClicks compares and stores the local point, and the
    // attachments and click handlers receive the same record.
    WindowPointToLocal(event.whereLocal);
    // Counted before the attachments run, so a press they stop still belongs to the run, and
    // GetClickCount is current inside OnClick.
    CountClicks(event);
    if (!RunAttachments(msg_Click, &event)) return;
    switch (button) {
        case MouseButton::Left: OnClick(event); break;
        case MouseButton::Middle: OnMiddleMouseDown(event); break;
        case MouseButton::Right: OnRightMouseDown(event); break;
    }
}

void LPane::HandleLeftMouseDown(SMouseDownEvent& event) { ProcessMouseDown(event, MouseButton::Left); }
void LPane::HandleMiddleMouseDown(SMouseDownEvent& event) { ProcessMouseDown(event, MouseButton::Middle); }
void LPane::HandleRightMouseDown(SMouseDownEvent& event) { ProcessMouseDown(event, MouseButton::Right); }

void LPane::OnClick(SMouseDownEvent&) {}
// Middle and right presses end in OnClick unless a subclass overrides their own handlers.
void LPane::OnMiddleMouseDown(SMouseDownEvent& event) { OnClick(event); }
void LPane::OnRightMouseDown(SMouseDownEvent& event) { OnClick(event); }

void LPane::NoteMouseDownTime(const ToolboxEventRecord& event) { gClicks.lastTime = event.when; }

void LPane::CountClicks(SMouseDownEvent& event) {
    // The tests read the previous press, so the shared record is updated after them. Three near,
    // quick presses on one pane give 1, 2, 3; a press on another pane gives 1 again.
    if (gClicks.lastPane == this && IsWithinDoubleClickTime(event.event.when) &&
        ClicksAreNear(gClicks.lastPoint, event.whereLocal))
        ++gClicks.count;
    else
        gClicks.count = 1;
    gClicks.lastPane = this;
    gClicks.lastPoint = event.whereLocal;
    NoteMouseDownTime(event.event);
}

bool LPane::ClicksAreNear(QDPoint a, QDPoint b) const { return PointsAreNear(a, b); }

bool LPane::IsWithinDoubleClickTime(uint32_t eventTime) const {
    return TimeIsWithin(eventTime, gClicks.lastTime, DoubleClickTicks());
}

void LPane::UpdateCursorRegion(QDPoint point, const ToolboxEventRecord& event, RgnHandle region) {
    QDRect frame;
    if (GetFrameRectInWindow(frame))
        SetRegionToRect(region, frame);
    else
        SetEmptyRegion(region);
    // The attachments get the caller's region handle with the frame already in it. If they return
    // false, the pane's own cursor is not set.
    SAdjustCursorParameter parameter{event, region};
    if (RunAttachments(msg_AdjustCursor, &parameter)) SetPaneCursor(point, event, region);
    // Clipping comes last, so it applies whether or not SetPaneCursor ran, and also to changes
    // made to the region before it.
    if (mSuperView != nullptr) {
        StRegion revealed(mSuperView->GetRevealedRect());
        IntersectRegion(region, revealed, region);
    }
}

void LPane::SetPaneCursor(QDPoint, const ToolboxEventRecord&, RgnHandle) {
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
}

void LPane::HandleMouseWheel(QDPoint point, uint32_t modifiers, int16_t axis, int32_t notches) {
    OnMouseWheel(point, modifiers, axis, notches);
}

void LPane::OnMouseWheel(QDPoint point, uint32_t modifiers, int16_t axis, int32_t notches) {
    // The wheel climbs through the superviews until an override handles it; a pane without a
    // superview drops it. The point is passed on unconverted.
    if (mSuperView != nullptr) mSuperView->OnMouseWheel(point, modifiers, axis, notches);
}

void LPane::PointerEntered(QDPoint, const ToolboxEventRecord&) {}
void LPane::PointerLeft() {}
void LPane::PointerMovedInside(QDPoint, const ToolboxEventRecord&) {}
