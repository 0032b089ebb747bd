/*
 * Hands out the clock's own instant by pointer, looking the clock up on each call.
 */
#include "ephemeris/dynamic/body_situation.h"

#include "foundation/time/flowing_time.h"

const TInstant* TBodySituation::GetInstant() {
    TFlowingTime* clock = GetTime();
    return clock != nullptr ? &clock->GetInstant() : nullptr;
}
