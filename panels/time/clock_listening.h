#pragma once
// A time control hears the clock of its scene's situation: moving to another scene moves the
// listening with it.
#include "foundation/messaging/broadcaster.h"
#include "foundation/time/flowing_time.h"
#include "scene/situation/situation.h"

// Stops hearing the clock heard so far and, with a situation that has a clock, hears that one.
template <class Clock>
void ListenToSituationClock(LListener* listener, Clock*& listened, TSituation* situation) {
    if (listened != nullptr) listened->DetachListener(listener);
    listened = nullptr;
    if (situation != nullptr && situation->GetTime() != nullptr) {
        listened = situation->GetTime();
        listened->AttachListener(listener);
    }
}
