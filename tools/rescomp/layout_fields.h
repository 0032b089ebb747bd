#pragma once
// The "key=value" lines of layout sources and the typed fields they fill.
//
// A line is blank-separated words; a word is "key=value" or a bare word. Values:
//   decimal or 0x hex integers, four-character codes in single quotes ('MSG '),
//   texts in double quotes (escapes as in every source text, plus \" for a quote),
//   and comma-separated lists of those (size=120,20).
#include "tools/rescomp/compiler.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rescomp {

struct Word {
    std::string key;     // empty for a bare word
    std::string value;   // as written, quotes included
};

// False with a message for an unclosed quote.
bool SplitWords(std::string_view text, std::vector<Word>& words, std::string& error);

enum class FieldType : uint8_t {
    i8, u8, i16, u16, i32, u32,
    text,        // length byte and characters
    zeros,       // count bytes of zero, no key
    idList,      // i16 count, then i32 each
    shortList,   // u16 count, then i16 each
    attributes,  // u32: window attribute names or numbers, comma-separated
    layer,       // i16: modal, floating, regular or a number
};

struct FieldSpec {
    const char* key;        // null for zeros
    FieldType type;
    int count;              // elements (zeros: bytes)
    const char* fallback;   // value when the key is absent; null: required
};

// Writes the fields in order from the words (keys in any order). Unknown, repeated or
// missing keys and values of the wrong shape are errors at where; false after any.
bool WriteFields(const std::vector<FieldSpec>& fields, const std::vector<Word>& words, const SourceLine& where,
                 Compiler& compiler, std::vector<uint8_t>& out);

// One value of an integer field: decimal, 0x hex or a quoted four-character code.
bool ParseNumber(std::string_view value, long long min, long long max, long long& out);
// A double-quoted text to code-page bytes.
bool ParseQuotedText(std::string_view value, std::vector<uint8_t>& bytes, std::string& error);

// The elements of a comma-separated list: commas inside single-quoted codes and
// double-quoted texts (where \" does not end the text) do not split.
std::vector<std::string_view> SplitList(std::string_view value);

// The id and the words of a one-line resource directive, the id claimed; false (reported)
// for a bad id, an unclosed quote or a taken id.
bool StartResource(const SourceLine& where, std::string_view arguments, const char* kind, ResType type,
                   Compiler& compiler, int16_t& id, std::vector<Word>& words);

void PutShort(std::vector<uint8_t>& out, int32_t v);
void PutLong(std::vector<uint8_t>& out, int64_t v);

}  // namespace rescomp
