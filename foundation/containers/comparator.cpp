/*
 * Supplies a byte-wise comparison and one for signed 32-bit integers. In the base class both match
 * tests are derived from the matching order method, so a subclass that overrides only the ordering
 * still matches consistently.
 */
#include "foundation/containers/comparator.h"
#include "foundation/os/byte_compare.h"
#include <cstring>

LComparator::~LComparator() = default;

int32_t LComparator::Order(const void* a, const void* b, uint32_t sizeA, uint32_t sizeB) const {
    return CompareByteBlocks(a, b, sizeA, sizeB);
}

bool LComparator::Matches(const void* a, const void* b, uint32_t sizeA, uint32_t sizeB) const {
    return Order(a, b, sizeA, sizeB) == 0;
}

// The constant 1 also steers a bisection always to the left, so a key's insert index comes out as
// 1.
int32_t LComparator::OrderAgainstKey(const void*, uint32_t, const void*) const { return 1; }

bool LComparator::MatchesKey(const void* item, uint32_t size, const void* key) const {
    return OrderAgainstKey(item, size, key) == 0;
}

// There is no state to copy. A subclass must override this, or its duplicate would fall back to
// byte-wise order.
std::unique_ptr<LComparator> LComparator::Duplicate() const { return std::make_unique<LComparator>(); }

LComparator* LComparator::GetDefault() {
    static LComparator shared;
    return &shared;
}

namespace {
int32_t LongAt(const void* p) {
    int32_t value;
    // Copying the bytes avoids a misaligned read, as an item may lie at any address.
    std::memcpy(&value, p, sizeof value);
    return value;
}
}  // namespace

// The sizes are ignored, so both pointers must have four readable bytes.
int32_t LLongComparator::Order(const void* a, const void* b, uint32_t, uint32_t) const {
    // A plain subtraction could overflow; only the sign matters.
    const int32_t x = LongAt(a), y = LongAt(b);
    return (x > y) - (x < y);
}

bool LLongComparator::Matches(const void* a, const void* b, uint32_t, uint32_t) const {
    return LongAt(a) == LongAt(b);
}

std::unique_ptr<LComparator> LLongComparator::Duplicate() const { return std::make_unique<LLongComparator>(); }

LComparator* LLongComparator::GetDefault() {
    static LLongComparator shared;
    return &shared;
}
