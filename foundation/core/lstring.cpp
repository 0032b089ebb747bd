/*
 * Implements a string kept as a length byte followed by its characters, so a position counted from
 * 1 is also the index into mStorage. Text that does not fit is cut silently, and most editing
 * calls return the string for chaining. Searches and prefix tests go through mCompareProc, which
 * decides what counts as equal. URL escaping rests on ReplaceCharWithString, while character
 * translation uses two tables that are shared by the strings and map each byte to itself until
 * LoadCharTranslationTables replaces entries. Free functions near the end handle raw
 * length-prefixed buffers, whose room the caller must guarantee.
 */
#include "foundation/core/lstring.h"
#include "foundation/core/text_fields.h"
#include "foundation/os/text_compare.h"
#include "foundation/text/url_text.h"
#include "toolbox/resource_files.h"
#include "toolbox/text_services.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

namespace {

constexpr unsigned char kBlank = 0x20;

// A 256-byte scratch text on the stack for number formatting and C-text round trips.
using Scratch = char[256];

size_t BoundedLength(const char* text, size_t limit) {
    // Looks at no more than limit bytes, so the text needs no terminator within them.
    size_t n = 0;
    while (n < limit && text[n] != 0) ++n;
    return n;
}

}  // namespace

// ---- Assignment -------------------------------------------------------------------

LString& LString::AssignRaw(const void* bytes, size_t count) {
    if (bytes == nullptr) count = 0;
    // Cutting to the maximum length here also keeps the count within what the length byte can
    // hold.
    count = std::min<size_t>(count, GetMaxLength());
    if (count > 0) BlockCopy(bytes, mStorage + 1, count);
    mStorage[0] = uint8_t(count);
    return *this;
}

LString& LString::Assign(const unsigned char* pascalText) {
    if (pascalText == nullptr) return AssignRaw(nullptr, 0);
    return AssignRaw(pascalText + 1, pascalText[0]);
}

LString& LString::AssignBoolean(bool flag) {
    return flag ? AssignRaw("Yes", 3) : AssignRaw("No", 2);
}

LString& LString::AssignLong(int32_t value) {
    Scratch text;
    int n = std::snprintf(text, sizeof(text), "%d", int(value));
    return AssignRaw(text, size_t(std::max(n, 0)));
}

LString& LString::AssignDouble(double value, char style, int16_t precision) {
    if (precision < 0) precision = 0;
    char format[16];
    // Builds the format first: precision 2 gives "%.2e" for style 0 and "%.2f" for any other
    // style.
    std::snprintf(format, sizeof(format), "%%.%d%c", int(precision), style == 0 ? 'e' : 'f');
    // snprintf stops at the buffer but reports the full width: long fixed-notation
    // numbers (1e300 has 301 digits) are cut at 255 characters, not overrun.
    Scratch text;
    int n = std::snprintf(text, sizeof(text), format, value);
    if (n < 0) n = 0;
    return AssignRaw(text, std::min<size_t>(size_t(n), sizeof(text) - 1));
}

LString& LString::AssignSubstring(const LString& source, uint8_t start, uint8_t count) {
    if (start == 0) start = 1;
    if (start > source.Length() || count == 0) return AssignRaw(nullptr, 0);
    // Cuts the count to what is left: from position 8 of a ten-character source, a request for 5
    // yields 3.
    count = std::min<uint8_t>(count, uint8_t(source.Length() - start + 1));
    return AssignRaw(source.TextPtr() + start - 1, count);
}

LString& LString::AssignHandle(Handle h) {
    if (h == nullptr || *h == nullptr) return AssignRaw(nullptr, 0);
    int32_t size = GetMemoryHandleSize(h);
    return AssignRaw(*h, size_t(std::max<int32_t>(size, 0)));
}

LString& LString::AssignFourCharCode(uint32_t code) {
    // The lowest byte comes first, the same order as in FourCharCodeToPString and
    // PStringToFourCharCode.
    unsigned char bytes[4] = {uint8_t(code), uint8_t(code >> 8), uint8_t(code >> 16), uint8_t(code >> 24)};
    return AssignRaw(bytes, 4);
}

LString& LString::AssignResource(int16_t resID, int16_t index) {
    // A positive index picks an item of a string list; zero or a negative one reads resID as a
    // single string resource.
    if (index > 0)
        AssignStringListItem(resID, index);
    else
        AssignStringResource(resID);
    // The resource texts were written with the masculine ordinal where the degree sign is meant.
    std::replace(TextPtr(), TextPtr() + Length(), uint8_t(0xBA), uint8_t(0xB0));
    return *this;
}

LString& LString::AssignStringListItem(int16_t listID, int16_t index) {
    // A list item can take 256 bytes with its length byte, so it is written straight into the
    // string only when the storage holds that much. Smaller strings go through a scratch buffer
    // and are cut by Assign.
    if (mCapacity >= 256) {
        GetStringListItem(mStorage, listID, index);
        return *this;
    }
    unsigned char scratch[256] = {0};
    GetStringListItem(scratch, listID, index);
    return Assign(scratch);
}

LString& LString::AssignStringResource(int16_t resID) {
    Handle h = GetStringResource(resID);
    if (h == nullptr || *h == nullptr) return AssignRaw(nullptr, 0);
    int32_t size = GetMemoryHandleSize(h);
    // An empty resource must be caught here, because size - 1 would wrap to a huge count below. A
    // five-byte resource whose length byte says 10 yields four characters.
    if (size <= 0) return AssignRaw(nullptr, 0);
    const unsigned char* text = reinterpret_cast<const unsigned char*>(*h);
    // Never trust the length byte beyond the bytes the resource really holds.
    return AssignRaw(text + 1, std::min<size_t>(text[0], size_t(size) - 1));
}

// ---- Appending --------------------------------------------------------------------

LString& LString::AppendChar(unsigned char c) {
    // A full string drops the character without notice.
    if (Length() < GetMaxLength()) {
        mStorage[Length() + 1] = c;
        ++mStorage[0];
    }
    return *this;
}

LString& LString::Append(const void* bytes, uint8_t count) {
    if (bytes == nullptr) return *this;
    // Takes only as many bytes as there is room for; the rest is lost, and the caller can notice
    // it only from the length.
    count = std::min<uint8_t>(count, uint8_t(GetMaxLength() - Length()));
    if (count > 0) BlockCopy(bytes, mStorage + 1 + Length(), count);
    mStorage[0] = uint8_t(Length() + count);
    return *this;
}

LString& LString::AppendLong(int32_t value) {
    LStr255 text(value);
    return Append(text);
}

LString& LString::AppendCRLF() {
    // With one free place left, the carriage return goes in and the line feed is dropped.
    AppendChar(13);
    return AppendChar(10);
}

LStr255 operator+(const LString& first, const LString& second) {
    // The result holds at most 255 characters, so the end of the second operand is lost when the
    // sum is longer.
    LStr255 result(first);
    result.Append(second);
    return result;
}

LStr255 operator+(const unsigned char* first, const LString& second) {
    LStr255 result(first);
    result.Append(second);
    return result;
}

LStr255 operator+(const LString& first, unsigned char second) {
    LStr255 result(first);
    result.AppendChar(second);
    return result;
}

LStr255::LStr255(const char* cText) : LStr255() {
    if (cText != nullptr) AssignRaw(cText, BoundedLength(cText, 255));
}

// ---- Searching --------------------------------------------------------------------

uint8_t LString::FindBytes(const void* pattern, uint8_t patternLength, uint8_t start) const {
    if (pattern == nullptr || patternLength > Length()) return 0;
    // The last position where the pattern still fits: 8 for a pattern of three in ten characters.
    // Returning 0 can mean "not found" because positions start at 1.
    int last = Length() - patternLength + 1;
    for (int p = std::max<int>(start, 1); p <= last; ++p)
        if (mCompareProc(TextPtr() + p - 1, pattern, patternLength, patternLength) == 0) return uint8_t(p);
    return 0;
}

uint8_t LString::FindBytesBackward(const void* pattern, uint8_t patternLength, uint8_t start) const {
    if (pattern == nullptr || patternLength > Length()) return 0;
    // The start is pulled back to the last place where the pattern fits, so passing 255 searches
    // from the end. A start of 0 finds nothing.
    int p = std::min<int>(start, Length() - patternLength + 1);
    for (; p >= 1; --p)
        if (mCompareProc(TextPtr() + p - 1, pattern, patternLength, patternLength) == 0) return uint8_t(p);
    return 0;
}

bool LString::StartsWith(const void* bytes, uint8_t count) const {
    if (bytes == nullptr || count > Length()) return false;
    return mCompareProc(TextPtr(), bytes, count, count) == 0;
}

bool LString::HasSuffix(const void* bytes, uint8_t count) const {
    if (bytes == nullptr || count > Length()) return false;
    return mCompareProc(TextPtr() + Length() - count, bytes, count, count) == 0;
}

int32_t LString::OccursIn(const void* bytes, int32_t totalLength, int32_t start) const {
    // Here the roles are reversed: this string is the pattern and the bytes are the text searched.
    // Lengths and positions are 32-bit, so the run may be longer than a string can be.
    if (bytes == nullptr || start <= 0 || totalLength < Length()) return 0;
    const unsigned char* run = static_cast<const unsigned char*>(bytes);
    for (int32_t offset = start - 1; offset <= totalLength - Length(); ++offset)
        if (mCompareProc(run + offset, TextPtr(), Length(), Length()) == 0) return offset + 1;
    return 0;
}

// ---- Editing ----------------------------------------------------------------------

LString& LString::InsertBytes(const void* bytes, uint8_t count, uint8_t position) {
    if (bytes == nullptr || count == 0) return *this;
    // The bytes may lie inside this string: take them before the tail moves.
    unsigned char inserted[256];
    BlockCopy(bytes, inserted, count);
    int length = Length();
    // Position 0 inserts at the front, and one beyond the end appends.
    int pos = std::clamp<int>(position, 1, length + 1);
    // The inserted bytes give way, not the existing tail: with capacity 256 and 250 characters
    // present, an insertion of 10 puts in the first 5. The 1 taken off is the length byte.
    int n = std::min<int>(count, mCapacity - length - 1);
    if (n <= 0) return *this;
    BlockCopy(mStorage + pos, mStorage + pos + n, size_t(length - pos + 1));
    BlockCopy(inserted, mStorage + pos, size_t(n));
    mStorage[0] = uint8_t(length + n);
    return *this;
}

LString& LString::DeleteRange(uint8_t position, uint8_t count) {
    int length = Length();
    if (position > length) return *this;
    int pos = std::max<int>(position, 1);
    int n = std::min<int>(count, length - pos + 1);
    // Closes the gap by moving the tail down. Deleting 2 from position 3 of "abcdef" moves "ef" to
    // position 3 and leaves "abef".
    BlockCopy(mStorage + pos + n, mStorage + pos, size_t(length - pos - n + 1));
    mStorage[0] = uint8_t(length - n);
    return *this;
}

LString& LString::ReplaceRange(uint8_t position, uint8_t count, const void* bytes, uint8_t byteCount) {
    unsigned char replacement[256];
    if (bytes == nullptr) byteCount = 0;
    // Saved before the deletion, since the bytes may point into this very string and would shift
    // with it.
    if (byteCount > 0) BlockCopy(bytes, replacement, byteCount);
    DeleteRange(position, count);
    return InsertBytes(replacement, byteCount, position);
}

LStr255 LString::Substring(uint8_t position, uint8_t count) const {
    LStr255 result;
    if (position == 0) position = 1;
    if (position > Length()) return result;
    // Evaluated after the check above, so the remaining length is at least 1 and the cast cannot
    // wrap.
    count = std::min<uint8_t>(count, uint8_t(Length() - position + 1));
    result.AssignRaw(TextPtr() + position - 1, count);
    return result;
}

LString& LString::RemoveAll(unsigned char c) {
    // std::remove packs the kept characters at the front and returns their end; the length byte
    // has to be set from that.
    unsigned char* end = std::remove(TextPtr(), TextPtr() + Length(), c);
    mStorage[0] = uint8_t(end - TextPtr());
    return *this;
}

LString& LString::ReplaceCharWithString(unsigned char c, const LString& replacement) {
    // Matches at or beyond this position stay as they are: with a three-character replacement,
    // those from 252 on. It also bounds the loop and keeps p + 1 within a byte.
    int limit = 255 - replacement.Length();
    int p = FindBytes(&c, 1, 1);
    while (p != 0 && p < limit) {
        // A percent sign already followed by "25" counts as escaped, so "50%" becomes "50%25" and
        // a second pass leaves it alone. Other sequences are not recognised: "%20" becomes
        // "%2520".
        bool escapedPercent = c == '%' && p + 2 <= Length() && mStorage[p + 1] == '2' && mStorage[p + 2] == '5';
        if (!escapedPercent) ReplaceRange(uint8_t(p), 1, replacement.TextPtr(), replacement.Length());
        // The search goes on one place after the match, so the first character of the replacement
        // is not matched again. That is what lets '%' be replaced by "%25".
        p = FindBytes(&c, 1, uint8_t(p + 1));
    }
    return *this;
}

LString& LString::ReplaceAll(const LString& search, const LString& replacement) {
    // The same position limit as in ReplaceCharWithString applies, so matches near the end of a
    // long string are left unreplaced.
    int limit = 255 - replacement.Length();
    int p = FindBytes(search.TextPtr(), search.Length(), 1);
    while (p != 0 && p < limit) {
        ReplaceRange(uint8_t(p), search.Length(), replacement.TextPtr(), replacement.Length());
        p = FindBytes(search.TextPtr(), search.Length(), uint8_t(p + 1));
    }
    return *this;
}

LString& LString::TrimLeadingSpaces() {
    TrimLeadingBlanks(*this);
    return *this;
}

LString& LString::TrimTrailingSpaces() {
    while (Length() > 0 && mStorage[Length()] == kBlank) --mStorage[0];
    return *this;
}

LString& LString::TrimTrailingNuls() {
    while (Length() > 0 && mStorage[Length()] == 0) --mStorage[0];
    return *this;
}

LString& LString::CollapseSpaces() {
    int kept = 0;
    bool lastKeptBlank = true;   // a blank at the front is dropped like one after a blank
    for (int i = 1; i <= Length(); ++i) {
        unsigned char c = mStorage[i];
        if (c == kBlank && lastKeptBlank) continue;
        // Writing in place is possible because kept never gets ahead of i.
        mStorage[++kept] = c;
        lastKeptBlank = c == kBlank;
    }
    // At most one blank can be left at the end, so one step back is enough: "  a  b " becomes "a
    // b".
    if (kept > 0 && mStorage[kept] == kBlank) --kept;
    mStorage[0] = uint8_t(kept);
    return *this;
}

// ---- Case, translation, conversion ------------------------------------------------

LString& LString::ToUpper() {
    // UpperCaseBytes decides which characters change; ToUpperCLocale below touches just a to z.
    UpperCaseBytes(TextPtr(), Length());
    return *this;
}

LString& LString::ToUpperCLocale() {
    for (int i = 1; i <= Length(); ++i)
        if (mStorage[i] >= 'a' && mStorage[i] <= 'z') mStorage[i] = uint8_t(mStorage[i] - 32);
    return *this;
}

LString& LString::TranslateChars() {
    const unsigned char* table = IncomingCharTable();
    // The unsigned character is itself the index, so a table must have 256 entries.
    for (int i = 1; i <= Length(); ++i) mStorage[i] = table[mStorage[i]];
    return *this;
}

LString& LString::TranslateCharsOutgoing() {
    const unsigned char* table = OutgoingCharTable();
    for (int i = 1; i <= Length(); ++i) mStorage[i] = table[mStorage[i]];
    return *this;
}

int32_t LString::ToLong() const {
    // The rules of "%d" input, but an out-of-range number saturates instead of being undefined.
    const unsigned char* p = TextPtr();
    const unsigned char* end = p + Length();
    while (p < end && (*p == ' ' || (*p >= '\t' && *p <= '\r'))) ++p;
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    int64_t magnitude = 0;
    // The negative limit is one larger, 2147483648, which needs the 64-bit type. Clamping after
    // each digit keeps the product small however many digits follow, so "99999999999" gives
    // 2147483647.
    const int64_t limit = negative ? -int64_t(std::numeric_limits<int32_t>::min()) : std::numeric_limits<int32_t>::max();
    // Stops at the first non-digit, so "-12abc" gives -12 and a text without a number gives 0.
    for (; p < end && *p >= '0' && *p <= '9'; ++p) magnitude = std::min(magnitude * 10 + (*p - '0'), limit);
    return int32_t(negative ? -magnitude : magnitude);
}

double LString::ToDouble() const {
    if (Length() == 0) return 0.0;
    Scratch text;
    ToCString(text);
    char* end = nullptr;
    double value = std::strtod(text, &end);
    // Nothing was converted, so the result is NaN; an empty string has already returned 0. Text
    // after a valid number is ignored.
    if (end == text) return std::numeric_limits<double>::quiet_NaN();
    return value;
}

void LString::ToCString(char* buffer) const {
    if (buffer == nullptr) return;
    // The buffer must hold Length() + 1 bytes, at most 256.
    BlockCopy(TextPtr(), buffer, Length());
    buffer[Length()] = 0;
}

bool LString::IsAllDigits() const {
    if (Length() == 0) return false;
    for (int i = 0; i < Length(); ++i) {
        unsigned char c = TextPtr()[i];
        // The character check takes an offset from 0 and guards against a byte of a two-byte
        // character that happens to have a digit's value.
        if (!IsSingleByteCharacter(TextPtr(), int16_t(i)) || c < '0' || c > '9') return false;
    }
    return true;
}

uint32_t LString::Hash() const {
    uint32_t h = 87654321u;
    for (uint32_t i = 1; i <= Length(); ++i) {
        uint32_t c = mStorage[i];
        // Weighting by the cube of the position makes "ab" and "ba" differ. The sum wraps at 32
        // bits by the rules of unsigned arithmetic; "A" alone gives 87654321 + 65 * 65 = 87658546.
        // Raw bytes are hashed without regard to mCompareProc, so texts that differ only in case
        // generally hash differently.
        h += i * i * i * c * c;
    }
    return h;
}

// ---- URL text ---------------------------------------------------------------------

namespace {

struct Escape {
    unsigned char c;
    const char* text;
};

void ReplaceEach(LString& s, const Escape* escapes, size_t count) {
    for (size_t i = 0; i < count; ++i) s.ReplaceCharWithString(escapes[i].c, LStr255(escapes[i].text));
}

}  // namespace

LString& LString::EscapeForURL(bool escapePercent) {
    static const Escape kUnsafe[] = {{' ', "%20"}, {'<', "%3C"}, {'>', "%3E"}, {'#', "%23"}, {'{', "%7B"},
                                     {'}', "%7D"}, {'|', "%7C"}, {'\\', "%5C"}, {'^', "%5E"}, {'~', "%7E"},
                                     {'[', "%5B"}, {']', "%5D"}, {'`', "%60"}};
    // Percent signs must go first; done after the others, this would escape the percent signs
    // those replacements bring in. For the same reason, call this with escapePercent set before
    // EscapeURLReserved, not after it.
    if (escapePercent) ReplaceCharWithString('%', LStr255("%25"));
    ReplaceEach(*this, kUnsafe, std::size(kUnsafe));
    return *this;
}

LString& LString::EscapeURLReserved() {
    static const Escape kReserved[] = {{';', "%3B"}, {'/', "%2F"}, {'?', "%3F"}, {':', "%3A"},
                                       {'@', "%40"}, {'=', "%3D"}, {'&', "%26"}};
    ReplaceEach(*this, kReserved, std::size(kReserved));
    return *this;
}

LString& LString::URLDecode() {
    Scratch text;
    ToCString(text);
    URLDecodeInPlace(text);
    // The decoded text is measured up to its first zero byte, so anything behind such a byte is
    // dropped.
    return AssignRaw(text, BoundedLength(text, 255));
}

// ---- Raw length-prefixed texts ----------------------------------------------------

void NumToPString(int32_t value, unsigned char* buffer) {
    if (buffer == nullptr) return;
    Scratch text;
    int n = std::snprintf(text, sizeof(text), "%d", int(value));
    // The longest number, -2147483648, has 11 characters, so the buffer needs 12 bytes.
    buffer[0] = uint8_t(std::max(n, 0));
    BlockCopy(text, buffer + 1, buffer[0]);
}

uint8_t CTextLength(const char* text) {
    return text == nullptr ? 0 : uint8_t(BoundedLength(text, 255));
}

char* NewCStringFromPString(const unsigned char* text) {
    size_t length = text == nullptr ? 0 : text[0];
    // The caller owns the copy and frees it with delete[]. A null source gives an empty text, so a
    // null result means that memory ran out.
    char* copy = new (std::nothrow) char[length + 1];
    if (copy == nullptr) return nullptr;
    if (length > 0) BlockCopy(text + 1, copy, length);
    copy[length] = 0;
    return copy;
}

unsigned char* NewPStringCopy(const unsigned char* text) {
    size_t length = text == nullptr ? 0 : text[0];
    // The same ownership and null rules as NewCStringFromPString, but the length byte is kept and
    // no terminator is added.
    unsigned char* copy = new (std::nothrow) unsigned char[length + 1];
    if (copy == nullptr) return nullptr;
    copy[0] = uint8_t(length);
    if (length > 0) BlockCopy(text + 1, copy + 1, length);
    return copy;
}

void CopyPStringMax(const unsigned char* source, unsigned char* destination, int16_t destinationSize) {
    // Not even room for the length byte: leave the destination alone.
    if (destination == nullptr || destinationSize < 1) return;
    if (source == nullptr) {
        destination[0] = 0;
        return;
    }
    // The destination size includes the length byte: ten characters into 5 bytes copy 5 bytes in
    // total, and the length becomes 4.
    size_t copied = std::min<size_t>(size_t(source[0]) + 1, size_t(destinationSize));
    BlockCopy(source, destination, copied);
    destination[0] = uint8_t(copied - 1);
}

unsigned char* AppendPStringMax(unsigned char* destination, const unsigned char* source, int16_t destinationSize) {
    if (destination == nullptr || source == nullptr || destinationSize < 1) return destination;
    // Negative when the destination already exceeds the given size, which the max below turns into
    // appending nothing. With size 10 and six characters present, room is 3.
    int room = std::min<int>(destinationSize - 1, 255) - destination[0];
    int n = std::min<int>(source[0], std::max(room, 0));
    if (n > 0) BlockCopy(source + 1, destination + 1 + destination[0], size_t(n));
    destination[0] = uint8_t(destination[0] + n);
    return destination;
}

void FourCharCodeToPString(uint32_t code, unsigned char* buffer) {
    if (buffer == nullptr) return;
    buffer[0] = 4;
    for (int i = 0; i < 4; ++i) buffer[1 + i] = uint8_t(code >> (8 * i));
}

void PStringToFourCharCode(const unsigned char* text, uint32_t* code) {
    if (text == nullptr || code == nullptr) return;
    uint32_t value = 0;
    // Reads the four bytes after the length byte without looking at the length, so they must
    // exist.
    for (int i = 0; i < 4; ++i) value |= uint32_t(text[1 + i]) << (8 * i);
    *code = value;
}

// ---- Compare procedures -----------------------------------------------------------

int16_t CompareByteRuns(const void* first, const void* second, uint8_t firstLength, uint8_t secondLength) {
    const unsigned char* a = static_cast<const unsigned char*>(first);
    const unsigned char* b = static_cast<const unsigned char*>(second);
    uint8_t n = std::min(firstLength, secondLength);
    // Bytes compare as unsigned values. When the shared part is equal the shorter run comes first,
    // so "ab" sorts before "abc".
    for (uint8_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    if (firstLength == secondLength) return 0;
    return firstLength < secondLength ? -1 : 1;
}

int16_t CompareBytesIgnoringCase(const void* first, const void* second, uint8_t firstLength,
                                 uint8_t secondLength) {
    // Upper-casing works in place, so it is done on copies and the caller's bytes stay untouched.
    LStr255 a(first, firstLength);
    LStr255 b(second, secondLength);
    a.ToUpper();
    b.ToUpper();
    return CompareByteRuns(a.TextPtr(), b.TextPtr(), a.Length(), b.Length());
}

int16_t CompareTextProc(const void* first, const void* second, uint8_t firstLength, uint8_t secondLength) {
    return CompareText(first, second, firstLength, secondLength);
}

// ---- Translation tables -----------------------------------------------------------

namespace {

struct CharTable {
    unsigned char map[256];
    CharTable() {
        // Starts as the identity, so translation changes nothing when no resource is loaded.
        for (int i = 0; i < 256; ++i) map[i] = uint8_t(i);
    }
};

CharTable gOutgoingTable;
CharTable gIncomingTable;

void LoadTable(int16_t id, CharTable& table) {
    Handle h = GetResource(FourCC("TrAn"), id);
    // A missing resource leaves the table as it was.
    if (h == nullptr || *h == nullptr) return;
    int32_t size = GetMemoryHandleSize(h);
    // A short resource replaces only the entries it holds.
    if (size > 0) BlockCopy(*h, table.map, std::min<size_t>(size_t(size), sizeof(table.map)));
}

}  // namespace

void LoadCharTranslationTables() {
    LoadTable(128, gOutgoingTable);
    LoadTable(129, gIncomingTable);
}

const unsigned char* IncomingCharTable() { return gIncomingTable.map; }
const unsigned char* OutgoingCharTable() { return gOutgoingTable.map; }

bool SameTextIgnoringCase(const LString& first, const LString& second) {
    // Names the comparison directly, so the result does not depend on the compare procedure set in
    // either string.
    return CompareBytesIgnoringCase(first.TextPtr(), second.TextPtr(), first.Length(), second.Length()) == 0;
}
