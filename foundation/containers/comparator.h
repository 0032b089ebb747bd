#pragma once
// Comparators order and match array items, and match items against a key (an opaque
// pointer that only the comparator interprets).
#include <cstdint>
#include <memory>

class LComparator {
public:
    LComparator() = default;
    virtual ~LComparator();

    // Negative, zero or positive as a orders before, with or after b; byte-wise here.
    virtual int32_t Order(const void* a, const void* b, uint32_t sizeA, uint32_t sizeB) const;
    virtual bool Matches(const void* a, const void* b, uint32_t sizeA, uint32_t sizeB) const;
    // No item matches a key here: always 1.
    virtual int32_t OrderAgainstKey(const void* item, uint32_t size, const void* key) const;
    virtual bool MatchesKey(const void* item, uint32_t size, const void* key) const;
    virtual std::unique_ptr<LComparator> Duplicate() const;

    // The shared byte-wise comparator, made on first use; arrays never delete it.
    static LComparator* GetDefault();
};

// Items are signed 32-bit integers.
class LLongComparator : public LComparator {
public:
    int32_t Order(const void* a, const void* b, uint32_t sizeA, uint32_t sizeB) const override;
    bool Matches(const void* a, const void* b, uint32_t sizeA, uint32_t sizeB) const override;
    std::unique_ptr<LComparator> Duplicate() const override;

    static LComparator* GetDefault();
};
