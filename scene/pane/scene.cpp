/*
 * Handles a sky view's setup and teardown, the choice of the current scene, the timing of redraws
 * and the field of view across zooms and resizes. Requests for a frame either invalidate the pane
 * or draw at once through DrawNow. The timer path in Tick moves the time on first and then draws.
 * The scene list, the current scene and the switch that stops timer drawing are shared by all
 * scenes, while the scale lives in each scene's projector.
 */
#include "scene/pane/scene.h"
#include "scene/pane/telescope_following.h"
#include "scene/tracking/scene_tools.h"

#include <algorithm>
#include <cmath>

#include "foundation/foundation_messages.h"
#include "foundation/time/flowing_time.h"
#include "plugins/bridge/plugin_events.h"
#include "foundation/time/localizer.h"
#include "foundation/values/application_settings.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"
#include "scene/pane/scene_opengl.h"
#include "scene/scene_services.h"
#include "scene/selection/selection.h"
#include "scene/selection/spot_selection.h"
#include "scene/situation/situation.h"
#include "scene/view/redraw_rate.h"

namespace {

int32_t gNextSceneSerial = 10000;
bool gDrawingSuspended = false;

}  // namespace

TScene::TScene(const PaneRecord& pane, const ViewRecord& view, TSituation* situation, double scale,
               bool mayBecomeCurrent)
    : LView(pane, view), LCommander(situation), mSituation(situation), mMayBecomeCurrent(mayBecomeCurrent) {
    CreateMediaAndEnvironment(scale);
}

void TScene::CreateMediaAndEnvironment(double scale) {
    RegisterClockScene(this);
    mSceneSerial = gNextSceneSerial;
    // The first scene gets 10000 and the next 20000; a serial is not given out again when its
    // scene goes.
    gNextSceneSerial += 10000;
    mFullRedraw = true;
    mDrawing = false;
    int16_t width = 0;
    int16_t height = 0;
    GetFrameSize(width, height);
    TLocalizer* localizer = mSituation != nullptr ? mSituation->GetLocalizer() : nullptr;
    // VPoint takes the height first, then the width.
    mProjector = MakeProjector(kProjectionFlat, VPoint{height, width}, 0.0, 0.0, scale, localizer);
    mProjector->AttachListener(this);
    if (mSituation != nullptr) mSituation->AttachListener(this);
    // New views start with the flip chosen last while no document was open.
    const int32_t flip = ApplicationSettings().GetDefaultFlipCommand();
    // The test relies on the flip commands being consecutive numbers; a stored value outside them
    // leaves the initial projection command in place.
    if (flip >= cmd_FlipHorizontal && flip <= cmd_FlipNone && flip != mProjectionCommand) {
        mProjectionCommand = flip;
        ApplyProjectionCommand();
    }
    // Read back from the projector because the scale passed in may be -1, which stands for the
    // default.
    mHomeScale = mProjector->GetScale();
    mEnvironment = std::make_unique<TScreenEnvironment>();
    mEnvironment->KeepReleasedPixels(true);   // a surface is made for every frame
    if (TSceneMediaMaker maker = GetSceneMediaMaker()) mMedia = maker(*this);
    InstallLabelSteps();
    // This also starts the timer, so it comes after the projector and the environment are there
    // for a tick to use.
    UpdateRedrawRate();
}

TScene::~TScene() {
    FinishMovieQuietly();
    mMedia.reset();
    // mGLDrawer can also point to a drawer set from outside, which the scene does not own. It is
    // cleared here only when it points to the scene's own, which is about to be deleted.
    if (mGLDrawer == mOwnGLDrawer.get()) mGLDrawer = nullptr;
    mOwnGLDrawer.reset();
    UnbindAssociates();
    ForgetTelescopeFollowing(this);
    // Done while the scene is still registered, because SetCurrentScene stores the tool in force
    // in the outgoing scene, which is this one.
    if (GetCurrentScene() == this) SetCurrentScene(nullptr);
    StopTimer();
    mProjector.reset();
    mEnvironment.reset();
    ReleaseCapturedImages();
    DisposeMemoryHandle(mPendingPicture);
    UnregisterClockScene(this);
}

bool TScene::AttachOpenGLDrawer() {
    if (!mOwnGLDrawer) {
        mOwnGLDrawer = std::make_unique<TSceneOpenGLDrawer>(*this);
        // A drawer that does not become active is still kept, so later calls do not try again and
        // the scene stays on GDI.
        if (mOwnGLDrawer->IsActive()) mGLDrawer = mOwnGLDrawer.get();
        // The redraw rate is seven times slower through GDI.
        UpdateRedrawRate();
    }
    return IsOpenGLActive();
}

// ---- list and current scene ----

TScene* TScene::GetCurrentScene() { return dynamic_cast<TScene*>(GetCurrentClockScene()); }

void TScene::SetCurrentScene(TScene* scene) {
    if (scene == GetCurrentScene()) return;
    // Asking for such a scene leaves the present one current rather than clearing it.
    if (scene != nullptr && scene->mSceneKind == kSceneKindNeverCurrent) return;
    // Each scene keeps the tool that was in force while it was current.
    if (TScene* outgoing = GetCurrentScene()) outgoing->mSceneTool = uint8_t(GetCurrentSceneTool());
    SetCurrentClockScene(scene);
    // A scene still marked kNoSceneTool carries on with the tool in force.
    if (scene != nullptr && scene->mSceneTool != kNoSceneTool) SetCurrentSceneTool(scene->mSceneTool);
    if (const auto changed = SceneServices().currentSceneChanged) changed();
    SendFrontSceneChanged(scene);
}

void TScene::RedrawAllScenes(bool now) {
    for (int32_t i = 0; i < CountClockScenes(); ++i) {
        auto* scene = dynamic_cast<TScene*>(GetClockScene(i));
        if (scene == nullptr) continue;
        if (now) scene->DrawNow();
        else scene->InvalidateFrame();
    }
}

TClockOwner* TScene::GetClockOwner() { return mSituation; }

// ---- drawing ----

void TScene::ForceFullRedraw() {
    // A frame asked for and not begun yet shows every change made before it: a time step
    // also moves the observer, and the two announcements ask for one frame between them.
    if (mFrameAsked && mFullRedraw && !mDrawing) return;
    // Requests merged by the return above are not counted.
    ++mFullRedrawsAsked;
    mFullRedraw = true;
    mFrameAsked = true;
    InvalidateFrame();
}

bool TScene::Update(bool now) {
    if (now) DrawNow();
    else InvalidateFrame();
    // Read after any immediate drawing, so the answer tells whether a full redraw is still pending
    // then.
    return mFullRedraw;
}

// ---- periodic work ----

void TScene::UpdateRedrawRate() {
    TRedrawRateInput input;
    const TScenePreferences& preferences = GetScenePreferences();
    input.frameRate = preferences.frameRate;
    input.backgroundFactor = preferences.backgroundFactor;
    LCommander* target = LCommander::GetTarget();
    // Without a target the program counts as on duty.
    input.onDuty = target == nullptr || target->IsOnDuty();
    // A stopped clock, as every new document's is, keeps the preference's rate.
    TFlowingTime* time = mSituation != nullptr ? mSituation->GetTime() : nullptr;
    input.realTime = time != nullptr && time->IsRealTime();
    const double rate = ComputeRedrawRate(input);
    const double wanted = RedrawInterval(rate, IsOpenGLActive());
    // An unchanged period leaves the running timer alone, so repeated calls do not restart its
    // wait. The comparison uses the interval with the GDI slowdown in it, as the timer has it.
    if (IsTimerRunning() && std::abs(GetPeriod() - wanted) < 1e-12) return;
    LeaveIdlers();
    // The plain interval is passed because SetTimerInterval adds the slowdown itself: a rate of 10
    // gives 0.1 s here and 0.7 s on the timer through GDI.
    SetTimerInterval(1.0 / rate);
}

void TScene::SetTimerInterval(double seconds) {
    if (!IsOpenGLActive()) seconds *= kGdiSlowdown;
    StartTimer(seconds);
}

void TScene::SetDrawingSuspended(bool on) { gDrawingSuspended = on; }

void TScene::Tick(ToolboxEventRecord*) {
    // A tick during a frame is dropped, not queued. gDrawingSuspended stops the ticks of all
    // scenes and with them the advance of time made here; mDrawingSuspended is a separate flag of
    // one scene.
    if (mDrawing || gDrawingSuspended) return;
    // The time moves on here and the frame then shows the instant it reached: drawing never
    // moves it. A glide's frames hold the time still.
    if (!mCentring && mSituation != nullptr && mSituation->GetTime() != nullptr) mSituation->GetTime()->Advance(this);
    Update(true);
    WriteDueSnapshots();
}

// ---- field of view ----

void TScene::GetFrameSize(int16_t& width, int16_t& height) const {
    CopyFrameSize(width, height);
}

void TScene::SyncProjectorToPane() {
    if (!mProjector) return;
    int16_t width = 0;
    int16_t height = 0;
    GetFrameSize(width, height);
    mProjector->SetPaneSize(VPoint{height, width}, mProjector->GetGaze().latitude);
}

TFieldOfView TScene::GetFieldOfViewExtents(bool clampToPi) const {
    int16_t width = 0;
    int16_t height = 0;
    GetFrameSize(width, height);
    return FieldOfViewFromScale(mProjector->GetRadiansPerPixel(), width, height, clampToPi);
}

// The field is horizontal, so only the width enters the scale.
double TScene::ScaleForFieldOfView(double field) const {
    int16_t width = 0;
    int16_t height = 0;
    GetFrameSize(width, height);
    return ::ScaleForFieldOfView(field, width);
}

void TScene::SetFieldOfView(double field, bool clamp) { mProjector->SetScale(ScaleForFieldOfView(field), clamp); }

bool TScene::IsWideField() const { return ::IsWideField(GetFieldOfViewExtents(true)); }

void TScene::ZoomStep(bool zoomIn, bool fast, bool trackCentre) {
    ComputeZoomStep(zoomIn, fast, trackCentre);
    DrawNow();
}

void TScene::ComputeZoomStep(bool zoomIn, bool fast, bool trackCentre) {
    const TFieldOfView field = GetFieldOfViewExtents(true);
    TZoomStepInput input;
    input.zoomSpeed = GetScenePreferences().zoomSpeed;
    input.shift = IsShiftKeyDown();
    input.control = IsControlKeyDown();
    input.fast = fast;
    input.largerExtent = std::max(field.horizontal, field.vertical);
    const double factor = ZoomStepFactor(input);
    const double scale = mProjector->GetScale();
    // Both directions use the same factor, so with a factor of 2 a scale of 100 goes to 200 and
    // back to 100, unless the projector's limits cut a step short.
    mProjector->SetScale(zoomIn ? scale * factor : scale / factor, true);
    if (trackCentre && zoomIn && !mTrackedObject && GetFieldOfViewExtents(true).horizontal <= kDeepZoomField)
        TrackCentre();
}

void TScene::SetScale(double scale, bool clamp) {
    const double before = mProjector->GetScale();
    mProjector->SetScale(scale, clamp);
    // Compares the scale the projector accepted, not the one asked for, so a zoom already held at
    // the limit does not start following the centre.
    if (mProjector->GetScale() > before && !mTrackedObject && GetFieldOfViewExtents(true).horizontal <= kDeepZoomField)
        TrackCentre();
}

// Below half a degree the spot at the centre is followed, so that it stays centred while
// the time flows.
void TScene::TrackCentre() {
    TCartesian gaze;
    // The gaze is taken in the J2000 frame, so the spot followed is a place among the stars and
    // not a direction fixed to the ground.
    mProjector->GetGazeInFrame(kFrameJ2000, gaze);
    SetTrackedObject(std::make_unique<TSpotSelection>(gaze), false, false, false);
}

// Measures the horizontal field, resizes, then sets the scale that gives the same field in the new
// width. A 60 degree view shrunk to no width leaves 60 degrees in mKeptField; growing the pane
// again restores it, and the kept value is cleared once the projector can hold it.
void TScene::GrowFrameBy(int16_t dw, int16_t dh, bool refresh) {
    int16_t width = 0;
    int16_t height = 0;
    GetFrameSize(width, height);
    const bool wasEmpty = width <= 0 || height <= 0, wasUnsized = width <= 0 && height <= 0;
    // A scale changed since the field was kept means a newer view was chosen, so the old field is
    // dropped.
    if (mKeptField > 0 && (!mProjector || mProjector->GetScale() != mKeptScale)) mKeptField = 0;
    // An empty pane has no field: it keeps the one it had before it went empty.
    const double wanted = mKeptField > 0 ? mKeptField
                          : wasEmpty || !mProjector ? 0.0
                                                    : GetFieldOfViewExtents(false).horizontal;
    // The field has to be measured before this call, since the frame size answers with the new
    // values afterwards.
    LView::GrowFrameBy(dw, dh, refresh);
    GetFrameSize(width, height);
    if (!mProjector) return;
    if (width <= 0 || height <= 0) {
        mKeptField = wanted;
        mKeptScale = mProjector->GetScale();
        return;
    }
    if (wasUnsized && wanted <= 0) return;   // the pane's first size: the document gives the field
    SyncProjectorToPane();
    InvalidateFrame();
    TMessage resized(msg_ScenePaneResized);
    LBroadcaster::SendToListeners(&resized);
    // A pane that was empty on one side only and has no kept field ends here with its scale
    // unchanged.
    if (wanted <= 0) return;
    SetFieldOfView(wanted, true);
    // A pane too small for the field holds less of it; the field comes back with the room.
    const double held = GetFieldOfViewExtents(false).horizontal;
    // The relative tolerance keeps rounding from passing for a limit; a field really cut short
    // stays in mKeptField for the next resize.
    mKeptField = std::abs(held - wanted) > wanted * 1e-9 ? wanted : 0.0;
    mKeptScale = mProjector->GetScale();
}

void TScene::ReceiveMessage(TMessage* message) {
    if (DyingBroadcaster(message) != nullptr) return;
    switch (message->GetNumber()) {
        case msg_SituationRefresh:
            InvalidateFrame();
            break;
        case msg_SituationFullRefresh:
        case msg_SituationReplaced:
            ForceFullRedraw();
            break;
        case msg_RunningModeChanged:
            UpdateRedrawRate();
            break;
        case msg_SuspendSceneDrawing:
            mDrawingSuspended = true;
            break;
        case msg_ResumeSceneDrawing:
            mDrawingSuspended = false;
            break;
        case msg_ResumeSceneAndDraw:
            // Draws only if a frame was put off meanwhile. The suspension is lifted before
            // DrawNow, which would otherwise just mark the frame as deferred again, and the
            // interactive mode lasts for this one frame.
            if (!mRedrawDeferred) break;
            mDrawingSuspended = false;
            mDrawingMode = kInteractiveDrawing;
            DrawNow();
            mDrawingMode = kNormalDrawing;
            break;
        default:
            ReceiveViewMessage(message);
            break;
    }
}
