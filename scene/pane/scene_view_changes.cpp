// Centring the view on directions, objects and screen points, and the animated glides and
// zooms: each frame is drawn straight to the window, the keys are read from the keyboard
// between frames (the period key or Escape stops, the space bar skips to the end), and the
// view always ends in a whole state: where it stopped, or exactly at the target.
#include <algorithm>
#include <cmath>
#include <windows.h>

#include "foundation/time/localizer.h"
#include "foundation/time/timers.h"
#include "render/port/tavrin_gdi.h"
#include "scene/options/options.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection.h"
#include "scene/situation/situation.h"
#include "toolbox/win32/system_events.h"

namespace {

bool IsStopKey(WPARAM key) { return key == VK_ESCAPE || key == VK_OEM_PERIOD || key == VK_DECIMAL; }
bool IsSkipKey(WPARAM key) { return key == VK_SPACE; }

// Takes the abort keys pressed since the last test out of the queue, in order, as long as
// they come first; other keys stay for the main loop.
void TakeQueuedAbortKeys(bool& stop, bool& skip) {
    MSG key{};
    while (PeekMessageA(&key, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE)) {
        if (!IsStopKey(key.wParam) && !IsSkipKey(key.wParam)) return;
        PeekMessageA(&key, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE);
        stop = stop || IsStopKey(key.wParam);
        skip = skip || IsSkipKey(key.wParam);
        MSG character{};
        PeekMessageA(&character, key.hwnd, WM_CHAR, WM_CHAR, PM_REMOVE);
    }
}

TSpherical SphericalOf(const TCartesian& v) {
    TSpherical s;
    s.SetFromCartesian(v);
    s.radius = 1.0;
    return s;
}

TCartesian VectorOf(const TSpherical& s) {
    TCartesian v;
    v.SetFromSpherical(s);
    return v;
}

// Restores the centring flag when the scene is still there.
class CentringScope {
public:
    CentringScope(bool& flag, std::weak_ptr<int> life) : mFlag(flag), mSaved(flag), mLife(std::move(life)) { flag = true; }
    ~CentringScope() {
        if (!mLife.expired()) mFlag = mSaved;
    }

private:
    bool& mFlag;
    bool mSaved;
    std::weak_ptr<int> mLife;
};

}  // namespace

// ---- the frame loop ----

bool TScene::CheckAbortKeys(TAbortState& state) {
    bool stop = IsKeyHeldDown(VK_ESCAPE) || IsKeyHeldDown(VK_OEM_PERIOD) || IsKeyHeldDown(VK_DECIMAL);
    bool skip = IsKeyHeldDown(VK_SPACE);
    TakeQueuedAbortKeys(stop, skip);
    state = stop ? TAbortState::kStop : skip ? TAbortState::kSkip : TAbortState::kGoOn;
    return state != TAbortState::kGoOn;
}

bool TScene::BeginLiveFrames() {
    TAbortState discarded;
    CheckAbortKeys(discarded);
    if (!EstablishFocus(nullptr)) return false;
    TTavrinGDI::Get().SelectPaneDC(this);
    QDRect frame;
    GetFrameRectLocal(frame);
    return HoldOffscreenBuffer(frame, QDPoint{});
}

void TScene::DrawWithTemporaryFlag(uint8_t level) {
    const uint8_t saved = mDrawingMode;
    mDrawingMode = level;
    DrawNow();
    GdiFlush();
    mDrawingMode = saved;
}

void TScene::EndLiveFrames() {
    TTavrinGDI::Get().SelectPaneDC(this);
    ReleaseOffscreenBuffer(QDRect{}, QDPoint{});
    InvalidateFrame();
}

// ---- centring ----

bool TScene::CentreOn(const TCartesian& direction, bool setScale, bool animate, double scale) {
    const std::weak_ptr<int> life = mLife;
    CentringScope centring(mCentring, life);
    bool stopped = false;
    if (animate) {
        TAbortState state = TAbortState::kGoOn;
        const bool completed = GlideTo(direction, state, setScale ? scale : mProjector->GetScale());
        if (life.expired()) return false;
        if (setScale) {
            if (completed) ZoomTo(scale);
            else if (state == TAbortState::kStop) stopped = true;
            else mProjector->SetScale(scale, true);
            if (life.expired()) return false;
        }
    } else {
        if (setScale) mProjector->SetScale(scale, true);
        SetViewDirection(direction);
    }
    InvalidateFrame();
    return stopped;
}

bool TScene::GlideTo(const TCartesian& direction, TAbortState& state, double scale) {
    if (!EstablishFocus(nullptr) || !BeginLiveFrames()) return false;
    const std::weak_ptr<int> life = mLife;
    CentringScope centring(mCentring, life);
    const int32_t frame = mProjector->GetGazeFrame();
    TCartesian target;
    mProjector->FrameToGazeFrame(kFrameJ2000, direction, target);
    target.Normalize();
    const TSpherical gaze = mProjector->GetGaze();
    const double angle = AngleBetween(VectorOf(gaze), target, false);
    TGlidePath path = PlanGlide(gaze, SphericalOf(target));
    const double limit = GlideZoomOutLimit(angle, mProjector->GetScale(), scale, mProjector->GetPaneScale());
    bool completed = true;
    // Out first, far enough to see the way.
    for (int32_t pass = 0; mProjector->GetScale() > limit && pass < kMostAnimationPasses; ++pass) {
        const double before = mProjector->GetScale();
        ComputeZoomStep(false, false);
        if (mProjector->GetScale() < limit) mProjector->SetScale(limit, false);
        if (EstablishFocus(nullptr)) DrawWithTemporaryFlag(kInteractiveDrawing);
        const bool aborted = CheckAbortKeys(state);
        if (life.expired()) return false;
        if (aborted) {
            completed = false;
            if (state == TAbortState::kStop) path.target = mProjector->GetGaze();
            else mProjector->SetScale(limit, false);
            break;
        }
        if (mProjector->GetScale() == before) break;   // held at the smallest scale
    }
    const double distance = mProjector->GetScale() * angle;
    if (completed && distance > kShortestGlidePixels) {
        const double speed = GetScenePreferences().glideSpeed;
        TTimer frameTimer;
        for (int32_t pass = 0; pass < kMostAnimationPasses; ++pass) {
            const double dt = frameTimer.ElapsedSeconds();
            frameTimer.Start();
            if (AdvanceGlide(path, GlideFraction(speed, dt, distance))) break;
            mProjector->SetGazeSpherical(frame, path.current, false);
            DrawWithTemporaryFlag(kInteractiveDrawing);
            const bool aborted = CheckAbortKeys(state);
            if (life.expired()) return false;
            if (aborted) {
                completed = false;
                if (state == TAbortState::kStop) path.target = mProjector->GetGaze();
                break;
            }
        }
    }
    // A skipped glide lands on its target, a stopped one stays where it is.
    mProjector->SetGazeSpherical(frame, path.target, true);
    EndLiveFrames();
    return completed;
}

void TScene::ZoomTo(double scale) {
    scale = std::min(scale, kProjectorLargestScale);
    if (!(mProjector->GetScale() < scale) || !BeginLiveFrames()) return;
    const std::weak_ptr<int> life = mLife;
    for (int32_t pass = 0; pass < kMostAnimationPasses; ++pass) {
        const double before = mProjector->GetScale();
        ComputeZoomStep(true, false, false);
        bool last = mProjector->GetScale() == before;   // held at the largest scale
        if (mProjector->GetScale() >= scale) {
            mProjector->SetScale(scale, false);
            last = true;
        }
        DrawWithTemporaryFlag(kInteractiveDrawing);
        TAbortState state = TAbortState::kGoOn;
        const bool aborted = CheckAbortKeys(state);
        if (life.expired()) return;
        if (aborted) {
            last = true;
            if (state == TAbortState::kSkip) mProjector->SetScale(scale, false);
        }
        if (last) break;
    }
    EndLiveFrames();
}

void TScene::SetViewDirection(const TCartesian& direction) {
    TCartesian v;
    mProjector->FrameToGazeFrame(kFrameJ2000, direction, v);
    // A followed object within 2 pixels of the pole is held exactly on it.
    const double epsilon = std::max(2.0 * mProjector->GetRadiansPerPixel(), 0.001);
    if (mTrackedObject && std::abs(v.x) < epsilon && std::abs(v.y) < epsilon)
        v = TCartesian(0.0, 0.0, v.z > 0.0 ? 1.0 : -1.0);
    TSpherical s = SphericalOf(v);
    if (v.x == 0.0 && v.y == 0.0) s.longitude = mProjector->GetGaze().longitude;
    mProjector->SetGazeSpherical(mProjector->GetGazeFrame(), s, true);
}

bool TScene::CentreOnObject(const TSelection* object, bool exact, bool fitZoom, bool animate, bool showLayer) {
    if (object == nullptr) return false;
    if (showLayer && object->GetLayerKind() != 0) {
        if (TLayer* layer = mSituation->FindLayer(object->GetLayerKind()))
            if (TOptions* options = layer->GetOptions()) options->SetEnabled(true);
    }
    TCartesian direction;
    object->GetDirection(mSituation, direction, exact ? 0.0 : mProjector->GetRadiansPerPixel());
    if (fitZoom) {
        // The view closes in on the object's own close-up scale.
        const double closeUp = object->GetZoomScale(this);
        if (mProjector->GetScale() < closeUp) object->PrefetchData();
        return CentreOn(direction, true, animate, closeUp);
    }
    if (animate) return CentreOn(direction, true, true, mProjector->GetScale());
    return CentreOn(direction, false, false, 0.0);
}

bool TScene::CentreOnLocalDirection(const TCartesian& direction, bool setScale, bool animate, double scale) {
    TCartesian v = direction;
    // The horizon's point as seen: centring puts it, not the sky behind it, in the middle.
    if (TLocalizer* localizer = mSituation->GetLocalizer()) {
        TCartesian seen = direction;
        localizer->RemoveRefraction(seen);
        localizer->Convert(kFrameLocal, kFrameJ2000, seen, v);
    }
    return CentreOn(v, setScale, animate, scale);
}

void TScene::CentreOnScreenPoint(float x, float y) {
    TCartesian v;
    if (!mProjector->UnprojectToBaseFrame(FPoint{y, x}, v)) return;
    mProjector->SetGazeSpherical(mProjector->GetGazeFrame(), SphericalOf(v), true);
}
