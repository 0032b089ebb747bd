#pragma once
// The searches' test of a typed text against a catalogue's words ("HIP", "TYC", "GSC", ...).
#include <cstdint>

#include "foundation/core/lstring.h"

// Whether the text starts with item `item` of string list `list` (an empty item never
// matches); `length` is the item's length.
bool StartsWithListItem(const LString& text, int16_t list, int16_t item, uint8_t& length);
