/*
 * Undoes by toggling, then resets the last action kind when a current clock scene with an owner
 * exists.
 */
#include "foundation/messaging/toggler.h"

#include "foundation/time/clock_owner.h"

namespace {
constexpr uint32_t kNoActionKind = 0x20202020;
}

void TToggler::PerformUndo() {
    Toggle();
    if (TClockScene* scene = GetCurrentClockScene())
        if (TClockOwner* owner = scene->GetClockOwner()) owner->SetLastActionKind(kNoActionKind);
}
