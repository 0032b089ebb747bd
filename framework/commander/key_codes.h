#pragma once
// The character codes of the keys that lists and tables handle (the low byte of a key
// event's message), the command modifier, and the commands they share.
#include <cstdint>

enum : uint8_t {
    kKeyHome = 1,
    kKeyEnd = 4,
    kKeyBackspace = 8,
    kKeyPageUp = 11,
    kKeyPageDown = 12,
    kKeyLeft = 28,
    kKeyRight = 29,
    kKeyUp = 30,
    kKeyDown = 31,
    kKeyDelete = 127,
};
inline constexpr uint16_t kCommandModifier = 0x0100;
// Selects the first row or every cell; asks whether a commander takes the keyboard.
inline constexpr int32_t kCommandSelectAll = 116;
inline constexpr int32_t kCommandTakesKeyboard = 201;
