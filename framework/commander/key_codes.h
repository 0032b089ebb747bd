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
// Ctrl sets both of these bits.
inline constexpr uint16_t kControlModifier = 0x1800;

// The character of a key event's message (its low byte). The navigation keys come from the
// keyboard with the character 0 and their key code (the second byte): for them, the
// character that lists and tables handle.
constexpr uint8_t KeyCharacterOf(uint32_t message) {
    const auto c = uint8_t(message & 0xFF);
    if (c != 0) return c;
    switch (uint8_t((message >> 8) & 0xFF)) {
        case 0x73: return kKeyHome;
        case 0x74: return kKeyPageUp;
        case 0x77: return kKeyEnd;
        case 0x79: return kKeyPageDown;
        case 0x7B: return kKeyLeft;
        case 0x7C: return kKeyRight;
        case 0x7D: return kKeyDown;
        case 0x7E: return kKeyUp;
        default: return 0;
    }
}
// Selects the first row or every cell; asks whether a commander takes the keyboard.
inline constexpr int32_t kCommandSelectAll = 116;
inline constexpr int32_t kCommandTakesKeyboard = 201;
