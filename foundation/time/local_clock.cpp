#include "foundation/time/local_clock.h"

namespace {
LocalClockSource gLocalClockSource = nullptr;
}

void ReadLocalClock(SystemTimeRecord& out) {
    if (gLocalClockSource != nullptr) {
        gLocalClockSource(out);
    } else {
        NativeLocalTime(out);
    }
}

void SetLocalClockSource(LocalClockSource source) { gLocalClockSource = source; }
