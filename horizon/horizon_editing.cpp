#include "horizon/horizon_editing.h"

#include "foundation/time/scenery_switch.h"
#include "scene/situation/situation.h"

void SetHorizonEditing(TSituation* situation, bool on) {
    if (on == IsHorizonEditing()) return;
    if (!on && situation != nullptr) situation->SetSelection(nullptr);
    ApplySceneryToLocation(situation, on);
    if (situation != nullptr) situation->BroadcastRefresh(false);
}
