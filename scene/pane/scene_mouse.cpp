// The sky view and the mouse: the buttons go to the current tool, the wheel zooms about
// the pointer (or steps the time or the elevation), the object under a point is found with
// selected objects first, and the followed object keeps the view centred on it.
#include "scene/pane/horizon_edit_hooks.h"
#include "scene/scene_services.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <windows.h>

#include "foundation/os/windows_os.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "foundation/time/scenery_switch.h"
#include "location/location.h"
#include "location/planet_location.h"
#include "location/stationary_location.h"
#include "scene/pane/disc_pick.h"
#include "scene/pane/scene.h"
#include "scene/scene_string_lists.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_list.h"
#include "scene/selection/spot_selection.h"
#include "scene/situation/situation.h"
#include "scene/tracking/grab_tool.h"
#include "scene/tracking/scene_tools.h"
#include "scene/situation/situation_actions.h"
#include "scene/tracking/view_actions.h"
#include "scene/tracking/location_scroller.h"
#include "scene/tracking/marquee_tools.h"
#include "scene/tracking/separation_tool.h"
#include "scene/view/marquee_box.h"
#include "scene/tracking/zoom_tool.h"
#include "scene/view/grab_solver.h"
#include "foundation/values/product_identity.h"
#include "framework/windows/dialog_box.h"
#include "toolbox/clock.h"
#include "toolbox/sound.h"
#include "toolbox/win32/system_events.h"

namespace {

// Both pick radii are in screen pixels; they are multiplied by the projector's radians per pixel
// before being compared with angles on the sky.
constexpr double kPickRadiusPixels = 7.0;
constexpr double kSmallPickRadiusPixels = 6.0;
constexpr double kSelectedDirectionTolerance = 0.05235987755982989;   // 3 degrees
constexpr int32_t kConstellationLayerKind = 6000;
constexpr uint32_t kControlBit = 0x1000;
// One notch is one minute, as the fraction of a day that a Julian day counts in.
constexpr double kDaysPerWheelNotch = 1.0 / 1440.0;
constexpr DWORD kClickPollMs = 5;
constexpr int16_t kSelectUndoText = 69;     // an object was selected
constexpr int16_t kDeselectUndoText = 26;
constexpr int16_t kScrollerUndoText = 27;   // the observer was moved with the mouse
constexpr int16_t kCentreSound = 9003;
// Six ticks are a tenth of a second.
constexpr uint32_t kLongPressTicks = 6;   // sixtieths of a second
constexpr int16_t kTrackSound = 9002;

// PM_NOREMOVE leaves the button-up message in the queue, so asking does not swallow the release
// that later code may still wait for.
bool ReleaseIsQueued() {
    MSG up{};
    return PeekMessageA(&up, nullptr, WM_LBUTTONUP, WM_LBUTTONUP, PM_NOREMOVE) != FALSE;
}

// A release already waiting in the queue ends the press, even while the state call still reports
// the button as down.
bool ButtonHeld() { return IsMouseButtonStillDown() && !ReleaseIsQueued(); }

// Whether the pair (b, rank b) is preferred to (a, rank a): within two pixels of each other
// the smaller rank (the smaller object) wins.
bool PrefersValueAndRank(double a, int16_t rankA, double b, int16_t rankB, double radiansPerPixel) {
    // A value of 1.0 or more stands for nothing found yet, so the ranks are ignored and b has only
    // to be smaller.
    if (a >= 1.0) return b < a;
    const double t = 2.0 * radiansPerPixel;
    // With 0.001 radians per pixel t is 0.002. Against a = 0.005, b = 0.006 still wins if its rank
    // is smaller, b = 0.008 loses whatever its rank, and without a smaller rank b must be below
    // 0.003.
    if (b >= a + t) return false;
    if (rankB < rankA) return true;
    return b < a - t;
}

// The diameter is cut to whole hundredths, so 0.256 gives 25 and sizes within the same hundredth
// tie. A tie leaves the choice to the distance in PrefersValueAndRank.
int16_t RankOf(const TSelection& object, TSituation* situation) {
    return int16_t(int32_t(object.GetAngularDiameter(situation) * 100.0));
}

// Gathers what the disc tests in FindObjectAt compare: the angle from the object's centre to the
// point, its angular diameter and its distance from the observer. The point must be a J2000
// direction, as FindObjectAt supplies.
disc_pick::TPlace PlaceOf(const TSelection& object, const TCartesian& point, TSituation* situation) {
    TCartesian direction;
    object.GetDirection(situation, direction, 0.0);
    return disc_pick::TPlace{AngleBetween(direction, point, false), object.GetAngularDiameter(situation),
                             object.GetDistanceFromObserver(situation)};
}

}  // namespace

// ---- buttons ----

void TScene::OnClick(SMouseDownEvent& event) {
    if (!EnabledAndVisible()) return;
    if (mMayBecomeCurrent) SetCurrentScene(this);
    TakeKeyboard();
    EstablishFocus(nullptr);
    // FPoint takes the vertical coordinate first, while FindObjectAt takes the horizontal one
    // first; swapping them compiles without complaint.
    const FPoint at{float(event.whereLocal.v), float(event.whereLocal.h)};
    const bool inView = mProjector->IsInsideRim(at);
    const int32_t tool = GetSceneToolPalette().ClickInScene(event.event, *this);
    DispatchToolClick(event, tool, inView);
}

// The target is changed only when it is not this scene already, so repeated clicks cause no
// needless change of target.
void TScene::TakeKeyboard() {
    if (LCommander::GetTarget() != this) LCommander::ChangeTarget(this);
}

// The keys typed on the sky come to its window, whatever child control had them before.
void TScene::FocusNativeWindow() {
    if (LWindow* window = GetOwnerWindow()) window->FocusNativeWindow();
}

// Runs the handler of one tool. OnClick calls it for the press, and ClickSelect calls it again
// when the press turns into a drag that the palette gives to another tool.
void TScene::DispatchToolClick(SMouseDownEvent& event, int32_t tool, bool inView) {
    switch (tool) {
        case kToolSelect:
        case kToolSelectConstellation:
            if (!inView) return;
            // Ctrl with a selection tool stands in for the right button, so the press never
            // reaches ClickSelect.
            if ((event.event.modifiers & kControlBit) != 0) OnRightMouseDown(event);
            else ClickSelect(event, inView, tool);
            return;
        case kToolGrab: ClickGrab(event, inView); return;
        case kToolMoveLocation: ClickMoveLocation(event, inView); return;
        case kToolZoom: ClickZoom(event, inView); return;
        case kToolMeasure: ClickMeasure(event, inView); return;
        case kToolCapturePicture: ClickCapturePicture(event, inView); return;
        case kToolCaptureMovie: ClickCaptureMovie(event, inView); return;
        default: return;
    }
}

// Null when no horizon editor is installed; callers must check, as ClickSelect does.
THorizonEditHooks* GetHorizonEditHooks() { return SceneServices().horizonEdit; }

bool IsSceneButtonHeld() { return ButtonHeld(); }

// Sorts one press into its meanings in a fixed order: the horizon editor, a double click, a click
// that selects, a long press that measures, and last a drag handed to another tool. It blocks in a
// polling loop until the release or the first real movement.
void TScene::ClickSelect(SMouseDownEvent& event, bool inView, int32_t tool) {
    THorizonEditHooks* horizonEdit = SceneServices().horizonEdit;
    // The horizon editor is asked first and ends the press by returning true. The constellation
    // tool bypasses it.
    if (horizonEdit != nullptr && tool != kToolSelectConstellation && inView &&
        horizonEdit->Click(*this, event.whereLocal))
        return;
    // The first click of the pair has normally selected the object, so the second opens its
    // information. With none or several selected, a double click goes on as an ordinary press.
    if (LPane::GetClickCount() >= 2 && mSituation->GetSelectionCount() == 1) {
        ShowSelectionInfo();
        return;
    }
    // A press that stays within 4 pixels until the release is a click, else a drag.
    const uint32_t pressed = TickCount();
    const QDPoint start = event.whereLocal;
    QDPoint mouse = start;
    while (ButtonHeld()) {
        GetLocalMousePoint(mouse);
        // Leaving the loop at the first real movement lets the drag start while the button is
        // still down.
        if (!ClicksAreNear(start, mouse)) break;
        // The short sleep keeps the wait from taking a whole processor core while the button
        // rests.
        Sleep(kClickPollMs);
    }
    bool handled = false;
    if (ClicksAreNear(start, mouse)) {
        std::unique_ptr<TSelection> object;
        if (tool == kToolSelectConstellation) {
            if (TLayer* layer = mSituation->FindLayer(kConstellationLayerKind))
                object.reset(layer->FindObjectAt(this, start.v, start.h, false, 0.0));
        } else {
            // The pick uses the point of the press, not the pointer's last place, so a small slip
            // during the click does not change the object.
            double distance = 0.0;
            object = FindObjectAt(float(start.h), float(start.v), distance, false);
        }
        handled = SelectClickedObject(std::move(object), event);
    }
    // What goes on from here is a press still held after the pointer left the 4 pixels. A click
    // that found nothing has already been released and ends here, leaving the selection as it was.
    if (handled || !ButtonHeld()) return;
    const TProductIdentity* edition = GetProductIdentity(false);
    // The time counts from the press, so resting for more than a tenth of a second before moving
    // measures, while moving at once falls through to the drag tool.
    if (edition != nullptr && edition->MeasuresOnLongPress() && TickCount() - pressed > kLongPressTicks) {
        ClickMeasure(event, inView);
        return;
    }
    const int32_t dragTool = GetSceneToolPalette().DragInScene(event.event, *this);
    // The selection tools are left out because dispatching them would enter ClickSelect again for
    // the same press.
    if (dragTool != kToolSelect && dragTool != kToolSelectConstellation) DispatchToolClick(event, dragTool, inView);
}

// Applies a click to the selection as one undoable step and returns whether it did. A plain click
// replaces the selection, Shift adds an unselected object, and Shift on a selected one removes it.
bool TScene::SelectClickedObject(std::unique_ptr<TSelection> object, const SMouseDownEvent& event) {
    if (!object) return false;
    const bool selected = mSituation->IsSelected(object.get());
    const bool shift = (event.event.modifiers & kModShift) != 0;
    // Clicking a selected object changes nothing, unless Shift is down and others stay selected.
    // With one object selected, Shift on it returns false, so the click cannot empty the
    // selection; with three, it leaves two.
    if (selected && !(shift && mSituation->GetSelectionCount() > 1)) return false;
    const bool deselecting = shift && selected;
    // The action is made before the selection is touched, so that it can hold the state to go back
    // to.
    std::unique_ptr<TScrollSelectAction> action =
        TScrollSelectAction::OfView(*this, deselecting ? kDeselectUndoText : kSelectUndoText);
    if (deselecting) mSituation->Deselect(object.get(), false);
    else if (shift) mSituation->AddToSelection(object.get(), false, false);
    else mSituation->SetSelection(object.get());
    mSituation->SubmitUndoableAction(action.release());
    return true;
}

void TScene::ClickGrab(SMouseDownEvent& event, bool inView) {
    if (!inView) return;
    // Taken before the drag, since the view afterwards is compared with it to tell whether
    // anything moved.
    std::unique_ptr<TScrollAction> action = TScrollAction::OfView(*this);
    // The drag loop may end with this scene destroyed. The weak pointer is a local copy, so it can
    // still be asked after the loop; once it has expired, no member may be touched.
    const std::weak_ptr<int> life = mLife;
    {
        // The inner block destroys the drag command, which was given this scene, before the check
        // on the scene's life.
        TGrabberCmd grabber(event.whereLocal, this);
        grabber.RunDragLoop();
    }
    if (life.expired()) return;
    // A click that moved nothing is no step: the Redo chain and the saved state stay.
    if (!action->ChangesView(*this)) return;
    mSituation->SetModified(true);
    mSituation->SubmitUndoableAction(action.release());
}

// With the zoom tool Ctrl zooms out. A zoom beyond the scale limits is refused.
void TScene::ClickZoom(SMouseDownEvent& event, bool inView) {
    if (!inView) return;
    const bool zoomOut = GetCurrentSceneTool() == kToolZoom && (event.event.modifiers & kControlBit) != 0;
    const double scale = mProjector->GetScale();
    // Each direction has its own limit: zooming out stops at the projector's zoom scale, zooming
    // in at the largest scale. At one limit the opposite zoom is still allowed.
    if (zoomOut ? scale <= mProjector->GetZoomScale() : scale >= kProjectorLargestScale) return;
    mSituation->SetModified(true);
    std::unique_ptr<TZoomAction> action = TZoomAction::OfView(*this);
    const std::weak_ptr<int> life = mLife;
    {
        TZoomCmd zoom(event.whereLocal, this, zoomOut);
        zoom.RunDragLoop();
    }
    // When the scene is gone the action is not submitted; its unique_ptr deletes it on return.
    if (life.expired()) return;
    mSituation->SubmitUndoableAction(action.release());
}

// The observer moves with the drag, as one undoable step; only on a surface or in space.
void TScene::ClickMoveLocation(SMouseDownEvent& event, bool inView) {
    TLocation* location = mSituation->GetLocation();
    if (!inView || location == nullptr) return;
    std::unique_ptr<TLongLatAction> action;
    // On a surface the step records latitude, longitude and time zone offset as they are before
    // the drag.
    if (auto* surface = dynamic_cast<TPlanetLocation*>(location)) {
        action =
            std::make_unique<TLongLatAction>(mSituation, surface->GetLatitude(), surface->GetLongitude(),
                                             surface->GetTimeZoneOffset(), kRedoTextsListID, kScrollerUndoText, true);
    } else if (dynamic_cast<TStationaryLocation*>(location) != nullptr) {
        // A place in space is recorded by the latitude and longitude of its J2000 position, with a
        // time zone offset of 0.
        TCartesian position;
        location->GetPosition(kFrameJ2000, position);
        TSpherical was;
        was.SetFromCartesian(position);
        action = std::make_unique<TLongLatAction>(mSituation, was.latitude, was.longitude, 0, kRedoTextsListID,
                                                  kScrollerUndoText, true);
    } else {
        // Any other kind of location leaves before the drag loop, so the press does nothing.
        return;
    }
    const std::weak_ptr<int> life = mLife;
    {
        TLocScrollerCmd scroller(event.whereLocal, this, location);
        scroller.RunDragLoop();
    }
    if (life.expired()) return;
    mSituation->SubmitUndoableAction(action.release());
}

// The measurement changes nothing and records no undo.
void TScene::ClickMeasure(SMouseDownEvent& event, bool inView) {
    if (!inView) return;
    TAngularSeparation measure(event.whereLocal, this);
    measure.RunDragLoop();
}

// A drag captures the marquee's rectangle at the next frame; a double click the whole view.
void TScene::ClickCapturePicture(SMouseDownEvent& event, bool inView) {
    if (!inView) return;
    // A running recording is finished first. The report has to follow, because finishing is what
    // notes a movie that could not take its name.
    FinishMovieQuietly();
    ReportUnsavedMovie();
    QDRect frame;
    GetFrameRectLocal(frame);
    if (LPane::GetClickCount() >= 2) {
        SetCapturePending(frame);
        return;
    }
    TPictCmd marquee(event.whereLocal, this);
    marquee.RunDragLoop();
}

// A drag records the marquee's rectangle; a double click the whole view above the strip.
void TScene::ClickCaptureMovie(SMouseDownEvent& event, bool inView) {
    if (!inView) return;
    // StartMovieRecording refuses while a movie exists, so the running one must be finished before
    // a new one can begin.
    FinishMovieQuietly();
    ReportUnsavedMovie();
    QDRect frame;
    GetFrameRectLocal(frame);
    if (LPane::GetClickCount() >= 2) {
        // The recorder strip is laid directly below the recorded rectangle. Without this cut it
        // would fall outside the view.
        frame.bottom = int16_t(frame.bottom - kMovieStripHeight);
        StartMovieRecording(frame);
        return;
    }
    TQuickTimeCmd marquee(event.whereLocal, this);
    marquee.RunDragLoop();
}

// Returns false and leaves the point untouched when no pointer source is installed.
bool GetLastPointerPoint(FPoint& point) {
    const auto source = SceneServices().pointerPoint;
    return source != nullptr && source(point);
}

// Without an installed menu service nothing is shown. The list of nearby objects may be null.
void TScene::ShowContextMenu(QDPoint point, const TSelection& object, const TSelectionList* nearby) {
    if (const auto show = SceneServices().contextMenu) show(this, point, object, nearby);
}

// Offers the cursor to the layers first, then to the tool palette, and last to the base pane; the
// first to accept it ends the search.
void TScene::SetPaneCursor(QDPoint point, const ToolboxEventRecord& event, RgnHandle region) {
    if (!EnabledAndVisible()) return;
    // Layers are asked only in the current scene and while no modeless dialog is active.
    if (GetCurrentScene() == this && mSituation != nullptr && FetchActiveModelessDialog() == nullptr) {
        // A copy is converted, because the base class is still handed the unconverted point below.
        QDPoint local = point;
        WindowPointToLocal(local);
        for (int32_t i = 0; i < mSituation->CountLayers(); ++i)
            if (mSituation->GetLayer(i)->AdjustCursor(this, local.v, local.h)) return;
    }
    if (GetSceneToolPalette().SetCursor(event, *this)) return;
    LPane::SetPaneCursor(point, event, region);
}

void TScene::OnRightMouseDown(SMouseDownEvent& event) {
    if (!EnabledAndVisible()) return;
    if (mMayBecomeCurrent) SetCurrentScene(this);
    TakeKeyboard();
    EstablishFocus(nullptr);
    const QDPoint point = event.whereLocal;
    const FPoint at{float(point.v), float(point.h)};
    if (!mProjector->IsInsideRim(at)) return;
    // The palette's answer matters here only for telling the constellation tool from the rest.
    const int32_t tool = GetSceneToolPalette().ClickInScene(event.event, *this);
    std::unique_ptr<TSelection> object;
    if (tool == kToolSelectConstellation) {
        if (TLayer* layer = mSituation->FindLayer(kConstellationLayerKind))
            object.reset(layer->FindObjectAt(this, point.v, point.h, true, kPickRadiusPixels * mProjector->GetRadiansPerPixel()));
    } else {
        double distance = 0.0;
        object = FindObjectAt(at.h, at.v, distance, false);
    }
    std::unique_ptr<TSelectionList> nearby;
    const TProductIdentity* edition = GetProductIdentity(false);
    if (object && tool != kToolSelectConstellation && edition != nullptr && edition->ListsObjectsInContextMenu())
        nearby = CollectObjectsAt(at);
    // Empty sky becomes a spot at the clicked direction, so there is always an object to
    // dereference for the menu.
    if (!object) {
        TCartesian direction;
        mProjector->UnprojectToFrame(kFrameJ2000, at, direction);
        object = std::make_unique<TSpotSelection>(direction);
    }
    QDPoint mouse = point;
    GetLocalMousePoint(mouse);
    // The menu is dropped if the pointer has left the place of the press by now. Otherwise it is
    // placed 10 pixels up and to the left of the press.
    if (ClicksAreNear(point, mouse))
        ShowContextMenu(QDPoint{int16_t(point.v - 10), int16_t(point.h - 10)}, *object, nearby.get());
}

// Gathers what the layers other than the constellations have within the pick radius, sorted by the
// shared comparator. Returns null, not an empty list, when there is nothing.
std::unique_ptr<TSelectionList> TScene::CollectObjectsAt(FPoint at) {
    std::vector<std::unique_ptr<TSelection>> found;
    {
        // The layers fill a selection list, whose objects are then moved one by one into the
        // vector that the sort can work on.
        TSelectionList list;
        const double radius = kPickRadiusPixels * mProjector->GetRadiansPerPixel();
        for (int32_t i = 0; i < mSituation->CountLayers(); ++i) {
            TLayer* layer = mSituation->GetLayer(i);
            if (layer->GetKindId() != kConstellationLayerKind) layer->ForEachObjectInView(list, this, at.h, at.v, radius);
        }
        while (list.GetCount() > 0) found.push_back(list.Take(0));
    }
    if (found.empty()) return nullptr;
    TSelectionListComparator& comparator = GetSelectionListComparator();
    // The comparator is shared and borrows the situation for the sort alone; clearing it
    // afterwards leaves no pointer that could outlive the situation.
    comparator.situation = mSituation;
    // The stable sort keeps objects that compare equal in the order of their layers.
    std::stable_sort(found.begin(), found.end(),
                     [&](const auto& a, const auto& b) { return comparator.Compare(*a, *b) < 0; });
    comparator.situation = nullptr;
    auto sorted = std::make_unique<TSelectionList>();
    for (auto& object : found) sorted->Append(std::move(object));
    return sorted;
}

// ---- wheel and activation ----

void TScene::OnMouseWheel(QDPoint point, uint32_t modifiers, int16_t axis, int32_t notches) {
    WindowPointToLocal(point);
    // Shift, or an axis of 0, turns the wheel to time. This is tested before Ctrl, so with both
    // keys down the time moves.
    if ((modifiers & kModShift) != 0 || axis == 0) {
        if (TFlowingTime* time = mSituation->GetTime()) {
            std::unique_ptr<TTimeAction> action = TimeActionOfSituation(*mSituation);
            // Notches are signed: 3 move the time three minutes forward, -2 two minutes back. The
            // whole event is one undo action.
            time->SetJulianDay(time->GetJulianDay() + notches * kDaysPerWheelNotch, false);
            mSituation->SubmitUndoableAction(action.release());
        }
        return;
    }
    const bool control = (modifiers & kControlBit) != 0;
    for (int32_t i = 0; i < std::abs(notches); ++i) {
        if (control) {
            TLocation* location = mSituation->GetLocation();
            if (location == nullptr) return;
            // Submitted before the range changes, once for each notch.
            SubmitViewAction(TElevationAction::OfView(*this));
            // A notch makes two flight steps, and the second starts from the range the first has
            // set.
            for (int twice = 0; twice < 2; ++twice) {
                double range = location->GetRange();
                range += FlightStep(range, location->IsBelowSurface(), notches > 0, 1.0, kShortestFrameSeconds, false,
                                    false);
                // The range cannot go below 0 or beyond 1e30, however many notches arrive.
                location->SetRange(std::clamp(range, 0.0, 1e30));
            }
        } else {
            ZoomAtPoint(point, notches > 0, false);
        }
    }
}

void TScene::OnActivate() {
    if (mMayBecomeCurrent) SetCurrentScene(this);
    LView::OnActivate();
}

// Zooming at a point keeps that point under the mouse instead of following the centre. The
// frame is drawn once the gaze is corrected, never with the scale alone. A notch is a zoom
// step as a zoom key's press is: a run of them is one undo step; one at a zoom limit, which
// changes nothing, makes none.
void TScene::ZoomAtPoint(QDPoint point, bool zoomIn, bool fast) {
    std::unique_ptr<TZoomAction> before = TZoomAction::OfView(*this);
    const double scale = mProjector->GetScale();
    // The anchor has to be taken before the zoom step, while the projector still shows what lies
    // under the pointer at the old scale.
    const TZoomAnchor anchor = AnchorZoomAt(*mProjector, point);
    ComputeZoomStep(zoomIn, fast, !anchor.onSky);
    // With a followed object the view stays centred on it, so the point under the pointer is not
    // held. The same goes for a pointer that is off the sky.
    if (anchor.onSky && !mTrackedObject) {
        const bool level = GetFieldOfViewExtents(true).horizontal >= kLevelZoomField;
        KeepAnchorUnderPoint(*mProjector, point, anchor, level);
        mProjector->BroadcastGazeSettled();
    }
    // An unchanged scale means the step was refused at a limit; the action is then dropped
    // unsubmitted.
    if (mProjector->GetScale() != scale) SubmitViewAction(std::move(before));
    DrawNow();
}

// ---- the object under a point ----

std::unique_ptr<TSelection> TScene::FindObjectAt(float x, float y, double& distance, bool smallRadius) {
    // Stays 0 when nothing is found. Otherwise it is the pick distance multiplied by the
    // projector's scale.
    distance = 0.0;
    const double perPixel = mProjector->GetRadiansPerPixel();
    const double radius = perPixel * (smallRadius ? kSmallPickRadiusPixels : kPickRadiusPixels);
    TCartesian v;
    if (!mProjector->UnprojectToFrame(kFrameJ2000, FPoint{y, x}, v)) return nullptr;
    // What the drawn ground hides is not under the point: the person sees the ground there.
    // The horizon's own editor picks the ground's parts.
    const bool groundHides = !IsHorizonEditing();
    auto hidden = [&](const TSelection& object) { return groundHides && IsHiddenByDrawnGround(object); };
    // Selected objects first.
    TSelectionList& selection = mSituation->GetSelectionList();
    const TSelection* nearest = nullptr;
    // The largest sine possible, so it serves as the start value and also marks an object too far
    // off to count.
    double nearestD = 1.0;
    for (int32_t i = 0; i < selection.GetCount(); ++i) {
        const TSelection* object = selection.GetItem(i);
        if (hidden(*object)) continue;
        TCartesian direction;
        object->GetDirection(mSituation, direction, kSelectedDirectionTolerance);
        double d = 1.0;
        // The cross product is just as short for opposite directions as for equal ones. Without
        // this test an object exactly behind the observer would come out at distance 0.
        if (TCartesian::Dot(direction, v) > 0.0) {
            TCartesian cross;
            cross.SetCross(direction, v);
            // For unit vectors this length is the sine of the angle between them, which for angles
            // of a few pixels is practically the angle itself.
            d = cross.Length();
        }
        if (d < nearestD) {
            nearestD = d;
            nearest = object;
        }
    }
    if (nearest != nullptr && nearestD <= radius) {
        distance = nearestD * mProjector->GetScale();
        // The caller gets its own copy; the original stays in the selection list.
        return nearest->Clone();
    }
    std::unique_ptr<TSelection> best;
    double bestD = 1.0;
    // The nearest object whose drawn disc holds the point.
    std::unique_ptr<TSelection> disc;
    double discD = 0.0;
    disc_pick::TPlace discPlace;
    for (int32_t i = 0; i < mSituation->CountLayers(); ++i) {
        TLayer* layer = mSituation->GetLayer(i);
        if (layer->GetKindId() == kConstellationLayerKind) continue;
        std::unique_ptr<TSelection> found(layer->FindObjectAt(this, int32_t(y), int32_t(x), false, bestD));
        if (!found) continue;
        const double d = found->GetPickDistance();
        // A negative pick distance is refused along with one beyond the radius.
        if (d < 0.0 || d > radius || hidden(*found)) continue;
        const disc_pick::TPlace place = PlaceOf(*found, v, mSituation);
        // Of several discs over the point the one closest to the observer is kept. It is cloned
        // because the object found may be moved into best just below, which is also why this test
        // comes first.
        if (disc_pick::Covers(place) && (!disc || place.distance < discPlace.distance)) {
            disc = found->Clone();
            discD = d;
            discPlace = place;
        }
        if (!best || PrefersValueAndRank(bestD, RankOf(*best, mSituation), d, RankOf(*found, mSituation), perPixel)) {
            best = std::move(found);
            bestD = d;
        }
    }
    // The best pick may lie behind the nearest disc, as a star does behind the Moon. The disc's
    // object then takes its place, along with its own distance.
    if (best && disc && disc_pick::HiddenBehind(PlaceOf(*best, v, mSituation), discPlace)) {
        best = std::move(disc);
        bestD = discD;
    }
    if (best) distance = bestD * mProjector->GetScale();
    return best;
}

// ---- the followed object ----

void TScene::SendTrackedMessage(int32_t number, TSelection* object) {
    TSelectionMessage message(number, object, mSituation);
    LBroadcaster::SendToListeners(&message);
}

// Changes the followed object: the old one is dropped, the view is centred on the new one, and it
// is stored only if the centring was not cancelled. A null object just ends the following.
void TScene::SetTrackedObject(std::unique_ptr<TSelection> object, bool fitZoom, bool animate, bool noTravel) {
    if (mTrackedObject) {
        // Sent before the reset, so that listeners receive an object that still exists.
        SendTrackedMessage(msg_TrackedObjectDropped, mTrackedObject.get());
        mTrackedObject.reset();
    }
    if (!object) return;
    if (animate) PlaySoundResource(kCentreSound);
    const std::weak_ptr<int> life = mLife;
    bool cancelled = CentreOnObject(object.get(), true, fitZoom, animate, true);
    // Centring may end with the scene destroyed, so its life is checked after each call before a
    // member is used.
    if (life.expired()) return;
    const TProductIdentity* edition = GetProductIdentity(false);
    if (!cancelled && !noTravel && edition != nullptr && edition->TravelsToTrackedObjects()) {
        cancelled = CentreOnObject(object.get(), true, fitZoom, animate, true);
        if (life.expired()) return;
        AimFixedObserverAt(*object);
    }
    // The glide's sound does not run on into the next one.
    StopSound();
    if (cancelled) return;
    PlaySoundResource(kTrackSound);
    // Stored before the message goes out, so a listener that asks the scene already finds the new
    // object.
    mTrackedObject = std::move(object);
    SendTrackedMessage(msg_TrackedObjectSet, mTrackedObject.get());
}

// An observer fixed in space takes the object's place as the point it is centred on,
// keeping what is on the screen.
void TScene::AimFixedObserverAt(const TSelection& object) {
    auto* fixed = dynamic_cast<TStationaryLocation*>(mSituation->GetLocation());
    TCartesian position;
    // An object that yields no position leaves the observer's centre as it was.
    if (fixed != nullptr && object.GetPosition(position, mSituation))
        fixed->SetCentrePosition(mProjector.get(), kFrameJ2000, position);
}

// Puts a followed object back without messages, sounds or animation. A null object ends the
// following and leaves the view where it is.
void TScene::RestoreTrackedObject(std::unique_ptr<TSelection> object) {
    mTrackedObject = std::move(object);
    RecentreOnTrackedObject();
}

void TScene::RecentreOnTrackedObject() {
    if (!mTrackedObject || mSituation == nullptr) return;
    TCartesian direction;
    // One pixel's angle is passed along with the request, so it varies with the zoom.
    mTrackedObject->GetDirection(mSituation, direction, mProjector->GetRadiansPerPixel());
    SetViewDirection(direction);
}
