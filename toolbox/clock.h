#pragma once
// Monotonic clocks of the toolbox layer. Both read one microsecond source, so ticks and
// microseconds always agree.
#include <cstdint>

uint32_t TickCount();            // sixtieths of a second, monotonic, wraps at 2^32
uint64_t MicrosecondCount();     // microseconds, monotonic

// Test seam: replaces the system's monotonic microsecond counter; null restores it.
using MicrosecondSource = uint64_t (*)();
void SetMicrosecondSource(MicrosecondSource source);
