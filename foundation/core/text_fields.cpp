/*
 * Splits delimited length-prefixed lines into fields, trims blanks and copies raw byte runs. The
 * field readers all end in NextField and share a cursor: a caller starts position at 1 and hands
 * it back untouched, since each call leaves it just past the separator it consumed. Some LString
 * members are defined here too, beside the trimming helpers.
 */
#include "foundation/core/text_fields.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {
constexpr unsigned char kBlank = 0x20;
constexpr unsigned char kTab = 9;
}  // namespace

void NextField(const LString& text, unsigned char separator, int32_t& position, LString& field, bool trim) {
    const int32_t length = text.Length();
    int32_t start = std::max<int32_t>(position, 1);
    int32_t end = length + 1;   // where the separator is, or just past the end
    // p is wider than a byte because a text can hold 255 characters: a byte counter would wrap to
    // 0 and never pass length.
    for (int32_t p = start; p <= length; ++p) {
        if (text[uint8_t(p)] == separator) {
            end = p;
            break;
        }
    }
    if (start < end)
        field.AssignRaw(text.TextPtr() + start - 1, size_t(end - start));
    else
        field.AssignRaw(nullptr, 0);
    if (trim) {
        TrimLeadingBlanks(field);
        TrimTrailingBlanks(field);
    }
    position = end + 1;
}

void NextCommaField(const LString& text, int32_t& position, LString& field, bool trim) {
    NextField(text, ',', position, field, trim);
}

void NextTabField(const LString& text, int32_t& position, LString& field, bool trim) {
    NextField(text, kTab, position, field, trim);
}

bool LocateTabField(const LString& text, int32_t n, LString& field, int32_t& start, int32_t& span) {
    // 255 characters make at most 256 fields, numbered 0 to 255. On this return field, start and
    // span keep their old values.
    if (n < 0 || n > 255) return false;
    int32_t position = 1;
    start = 1;
    for (int32_t i = 0; i <= n; ++i) {
        start = position;
        NextTabField(text, position, field, false);
    }
    // The span counts the separator, so an empty field still has 1. In "ab", tab, "c", field 1
    // gives start 4 and span 2; field 2 gives start 6 and span 0.
    span = position - start;
    // Past the last field the position stops at length + 2, so the span collapses to 0.
    return span > 0;
}

// Missing fields come out empty; text after a fourth comma is ignored.
void SplitFourCommaFields(const LString& text, LString& first, LString& second, LString& third, LString& fourth) {
    int32_t position = 1;
    NextCommaField(text, position, first, true);
    NextCommaField(text, position, second, true);
    NextCommaField(text, position, third, true);
    NextCommaField(text, position, fourth, true);
}

int16_t TrimLeadingBlanks(LString& text) {
    int count = 0;
    while (count < text.Length() && text[uint8_t(count + 1)] == kBlank) ++count;
    if (count > 0) text.AssignRaw(text.TextPtr() + count, size_t(text.Length() - count));
    return int16_t(count);
}

void TrimTrailingBlanks(LString& text) {
    text.TrimTrailingSpaces();
}

void LString::StripLeadingBlanks() {
    TrimLeadingBlanks(*this);
}

void LString::StripTrailingBlanks() {
    TrimTrailingSpaces();
}

// Only the first occurrence is tested: "red" in "bored red" is found at 3, after an "o", and gives
// 0.
uint8_t LString::FindWholeWord(const LString& text) const {
    int32_t p = OccursIn(text.TextPtr(), text.Length(), 1);
    if (p == 0) return 0;
    bool blankBefore = p == 1 || text[uint8_t(p - 1)] == kBlank;
    int32_t after = p + Length();
    bool blankAfter = after > text.Length() || text[uint8_t(after)] == kBlank;
    return blankBefore && blankAfter ? uint8_t(p) : 0;
}

void PadWithBlanks(LString& text) {
    static const unsigned char kIndent[3] = {kBlank, kBlank, kBlank};
    text.InsertBytes(kIndent, 3, 1);
}

void AppendPString(unsigned char* destination, const unsigned char* source) {
    // Callers promise the sum fits; cut anyway rather than write past 256 bytes.
    int n = std::min<int>(source[0], 255 - destination[0]);
    BlockCopy(source + 1, destination + 1 + destination[0], size_t(n));
    // With 250 characters held and 10 offered, n is 5 and the length becomes 255.
    destination[0] = uint8_t(destination[0] + n);
}

void CopyPString(unsigned char* destination, const unsigned char* source) {
    BlockCopy(source, destination, size_t(source[0]) + 1);
}

// Index 0 compares the lengths, so characters are reached only when these are equal and b[0]
// bounds both texts. A shorter text therefore sorts first: "b" against "aa" gives -1.
int32_t ComparePStringBytes(const unsigned char* a, const unsigned char* b) {
    for (int i = 0; i <= b[0]; ++i)
        if (a[i] != b[i]) return int32_t(a[i]) - int32_t(b[i]);
    return 0;
}

int32_t ToUpperAscii(int32_t c) {
    return c >= 'a' && c <= 'z' ? c - 32 : c;
}

void BlockCopy(const void* source, void* destination, size_t count) {
    // memmove must not get a null pointer even for zero bytes; the check lets ConcatenateBlocks
    // pass an empty null run.
    if (count > 0) std::memmove(destination, source, count);
}

void* ConcatenateBlocks(const void* first, int32_t firstLength, const void* second, int32_t secondLength) {
    if (firstLength < 0 || secondLength < 0) return nullptr;
    if ((first == nullptr && firstLength > 0) || (second == nullptr && secondLength > 0)) return nullptr;
    size_t total = size_t(firstLength) + size_t(secondLength);
    // malloc(0) may return null, which would look like a failure, so two empty runs still get one
    // byte.
    auto* block = static_cast<unsigned char*>(std::malloc(total > 0 ? total : 1));
    if (block == nullptr) return nullptr;
    BlockCopy(first, block, size_t(firstLength));
    BlockCopy(second, block + firstLength, size_t(secondLength));
    return block;
}
