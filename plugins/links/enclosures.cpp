/*
 * Stores notes and web links attached to sky objects as flat blocks, restores them, and writes
 * them out as HTML. A block is a little-endian header with two length-prefixed strings, followed
 * by the raw text up to the end of the block. Reading passes a cursor from the header to the text,
 * so the text's length is whatever the header leaves over. The link class keeps its address as
 * that text and falls back on the note's HTML when the address is not a web address.
 */
#include "plugins/links/enclosures.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "foundation/io/stream.h"
#include "plugins/links/web_links.h"
#include "plugins/online/online_string_lists.h"

namespace {

// Items of the link texts.
constexpr int16_t kLinkStart = 12, kLinkMiddle = 13, kLinkEnd = 14;
constexpr int16_t kNoteStart = 16, kNoteTitleEnd = 17, kNoteTextStart = 18, kNoteEnd = 19, kNoteLineBreak = 20;
constexpr int16_t kInvalidHeaderText = 34;

// Assembled byte by byte, so the result depends neither on the alignment of the block nor on the
// byte order of the machine.
uint32_t ReadLE32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
uint16_t ReadLE16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
// The cursor is taken by reference and ends up behind the bytes written, so consecutive calls lay
// out consecutive fields.
void WriteLE32(uint8_t*& p, uint32_t v) {
    for (int i = 0; i < 4; ++i) *p++ = uint8_t(v >> (8 * i));
}
void WriteLE16(uint8_t*& p, uint16_t v) {
    *p++ = uint8_t(v);
    *p++ = uint8_t(v >> 8);
}

bool ContainsBytes(const uint8_t* hay, size_t hayLength, const uint8_t* needle, size_t needleLength) {
    // An empty search therefore matches every enclosure, already at its title.
    if (needleLength == 0) return true;
    if (needleLength > hayLength) return false;
    return std::search(hay, hay + hayLength, needle, needle + needleLength) != hay + hayLength;
}

void WriteItem(LStream& stream, int16_t item) { StreamWriteStringText(stream, LStr255(kLinkTextsListID, item)); }

void WriteEscapedString(LStream& stream, const LString& text) {
    StreamWriteEscapedHTML(stream, text.TextPtr(), text.Length());
}

}  // namespace

void StreamWriteStringText(LStream& stream, const LString& text) {
    int32_t count = text.Length();
    stream.WriteRaw(text.TextPtr(), count);
}

// Both kinds of quote are replaced as well, so the result also fits inside a quoted attribute.
// Other bytes pass unchanged, whatever their encoding. The count must not be negative.
void StreamWriteEscapedHTML(LStream& stream, const uint8_t* bytes, int32_t count) {
    std::string out;
    // A lower bound only: the string grows further when characters are replaced.
    out.reserve(size_t(count));
    for (int32_t i = 0; i < count; ++i) {
        switch (bytes[i]) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += char(bytes[i]);
        }
    }
    int32_t length = int32_t(out.size());
    stream.WriteRaw(out.data(), length);
}

// ---- TEnclosure ----

void TEnclosure::SetTitle(const LString& title) {
    mTitle.Assign(title);
    mDirty = true;
}

void TEnclosure::SetObjectName(const LString& name) {
    mObjectName.Assign(name);
    mDirty = true;
}

void TEnclosure::SetObjectKey(uint32_t key) {
    mObjectKey = key;
    mDirty = true;
}

// From then on Flatten yields no block.
void TEnclosure::MarkDeleted() {
    mDeleted = true;
    mDirty = true;
}

bool TEnclosure::FlattenHeader(uint8_t*& cursor) const {
    // A null cursor writes nothing and still counts as success.
    if (cursor == nullptr) return true;
    // The numbers take 12 bytes, at offsets 0, 4, 6 and 8, and UnflattenHeader reads them from the
    // same places. The caller must provide room for them and for both strings.
    WriteLE32(cursor, GetClassId());
    WriteLE16(cursor, mFlags);
    WriteLE16(cursor, mVersion);
    WriteLE32(cursor, mLayerKind);
    for (const LStr255* s : {&mObjectName, &mTitle}) {
        *cursor++ = s->Length();
        std::memcpy(cursor, s->TextPtr(), s->Length());
        cursor += s->Length();
    }
    return true;
}

bool TEnclosure::UnflattenHeader(const uint8_t*& cursor, int32_t size) {
    // The two extra bytes are the length bytes that even an empty name and an empty title have.
    if (cursor == nullptr || size < kLinkFixedHeaderSize + 2) return false;
    const uint8_t* p = cursor;
    const uint32_t classId = ReadLE32(p);
    mFlags = ReadLE16(p + 4);
    mVersion = ReadLE16(p + 6);
    if (mVersion != 1 || (classId != kNoteClassId && classId != kWebLinkClassId && classId != kFileLinkClassId))
        return false;
    const int32_t nameLength = p[kLinkFixedHeaderSize];
    // The title's length byte must lie inside the block, and the title itself too.
    if (kLinkFixedHeaderSize + 1 + nameLength >= size) return false;
    const int32_t titleLength = p[kLinkFixedHeaderSize + 1 + nameLength];
    // In the same example a title of 3 bytes needs a block of at least 22.
    if (kLinkFixedHeaderSize + 2 + nameLength + titleLength > size) return false;
    mLayerKind = ReadLE32(p + 8);
    mObjectName.Assign(p + kLinkFixedHeaderSize + 1, uint8_t(nameLength));
    mTitle.Assign(p + kLinkFixedHeaderSize + 2 + nameLength, uint8_t(titleLength));
    // Moved only on success, to the first byte of the text.
    cursor = p + kLinkFixedHeaderSize + 2 + nameLength + titleLength;
    return true;
}

// ---- TTEXTEnclosure ----

TTEXTEnclosure::TTEXTEnclosure(const uint8_t* block, int32_t size, uint32_t objectKey, bool editable)
    : TEnclosure(objectKey, editable) {
    const uint8_t* cursor = block;
    if (block != nullptr && size > 0 && UnflattenHeader(cursor, size)) {
        // What the header did not use is the text; this may be zero bytes.
        TakeText(cursor, size - int32_t(cursor - block));
        return;
    }
    // A block that cannot be read still gives a usable object, with a message from the string list
    // as its text.
    const LStr255 invalid(kLinkTextsListID, kInvalidHeaderText);
    TakeText(invalid.TextPtr(), invalid.Length());
}

// The source must not point into mText, which is cleared and possibly reallocated before the copy.
void TTEXTEnclosure::TakeText(const void* bytes, int32_t length) {
    mText.clear();
    if (length < 0) length = 0;
    // One more byte than the text, so the buffer ends in a zero and is not empty even for an empty
    // text.
    mText.resize(size_t(length) + 1, 0);
    if (length > 0) std::memcpy(mText.data(), bytes, size_t(length));
}

std::unique_ptr<uint8_t[]> TTEXTEnclosure::Flatten(int32_t& size) const {
    // Set first, so each return of null goes with a size of 0.
    size = 0;
    if (mText.empty() || IsDeleted()) return nullptr;
    const int32_t total = GetFlatHeaderSize() + GetTextLength();
    // The nothrow form makes a failed allocation come back as null, like the other failures here.
    std::unique_ptr<uint8_t[]> block(new (std::nothrow) uint8_t[size_t(total)]);
    if (!block) return nullptr;
    uint8_t* cursor = block.get();
    // Leaves the cursor where the text belongs; the header must take exactly GetFlatHeaderSize
    // bytes for the total to be right.
    FlattenHeader(cursor);
    std::memcpy(cursor, mText.data(), size_t(GetTextLength()));
    size = total;
    return block;
}

// Compares upper-cased copies, the title first and then the start of the text.
bool TTEXTEnclosure::Matches(const LString& search) const {
    LStr255 wanted(search);
    wanted.ToUpper();
    LStr255 title;
    GetTitle(title);
    title.ToUpper();
    if (ContainsBytes(title.TextPtr(), title.Length(), wanted.TextPtr(), wanted.Length())) return true;
    if (mText.empty()) return false;
    // Limited before the cast, as a length of 300 would otherwise wrap to 44. Only the first 255
    // bytes of the text are searched.
    LStr255 text(mText.data(), uint8_t(std::min(GetTextLength(), 255)));
    text.ToUpper();
    return ContainsBytes(text.TextPtr(), text.Length(), wanted.TextPtr(), wanted.Length());
}

void TTEXTEnclosure::GetText(LString& text) const {
    if (mText.empty()) {
        text.Assign("", 0);
        return;
    }
    text.Assign(mText.data(), uint8_t(std::min(GetTextLength(), 254)));
}

void TTEXTEnclosure::CopyText(char* buffer, int32_t& size) const {
    if (buffer == nullptr) return;
    // On entry size is the buffer's capacity, on return the bytes copied, including the closing
    // zero if it fits. A text of 5 bytes gives 6 in a buffer of 10, but 3 without a zero in a
    // buffer of 3.
    const int32_t count = std::max(0, std::min(size, GetTextLength() + 1));
    if (count > 0 && !mText.empty()) std::memcpy(buffer, mText.data(), size_t(count));
    size = mText.empty() ? 0 : count;
}

void TTEXTEnclosure::SetText(const void* bytes, int32_t length) {
    MarkDirty();
    // A null source with a length is taken as an empty text, which keeps TakeText from copying
    // from null.
    if (bytes == nullptr && length > 0) length = 0;
    TakeText(bytes, length);
}

void TTEXTEnclosure::WriteHTML(LStream& stream) const {
    LStr255 title;
    GetTitle(title);
    WriteItem(stream, kNoteStart);
    WriteEscapedString(stream, title);
    WriteItem(stream, kNoteTitleEnd);
    WriteItem(stream, kNoteTextStart);
    for (int32_t i = 0; i < GetTextLength(); ++i) {
        // A carriage return becomes the line break item from the string list, while the other
        // bytes are escaped one at a time.
        if (mText[size_t(i)] == 13)
            WriteItem(stream, kNoteLineBreak);
        else
            StreamWriteEscapedHTML(stream, &mText[size_t(i)], 1);
    }
    WriteItem(stream, kNoteEnd);
}

// ---- TURLEnclosure ----

void TURLEnclosure::Open() {
    if (GetTextLength() == 0) return;
    // The length is passed explicitly, so the whole text goes out and not just the part GetText
    // would return.
    UNetscape::OpenURL(std::string(reinterpret_cast<const char*>(GetTextBytes()), size_t(GetTextLength())));
}

void TURLEnclosure::WriteHTML(LStream& stream) const {
    LStr255 address;
    GetText(address);
    const std::string text(reinterpret_cast<const char*>(address.TextPtr()), address.Length());
    if (!IsWebAddress(text)) {
        // Anything but a web address (javascript:, file:...) is shown, never linked.
        TTEXTEnclosure::WriteHTML(stream);
        return;
    }
    LStr255 title;
    GetTitle(title);
    WriteItem(stream, kLinkStart);
    // The address is escaped like the title, so a quote or ampersand in it cannot end or alter the
    // surrounding markup.
    WriteEscapedString(stream, address);
    WriteItem(stream, kLinkMiddle);
    WriteEscapedString(stream, title);
    WriteItem(stream, kLinkEnd);
}

std::unique_ptr<TEnclosure> MakeEnclosureFromFlat(const uint8_t* block, int32_t size, uint32_t objectKey,
                                                  bool editable) {
    // Four bytes are the least that the class id below can be read from.
    if (block == nullptr || size < 4) return nullptr;
    // Notes and file links, whose ids UnflattenHeader does accept, give null here.
    if (ReadLE32(block) != kWebLinkClassId) return nullptr;
    return std::make_unique<TURLEnclosure>(block, size, objectKey, editable);
}
