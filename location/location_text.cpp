/*
 * Finds a token by its bytes and overwrites it in place; position 0 means not found.
 */
#include "location/location_text.h"

#include <cstring>

void ReplaceFirstToken(LString& text, const char* token, const LString& value) {
    const auto length = uint8_t(std::strlen(token));
    const uint8_t at = text.FindBytes(token, length, 1);
    if (at != 0) text.ReplaceRange(at, length, value.TextPtr(), value.Length());
}
