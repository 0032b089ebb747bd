#pragma once
// What a typed key means to a text field, a table or a dialog box. The key word of an
// event message holds the character code in its low byte and the key code above it.
#include "foundation/os/event_record.h"
#include <cstdint>

// The answers of a key filter. A text field also knows 5 (refuse with a beep).
enum : uint8_t {
    keyStatus_Input = 0,        // an ordinary printable character
    keyStatus_Backspace = 1,
    keyStatus_Arrow = 2,
    keyStatus_EditKey = 3,      // home, end, page up and down, forward delete, clear
    keyStatus_Refuse = 5,       // not taken: the field beeps
    keyStatus_PassUp = 6,       // not for the field: the commander chain gets it
};

// Character and key codes the tests look at.
enum : uint8_t {
    char_Home = 1,
    char_Enter = 3,
    char_End = 4,
    char_Backspace = 8,
    char_Tab = 9,
    char_PageUp = 11,
    char_PageDown = 12,
    char_Return = 13,
    char_Escape = 27,       // also the clear key, told apart by the key code
    char_LeftArrow = 28,
    char_RightArrow = 29,
    char_UpArrow = 30,
    char_DownArrow = 31,
    char_FwdDelete = 127,
    keyCode_Escape = 0x35,
    keyCode_Clear = 0x47,
};

using KeyFilterFunc = uint8_t (*)(const ToolboxEventRecord& event);

// Character tests: the whole 16-bit value is compared.
bool IsPrintableChar(uint16_t character);
bool IsDigitChar(uint16_t character);

// Key tests on the 16-bit key word.
bool IsBackspaceKey(uint16_t keyWord);
bool IsArrowKey(uint16_t keyWord);
bool IsExtraEditKey(uint16_t keyWord);
bool IsNavigationKey(uint16_t keyWord);
bool IsActionKey(uint16_t keyWord);

bool IsEscapeKeyEvent(const ToolboxEventRecord& event);
// There is no cancel chord on this platform: always false.
bool IsCancelChord(const ToolboxEventRecord& event);

// Backspace 1, arrows 2, other editing keys 3, printable characters 0, anything else 6.
uint8_t DefaultKeyFilter(const ToolboxEventRecord& event);

// The key word of an event: its message's low 16 bits.
inline uint16_t KeyWordOf(const ToolboxEventRecord& event) { return uint16_t(event.message & 0xFFFFu); }
