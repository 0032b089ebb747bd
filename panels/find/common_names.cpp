/*
 * Looks names up in a sorted text file, and sorts such files. A lookup finds and opens the file,
 * then SearchSortedLines halves the range of byte positions, letting ReadLineAround turn a
 * position into the line around it. SortNameFile orders the lines with CompareNameKeys, the same
 * comparison the search uses; a file in another order would send the halving the wrong way.
 * Strings here hold at most 255 bytes, which limits the length of a line.
 */
#include "panels/find/common_names.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "foundation/core/exceptions.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/io/file_stream.h"
#include "foundation/io/find_data_file.h"
#include "foundation/io/program_folders.h"
#include "scene/scene_string_lists.h"
#include "toolbox/data_files.h"
#include "toolbox/file_spec.h"

namespace {

// The window must hold a whole line wherever the position falls in it. For a position on the LF
// after a 255-byte line, LF is at 256, CR at 255 and the text at 0 to 254; for one on the line's
// first byte, the text runs from 256 to 510.
constexpr int32_t kWindowBefore = 256;
constexpr int32_t kWindowSize = 512;
constexpr int16_t kLanguageItem = 3;

bool IsLineEnd(uint8_t c) { return c == 13 || c == 10; }

// Changes the text in place, so callers pass copies of anything they still need.
void Squeeze(LStr255& text) {
    text.TrimLeadingSpaces().TrimTrailingSpaces();
    text.RemoveAll(' ');
    text.ToUpper();
}

// The index file's name: the list's item with its first '*' replaced by the language suffix.
LStr255 IndexFileName() {
    LStr255 name(kCommonNamesListID, kCommonNamesFileItem);
    const uint8_t star = name.FindBytes("*", 1, 1);
    if (star != 0) {
        const LStr255 language(kVersionTextsListID, kLanguageItem);
        name.ReplaceRange(star, 1, language.TextPtr(), language.Length());
    }
    return name;
}

bool LookupInStream(LStream& stream, const LString& key, LString& identifier, bool exact, LString& name) {
    const LStr255 delimiter(kCommonNamesListID, kCommonNamesDelimiterItem);
    if (delimiter.Length() == 0) return false;
    LStr255 line;
    if (!SearchSortedLines(stream, key, delimiter[1], line, exact)) return false;
    const uint8_t at = line.FindBytes(delimiter.TextPtr(), delimiter.Length(), 1);
    if (at == 0) return false;
    // FindBytes counts from 1, so the position doubles as the offset just past a one-byte
    // delimiter. If that is '=', "Vega=HR 7001" gives 5, and the identifier is the 12 - 5 = 7
    // bytes "HR 7001". The name comes from the line, so the caller gets the file's spelling, and
    // the full name after an inexact search.
    identifier.AssignRaw(line.TextPtr() + at, size_t(line.Length() - at));
    KeyBeforeDelimiter(line, delimiter[1], name);
    return true;
}

// A file that cannot be opened or read finds nothing.
bool LookupInFile(const FSSpec& spec, const LString& key, LString& identifier, bool exact, LString& name) {
    try {
        LFileStream file(spec);
        file.OpenData(kReadPermission);
        return LookupInStream(file, key, identifier, exact, name);
    } catch (const LException&) {
        return false;
    }
}

}  // namespace

// Works on copies, leaving both arguments as they were; "Beta Cygni" and "BETACYGNI" compare as
// equal.
int32_t CompareNameKeys(const LString& a, const LString& b) {
    LStr255 left(a), right(b);
    Squeeze(left);
    Squeeze(right);
    return CompareByteRuns(left.TextPtr(), right.TextPtr(), left.Length(), right.Length());
}

void KeyBeforeDelimiter(LString& line, uint8_t delimiter, LString& key) {
    // Both strings stay set to byte comparison afterwards, which is one reason the line is not
    // const.
    line.SetCompareProc(CompareByteRuns);
    key.SetCompareProc(CompareByteRuns);
    const uint8_t at = line.FindBytes(&delimiter, 1, 1);
    if (at == 0)
        key.Assign(line);
    else
        key.AssignRaw(line.TextPtr(), size_t(at - 1));
}

void ReadLineAround(LStream& stream, int32_t position, LString& line) {
    const int32_t start = std::max(position - kWindowBefore, 0);
    uint8_t window[kWindowSize];
    stream.Seek(start, kStreamFromStart);
    int32_t count = kWindowSize;
    // ReadRaw puts the number of bytes really read into count, which is smaller near the end of
    // the file; the scans below stop at it.
    stream.ReadRaw(window, count);
    line.AssignRaw("", 0);
    if (count <= 0) return;
    int32_t probe = std::min(position - start, count - 1);
    // Two steps back cover a CR LF pair, so a position on either byte reads the line they end.
    for (int i = 0; i < 2 && probe > 0 && IsLineEnd(window[probe]); ++i) --probe;
    int32_t first = probe;
    while (first > 0 && !IsLineEnd(window[first - 1])) --first;
    // With the probe at 0 on a line end, the text starts one byte later; if no text follows, first
    // passes last and the line stays empty.
    if (IsLineEnd(window[first])) ++first;   // a probe on the file's first line end
    int32_t last = probe;
    while (last + 1 < count && !IsLineEnd(window[last + 1])) ++last;
    if (first > last) return;
    line.AssignRaw(window + first, size_t(std::min(last - first + 1, 255)));
}

bool SearchSortedLines(LStream& stream, const LString& key, uint8_t delimiter, LString& line, bool exact) {
    // Every probe lies on a byte that was read: 0 to the length less one.
    int32_t low = 0;
    // An empty stream gives -1, so the loop is skipped and nothing is found.
    int32_t high = stream.Size() - 1;
    LStr255 probeLine, lineKey;
    // The halving runs over bytes, not lines, so several probes may read the same line. The range
    // loses at least the middle byte at each step, so the loop ends.
    while (low <= high) {
        const int32_t middle = low + (high - low) / 2;
        ReadLineAround(stream, middle, probeLine);
        KeyBeforeDelimiter(probeLine, delimiter, lineKey);
        if (!exact) {
            // Only the key's own letters count: the line's key is cut to as many of its
            // non-blank letters as the key has.
            LStr255 squeezedKey(key);
            Squeeze(squeezedKey);
            LStr255 squeezedLine(lineKey);
            Squeeze(squeezedLine);
            // For the key "alph", a line's "Alpha Centauri" becomes "ALPHACENTAURI" and is cut to
            // "ALPH", which matches. If several lines match, the first one probed is returned,
            // which need not be the first in the file.
            if (squeezedLine.Length() > squeezedKey.Length()) squeezedLine.AssignRaw(squeezedLine.TextPtr(), squeezedKey.Length());
            lineKey.Assign(squeezedLine);
        }
        const int32_t order = CompareNameKeys(lineKey, key);
        if (order == 0) {
            line.Assign(probeLine);
            return true;
        }
        // A positive order means the line sorts after the key, so the search goes on in the lower
        // half.
        if (order > 0)
            high = middle - 1;
        else
            low = middle + 1;
    }
    line.AssignRaw("", 0);
    return false;
}

bool LookupCommonNameInFile(const std::string& path, const LString& key, LString& identifier, bool exact,
                            LString& name) {
    if (key.Length() == 0) return false;
    FSSpec spec;
    if (MakeFileSpecFromPath(path.c_str(), &spec) != 0) return false;
    return LookupInFile(spec, key, identifier, exact, name);
}

bool LookupCommonName(const LString& key, LString& identifier, bool exact, LString& name) {
    if (key.Length() == 0) return false;
    FSSpec spec;
    const LStr255 fileName = IndexFileName();
    // A name that fails the bare-name test ends the lookup before any folder is searched.
    if (!IsBareFileName(fileName) || FindDataFile(kDataFolderKind, LStr255(kCommonNamesListID, kCommonNamesFolderItem), fileName, spec, false) != 0) return false;
    return LookupInFile(spec, key, identifier, exact, name);
}

bool SortNameFile(const std::string& path, uint8_t delimiter) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::vector<std::string> lines;
    std::string current;
    bool pendingCR = false;
    auto finish = [&] {
        lines.push_back(current);
        current.clear();
    };
    // CR, LF and CR LF each end one line: after a CR the line is already finished, so an LF right
    // behind it is skipped. Binary mode delivers these bytes unchanged.
    for (char c; in.get(c);) {
        if (c == '\n' && pendingCR) {
            pendingCR = false;
            continue;
        }
        pendingCR = c == '\r';
        if (c == '\r' || c == '\n')
            finish();
        else
            current += c;
    }
    // Keeps a last line that has no line end.
    if (!current.empty()) finish();
    // Closed before the rename below, since Windows does not normally let an open file be
    // replaced.
    in.close();
    for (const std::string& line : lines)
        if (line.size() > 255) return false;   // never split: the file stays as it is
    // Empty lines must go: ReadLineAround steps back over two line-end bytes at most, and an empty
    // key would tell the search nothing.
    lines.erase(std::remove(lines.begin(), lines.end(), std::string()), lines.end());
    auto keyOf = [delimiter](const std::string& line) {
        // The cast to uint8_t loses nothing, because lines over 255 bytes have already ended the
        // function.
        LStr255 text(line.data(), uint8_t(line.size()));
        LStr255 key;
        KeyBeforeDelimiter(text, delimiter, key);
        return key;
    };
    std::stable_sort(lines.begin(), lines.end(),
                     [&](const std::string& a, const std::string& b) { return CompareNameKeys(keyOf(a), keyOf(b)) < 0; });
    // Lies beside the original, so the rename stays within one folder.
    const std::string temporary = path + ".sorting";
    {
        // The block closes the stream before the rename. Binary mode keeps the "\r\n" written here
        // from becoming CR CR LF on Windows.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        for (const std::string& line : lines) out << line << "\r\n";
        out.flush();
        // Checked after the flush, when buffered write errors have shown up; the stream is closed
        // first so that the partial file can be removed.
        if (!out) {
            out.close();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, path, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}
