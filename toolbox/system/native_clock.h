#pragma once
// The system's monotonic clock.
#include <cstdint>

namespace toolbox_system {

// Microseconds since an arbitrary fixed origin (usually the system's start); never goes back.
uint64_t NativeMonotonicMicroseconds();

}  // namespace toolbox_system
