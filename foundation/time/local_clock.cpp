/*
 * Reads local and universal time through two replaceable function pointers, each falling back to
 * the system clock while null.
 */
#include "foundation/time/local_clock.h"

namespace {
LocalClockSource gLocalClockSource = nullptr;
LocalClockSource gUniversalClockSource = nullptr;
}

void ReadLocalClock(SystemTimeRecord& out) {
    if (gLocalClockSource != nullptr) {
        gLocalClockSource(out);
    } else {
        NativeLocalTime(out);
    }
}

// The universal source stays as it is; fixing both clocks takes both setters.
void SetLocalClockSource(LocalClockSource source) { gLocalClockSource = source; }

void ReadUniversalClock(SystemTimeRecord& out) {
    if (gUniversalClockSource != nullptr) {
        gUniversalClockSource(out);
    } else {
        NativeUniversalTime(out);
    }
}

void SetUniversalClockSource(LocalClockSource source) { gUniversalClockSource = source; }
