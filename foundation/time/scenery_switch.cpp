#include "foundation/time/scenery_switch.h"

#include "foundation/messaging/broadcaster.h"
#include "foundation/time/clock_owner.h"

namespace {

constexpr int32_t kRefreshMessage = 10199;
bool gHorizonEditing = false;

}  // namespace

void ApplySceneryToLocation(TClockOwner* situation, bool on) {
    if (gHorizonEditing == on) return;
    gHorizonEditing = on;
    if (on || situation == nullptr) return;
    if (LBroadcaster* broadcaster = situation->GetBroadcaster()) {
        TMessage refresh(kRefreshMessage, 0, 0);
        broadcaster->SendToListeners(&refresh);
    }
}

bool IsHorizonEditing() { return gHorizonEditing; }
