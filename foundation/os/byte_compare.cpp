#include "foundation/os/byte_compare.h"
#include <algorithm>
#include <limits>

int32_t CompareByteBlocks(const void* a, const void* b, uint32_t sizeA, uint32_t sizeB) {
    const auto* x = static_cast<const unsigned char*>(a);
    const auto* y = static_cast<const unsigned char*>(b);
    const uint32_t n = std::min(sizeA, sizeB);
    for (uint32_t i = 0; i < n; ++i)
        if (x[i] != y[i]) return int32_t(x[i]) - int32_t(y[i]);
    // Sizes are unsigned: the difference is taken wide and clamped so it keeps its sign.
    const int64_t difference = int64_t(sizeA) - int64_t(sizeB);
    return int32_t(std::clamp<int64_t>(difference, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}
