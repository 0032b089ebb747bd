#pragma once
// Values of option sets read from documents and option files: a number is taken only when
// its whole text reads as one, and then held inside the field's range; a value that does
// not read leaves the field as it was.
#include <cstdint>

#include "foundation/core/lstring.h"
#include "foundation/values/rgb_color.h"

class TValueList;

// A decimal integer with an optional sign, spaces around it allowed.
bool ParseWholeLong(const LString& text, int64_t& value);

// False (field unchanged) when the key is absent or its text is not a number.
bool ReadBoundedLong(const TValueList& list, const LString& key, int32_t low, int32_t high, int32_t& field);
// Three comma-separated channels, each held to 0..65535; all three must read.
bool ReadCheckedColour(const TValueList& list, const LString& key, TRGBColor& field);

inline int32_t ClampLong(int32_t value, int32_t low, int32_t high) {
    return value < low ? low : (value > high ? high : value);
}
