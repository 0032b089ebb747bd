#include "scene/tracking/view_actions.h"

#include "foundation/time/localizer.h"
#include "location/location.h"
#include "scene/pane/scene.h"
#include "scene/selection/selection.h"
#include "scene/selection/selection_list.h"
#include "scene/situation/situation.h"

TViewAction::TViewAction(TScene& scene, TViewState before, int16_t textItem)
    : LAction(kViewUndoTextsListID, textItem, true), mScene(&scene), mSceneLife(scene.GetLifeToken()),
      mState(std::move(before)) {}

TViewAction::~TViewAction() = default;

TViewState TViewAction::Capture(TScene& scene, bool withElevation, bool withSelection) {
    TViewState state;
    TProjector& projector = scene.GetProjector();
    state.scale = projector.GetScale();
    projector.GetGazeInMainFrame(state.gaze);
    if (const TSelection* tracked = scene.GetTrackedObject()) state.tracked = tracked->Clone();
    TSituation* situation = scene.GetSituation();
    TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr;
    if (withElevation && location != nullptr) {
        state.hasElevation = true;
        state.elevation = location->GetRange();
    }
    if (withSelection && situation != nullptr) state.selection = situation->CopySelectionList();
    return state;
}

void TViewAction::Swap() {
    if (mSceneLife.expired()) return;
    TViewState now = Capture(*mScene, mState.hasElevation, mState.selection != nullptr);
    TProjector& projector = mScene->GetProjector();
    if (mState.hasElevation) {
        TSituation* situation = mScene->GetSituation();
        if (TLocation* location = situation != nullptr ? situation->GetLocation() : nullptr)
            location->SetRange(mState.elevation);
    }
    projector.SetScale(mState.scale, false);
    projector.SetGazeSpherical(kFrameLocal, mState.gaze, true);
    mScene->RestoreTrackedObject(std::move(mState.tracked));
    if (mState.selection) mScene->GetSituation()->ReplaceSelectionList(std::move(mState.selection));
    // The next step of any kind records a new action rather than merging into this one.
    mScene->GetSituation()->SetLastActionKind(kNoActionKind);
    mScene->ForceFullRedraw();
    mState = std::move(now);
}
