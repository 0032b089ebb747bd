#include "toolbox/clock.h"
#include "toolbox/system/native_clock.h"
#include <atomic>

namespace {
std::atomic<MicrosecondSource> gSource{nullptr};
}

void SetMicrosecondSource(MicrosecondSource source) { gSource.store(source); }

uint64_t MicrosecondCount() {
    MicrosecondSource source = gSource.load();
    return source ? source() : toolbox_system::NativeMonotonicMicroseconds();
}

uint32_t TickCount() {
    uint64_t us = MicrosecondCount();
    // Whole seconds and the rest apart, so that no product can overflow.
    uint64_t ticks = us / 1'000'000u * 60u + us % 1'000'000u * 60u / 1'000'000u;
    return uint32_t(ticks);
}
