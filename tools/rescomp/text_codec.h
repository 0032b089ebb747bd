#pragma once
// Texts and numbers of the sources: UTF-8 with escapes in, Windows-1252 bytes out.
#include "toolbox/result_codes.h"
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rescomp {

// Converts a source text to bytes of the system code page (Windows-1252). Trailing
// blanks and tabs are dropped (write \s to keep a blank). Escapes: \\ \s \t \r \n and
// \xHH (a raw byte, not converted). False with a message for a bad escape, invalid
// UTF-8, a character outside Windows-1252, or more than 255 bytes.
bool DecodeText(std::string_view source, std::vector<uint8_t>& bytes, std::string& error);

// A decimal integer within [min, max], optionally signed; nothing else on the token.
bool ParseInteger(std::string_view token, long min, long max, long& value);

// The first blank-separated token and the rest after exactly one blank.
struct Split {
    std::string_view first, rest;
};
Split SplitFirst(std::string_view text);

// 'STR#' style text of a type code, for messages.
std::string TypeText(ResType type);

}  // namespace rescomp
