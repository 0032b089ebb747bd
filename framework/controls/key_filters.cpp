/*
 * Sorts key events into the groups an edit field treats differently, without keeping any state.
 * Most tests take a key word, with the character in the low byte and the key code in the high
 * byte. DefaultKeyFilter runs them in a fixed order, and the first match decides the status.
 */
#include "framework/controls/key_filters.h"

namespace {

uint8_t CharCode(uint16_t keyWord) { return uint8_t(keyWord & 0xFFu); }
uint8_t KeyCode(uint16_t keyWord) { return uint8_t(keyWord >> 8); }

}  // namespace

// Wants a bare character: in a key word a nonzero high byte alone makes the value 256 or more, and
// even a backspace would pass.
bool IsPrintableChar(uint16_t character) { return character >= 32 && character != char_FwdDelete; }

bool IsDigitChar(uint16_t character) { return character >= '0' && character <= '9'; }

bool IsBackspaceKey(uint16_t keyWord) { return CharCode(keyWord) == char_Backspace; }

bool IsArrowKey(uint16_t keyWord) {
    const uint8_t c = CharCode(keyWord);
    // Relies on the arrow codes being contiguous, from left as the lowest to down as the highest.
    return c >= char_LeftArrow && c <= char_DownArrow;
}

bool IsExtraEditKey(uint16_t keyWord) {
    switch (CharCode(keyWord)) {
    case char_Home: case char_End: case char_PageUp: case char_PageDown: case char_FwdDelete:
        return true;
    case char_Escape:
        // Clear and Escape share one character, so the key code decides: Clear edits, while Escape
        // is an action key in IsActionKey.
        return KeyCode(keyWord) == keyCode_Clear;
    default:
        return false;
    }
}

bool IsNavigationKey(uint16_t keyWord) {
    switch (CharCode(keyWord)) {
    case char_Home: case char_End: case char_PageUp: case char_PageDown:
        return true;
    default:
        return IsArrowKey(keyWord);
    }
}

bool IsActionKey(uint16_t keyWord) {
    switch (CharCode(keyWord)) {
    case char_Tab: case char_Return:
        return true;
    case char_Escape:
        return KeyCode(keyWord) == keyCode_Escape;
    default:
        return false;
    }
}

bool IsEscapeKeyEvent(const ToolboxEventRecord& event) {
    const uint16_t keyWord = KeyWordOf(event);
    return CharCode(keyWord) == char_Escape && KeyCode(keyWord) == keyCode_Escape;
}

bool IsCancelChord(const ToolboxEventRecord&) { return false; }

uint8_t DefaultKeyFilter(const ToolboxEventRecord& event) {
    const uint16_t keyWord = KeyWordOf(event);
    if (IsBackspaceKey(keyWord)) return keyStatus_Backspace;
    if (IsArrowKey(keyWord)) return keyStatus_Arrow;
    if (IsExtraEditKey(keyWord)) return keyStatus_EditKey;
    // Forward delete was taken above: it is never input.
    if (IsPrintableChar(CharCode(keyWord))) return keyStatus_Input;
    // Tab, Return and the Escape key end here: no group above takes them and their codes lie below
    // 32.
    return keyStatus_PassUp;
}
