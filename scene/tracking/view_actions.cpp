/*
 * Implements undo and redo as one operation, an exchange: Toggle reads the state in force,
 * installs the held one and keeps what it read, so a second Toggle leads back. ToggleView does
 * this for the gaze and the followed object, ToggleSelection wraps it with the selection list, and
 * the zoom kinds add the scale around those. The OfView factories capture the state and so must
 * run before the change they are to undo. Every Toggle first checks the scene's life token, since
 * an action can outlive its scene.
 */
#include "scene/tracking/view_actions.h"

#include <cmath>

#include "foundation/geometry/angle_functions.h"

#include "foundation/time/localizer.h"
#include "location/location.h"
#include "scene/pane/scene.h"
#include "scene/scene_string_lists.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"

namespace {

// Null when there is no situation, so callers need one test for both a missing situation and a
// missing location.
TLocation* LocationOf(TScene& scene) {
    TSituation* situation = scene.GetSituation();
    return situation != nullptr ? situation->GetLocation() : nullptr;
}

// An empty weak_ptr counts as expired, so an action built with a null scene behaves like one whose
// scene has gone.
std::weak_ptr<int> LifeOf(TScene* scene) { return scene != nullptr ? scene->GetLifeToken() : std::weak_ptr<int>(); }

}  // namespace

TSpherical CurrentGaze(TScene& scene) {
    TSpherical gaze;
    scene.GetProjector().GetGazeInMainFrame(gaze);
    return gaze;
}

// A clone, so the action owns its object whatever the scene later does with its own. Null is a
// meaningful value here: nothing was followed.
std::unique_ptr<TSelection> CopyTrackedObject(const TScene& scene) {
    const TSelection* tracked = scene.GetTrackedObject();
    return tracked != nullptr ? tracked->Clone() : nullptr;
}

// ---- scroll ----

TScrollAction::TScrollAction(TScene* scene, const TSpherical& gaze, std::unique_ptr<TSelection> selection,
                             int16_t item, bool done)
    : TToggler(kRedoTextsListID, item, done), mScene(scene), mSceneLife(LifeOf(scene)), mGaze(gaze),
      mSelection(std::move(selection)) {}

// Defined where TSelection is complete, as deleting mSelection requires; the header only declares
// it.
TScrollAction::~TScrollAction() = default;

std::unique_ptr<TScrollAction> TScrollAction::OfView(TScene& scene, int16_t item) {
    return std::make_unique<TScrollAction>(&scene, CurrentGaze(scene), CopyTrackedObject(scene), item);
}

bool TScrollAction::ChangesView(TScene& scene) const {
    constexpr double kStillPixels = 1e-3;
    const TSelection* tracked = scene.GetTrackedObject();
    if ((tracked == nullptr) != (mSelection == nullptr)) return true;
    // The test above has returned if just one side is null, so mSelection is set whenever tracked
    // is.
    if (tracked != nullptr && !tracked->IsSameObject(*mSelection)) return true;
    const TSpherical now = CurrentGaze(scene);
    // The tolerance is an angle that follows the zoom: at 1e-4 radians per pixel it is 1e-7
    // radians.
    const double still = kStillPixels * scene.GetProjector().GetRadiansPerPixel();
    // The remainder takes the short way round the circle: longitudes 6.28 and 0.01 differ by about
    // 0.013, not 6.27. The cosine turns the longitude step into distance on the sky, so at
    // latitude 60 degrees it counts half.
    const double across = std::remainder(now.longitude - mGaze.longitude, kAngleTwoPi) * std::cos(mGaze.latitude);
    return std::abs(now.latitude - mGaze.latitude) > still || std::abs(across) > still;
}

// mScene keeps its old value after the scene is destroyed, so it must not be used without this
// check.
TScene* TScrollAction::LiveScene() const { return mSceneLife.expired() ? nullptr : mScene; }

void TScrollAction::Toggle() {
    if (TScene* scene = LiveScene()) ToggleView(*scene);
}

void TScrollAction::ToggleView(TScene& scene) {
    // Everything in force is read before anything is changed, and follows is taken before the move
    // below empties mSelection. Say the action holds a bare gaze and the scene follows Mars: the
    // toggle restores the gaze, follows nothing and holds Mars, and the next toggle follows Mars
    // again.
    const TSpherical gaze = CurrentGaze(scene);
    std::unique_ptr<TSelection> tracked = CopyTrackedObject(scene);
    const bool follows = mSelection != nullptr;
    // Following the held object centres on it; without one the bare direction comes back.
    scene.RestoreTrackedObject(std::move(mSelection));
    if (!follows) scene.GetProjector().SetGazeSpherical(kFrameLocal, mGaze, true);
    if (TSituation* situation = scene.GetSituation()) situation->BroadcastRefresh(false);
    scene.ForceFullRedraw();
    mSelection = std::move(tracked);
    // Kept even when an object was followed, because ChangesView compares the gaze in that case
    // too.
    mGaze = gaze;
}

// ---- scroll with the selection ----

TScrollSelectAction::TScrollSelectAction(TScene* scene, const TSpherical& gaze, std::unique_ptr<TSelectionList> list,
                                         std::unique_ptr<TSelection> selection, int16_t item, bool done)
    : TScrollAction(scene, gaze, std::move(selection), item, done), mList(std::move(list)) {}

// Needed here for the same reason as the base class destructor, this time for TSelectionList.
TScrollSelectAction::~TScrollSelectAction() = default;

std::unique_ptr<TScrollSelectAction> TScrollSelectAction::OfView(TScene& scene, int16_t item) {
    TSituation* situation = scene.GetSituation();
    return std::make_unique<TScrollSelectAction>(&scene, CurrentGaze(scene),
                                                 situation != nullptr ? situation->CopySelectionList() : nullptr,
                                                 CopyTrackedObject(scene), item);
}

void TScrollSelectAction::Toggle() {
    if (TScene* scene = LiveScene()) ToggleSelection(*scene);
}

void TScrollSelectAction::ToggleSelection(TScene& scene) {
    TSituation* situation = scene.GetSituation();
    // Without a situation or a held list only the view is exchanged. mList is left alone, so an
    // action captured without a list never touches the selection.
    if (situation == nullptr || !mList) {
        ToggleView(scene);
        return;
    }
    // Copied before the replacement, which would otherwise lose the list in force. The new list
    // goes in ahead of ToggleView, so the refresh sent from there already finds it.
    std::unique_ptr<TSelectionList> current = situation->CopySelectionList();
    situation->ReplaceSelectionList(std::move(mList));
    ToggleView(scene);
    situation->BroadcastRefresh(false);
    mList = std::move(current);
}

// ---- scroll with the selection and the scale ----

TScrollSelectZoomAction::TScrollSelectZoomAction(TScene* scene, double scale, const TSpherical& gaze,
                                                 std::unique_ptr<TSelectionList> list,
                                                 std::unique_ptr<TSelection> selection, int16_t item, bool done)
    : TScrollSelectAction(scene, gaze, std::move(list), std::move(selection), item, done), mScale(scale) {}

std::unique_ptr<TScrollSelectZoomAction> TScrollSelectZoomAction::OfView(TScene& scene, int16_t item) {
    TSituation* situation = scene.GetSituation();
    return std::make_unique<TScrollSelectZoomAction>(
        &scene, scene.GetProjector().GetScale(), CurrentGaze(scene),
        situation != nullptr ? situation->CopySelectionList() : nullptr, CopyTrackedObject(scene), item);
}

void TScrollSelectZoomAction::Toggle() {
    TScene* scene = LiveScene();
    if (scene == nullptr) return;
    // Read before the exchange and stored last. With 2.0 held and 5.0 in force, the scene ends at
    // 2.0 and the action holds 5.0.
    const double scale = scene->GetProjector().GetScale();
    ToggleSelection(*scene);
    scene->GetProjector().SetScale(mScale, false);
    mScale = scale;
}

// ---- zoom ----

TZoomAction::TZoomAction(TScene* scene, double scale, const TSpherical& gaze, std::unique_ptr<TSelection> selection,
                         int16_t item, bool done)
    : TScrollAction(scene, gaze, std::move(selection), item, done), mScale(scale) {}

std::unique_ptr<TZoomAction> TZoomAction::OfView(TScene& scene) {
    return std::make_unique<TZoomAction>(&scene, scene.GetProjector().GetScale(), CurrentGaze(scene),
                                         CopyTrackedObject(scene));
}

void TZoomAction::Toggle() {
    TScene* scene = LiveScene();
    if (scene == nullptr) return;
    const double scale = scene->GetProjector().GetScale();
    // Calls ToggleView rather than the base Toggle, as the scene has been checked already; the
    // held scale goes in after the view is back.
    ToggleView(*scene);
    scene->GetProjector().SetScale(mScale, false);
    mScale = scale;
}

// ---- elevation ----

TElevationAction::TElevationAction(TScene* scene, double elevation, const TSpherical& gaze, int16_t item, bool done)
    : TToggler(kRedoTextsListID, item, done), mScene(scene), mSceneLife(LifeOf(scene)), mElevation(elevation),
      mGaze(gaze) {}

std::unique_ptr<TElevationAction> TElevationAction::OfView(TScene& scene) {
    TLocation* location = LocationOf(scene);
    if (location == nullptr) return nullptr;
    return std::make_unique<TElevationAction>(&scene, location->GetRange(), CurrentGaze(scene));
}

void TElevationAction::Toggle() {
    if (mScene == nullptr || mSceneLife.expired()) return;
    // Looked up on each toggle, not kept from OfView, since the situation may have another
    // location or none by now. If there is none, the held values stay for a later try.
    TLocation* location = LocationOf(*mScene);
    if (location == nullptr) return;
    const TSpherical gaze = CurrentGaze(*mScene);
    // With 2 held and 500 in force, the range becomes 2 and 500 is held. The elevation is
    // exchanged on every toggle that gets this far, the gaze only when nothing is followed.
    const double elevation = location->GetRange();
    location->SetRange(mElevation);
    mElevation = elevation;
    // While an object is followed the gaze follows it, and the held gaze stays.
    if (mScene->GetTrackedObject() == nullptr) {
        mScene->GetProjector().SetGazeSpherical(kFrameLocal, mGaze, true);
        mGaze = gaze;
    }
    mScene->ForceFullRedraw();
}
