/*
 * Keeps keys and values as heap copies in length-prefixed form and orders pairs by comparing key
 * bytes. Both comparators end in OrderTexts, so they give the same order; one copies the keys into
 * LStr255 objects first, the other reads the stored bytes. An array slot holds a pointer to a
 * pair, which PairAt takes out before either looks at a key.
 */
#include "foundation/values/value_pair.h"
#include "foundation/core/text_fields.h"
#include <cstring>

namespace {

// The extra byte is the length byte in front; no terminator is added, so readers must go by the
// length.
std::unique_ptr<unsigned char[]> CopyText(const LString& text) {
    auto copy = std::make_unique<unsigned char[]>(size_t(text.Length()) + 1);
    BlockCopy(text.PStringPtr(), copy.get(), size_t(text.Length()) + 1);
    return copy;
}

// The pair held by an array slot.
const TValuePair* PairAt(const void* item) {
    const TValuePair* pair;
    std::memcpy(&pair, item, sizeof pair);
    return pair;
}

int32_t OrderTexts(const unsigned char* a, const unsigned char* b) {
    return CompareByteRuns(a + 1, b + 1, a[0], b[0]);
}

}  // namespace

TValuePair::TValuePair(LString& key, const LString& value, bool trimKey) {
    if (trimKey) {
        key.TrimLeadingSpaces();
        key.TrimTrailingSpaces();
    }
    mKey = CopyText(key);
    mValue = CopyText(value);
}

// The old buffer is freed here, so a pointer from KeyText must not be kept across the call;
// nothing here reorders a list sorted by key.
void TValuePair::SetKey(const LString& key) { mKey = CopyText(key); }
void TValuePair::SetValue(const LString& value) { mValue = CopyText(value); }
void TValuePair::GetKey(LString& key) const { key.Assign(mKey.get()); }
void TValuePair::GetValue(LString& value) const { value.Assign(mValue.get()); }

int32_t TValuePairComparator::Order(const void* a, const void* b, uint32_t, uint32_t) const {
    LStr255 first, second;
    PairAt(a)->GetKey(first);
    PairAt(b)->GetKey(second);
    return OrderTexts(first.PStringPtr(), second.PStringPtr());
}

int32_t TValuePairComparator::OrderAgainstKey(const void* item, uint32_t, const void* key) const {
    LStr255 first, second(static_cast<const unsigned char*>(key));
    PairAt(item)->GetKey(first);
    return OrderTexts(first.PStringPtr(), second.PStringPtr());
}

TValuePairComparator* TValuePairComparator::GetShared() {
    static TValuePairComparator shared;
    return &shared;
}

int32_t TFastValuePairComparator::Order(const void* a, const void* b, uint32_t, uint32_t) const {
    return OrderTexts(PairAt(a)->KeyText(), PairAt(b)->KeyText());
}

int32_t TFastValuePairComparator::OrderAgainstKey(const void* item, uint32_t, const void* key) const {
    return OrderTexts(PairAt(item)->KeyText(), static_cast<const unsigned char*>(key));
}

TFastValuePairComparator* TFastValuePairComparator::GetShared() {
    static TFastValuePairComparator shared;
    return &shared;
}
