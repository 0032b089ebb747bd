#pragma once
// The common-name index: a text file of lines "name<delimiter>identifier", sorted by name
// (blanks and letter case ignored), searched on disk by halving without being loaded.
#include <cstdint>
#include <string>

#include "foundation/core/lstring.h"

class LStream;
struct FSSpec;

inline constexpr int16_t kCommonNamesFileItem = 6;
inline constexpr int16_t kCommonNamesDelimiterItem = 7;
inline constexpr int16_t kCommonNamesFolderItem = 5;   // its folder inside the data folder

// Both copies without blanks, upper-cased, compared byte by byte: negative, 0 or positive.
int32_t CompareNameKeys(const LString& a, const LString& b);
// The part of the line before the first delimiter, or the whole line.
void KeyBeforeDelimiter(LString& line, uint8_t delimiter, LString& key);
// The line holding the byte at position (a position on a line end reads the line before).
void ReadLineAround(LStream& stream, int32_t position, LString& line);
// Halves the sorted stream for a line whose key equals the key (or, not exact, begins with
// it); the whole line on success, else an empty line.
bool SearchSortedLines(LStream& stream, const LString& key, uint8_t delimiter, LString& line, bool exact);
// The identifier and the name of the line found in the program's index file; false when
// there is no file, no such line or the line has no delimiter.
bool LookupCommonName(const LString& key, LString& identifier, bool exact, LString& name);
// The same in the index file at the path.
bool LookupCommonNameInFile(const std::string& path, const LString& key, LString& identifier, bool exact,
                            LString& name);
// Sorts the file's lines by their keys (ties keep their order) and writes them back ended by
// CR LF through a temporary file that takes the file's place only when whole. False, with
// the file untouched, when it cannot be read, a line is longer than 255 bytes or the new
// file cannot be written.
bool SortNameFile(const std::string& path, uint8_t delimiter);
