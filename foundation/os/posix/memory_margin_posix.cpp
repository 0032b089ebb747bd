// Native builds (tools, tests): the memory status from the kernel; no clipboard.
#include <sys/sysinfo.h>

#include <cstdint>

#include "foundation/os/memory_margin.h"

int32_t GetMemoryBudgetAdjustment() {
    struct sysinfo info {};
    // Without a usable total there is no load to compute, so the margin is 0.
    if (sysinfo(&info) != 0 || info.totalram == 0) return 0;
    const uint64_t unit = info.mem_unit != 0 ? info.mem_unit : 1;
    const uint64_t total = uint64_t(info.totalram) * unit;
    const uint64_t available = uint64_t(info.freeram + info.bufferram) * unit;
    // With 250 of 1000 available the load is 75.
    const uint32_t load = uint32_t(100 - available * 100 / total);
    // The load uses the kernel's total, but the margin scales with the recorded one.
    return MemoryBudgetAdjustment(load, available, GetRecordedPhysicalMemory());
}

Handle CopyClipboardToHandle(uint32_t) { return nullptr; }
