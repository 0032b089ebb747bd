#include "horizon/horizon_editing.h"

#include "foundation/time/scenery_switch.h"
#include "horizon/horizon_drawer.h"
#include "location/planet_location.h"
#include "scene/selection/hover_box_style.h"
#include "scene/situation/situation.h"

namespace {

int32_t gSavedHoverDelay = 0;

}  // namespace

// While editing, the heads-up box comes up at once over the nodes. Leaving asks about the
// edits of the location's scenery.
void SetHorizonEditing(TSituation* situation, bool on) {
    if (on == IsHorizonEditing()) return;
    if (on) {
        gSavedHoverDelay = GetHoverBoxDelay();
        SetHoverBoxDelay(0);
    } else {
        SetHoverBoxDelay(gSavedHoverDelay);
    }
    if (!on && situation != nullptr) {
        situation->SetSelection(nullptr);
        auto* location = dynamic_cast<TPlanetLocation*>(situation->GetLocation());
        bool isDefault = false;
        T3DHorizonDrawer* drawer = location != nullptr ? location->GetSceneryDrawer(isDefault) : nullptr;
        if (drawer != nullptr && drawer->IsModified()) drawer->AskSaveChanges();
    }
    ApplySceneryToLocation(situation, on);
    if (situation != nullptr) situation->BroadcastRefresh(false);
}
