/*
 * Switches horizon editing on and off: entering saves the hover delay and sets it to zero; leaving
 * restores it, clears the selection and offers to save the edits before the switch is applied to
 * the situation.
 */
#include "horizon/horizon_editing.h"

#include "foundation/time/scenery_switch.h"
#include "horizon/horizon_drawer.h"
#include "location/planet_location.h"
#include "scene/scene_services.h"
#include "scene/selection/hover_box_style.h"
#include "scene/situation/situation.h"
#include "toolbox/hook_list.h"

namespace {

std::optional<int32_t> gSavedHoverDelay;

void PutHoverDelay(std::optional<int32_t> ticks) {
    InstallServicesField(SceneServices, InstallSceneServices, &TSceneServices::hoverBoxDelay, ticks);
}

}  // namespace

// While editing, the heads-up box comes up at once over the nodes. Leaving asks about the
// edits of the location's scenery.
void SetHorizonEditing(TSituation* situation, bool on) {
    // A repeated switch-on must stop here, or it would save the zero delay over the real one.
    if (on == IsHorizonEditing()) return;
    if (on) {
        gSavedHoverDelay = SceneServices().hoverBoxDelay;
        PutHoverDelay(0);
    } else {
        PutHoverDelay(gSavedHoverDelay);
    }
    if (!on && situation != nullptr) {
        // Cleared before the question, since discarding rereads the file and replaces the elements
        // a selection may hold.
        situation->SetSelection(nullptr);
        auto* location = dynamic_cast<TPlanetLocation*>(situation->GetLocation());
        bool isDefault = false;
        T3DHorizonDrawer* drawer = location != nullptr ? location->GetSceneryDrawer(isDefault) : nullptr;
        if (drawer != nullptr && drawer->IsModified()) drawer->AskSaveChanges();
    }
    // Cancelling the save question does not stop this step.
    ApplySceneryToLocation(situation, on);
    if (situation != nullptr) situation->BroadcastRefresh(false);
}
