#include "foundation/foundation_string_lists.h"
#include "foundation/io/text_lines.h"
#include "foundation/core/exceptions.h"
#include <algorithm>
#include <climits>

namespace {

constexpr int32_t kMaxLineBytes = 255;
constexpr int16_t kLongLineWarning = 11;
constexpr int16_t kUnclosedEntryWarning = 13;

DataFileWarningProc gWarningProc = nullptr;

bool IsLineEnd(unsigned char c) { return c == 13 || c == 10; }

void CountLine(int32_t* counter) {
    if (counter != nullptr && *counter < INT32_MAX) ++*counter;
}

// The warning's message names the line number in place of its first '*'.
void Warn(int16_t messageItem, const int32_t* counter) {
    if (gWarningProc == nullptr) return;
    LStr255 message(kFileWarningsListID, messageItem);
    if (uint8_t star = message.FindBytes("*", 1, 1)) {
        LStr255 number(int32_t(counter != nullptr ? *counter : 0));
        message.ReplaceRange(star, 1, number.TextPtr(), number.Length());
    }
    gWarningProc(message, LStr255(kFileWarningsListID, int16_t(messageItem + 1)));
}

bool ReadLine(LStream& stream, LString& line) {
    line.AssignRaw(nullptr, 0);
    const int32_t start = stream.Tell();
    int32_t count = std::min(stream.Size() - start, kMaxLineBytes);
    if (count <= 0) return false;
    unsigned char bytes[kMaxLineBytes];
    count = stream.ReadAvailable(bytes, count);
    if (count <= 0) return false;

    const auto end = std::find_if(bytes, bytes + count, IsLineEnd);
    if (end != bytes + count) {
        const int32_t length = int32_t(end - bytes);
        line.AssignRaw(bytes, size_t(length));
        int32_t next = start + length + 1;
        // A CR LF or LF CR pair is one line end when both bytes were read.
        if (length + 1 < count && IsLineEnd(bytes[length + 1]) && bytes[length + 1] != bytes[length]) ++next;
        stream.Seek(next, kStreamFromStart);
        return true;
    }
    line.AssignRaw(bytes, size_t(count));
    stream.Seek(start + count, kStreamFromStart);
    return stream.Tell() >= stream.Size();
}

bool IsOverlong(bool ok, const LString& line) { return !ok && line.Length() == kMaxLineBytes; }

// After an over-long line: passes over the rest of it, so that its tail is never taken
// for a line of its own.
void SkipRestOfLine(LStream& stream) {
    LStr255 rest;
    while (IsOverlong(ReadTextLine(stream, rest), rest)) {
    }
}

// Reads a line; an over-long one is reported and cut. overlong tells which it was.
bool ReadCheckedLine(LStream& stream, LString& line, const int32_t* counter, bool& overlong) {
    const bool ok = ReadTextLine(stream, line);
    overlong = IsOverlong(ok, line);
    if (!overlong) return ok;
    Warn(kLongLineWarning, counter);
    SkipRestOfLine(stream);
    return true;
}

bool IsUsable(const LString& line) { return line.Length() > 2 && !IsBlankLine(line); }

uint8_t FindCloser(const LString& line, int32_t from) {
    return from > line.Length() ? 0 : line.FindBytes(">", 1, uint8_t(from));
}

}  // namespace

DataFileWarningProc SetDataFileWarningProc(DataFileWarningProc proc) {
    const DataFileWarningProc previous = gWarningProc;
    gWarningProc = proc;
    return previous;
}

bool ReadTextLine(LStream& stream, LString& line) {
    try {
        return ReadLine(stream, line);
    } catch (const LException&) {
        line.AssignRaw(nullptr, 0);
        return false;
    }
}

bool ReadDataLine(LStream& stream, LString& line, int32_t* counter) {
    for (;;) {
        CountLine(counter);
        bool overlong = false;
        if (!ReadCheckedLine(stream, line, counter, overlong)) return false;
        // A cut line would be taken for data it does not hold: it is skipped whole.
        if (overlong || line.StartsWith("//", 2) || line.Length() <= 2 || IsBlankLine(line)) continue;
        return true;
    }
}

bool ReadTagValue(LStream& stream, const LString& tag, LString& value, int32_t* counter) {
    LStr255 opening(static_cast<unsigned char>('<'));
    opening.Append(tag);
    for (;;) {
        CountLine(counter);
        LStr255 line;
        bool overlong = false;
        if (!ReadCheckedLine(stream, line, counter, overlong)) return false;
        if (!IsUsable(line)) continue;
        const uint8_t found = line.FindBytes(opening.TextPtr(), opening.Length(), 1);
        if (found == 0) continue;

        const int32_t start = found + opening.Length();
        int32_t closer = FindCloser(line, start);
        if (closer == 0 && !overlong) {
            // An entry may go on on the next line; a line that opens an entry of its own
            // is left for the next call instead of being swallowed.
            const int32_t mark = stream.Tell();
            LStr255 next;
            bool nextOverlong = false;
            // At the end of the stream the entry ends with its line.
            const bool more = ReadCheckedLine(stream, next, counter, nextOverlong);
            if (more && IsUsable(next) && next.FindBytes(opening.TextPtr(), opening.Length(), 1) == 0) {
                line.Append(next);
                closer = FindCloser(line, start);
            } else {
                if (more && IsUsable(next)) stream.Seek(mark, kStreamFromStart);
                Warn(kUnclosedEntryWarning, counter);
            }
        }
        if (closer == 0) closer = line.Length() + 1;   // the value runs to the end of the text
        value.AssignRaw(nullptr, 0);
        if (start < closer) value.AssignSubstring(line, uint8_t(start), uint8_t(closer - start));
        value.TrimLeadingSpaces();
        value.TrimTrailingSpaces();
        return true;
    }
}

void RemoveBlanks(LString& text) {
    text.RemoveAll(' ');
    text.RemoveAll('\t');
    text.RemoveAll('\r');
    text.RemoveAll('\n');
}

bool IsBlankLine(const LString& text) {
    LStr255 copy(text);
    RemoveBlanks(copy);
    return copy.Length() == 0;
}

void WriteStringTab(LStream& stream, const LString& text) {
    stream.WriteOrThrow(text.TextPtr(), text.Length());
    const char tab = '\t';
    stream.WriteOrThrow(&tab, 1);
}

void WriteTabField(LStream& stream, double value, int8_t style, int16_t precision) {
    LStr255 text;
    text.AssignDouble(value, char(style), precision);
    WriteStringTab(stream, text);
}
