// The list itself: construction, text access, queries and key translation.
#include "foundation/foundation_string_lists.h"
#include "foundation/values/value_list.h"
#include "foundation/core/text_fields.h"
#include "foundation/text/url_text.h"
#include <algorithm>
#include <cstring>
#include <memory>

TValueList::TValueList(LComparator* comparator)
    : mComparator(comparator ? comparator : TFastValuePairComparator::GetShared()), mPairs(nullptr, true) {
    mPairs.ReplaceComparator(mComparator, false);
    LoadWords();
}

TValueList::TValueList(int16_t listID, LComparator* comparator) : TValueList(comparator) {
    // The counter is wider than the item number: an int16_t could never exceed INT16_MAX, so the
    // loop would have no end on a full list.
    for (int32_t index = 1; index <= INT16_MAX; ++index) {
        LStr255 item(listID, int16_t(index));
        if (item.Length() == 0) break;
        // The stored value is the position: if item 3 reads "Red", the pair is "Red" and "3".
        SetString(item, LStr255(index), false);
    }
    TranslateKeys();
}

TValueList::~TValueList() {
    TValuePair* pair = nullptr;
    // The array holds plain pointers, so the pairs are deleted here; the array itself goes after
    // this body has run. Indexes start at 1.
    for (ArrayIndexT i = 1; i <= mPairs.GetCount(); ++i)
        if (mPairs.FetchItemAt(i, pair)) delete pair;
}

void TValueList::LoadWords() {
    mElementWord.AssignResource(kValueListWordsListID, 1);
    mKeyWord.AssignResource(kValueListWordsListID, 5);
    mValueWord.AssignResource(kValueListWordsListID, 6);
}

TValuePair* TValueList::FindPair(const LString& key) const {
    const ArrayIndexT index = mPairs.IndexOfKey(key.PStringPtr());
    return index == kIndexNone ? nullptr : mPairs.ItemAt(index);
}

bool TValueList::GetString(const LString& key, LString& value) const {
    const TValuePair* pair = FindPair(key);
    // The first byte of a value is its length, so an empty value is reported just like an absent
    // key.
    if (pair == nullptr || pair->ValueText()[0] == 0) return false;
    pair->GetValue(value);
    return true;
}

bool TValueList::GetString(int16_t listID, int16_t index, LString& value) const {
    return GetString(LStr255(listID, index), value);
}

bool TValueList::SetString(const LString& key, const LString& value, bool category) {
    if (!IsCategoryOn(category)) return false;
    LStr255 trimmed(key);
    trimmed.TrimLeadingSpaces();
    trimmed.TrimTrailingSpaces();
    if (TValuePair* pair = FindPair(key)) {
        pair->SetKey(trimmed);
        pair->SetValue(value);
        return true;
    }
    // The pair belongs to the unique_ptr until the array has taken it; if AddItem refuses, the
    // pair is deleted here instead of leaking.
    auto pair = std::make_unique<TValuePair>(trimmed, value, false);
    if (mPairs.AddItem(pair.get()) != kIndexNone) (void)pair.release();
    // False also covers a switched-off category and a refused insertion, so callers cannot read it
    // as failure or as proof that a pair was added.
    return false;
}

bool TValueList::SetString(int16_t listID, int16_t index, const LString& value, bool category) {
    return SetString(LStr255(listID, index), value, category);
}

void TValueList::SetCStringPair(const char* key, const char* value) {
    const bool mark = mMark;
    mMark = true;
    // The length must fit the one length byte of an LStr255, so it is limited to 255 before the
    // narrowing cast.
    LStr255 keyText(key, uint8_t(std::min<size_t>(std::strlen(key), 255)));
    LStr255 valueText(value, uint8_t(std::min<size_t>(std::strlen(value), 255)));
    SetString(keyText, valueText, false);
    mMark = mark;
}

void TValueList::SetFromQuery(char* query) {
    if (query == nullptr) return;
    // This must come before the percent decoding: a '+' that was sent as "%2B" is decoded later
    // and stays a plus. "a=1&b=x+y" stores "a" as "1" and "b" as "x y".
    ReplaceChar(query, '+', ' ');
    const char* p = query;
    while (*p != '\0') {
        const char* equals = std::strchr(p, '=');
        if (equals == nullptr) return;
        char name[128];
        // One byte of the buffer is kept for the terminator, so names are cut at 127 bytes and,
        // below, values at 255.
        const size_t nameLength = std::min<size_t>(size_t(equals - p), sizeof name - 1);
        std::memcpy(name, p, nameLength);
        name[nameLength] = '\0';

        const char* valueStart = equals + 1;
        const char* valueEnd = std::strchr(valueStart, '&');
        if (valueEnd == nullptr) valueEnd = valueStart + std::strlen(valueStart);
        char value[256];
        const size_t valueLength = std::min<size_t>(size_t(valueEnd - valueStart), sizeof value - 1);
        std::memcpy(value, valueStart, valueLength);
        value[valueLength] = '\0';
        URLDecodeInPlace(value);

        SetCStringPair(name, value);
        // The last argument has no '&' after it; stepping past valueEnd here would leave the
        // string.
        if (*valueEnd == '\0') return;
        p = valueEnd + 1;
    }
}

// Keys change in place while the pairs keep their positions, so a caller that needs sorted order
// has to sort afterwards, as ReadText does.
void TValueList::TranslateKeys() {
    TValuePair* pair = nullptr;
    for (ArrayIndexT i = 1; i <= mPairs.GetCount(); ++i) {
        if (!mPairs.FetchItemAt(i, pair)) continue;
        LStr255 key, value;
        pair->GetKey(key);
        key.TranslateChars();
        pair->SetKey(key);
        pair->GetValue(value);
        pair->SetValue(value);
    }
}
