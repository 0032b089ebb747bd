#pragma once
// Monotonic clocks of the toolbox layer.
#include <cstdint>

uint32_t TickCount();            // sixtieths of a second, monotonic, wraps at 2^32
uint64_t MicrosecondCount();     // microseconds, monotonic
