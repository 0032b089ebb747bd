/*
 * Keeps each open time window tied to a scene and its box in step with the shared clock mode.
 * Windows enter a common list when constructed and leave it when destroyed; TellAllOfCurrentScene
 * goes through that list, and each window answers by passing the current scene to its panes
 * through SetScene.
 */
#include "panels/time/time_window.h"

#include "foundation/time/flowing_time.h"
#include "foundation/time/master_clock.h"
#include "framework/controls/control.h"
#include "panels/time/julian_dialog.h"
#include "scene/pane/scene.h"
#include <algorithm>
#include <vector>

namespace {

std::vector<TTimeWindow*>& OpenTimeWindows() {
    // Made at the first call, so the list exists before the first window is added.
    static std::vector<TTimeWindow*> windows;
    return windows;
}

}  // namespace

TTimeWindow::TTimeWindow(LStream* stream) : LWindow(stream) {
    GetMasterClock()->AttachListener(this);
    OpenTimeWindows().push_back(this);
}

TTimeWindow::~TTimeWindow() {
    // Taken out first, so that TellAllOfCurrentScene cannot reach a window being destroyed.
    std::erase(OpenTimeWindows(), this);
    // The qualified call drops the scene without the walk over the panes and the button update
    // that this class's SetScene would do.
    TSceneAssociationMixin::SetScene(nullptr);
}

void TTimeWindow::TellAllOfCurrentScene() {
    // A copy is walked, so a window added meanwhile cannot invalidate the loop's iterator.
    const std::vector<TTimeWindow*> windows = OpenTimeWindows();
    TMessage message(msg_FollowCurrentScene);
    for (TTimeWindow* window : windows) window->ReceiveMessage(&message);
}

void TTimeWindow::OnCreationComplete() {
    LWindow::OnCreationComplete();
    StopListening();
    if (auto* sync = dynamic_cast<LControl*>(FindPaneWithId(kSyncBoxID))) {
        sync->SetNumericValue(IsSharedClockMode() ? 1 : 0);
        sync->AttachListener(this);
    }
    if (auto* button = dynamic_cast<LControl*>(FindPaneWithId(kSetJulianButtonID))) button->AttachListener(this);
    StartListening();
    UpdateJulianButton();
}

void TTimeWindow::UpdateJulianButton() {
    // The dialog needs a scene with a situation.
    auto* button = FindPaneWithId(kSetJulianButtonID);
    if (button == nullptr) return;
    // A missing scene, or a host that is not a TScene, gives null here and disables the button.
    auto* scene = dynamic_cast<TScene*>(GetAssociatedScene());
    if (scene != nullptr && scene->GetSituation() != nullptr)
        button->EnablePane();
    else
        button->DisablePane();
}

void TTimeWindow::SetScene(TSceneAssociationHost* scene) {
    TSceneAssociationMixin::SetScene(scene);
    TArrayIterator<LPane*> it(const_cast<TArray<LPane*>&>(GetSubPanes()));
    for (LPane* pane = nullptr; it.Advance(pane);)
        if (auto* associate = dynamic_cast<TSceneAssociationMixin*>(pane)) associate->SetScene(scene);
    // Comes after the new scene is stored, because the button's state is read from
    // GetAssociatedScene().
    UpdateJulianButton();
}

void TTimeWindow::ReceiveMessage(TMessage* message) {
    switch (message->GetNumber()) {
        case msg_SharedClockChanged:
            if (auto* sync = dynamic_cast<LControl*>(FindPaneWithId(kSyncBoxID)))
                sync->SetNumericValue(IsSharedClockMode() ? 1 : 0);
            return;
        case msg_FollowCurrentScene: SetScene(TScene::GetCurrentScene()); return;
        // The two controls send their pane IDs as message numbers, so the IDs serve as cases here.
        case kSetJulianButtonID: TJulianDialog::Open(dynamic_cast<TScene*>(GetAssociatedScene())); return;
        case kSyncBoxID:
            if (auto* sync = dynamic_cast<LControl*>(FindPaneWithId(kSyncBoxID)))
                SetSharedClockMode(sync->GetNumericValue() == 1);
            return;
        default: return;
    }
}
