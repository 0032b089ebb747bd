/*
 * Scales the performance counter to microseconds, or falls back on the millisecond tick count.
 */
#include "toolbox/system/native_clock.h"
#include <windows.h>

namespace toolbox_system {

uint64_t NativeMonotonicMicroseconds() {
    static const uint64_t frequency = [] {
        LARGE_INTEGER f{};
        QueryPerformanceFrequency(&f);
        return uint64_t(f.QuadPart);
    }();
    LARGE_INTEGER c{};
    if (frequency == 0 || !QueryPerformanceCounter(&c)) return GetTickCount64() * 1000u;
    // At 10,000,000 ticks a second, 25,000,000 ticks give 2,000,000 for the whole seconds plus
    // 500,000 for the rest.
    uint64_t count = uint64_t(c.QuadPart);
    // Split so that count * 1e6 cannot overflow.
    return count / frequency * 1'000'000u + count % frequency * 1'000'000u / frequency;
}

}  // namespace toolbox_system
