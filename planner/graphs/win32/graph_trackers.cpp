/*
 * Follows one mouse press on the graph pane from button down to release. Run is the shared loop:
 * it calls BeginTrack, then ContinueTrack for as long as IsMouseStillDown holds, then EndTrack.
 * The time tracker turns horizontal movement into a new scene time, while the zoom tracker takes a
 * single step.
 */
#include "planner/graphs/win32/graph_trackers.h"

#include <windows.h>

#include "foundation/time/flowing_time.h"
#include "framework/controls/appearance_theme.h"
#include "planner/graphs/win32/graph_view.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "toolbox/win32/system_events.h"

namespace {

constexpr int32_t kArrowCursor = 0, kClosedHandCursor = 8;

// Right and bottom edges are outside, so a point on the line between two halves belongs to one of
// them only.
bool Contains(const QDRect& r, QDPoint p) { return p.h >= r.left && p.h < r.right && p.v >= r.top && p.v < r.bottom; }

TTime* SceneTime(TGraphView& pane) {
    TScene* scene = pane.GetScene();
    return scene != nullptr && scene->GetSituation() != nullptr ? scene->GetSituation()->GetTime() : nullptr;
}

}  // namespace

bool TGraphTracker::IsMouseStillDown() {
    // The release is only looked at, and stays in the queue for whoever reads it next.
    MSG up{};
    return IsMouseButtonStillDown() && PeekMessageA(&up, nullptr, WM_LBUTTONUP, WM_LBUTTONUP, PM_NOREMOVE) == FALSE;
}

void TGraphTracker::Run() {
    mPane.EstablishFocus(nullptr);
    BeginTrack();
    if (!IsMouseStillDown()) {
        // A press already over still gets one step, reported as moved. The zoom tracker relies on
        // this; the time tracker ignores it because the column has not changed.
        ContinueTrack(mStart, mStart, true);
        EndTrack();
        return;
    }
    QDPoint last = mStart;
    while (IsMouseStillDown()) {
        mPane.EstablishFocus(nullptr);
        QDPoint mouse;
        mPane.GetLocalMousePoint(mouse);
        const bool moved = mouse != last;
        last = mouse;
        ContinueTrack(mStart, mouse, moved);
        if (!moved) Sleep(5);
    }
    EndTrack();
}

void TTimeTracker::BeginTrack() {
    mLast = mStart;
    if (TTime* time = SceneTime(mPane)) mStartDay = time->GetJulianDay();
    ThemeSetCursor(kClosedHandCursor);
}

void TTimeTracker::ContinueTrack(QDPoint anchor, QDPoint point, bool moved) {
    if (!moved || point.h == mLast.h) return;
    mLast = point;
    TTime* time = SceneTime(mPane);
    if (time == nullptr) return;
    // Dragging 50 pixels to the right at 0.01 day a pixel gives the press's time minus half a day,
    // which moves the curves to the right with the mouse.
    time->SetJulianDay(mStartDay + (anchor.h - point.h) * mPane.DaysPerPixel(), false);
    mPane.DrawPane(nullptr, false, true);
    if (TScene* scene = mPane.GetScene()) scene->DrawNow();
}

TZoomTracker::TZoomTracker(const QDRect& control, QDPoint start, TGraphView& pane) : TGraphTracker(start, pane) {
    mLeftHalf = control;
    mLeftHalf.right = int16_t(control.left + (control.right - control.left) / 2);
    mRightHalf = control;
    mRightHalf.left = mLeftHalf.right;
}

void TZoomTracker::BeginTrack() { ThemeSetCursor(kArrowCursor); }

void TZoomTracker::ContinueTrack(QDPoint, QDPoint point, bool) {
    if (Contains(mLeftHalf, point)) mPane.ZoomTime(false);
    else if (Contains(mRightHalf, point)) mPane.ZoomTime(true);
    else return;
    mPane.DrawPane(nullptr, false, true);
}
