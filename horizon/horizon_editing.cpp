#include "horizon/horizon_editing.h"

#include "foundation/time/scenery_switch.h"
#include "horizon/horizon_drawer.h"
#include "location/planet_location.h"
#include "scene/situation/situation.h"

// Leaving asks about the edits of the location's scenery.
void SetHorizonEditing(TSituation* situation, bool on) {
    if (on == IsHorizonEditing()) return;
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
