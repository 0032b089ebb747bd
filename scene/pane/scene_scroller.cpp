/*
 * Keeps a scene's gaze and its two scroll bars in step, and makes one undoable action of each drag
 * or press on a bar. AttachScene comes first, since the bars and gestures do nothing without a
 * scene. A settled gaze moves the bars; a bar's part or thumb turns the projector and redraws the
 * scene at once. The touch message saves the gaze and the followed object, and the release message
 * builds the action from them. Command 7003 shows or hides the bars by sliding the scroller's
 * frame past the window's edge.
 */
#include "scene/pane/scene_scroller.h"

#include <windows.h>

#include <algorithm>
#include <utility>

#include "foundation/io/stream.h"
#include "foundation/core/lstring.h"
#include "framework/controls/divider_control.h"
#include "framework/controls/scroll_bar.h"
#include "framework/framework_string_lists.h"
#include "framework/windows/window.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"
#include "scene/pane/scene.h"
#include "scene/view/scene_scroller_steps.h"
#include "scene/selection/selection.h"
#include "scene/situation/situation.h"
#include "scene/tracking/view_actions.h"
#include "toolbox/sound.h"
#include "scene/scene_services.h"

namespace {

constexpr int16_t kHideBarsItem = 1;
constexpr int16_t kShowBarsItem = 2;
constexpr int32_t kVerticalBarMinimum = -90;
constexpr int32_t kVerticalBarMaximum = 90;
constexpr int32_t kHorizontalBarMaximum = 360;
constexpr int16_t kScrollStartSound = 9053;

bool gOwnPreference = false;

}  // namespace

// Returns a reference, because ToggleBars writes the new state through it. With no storage in the
// scene services, a variable of this file stands in, which starts as bars hidden.
bool& ScrollBarPreference() {
    bool* kept = SceneServices().scrollBarPreference;
    return kept != nullptr ? *kept : gOwnPreference;
}

TSceneScroller::TSceneScroller(LStream* stream) : LScrollerView(stream), LCommander(nullptr) {
    // Two switches of the record that nothing reads.
    stream->ReadUByte();
    // Both bytes must still be consumed, so that whatever is read next starts at the right place
    // in the stream.
    stream->ReadUByte();
}

TSceneScroller::~TSceneScroller() = default;

void TSceneScroller::AttachScene() {
    // Null if the pane is missing or is not a TScene; nothing is attached then.
    mScene = dynamic_cast<TScene*>(FindPaneWithId(kScrolledScenePaneID));
    if (mScene == nullptr) return;
    mScene->AttachListener(this);
    InstallScrolledView(mScene);
    // The size does not change, but the call also runs LayOutBottomStrip through the override.
    GrowFrameBy(0, 0, true);
    mScene->GetProjector().AttachListener(this);
    mBarsShown = ScrollBarPreference();
    if (!mBarsShown) {
        // The bars lie outside the window; hidden too, as the window has panes below the
        // scroller that they would otherwise cover.
        SetResizeBox(false);
        SetBarsAndDisplaysVisible(false);
        GrowFrameBy(BarThickness(), BarThickness(), true);
    } else {
        GrowFrameBy(0, 0, true);
    }
}

// ---- the bars follow the view -----------------------------------------------------------------

void TSceneScroller::AdjustScrollBars() {
    LScrollBar* vertical = GetVerticalBar();
    LScrollBar* horizontal = GetHorizontalBar();
    // One missing bar is fine, as each is handled on its own below; only without both is there
    // nothing to do.
    if (GetScrolledView() == nullptr || mScene == nullptr || (vertical == nullptr && horizontal == nullptr)) return;
    const TSpherical& gaze = mScene->GetProjector().GetGaze();
    if (vertical != nullptr) {
        vertical->SetLowerBound(kVerticalBarMinimum);
        vertical->SetUpperBound(kVerticalBarMaximum);
        vertical->SetNumericValue(VerticalBarValue(gaze.latitude));
    }
    if (horizontal != nullptr) {
        horizontal->SetLowerBound(0);
        horizontal->SetUpperBound(kHorizontalBarMaximum);
        horizontal->SetNumericValue(HorizontalBarValue(gaze.longitude));
    }
}

// ---- the bars turn the view -------------------------------------------------------------------

void TSceneScroller::ScrollVerticallyByPart(int16_t part) { TurnByPart(part, true); }

void TSceneScroller::ScrollHorizontallyByPart(int16_t part) { TurnByPart(part, false); }

// The turn is worked out from the current field of view along the bar's axis, so the step follows
// the zoom.
void TSceneScroller::TurnByPart(int16_t part, bool vertical) {
    LScrollBar* bar = vertical ? GetVerticalBar() : GetHorizontalBar();
    if (mScene == nullptr || bar == nullptr) return;
    const TFieldOfView field = mScene->GetFieldOfViewExtents(true);
    const double turn = ScrollPartTurn(part, vertical ? field.vertical : field.horizontal);
    TProjector& projector = mScene->GetProjector();
    // The angles are read and set in the projector's own gaze frame, whose number goes back with
    // each new angle.
    const int32_t frame = projector.GetGazeFrame();
    // A copy, so the starting angle stays put while the projector changes.
    const TSpherical gaze = projector.GetGaze();
    if (vertical) {
        projector.SetGazeLatitude(frame, gaze.latitude + turn, true);
        // Read back from the projector, not taken from the sum, so the bar shows the gaze that was
        // really set.
        bar->SetNumericValue(VerticalBarValue(projector.GetGaze().latitude));
    } else {
        projector.SetGazeLongitude(frame, gaze.longitude + turn, true);
        bar->SetNumericValue(HorizontalBarValue(projector.GetGaze().longitude));
    }
    DrawInteractive(bar);
}

// The bar itself tells which angle its value sets; a bar that is neither of the two leaves without
// drawing.
void TSceneScroller::ScrollToBarValue(LScrollBar* bar, int32_t value) {
    if (mScene == nullptr || bar == nullptr) return;
    TProjector& projector = mScene->GetProjector();
    const int32_t frame = projector.GetGazeFrame();
    if (bar == GetVerticalBar())
        projector.SetGazeLatitude(frame, ThumbAngle(value), true);
    else if (bar == GetHorizontalBar())
        projector.SetGazeLongitude(frame, ThumbAngle(value), true);
    else
        return;
    DrawInteractive(bar);
}

// Both callers have checked the scene and the bar for null; this method does not.
void TSceneScroller::DrawInteractive(LScrollBar* bar) {
    mScene->DrawWithTemporaryFlag(kInteractiveDrawing);
    // Drawing the scene can leave the focus on another pane, so the bar takes it back before it
    // goes on.
    bar->EstablishFocus(nullptr);
}

// ---- messages ---------------------------------------------------------------------------------

void TSceneScroller::ReceiveMessage(TMessage* message) {
    switch (message->GetNumber()) {
        case msg_GazeSettled:
            AdjustScrollBars();
            return;
        case msg_ProjectorReplaced:
            // The listener was attached to the old projector. Without this the bars would stop
            // following the gaze once the projector is replaced.
            if (mScene != nullptr) mScene->GetProjector().AttachListener(this);
            return;
        case msg_ScrollBarTouched:
            BeginGesture();
            return;
        case msg_ScrollBarReleased:
            EndGesture();
            return;
        case msg_SidePanelsChanged:
            FollowSidePanel(message);
            return;
        default:
            LScrollerView::ReceiveMessage(message);
    }
}

// Records the state to undo to and holds the scene's picture offscreen until EndGesture.
void TSceneScroller::BeginGesture() {
    // Every notice of a bar comes after a touch: only the first of a gesture starts it.
    if (mScene == nullptr || mGestureStarted) return;
    TScreenEnvironment* surface = mScene->GetOffscreenSurface();
    // A surface that is already drawable belongs to another user. The flag then stays false, and
    // EndGesture redraws without releasing a buffer or recording an action.
    if (surface != nullptr && surface->IsDrawable()) return;
    PlaySoundResource(kScrollStartSound);
    // Gaze and followed object are saved before the follow is stopped below; afterwards the object
    // could no longer be copied.
    mScene->GetProjector().GetGazeInMainFrame(mSavedGaze);
    mSavedSelection = CopyTrackedObject(*mScene);
    // The view is turned by hand from now on: nothing is followed.
    mScene->SetTrackedObject(nullptr, false, false, false);
    mScene->EstablishFocus(nullptr);
    // Kept in a member, because EndGesture has to release the same rectangle that is held here.
    mScene->GetFrameRectLocal(mHeldRect);
    TTavrinGDI::Get().SelectPaneDC(mScene);
    mScene->HoldOffscreenBuffer(mHeldRect, QDPoint{});
    mGestureStarted = true;
}

void TSceneScroller::EndGesture() {
    if (mScene == nullptr) return;
    mScene->EstablishFocus(nullptr);
    mScene->ForceFullRedraw();
    // A gesture that did not start here (the buffer was someone else's) records nothing.
    if (!mGestureStarted) return;
    // Cleared before the early return below, so the next touch can start a new gesture even when
    // this one records nothing.
    mGestureStarted = false;
    TTavrinGDI::Get().SelectPaneDC(mScene);
    mScene->ReleaseOffscreenBuffer(mHeldRect, QDPoint{});
    // Takes over the saved selection. If the view proves unchanged, the action is destroyed on
    // return and the situation is not marked modified.
    auto action = std::make_unique<TScrollAction>(mScene, mSavedGaze, std::move(mSavedSelection));
    // A touch that neither turned the view nor stopped a follow changes nothing to undo.
    if (!action->ChangesView(*mScene)) return;
    if (TSituation* situation = mScene->GetSituation()) situation->SetModified(true);
    // The release hands the action over; this method no longer owns it.
    mScene->SubmitUndoableAction(action.release());
}

void TSceneScroller::FollowSidePanel(TMessage* message) {
    FollowSidePanels(*this, message);
    // The scene's drawing is suspended during the slide: it repaints now.
    if (mScene != nullptr && mScene->GetNativeWindow() != nullptr && IsWindowVisible(mScene->GetNativeWindow()))
        SendMessageA(mScene->GetNativeWindow(), WM_PAINT, 0, 0);
}

// ---- command 7003 -----------------------------------------------------------------------------

bool TSceneScroller::HandleCommand(CommandT command, void* parameter) {
    if (command != cmd_ShowScrollBars) return LCommander::HandleCommand(command, parameter);
    ToggleBars();
    return true;
}

void TSceneScroller::GetCommandStatus(CommandT command, bool& enabled, bool& usesMark, uint16_t& mark,
                                      unsigned char* itemText) {
    if (command != cmd_ShowScrollBars) {
        LCommander::GetCommandStatus(command, enabled, usesMark, mark, itemText);
        return;
    }
    TSituation* situation = mScene != nullptr ? mScene->GetSituation() : nullptr;
    // With no situation the command stays enabled; otherwise sceneSizeFlag turns it off.
    enabled = situation == nullptr || !situation->GetOptions().sceneSizeFlag;
    usesMark = false;
    // The item names what the command will do: hide while the preference says shown, show
    // otherwise.
    LStr255 text(kToggleMenuTextsListID, ScrollBarPreference() ? kHideBarsItem : kShowBarsItem);
    // A Pascal string begins with its length byte, hence the + 1: a text of 9 characters copies 10
    // bytes. The caller's buffer must have room for them.
    if (itemText != nullptr) std::copy_n(text.PStringPtr(), text.Length() + 1, itemText);
}

// The bars have to be visible while they slide, so hiding slides first and showing makes them
// visible first.
void TSceneScroller::ToggleBars() {
    if (mBarsShown) {
        SlideBars(1);
        SetBarsAndDisplaysVisible(false);
        SetResizeBox(false);
    } else {
        SetBarsAndDisplaysVisible(true);
        SetResizeBox(true);
        SlideBars(-1);
    }
    mBarsShown = !mBarsShown;
    ScrollBarPreference() = mBarsShown;
}

// A sign of 1 grows the frame and carries the bars out of the window; -1 shrinks it and brings
// them back.
void TSceneScroller::SlideBars(int sign) {
    const std::vector<int16_t> steps = BarSlideSteps(BarThickness());
    for (size_t i = 0; i < steps.size(); ++i) {
        const auto d = int16_t(sign * steps[i]);
        GrowFrameBy(d, d, true);
        // Every step but the last is seen.
        if (i + 1 < steps.size())
            if (LWindow* window = GetOwnerWindow()) window->PaintNow();
    }
}

void TSceneScroller::SetBarsAndDisplaysVisible(bool visible) {
    LPane* root = GetRootView();
    for (LPane* pane : {static_cast<LPane*>(GetVerticalBar()), static_cast<LPane*>(GetHorizontalBar()),
                        root != nullptr ? root->FindPaneWithId(kLocationDisplayPaneID) : nullptr,
                        root != nullptr ? root->FindPaneWithId(kTimeDisplayPaneID) : nullptr}) {
        // The displays are looked up from the root view and may be absent, as may either bar.
        if (pane == nullptr) continue;
        if (visible)
            pane->ShowPane();
        else
            pane->HidePane();
    }
}

void TSceneScroller::SetResizeBox(bool on) {
    if (LWindow* window = GetOwnerWindow()) window->SetAttribute(windAttr_SizeBox, on);
}

// ---- size -------------------------------------------------------------------------------------

void TSceneScroller::GrowFrameBy(int16_t dw, int16_t dh, bool refresh) {
    LScrollerView::GrowFrameBy(dw, dh, refresh);
    // Runs after the base class has set the new size, because the strip is laid out from the
    // present width. It resizes other panes, not this one, so it does not come back here.
    LayOutBottomStrip();
}

void TSceneScroller::LayOutBottomStrip() {
    LPane* root = GetRootView();
    LPane* location = root != nullptr ? root->FindPaneWithId(kLocationDisplayPaneID) : nullptr;
    LPane* time = root != nullptr ? root->FindPaneWithId(kTimeDisplayPaneID) : nullptr;
    if (location == nullptr || time == nullptr) return;
    int16_t width = 0, height = 0, locationWidth = 0;
    CopyFrameSize(width, height);
    location->CopyFrameSize(locationWidth, height);
    // The location display's own width shows which layout is in force, so no flag is kept, and a
    // change of 0 leaves the strip alone.
    const int32_t change = BottomStripChange(width, locationWidth);
    if (change == 0) return;
    const auto sign = int16_t(change);
    location->GrowFrameBy(int16_t(sign * kLocationDisplayShrink), 0, false);
    time->ShiftFrameBy(sign * kLocationDisplayShrink, 0, false);
    time->GrowFrameBy(int16_t(sign * kTimeDisplayShrink), 0, false);
    if (LScrollBar* bar = GetHorizontalBar()) {
        // Shift and growth cancel at the right edge. A change of -1 moves the bar's left edge left
        // by kNarrowBarGrowth and widens it by as much, into room the narrower displays give up.
        bar->ShiftFrameBy(sign * kNarrowBarGrowth, 0, false);
        bar->GrowFrameBy(int16_t(-sign * kNarrowBarGrowth), 0, false);
    }
}

void TSceneScroller::DrawContent() {
    LWindow* window = GetOwnerWindow();
    if (window != nullptr && IsWindowVisible(window->GetWindowHandle())) {
        QDRect frame;
        if (GetFrameRectLocal(frame)) {
            const int16_t t = BarThickness();
            // Fills the corner square where the two bars meet. In a frame 400 wide and 300 high
            // with bars of 16, it runs from top 284, left 384 to the frame's corner.
            FillBackground(QDRect{int16_t(frame.bottom - t), int16_t(frame.right - t), frame.bottom, frame.right});
        }
    }
    LScrollerView::DrawContent();
}
