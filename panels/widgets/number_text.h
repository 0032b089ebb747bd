#pragma once
// How the number fields read their texts: an integer that saturates instead of
// overflowing, and a real that is a number only when the text has a digit in it.
#include <cstdint>
#include <string_view>

// A leading minus and the digits after it (anything after them is ignored); an empty text
// or a lone minus reads as 0. Long digit strings stop at the 32-bit limits.
int32_t ReadSaturatedInteger(std::string_view text);
// The integer text clamped to [minimum, maximum].
int32_t ClampedInteger(std::string_view text, int32_t minimum, int32_t maximum);

// The real a text starts with; not-a-number when it does not start with a number. An
// empty text reads as 0; "." and "-" (and "-.") alone are not numbers.
double ReadRealText(std::string_view text);

// Whether the real-number field takes a typed character: digits, '.' and '-'.
bool IsRealFieldChar(char c);
// Whether the integer field takes a typed character: digits, and '-' as the first one.
bool IsIntegerFieldChar(char c, int position);
