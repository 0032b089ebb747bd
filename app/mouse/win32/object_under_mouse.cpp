/*
 * Follows the mouse over the open scenes and reports what it points at. On each timer tick
 * LocateMouse finds the scene and sky direction, PickObjectUnderMouse asks the scene for the
 * object and lets the tracker judge whether it changed, and the result goes to the plug-ins. The
 * held object depends on its scene, so it is dropped once that scene is no longer among the clock
 * scenes. The last pane point is also offered to other code through the scene services.
 */
#include "app/mouse/win32/object_under_mouse.h"

#include "foundation/os/event_record.h"
#include "foundation/time/clock_owner.h"
#include "foundation/time/localizer.h"
#include "plugins/bridge/plugin_events.h"
#include "plugins/host/plugin_manager.h"
#include "scene/pane/scene.h"
#include "scene/scene_services.h"
#include "scene/selection/selection.h"
#include "scene/view/projector.h"
#include "toolbox/hook_list.h"

NCursor* gCursor = nullptr;

namespace {

constexpr double kPeriodSeconds = 0.1;

// Compares addresses only and never reads through the pointer, so it may be asked about a scene
// that has already been deleted.
bool SceneIsOpen(const TScene* scene) {
    for (int32_t i = 0; i < CountClockScenes(); ++i)
        if (GetClockScene(i) == scene) return true;
    return false;
}

// The scene whose pane holds the screen point, the current one first; the point in its pane.
TScene* FindSceneAtPoint(QDPoint screen, FPoint& pane) {
    auto holds = [&](TScene* scene) {
        if (scene == nullptr || !scene->IsVisible()) return false;
        // The scene's own coordinates: the window may hold bars beside the scene.
        QDPoint local = screen;
        if (!scene->ScreenPointHits(local)) return false;
        pane = FPoint{float(local.v), float(local.h)};
        return true;
    };
    if (TScene* current = TScene::GetCurrentScene(); holds(current)) return current;
    for (int32_t i = 0; i < CountClockScenes(); ++i) {
        auto* scene = dynamic_cast<TScene*>(GetClockScene(i));
        if (holds(scene)) return scene;
    }
    return nullptr;
}

// What the pointer was over at the last look: no point before the first, or when it was
// over no sky view.
bool LastPanePoint(FPoint& point) {
    if (gCursor == nullptr || gCursor->GetPanePoint().h < 0.0f) return false;
    point = gCursor->GetPanePoint();
    return true;
}

}  // namespace

NCursor::NCursor() {
    StartTimer(kPeriodSeconds);
    // LastPanePoint reads gCursor and not this object, so it reports no point until gCursor has
    // been set.
    InstallServicesField(SceneServices, InstallSceneServices, &TSceneServices::pointerPoint, &LastPanePoint);
}

NCursor::~NCursor() {
    // Only the instance in gCursor withdraws the service; destroying another one leaves the active
    // one working.
    if (gCursor == this) {
        gCursor = nullptr;
        InstallServicesField(SceneServices, InstallSceneServices, &TSceneServices::pointerPoint, nullptr);
    }
}

bool NCursor::LocateMouse(TScene*& scene, TCartesian& direction, FPoint& panePoint) {
    QDPoint screen;
    GetGlobalMousePoint(screen);
    panePoint = FPoint{-1.0f, -1.0f};
    scene = FindSceneAtPoint(screen, panePoint);
    // The projector is used only after the scene has taken the focus. On failure the stored points
    // keep their earlier values.
    if (scene == nullptr || !scene->EstablishFocus(scene)) return false;
    mScreenPoint = FPoint{float(screen.v), float(screen.h)};
    mPanePoint = panePoint;
    TProjector& projector = scene->GetProjector();
    const bool inside = projector.IsInsideRim(panePoint);
    // Outside the rim there is no sky direction, so the caller's variable is left untouched and
    // must not be read when this returns false.
    if (inside) projector.UnprojectToFrame(kFrameJ2000, panePoint, direction);
    return inside;
}

bool NCursor::PickObjectUnderMouse(TSelection*& object, TScene* scene, const TCartesian& direction, FPoint panePoint) {
    // Must come before the pick, because the tracker compares the new object with the held one,
    // whose scene may be gone.
    ForgetObjectOfClosedScene();
    double distance = 0.0;
    std::unique_ptr<TSelection> picked = scene->FindObjectAt(panePoint.h, panePoint.v, distance, true);
    const bool changed = mTracker.Pick(std::move(picked), direction, scene->GetProjector().GetScale());
    mHeldScene = scene;
    object = mTracker.GetHeldObject();
    return changed;
}

void NCursor::Tick(ToolboxEventRecord*) {
    mChanged = false;
    // Without a plug-in manager no look is taken at all, so the stored points are not refreshed
    // either.
    if (UPlugins::Get() == nullptr) return;
    TScene* scene = nullptr;
    TCartesian direction;
    FPoint pane;
    if (!LocateMouse(scene, direction, pane)) {
        // Off the sky, each tick sends an empty report marked as changed; the tracker is not asked
        // and keeps its object.
        mChanged = true;
        SendObjectUnderMouse(nullptr, nullptr, true);
        return;
    }
    TSelection* object = nullptr;
    mChanged = PickObjectUnderMouse(object, scene, direction, pane);
    SendObjectUnderMouse(object, scene, mChanged);
}

TSelection* NCursor::GetHeldObject() {
    ForgetObjectOfClosedScene();
    return mTracker.GetHeldObject();
}

void NCursor::ForgetObjectOfClosedScene() {
    // mHeldScene is null when nothing has been picked since the last drop, and then there is
    // nothing to let go.
    if (mHeldScene == nullptr || SceneIsOpen(mHeldScene)) return;
    mTracker.Forget();
    mHeldScene = nullptr;
}
