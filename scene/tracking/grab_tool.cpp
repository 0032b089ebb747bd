#include "scene/tracking/grab_tool.h"

#include "foundation/time/flowing_time.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "scene/view/field_of_view.h"
#include "scene/view/grab_solver.h"

void TGrabberCmd::BeginTrack() {
    scene->SetTrackedObject(nullptr, false, false, false);
    TXTracker::BeginTrack();
    lastPoint = startPoint;
}

void TGrabberCmd::ContinueTrack(QDPoint anchor, QDPoint point, bool moved) {
    TSituation* situation = scene->GetSituation();
    TFlowingTime* time = situation != nullptr ? situation->GetTime() : nullptr;
    const bool realTime = time != nullptr && time->IsRealTime();
    // Until the pointer leaves the press point there is nothing to follow (the drag loop hands
    // on a point beside it): a press that stays put, or a click, turns nothing and does not
    // lift a view below the horizon limit either, also while time flows in real time. Once
    // the pointer has moved, the sky follows it, and a still pointer in real time too.
    QDPoint mouse;
    scene->GetLocalMousePoint(mouse);
    if (!mLeftPress && mouse.v == anchor.v && mouse.h == anchor.h) return;
    mLeftPress = true;
    const bool live = GetScenePreferences().liveDrag || realTime;
    if (!live && !moved && !scene->IsFullRedrawPending()) return;
    MoveSkyTo(point);
    RedrawSceneNow(false);
    lastPoint = FPoint{float(point.v), float(point.h)};
}

void TGrabberCmd::MoveSkyTo(QDPoint point) {
    // In a narrow field the view may go below the horizon limit while dragged.
    const bool keepAboveHorizon = scene->GetFieldOfViewExtents(true).horizontal >= kLevelZoomField;
    TCartesian grabbed;
    if (!projector->UnprojectToBaseFrame(lastPoint, grabbed)) return;
    SolveGrabGaze(point, grabbed, projector, keepAboveHorizon);
}
