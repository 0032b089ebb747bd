/*
 * Turns CLOCK_MONOTONIC into whole microseconds; 2 s and 1,999 ns give 2,000,001.
 */
#include "toolbox/system/native_clock.h"
#include <ctime>

namespace toolbox_system {

uint64_t NativeMonotonicMicroseconds() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return uint64_t(ts.tv_sec) * 1'000'000u + uint64_t(ts.tv_nsec) / 1000u;
}

}  // namespace toolbox_system
