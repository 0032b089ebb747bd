/*
 * Turns value lists into line-based text and back. WriteText puts each pair on a line of its own
 * as a tagged element with quoted key and value, with header, product and character-set lines
 * before them; ReadPair takes one element apart again and ReadText gathers the pairs. The escaping
 * helpers on both sides must agree, since a raw quote or '>' would end a text too early. The file
 * functions work on a copy in memory, and failures on the way out become error codes.
 */
#include "foundation/foundation_string_lists.h"
#include "foundation/values/value_list_text.h"
#include "foundation/values/product_identity.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/file_stream.h"
#include "foundation/io/memory_streams.h"
#include "foundation/io/safe_save.h"
#include "foundation/io/text_lines.h"
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Item numbers in the string list kValueListWordsListID, which also supplies the element, key and
// value words.
enum : int16_t {
    kHeaderLine1 = 2,
    kHeaderLine2 = 3,
    kClosingLine = 4,
    kProgramKey = 13,
    kProductCodeKey = 14,
    kCharacterSetKey = 15,
    kOwnCharacterSet = 16,
    kOtherCharacterSet = 17,
};
// Passed as WriteText's listID, this leaves out the caller's line after the two header lines.
constexpr int16_t kNoCallerLine = 32767;
// The reader takes lines of up to 255 bytes with their line end: a line of 255 or more
// would come back cut.
constexpr size_t kMaxLineBytes = 254;
constexpr int32_t kDetectorBytes = 2000;
constexpr OSType kTextFileType = FourCC("TEXT");
constexpr OSType kTextFileCreator = FourCC("Z*uz");

std::string_view View(const LString& text) {
    return {reinterpret_cast<const char*>(text.TextPtr()), text.Length()};
}

bool SameText(const LString& a, const LString& b) { return View(a) == View(b); }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The only bytes an escape may stand for. Reader and writer share this set, so "\$41" in a text is
// not an escape and stays as it is.
bool IsEscapedByte(int byte) { return byte == '"' || byte == '>' || byte == '\r' || byte == '\n' || byte == '\\'; }

// The byte that "\$hh" at text[i] stands for, or -1 when no escape starts there.
int EscapeAt(std::string_view text, size_t i) {
    // An escape takes four characters, so one cut off at the end of the text is ordinary text.
    // "\$3E" gives 3 * 16 + 14 = 62, which is '>'.
    if (i + 4 > text.size() || text[i] != '\\' || text[i + 1] != '$') return -1;
    const int high = HexDigit(text[i + 2]);
    const int low = HexDigit(text[i + 3]);
    if (high < 0 || low < 0) return -1;
    const int byte = high * 16 + low;
    return IsEscapedByte(byte) ? byte : -1;
}

// A literal "\$22" is written as "\$5C$22": only the backslash is escaped, and reading turns
// "\$5C" back into it and leaves "$22" alone. The backslash in "C:\dir" starts no escape and is
// written unchanged.
void AppendEscaped(std::string& out, std::string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // A backslash is escaped only where it would otherwise be read as an escape.
        const bool escape = c == '"' || c == '>' || c == '\r' || c == '\n' || (c == '\\' && EscapeAt(text, i) >= 0);
        if (!escape) {
            out.push_back(char(c));
            continue;
        }
        out.append("\\$");
        // The unsigned type of c matters here: with a negative char the shift would give an index
        // outside kHex.
        out.push_back(kHex[c >> 4]);
        out.push_back(kHex[c & 15]);
    }
}

void Unescape(LString& text) {
    // Works from a copy, because text is overwritten at the end and View only points into it.
    const std::string source(View(text));
    std::string out;
    out.reserve(source.size());
    for (size_t i = 0; i < source.size(); ++i) {
        const int byte = EscapeAt(source, i);
        if (byte < 0) {
            out.push_back(source[i]);
        } else {
            out.push_back(char(byte));
            // Together with the loop's own step this passes the four characters of the escape, so
            // a decoded backslash is not examined again as the start of another one.
            i += 3;
        }
    }
    text.AssignRaw(out.data(), out.size());
}

// Collects the text in memory and hands it to the stream in large writes.
class TextWriter {
public:
    explicit TextWriter(LStream& stream) : mStream(stream) {}
    // Destruction writes nothing, so text still in the buffer is lost unless Flush was called
    // last. Flush can throw, which a destructor must not let out.
    ~TextWriter() = default;

    void Line(std::string_view text) {
        mBuffer.append(text);
        mBuffer.append("\r\n");
        if (mBuffer.size() >= 65536) Flush();
    }
    void Flush() {
        if (!mBuffer.empty()) mStream.WriteOrThrow(mBuffer.data(), int32_t(mBuffer.size()));
        mBuffer.clear();
    }

private:
    LStream& mStream;
    std::string mBuffer;
};

// The fixed parts of an element line, built once per list because they depend only on its three
// words.
struct ElementPieces {
    std::string head;    // '<' E ' ' K '"'
    std::string middle;  // '"' ' ' V '"'
};

// One element line, or false when it would be too long to read back whole.
bool ElementLine(const ElementPieces& pieces, std::string_view key, std::string_view value, std::string& line) {
    line.assign(pieces.head);
    AppendEscaped(line, key);
    line.append(pieces.middle);
    AppendEscaped(line, value);
    line.append("\">");
    // Two bytes are kept for the line end, so the line itself may have 252. The count is taken
    // after escaping, where a single '"' costs four bytes, so a pair may be refused although its
    // key and value look short enough.
    return line.size() <= kMaxLineBytes - 2;
}

// The quoted text that follows word in element, starting the search at from (0-based);
// false when the word is absent.
bool QuotedAfter(std::string_view element, const LString& word, size_t from, LString& text, size_t& end) {
    text.AssignRaw(nullptr, 0);
    // On a miss end equals from, so the caller can still start its next search there.
    end = from;
    if (word.Length() == 0 || from > element.size()) return false;
    const size_t found = element.find(View(word), from);
    if (found == std::string_view::npos) return false;
    // The opening quote itself is not looked at.
    const size_t start = std::min(found + word.Length() + 1, element.size());
    size_t close = element.find('"', start);
    // Without a closing quote the text runs to the end of the element instead of being lost.
    if (close == std::string_view::npos) close = element.size();
    text.AssignRaw(element.data() + start, close - start);
    end = close;
    return true;
}

// Keeps the readers' warnings from showing while a text is only being looked at.
class StQuietWarnings {
public:
    // Takes the warning procedure out for the lifetime of the object; the destructor puts the
    // previous one back on every way out, exceptions included.
    StQuietWarnings() : mPrevious(SetDataFileWarningProc(nullptr)) {}
    ~StQuietWarnings() { SetDataFileWarningProc(mPrevious); }
    // A copy would restore the same procedure a second time, possibly after another one had been
    // set.
    StQuietWarnings(const StQuietWarnings&) = delete;
    StQuietWarnings& operator=(const StQuietWarnings&) = delete;

private:
    DataFileWarningProc mPrevious;
};

}  // namespace

// Returns how many elements were left out for being too long. The rest is still written, so a
// caller that needs a complete text has to check the count.
uint32_t TValueListText::WriteText(const TValueList& list, LStream& stream, int16_t listID, int16_t index) {
    ElementPieces pieces;
    pieces.head.assign("<").append(View(list.ElementWord())).append(" ").append(View(list.KeyWord())).append("\"");
    pieces.middle.assign("\" ").append(View(list.ValueWord())).append("\"");

    TextWriter out(stream);
    uint32_t dropped = 0;
    std::string line;
    auto element = [&](std::string_view key, std::string_view value) {
        if (ElementLine(pieces, key, value, line))
            out.Line(line);
        else
            ++dropped;
    };

    out.Line(View(LStr255(kValueListWordsListID, kHeaderLine1)));
    out.Line(View(LStr255(kValueListWordsListID, kHeaderLine2)));
    if (listID != kNoCallerLine) out.Line(View(LStr255(listID, index)));

    const LStr255 programKey(kValueListWordsListID, kProgramKey);
    const LStr255 codeKey(kValueListWordsListID, kProductCodeKey);
    // Without a product identity both stay empty, and their elements are written with empty
    // values.
    LStr255 shortName, productCode;
    if (const TProductIdentity* product = GetProductIdentity()) {
        product->GetShortName(shortName);
        product->GetProductCode(productCode, true);
    }
    element(View(programKey), View(shortName));
    element(View(codeKey), View(productCode));
    // ReadText translates keys unless a label names a set other than kOtherCharacterSet, so this
    // label decides how the keys are treated when the text comes back.
    element(View(LStr255(kValueListWordsListID, kCharacterSetKey)),
            View(LStr255(kValueListWordsListID, kOwnCharacterSet)));

    std::string_view previousGroup;
    std::string group;
    for (ArrayIndexT i = 1; i <= list.Pairs().GetCount(); ++i) {
        const TValuePair* pair = list.Pairs().ItemAt(i);
        const std::string_view key(reinterpret_cast<const char*>(pair->KeyText() + 1), pair->KeyText()[0]);
        const std::string_view value(reinterpret_cast<const char*>(pair->ValueText() + 1), pair->ValueText()[0]);
        // The list may hold these two from an earlier read that kept them; fresh ones were written
        // above, so the old ones are skipped to avoid duplicates.
        if (key == View(programKey) || key == View(codeKey)) continue;
        // Keys that share the text up to their first '_' form a group; groups are set
        // apart by an empty line.
        const size_t underscore = key.find('_');
        // "Menu_Open" and "Menu_Close" both give "Menu_", and a key without '_' gives the empty
        // group that the loop starts with. Groups follow list order, so a prefix that returns
        // later is set apart again.
        const std::string_view keyGroup = underscore == std::string_view::npos ? std::string_view() : key.substr(0, underscore + 1);
        if (keyGroup != previousGroup) {
            out.Line({});
            // previousGroup looks into group, whose buffer may move on this assignment, so it has
            // to be set again right after it.
            group.assign(keyGroup);
            previousGroup = group;
        }
        element(key, value);
    }
    out.Line(View(LStr255(kValueListWordsListID, kClosingLine)));
    // Needed here because the writer's destructor does not send what is still buffered.
    out.Flush();
    return dropped;
}

// False means that no further element was found. An element without a usable key still gives true,
// with key empty, so that the caller can skip it and go on.
bool TValueListText::ReadPair(const TValueList& list, LStream& stream, LString& key, LString& value,
                              int32_t* lineCounter) {
    key.AssignRaw(nullptr, 0);
    value.AssignRaw(nullptr, 0);
    LStr255 elementText;
    if (!ReadTagValue(stream, list.ElementWord(), elementText, lineCounter)) return false;
    const std::string_view element = View(elementText);

    size_t keyEnd = 0;
    if (!QuotedAfter(element, list.KeyWord(), 0, key, keyEnd) || key.Length() == 0) return true;
    // Unescaping has to wait until the quotes have been found, since an escaped quote turned back
    // into '"' would end the text early.
    Unescape(key);
    // The value follows the key; looking from the start as well keeps texts that put it
    // first readable.
    size_t valueEnd = 0;
    // Starting at the key's closing quote keeps a key that contains the value word from being
    // taken for the value.
    if (!QuotedAfter(element, list.ValueWord(), keyEnd, value, valueEnd))
        QuotedAfter(element, list.ValueWord(), 0, value, valueEnd);
    Unescape(value);
    return true;
}

// Adds to what the list already holds and reads the stream from its start, wherever it stood.
// Pairs go directly into the array and not through SetString, so category switches do not apply
// and an earlier pair with the same key is not updated.
void TValueListText::ReadText(TValueList& list, LStream& stream, bool keepGenerated, bool sorted) {
    const LStr255 programKey(kValueListWordsListID, kProgramKey);
    const LStr255 codeKey(kValueListWordsListID, kProductCodeKey);
    const LStr255 labelKey(kValueListWordsListID, kCharacterSetKey);
    const LStr255 otherSet(kValueListWordsListID, kOtherCharacterSet);

    TArray<TValuePair*>& pairs = list.Pairs();
    // Appending in file order and sorting once is much cheaper than sorted inserts.
    pairs.SetSortedFlag(false);
    stream.Seek(0, kStreamFromStart);
    // A text without a character-set label has its keys translated.
    bool translate = true;
    int32_t lineCounter = 0;
    LStr255 key, value;
    // A rest of two bytes, such as a final line end, cannot hold an element and is not searched.
    while (stream.Size() - stream.Tell() > 2) {
        if (!ReadPair(list, stream, key, value, &lineCounter)) break;
        // Keys are stored trimmed, so they are told apart trimmed.
        key.TrimLeadingSpaces();
        key.TrimTrailingSpaces();
        if (SameText(key, programKey) || SameText(key, codeKey)) {
            if (!keepGenerated) continue;
        } else if (SameText(key, labelKey)) {
            // The label itself is never stored. The choice is applied after the loop, so it also
            // covers keys that came before the label, and with several labels the last one counts.
            translate = SameText(value, otherSet);
            continue;
        } else if (key.Length() == 0) {
            continue;
        }
        auto pair = std::make_unique<TValuePair>(key, value, true);
        if (pairs.AddItem(pair.get()) != kIndexNone) (void)pair.release();
    }
    // Translation has to come before sorting, because it changes the bytes the order is based on.
    if (translate) list.TranslateKeys();
    pairs.SetSortedFlag(sorted);
}

// A null stream gives an empty list with the requested sorting, and a null comparator makes the
// list use the shared one.
std::unique_ptr<TValueList> TValueListText::NewFromStream(LStream* stream, bool keepGenerated,
                                                          LComparator* comparator, bool sorted) {
    auto list = std::make_unique<TValueList>(comparator);
    if (stream != nullptr)
        ReadText(*list, *stream, keepGenerated, sorted);
    else
        list->Pairs().SetSortedFlag(sorted);
    return list;
}

std::unique_ptr<TValueList> TValueListText::CreateFromFile(const FSSpec* spec, bool sorted) {
    // Null stands for a null spec or a file that could not be opened; a missing file gives an
    // empty list instead. Only the opening is inside the try block, so an exception from reading
    // reaches the caller.
    if (spec == nullptr) return nullptr;
    LFileStream stream(*spec);
    try {
        stream.OpenData(kReadPermission);
    } catch (const LException& error) {
        // A missing file reads as an empty list; nothing is made in its place.
        if (error.GetErrorCode() == fnfErr) return NewFromStream(nullptr, true, nullptr, sorted);
        return nullptr;
    }
    // Line reading makes many small calls: they go to a copy in memory, not to the file.
    std::vector<unsigned char> text(size_t(std::max(stream.Size(), int32_t(0))));
    // Fewer bytes than expected may arrive, so the copy covers only those actually read.
    const int32_t got = text.empty() ? 0 : stream.ReadAvailable(text.data(), int32_t(text.size()));
    LDataStream copy(text.data(), got);
    return NewFromStream(&copy, true, TFastValuePairComparator::GetShared(), sorted);
}

// The text is completed in memory before SaveFileSafely is called, so an exception while it is
// being built leaves the file untouched.
OSErr TValueListText::WriteToFile(const TValueList& list, const FSSpec* spec, uint32_t* droppedPairs) {
    if (droppedPairs != nullptr) *droppedPairs = 0;
    if (spec == nullptr) return paramErr;
    try {
        TFastHandleStream text(65536);
        const uint32_t dropped = WriteText(list, text, kValueListWordsListID, 7);
        // Set before saving, so the count is known even when the save fails. noErr alone does not
        // mean that all pairs were written.
        if (droppedPairs != nullptr) *droppedPairs = dropped;
        const Handle h = text.GetHandle();
        return SaveFileSafely(*spec, h != nullptr ? *h : nullptr, text.Size(), kTextFileCreator, kTextFileType);
    } catch (const LException& error) {
        const int32_t code = error.GetErrorCode();
        // OSErr has 16 bits and 0 means success, so a code that is not negative or does not fit
        // becomes ioErr: -43 passes, while 5 and -40000 do not.
        return code < 0 && code >= INT16_MIN ? OSErr(code) : OSErr(ioErr);
    }
}

// One element tag near the current position is enough for true; neither the header lines nor the
// keys are checked.
bool TValueListText::IsValueListText(LStream* stream) {
    if (stream == nullptr) return false;
    try {
        const int32_t position = stream->Tell();
        const int32_t count = std::min(stream->Size() - position, kDetectorBytes);
        if (count <= 0) return false;
        std::vector<unsigned char> head(size_t(count), 0);
        const int32_t got = stream->ReadAvailable(head.data(), count);
        // Puts the stream back where it was, so that the caller can go on to read the text itself.
        stream->Seek(position, kStreamFromStart);
        if (got <= 0) return false;
        // Searching a copy of at most 2000 bytes keeps the cost bounded for large files of another
        // kind; an element that starts later is not seen.
        LDataStream window(head.data(), got);
        StQuietWarnings quiet;
        LStr255 element;
        int32_t lineCounter = 0;
        return ReadTagValue(window, LStr255(kValueListWordsListID, 1), element, &lineCounter);
    } catch (const LException&) {
        return false;
    }
}
