/*
 * Turns memory figures into one signed 32-bit margin, and passes handle locking and doubles on to
 * the calls that do the work.
 */
#include "foundation/os/memory_margin.h"

#include <algorithm>
#include <limits>

#include "foundation/io/stream.h"

namespace {

constexpr int64_t kLoadLimitPercent = 92;
constexpr int64_t kDeepestShortfallDivisor = 15;

uint64_t gPhysicalMemory = 0;

}  // namespace

void RecordPhysicalMemory(uint64_t totalBytes) { gPhysicalMemory = totalBytes; }
uint64_t GetRecordedPhysicalMemory() { return gPhysicalMemory; }

// Counted in 64 bits: a machine with more than 4 GB wrapped a 32-bit total.
int32_t MemoryBudgetAdjustment(uint32_t loadPercent, uint64_t availableBytes, uint64_t totalBytes) {
    // Capped so that multiplying by a percentage cannot overflow 64 bits. A total of 0 gives a
    // margin of 0.
    const int64_t total = int64_t(std::min<uint64_t>(totalBytes, uint64_t(std::numeric_limits<int64_t>::max() / 200)));
    // With a total of 1,000,000,000, a load of 50 gives 420,000,000; a load of 100 gives
    // -80,000,000, which the next line raises to -66,666,666.
    int64_t margin = (kLoadLimitPercent - int64_t(loadPercent)) * total / 100;
    margin = std::max(margin, -(total / kDeepestShortfallDivisor));
    const int64_t available = int64_t(std::min<uint64_t>(availableBytes, uint64_t(std::numeric_limits<int64_t>::max())));
    // Only a positive margin grows to the available memory; a shortfall stays.
    if (margin > 0 && available > margin) margin = available;
    return int32_t(std::clamp<int64_t>(margin, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void LockBlockHandle(Handle block) { LockMemoryHandle(block); }

void WriteStreamDouble(LStream& stream, double value) { stream.WriteDouble(value); }
double ReadStreamDouble(LStream& stream) { return stream.ReadDouble(); }
