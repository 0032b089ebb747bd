/*
 * Turns a held mouse button into repeated steps of a scene's zoom or elevation. The base class
 * owns the timing, the focus changes and the redraws, while the derived icons supply the step and
 * the recording of the view before it. A press runs BeginStepping, then one or more steps, then
 * EndStepping, which submits the recorded view as an undoable action; if the scene cannot take the
 * focus, AbandonStepping drops the record instead. The zoom icons also listen to their scene and
 * disable themselves at the zoom limits.
 */
#include "panels/tools/scene_push_buttons.h"

#include "foundation/values/product_identity.h"
#include "framework/layout/class_registry.h"
#include "location/location.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "scene/tracking/view_actions.h"
#include "toolbox/clock.h"
#include "toolbox/sound.h"
#include "toolbox/win32/system_events.h"

namespace {

constexpr int16_t kZoomInSound = 9014, kZoomOutSound = 9015;
constexpr int16_t kFarUpSound = 9017, kUpSound = 9018, kDownSound = 9019, kFarDownSound = 9020;

}  // namespace

// ---- the press ----

TScenePushButton::TScenePushButton(LStream* stream) : LButton(stream) {}

// Names the mixin's version outright, since overrides in derived classes can no longer be reached
// from here. TZoomIcon therefore leaves its scene in its own destructor.
TScenePushButton::~TScenePushButton() { TSceneAssociationMixin::SetScene(nullptr); }

TScene* TScenePushButton::Scene() const { return dynamic_cast<TScene*>(GetAssociatedScene()); }

bool TScenePushButton::TrackPart(int16_t part, QDPoint localStart, uint32_t modifiers) {
    // Sets the first repeat 15 ticks ahead: a press at tick 1000 repeats from 1015 on, and after
    // that at intervals of at least 2 ticks.
    mNextRepeat = TickCount() + uint32_t(mInitialDelay);
    TScene* scene = Scene();
    if (scene == nullptr) return false;
    // Comes before the focus test, so the failure path has a recorded view to let go; without that
    // it would linger until the next press.
    BeginStepping();
    if (!scene->EstablishFocus(nullptr)) {
        AbandonStepping();
        return false;
    }
    mRepeatCount = 0;
    // The scene took the drawing focus above, and the button needs it back before its own tracking
    // draws.
    EstablishFocus(this);
    const bool inside = LButton::TrackPart(part, localStart, modifiers);
    if (TSituation* situation = scene->GetSituation()) situation->SetModified(true);
    // A press let go before the first repeat steps once; a press that repeated once was
    // already drawn as usual, more repeats were drawn quickly and want one full frame.
    if (mRepeatCount == 0) {
        Step();
        scene->ForceFullRedraw();
    } else if (mRepeatCount >= 2) {
        scene->ForceFullRedraw();
    }
    // Follows the last step, including the single one of a short press, so one undo takes back the
    // whole press.
    EndStepping();
    scene->SetDrawingMode(kNormalDrawing);
    EstablishFocus(this);
    return inside;
}

void TScenePushButton::OnPartTracking(int16_t part, bool inside, bool wasInside) {
    TScene* scene = Scene();
    if (scene == nullptr) return;
    LButton::OnPartTracking(part, inside, wasInside);
    const uint32_t now = TickCount();
    // The signed difference stays right when the tick counter wraps: with now at 5 and the due
    // time at 0xFFFFFFFE it is 7, so the step is due. A plain comparison would hold the repeats
    // back.
    if (!inside || !EnabledAndVisible() || int32_t(now - mNextRepeat) < 0) return;
    // Counted from the present tick, not from the missed due time, so a slow drawing delays the
    // steps and does not cause a burst to catch up.
    mNextRepeat = now + kPushRepeatTicks;
    Step();
    AfterStep();
    // Reads the count before it is raised: the first repeat is drawn normally, later ones in the
    // interactive mode that TrackPart resets at the end.
    scene->SetDrawingMode(mRepeatCount == 0 ? kNormalDrawing : kInteractiveDrawing);
    scene->DrawNow();
    ++mRepeatCount;
    EstablishFocus(this);
    AnnounceValue();
}

bool TScenePushButton::PointInPart(QDPoint localPoint, int16_t) {
    QDRect frame;
    if (!GetFrameRectLocal(frame)) return false;
    // The whole frame counts as the button, with the right and bottom edges outside: a frame from
    // 10 to 30 takes 10 to 29.
    return localPoint.h >= frame.left && localPoint.h < frame.right && localPoint.v >= frame.top &&
           localPoint.v < frame.bottom;
}

void TScenePushButton::EnablePane() {
    LButton::EnablePane();
    PaintNow();
}

void TScenePushButton::DisablePane() {
    LButton::DisablePane();
    PaintNow();
}

// ---- zoom ----

TZoomIcon::TZoomIcon(LStream* stream) : TScenePushButton(stream) { mZoomIn = GetUserValue() == 1; }

// Must happen here, while the object is still a TZoomIcon, so that its own SetScene runs and
// detaches the listener.
TZoomIcon::~TZoomIcon() { SetScene(nullptr); }

void TZoomIcon::SetScene(TSceneAssociationHost* scene) {
    // Scene() changes its answer with the base call, so the old scene is detached before it and
    // the new one attached after it.
    if (TScene* old = Scene()) old->DetachListener(this);
    TScenePushButton::SetScene(scene);
    if (TScene* now = Scene()) now->AttachListener(this);
}

void TZoomIcon::BeginStepping() {
    if (TScene* scene = Scene()) mBefore = TZoomAction::OfView(*scene);
    PlaySoundResource(mZoomIn ? kZoomInSound : kZoomOutSound);
}

void TZoomIcon::Step() {
    if (TScene* scene = Scene()) scene->ComputeZoomStep(mZoomIn, false, true);
}

void TZoomIcon::EndStepping() {
    TScene* scene = Scene();
    if (scene == nullptr || scene->GetSituation() == nullptr || !mBefore) return;
    // release passes the record on and leaves mBefore empty, ready for the next press.
    scene->GetSituation()->SubmitUndoableAction(mBefore.release());
}

void TZoomIcon::AbandonStepping() { mBefore.reset(); }

void TZoomIcon::ReceiveMessage(TMessage* message) {
    const int32_t number = message->GetNumber();
    // Each icon heeds the limit of its own direction: reaching the outer limit disables the
    // zoom-out icon and leaves the zoom-in icon usable.
    if (!mZoomIn && (number == msg_ZoomOutLimitReached || number == msg_ZoomOutLimitLeft)) {
        if (number == msg_ZoomOutLimitReached) DisablePane();
        else EnablePane();
    } else if (mZoomIn && (number == msg_ZoomInLimitReached || number == msg_ZoomInLimitLeft)) {
        if (number == msg_ZoomInLimitReached) DisablePane();
        else EnablePane();
    }
}

// ---- elevation ----

TElevationIcon::TElevationIcon(LStream* stream) : TScenePushButton(stream) {
    mUp = GetUserValue() == 1;
    const TProductIdentity* edition = GetProductIdentity(false);
    // The ceiling comes from the edition, or from the general constant if there is none. The
    // minimum stays 0 until SetLimits replaces both.
    mMaximum = edition != nullptr ? edition->GetLargestDistance() : TProductIdentity::kLargestDistance;
}

TElevationIcon::~TElevationIcon() = default;

void TElevationIcon::BeginStepping() {
    if (TScene* scene = Scene()) mBefore = TElevationAction::OfView(*scene);
    const bool alt = WasKeyDownAtMessage(VK_MENU);   // as the click found it
    PlaySoundResource(mUp ? (alt ? kFarUpSound : kUpSound) : (alt ? kFarDownSound : kDownSound));
}

void TElevationIcon::Step() { StepObserverElevation(Scene(), mUp, mMinimum, mMaximum); }

void TElevationIcon::EndStepping() {
    TScene* scene = Scene();
    TSituation* situation = scene != nullptr ? scene->GetSituation() : nullptr;
    if (situation == nullptr || !mBefore) return;
    situation->SubmitUndoableAction(mBefore.release());
    // Sent once the action has been submitted, so listeners hear of the end of the press after the
    // undo record is in place.
    TMessage ended(msg_ElevationPressEnded);
    situation->LBroadcaster::SendToListeners(&ended);
}

void TElevationIcon::AbandonStepping() { mBefore.reset(); }

void RegisterScenePushButtonClasses() {
    RegisterLayoutClass(kZoomIconClassID, MakeLayoutObject<TZoomIcon>);
    RegisterLayoutClass(kElevationIconClassID, MakeLayoutObject<TElevationIcon>);
}
