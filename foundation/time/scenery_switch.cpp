/*
 * Holds one process-wide flag and, when it goes from on to off, sends msg_SituationRefresh through
 * the situation's broadcaster; without a situation or broadcaster the flag still changes, but
 * nobody is told.
 */
#include "foundation/time/scenery_switch.h"

#include "foundation/foundation_messages.h"
#include "foundation/messaging/broadcaster.h"
#include "foundation/time/clock_owner.h"

namespace {

bool gHorizonEditing = false;

}  // namespace

void ApplySceneryToLocation(TClockOwner* situation, bool on) {
    if (gHorizonEditing == on) return;
    gHorizonEditing = on;
    if (on || situation == nullptr) return;
    if (LBroadcaster* broadcaster = situation->GetBroadcaster()) {
        TMessage refresh(msg_SituationRefresh, 0, 0);
        broadcaster->SendToListeners(&refresh);
    }
}

bool IsHorizonEditing() { return gHorizonEditing; }
