#pragma once
// One key and value of a value list, each an owned copy of a length-prefixed text, and
// the comparators that order a list's pairs by key: plain unsigned bytes, the shorter
// text first when one is a prefix of the other ('Zeta' before 'alpha').
#include "foundation/containers/comparator.h"
#include "foundation/core/lstring.h"
#include <memory>

class TValuePair {
public:
    // With trimKey the caller's key itself first loses its leading and trailing spaces.
    TValuePair(LString& key, const LString& value, bool trimKey);
    TValuePair(const TValuePair&) = delete;
    TValuePair& operator=(const TValuePair&) = delete;

    void SetKey(const LString& key);
    void SetValue(const LString& value);
    void GetKey(LString& key) const;
    void GetValue(LString& value) const;
    // The stored texts in place (length byte first).
    const unsigned char* KeyText() const { return mKey.get(); }
    const unsigned char* ValueText() const { return mValue.get(); }

private:
    std::unique_ptr<unsigned char[]> mKey;
    std::unique_ptr<unsigned char[]> mValue;
};

// Items are TValuePair pointers; a key is a length-prefixed text. Copies both keys.
class TValuePairComparator : public LComparator {
public:
    int32_t Order(const void* a, const void* b, uint32_t sizeA, uint32_t sizeB) const override;
    int32_t OrderAgainstKey(const void* item, uint32_t size, const void* key) const override;
    static TValuePairComparator* GetShared();
};

// The same order, comparing the stored keys in place: lookups copy nothing.
class TFastValuePairComparator : public LComparator {
public:
    int32_t Order(const void* a, const void* b, uint32_t sizeA, uint32_t sizeB) const override;
    int32_t OrderAgainstKey(const void* item, uint32_t size, const void* key) const override;
    static TFastValuePairComparator* GetShared();
};
