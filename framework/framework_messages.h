#pragma once
// The message numbers of the framework, each named once. A message two floors exchange is named on
// the lower one.
#include <cstdint>

// Dialogs: the OK and Cancel buttons send their pane ids; a dialog closed by its close box
// answers Cancel.
inline constexpr int32_t msg_OK = 900;
inline constexpr int32_t msg_Cancel = 901;

// Buttons.
inline constexpr int32_t msg_ControlClicked = 203;            // a radio button turned on: {203, 1, the button}

// Divider control.
// Message of the side-panel strip when it has been shown or hidden (second value: the strip).
inline constexpr int32_t msg_SidePanelsChanged = 23241;

// Scroll bar.
// Messages to a scroll bar's listeners while the user works it.
inline constexpr int32_t msg_ScrollBarTouched = 10100;        // {10100, 0, 0}, before every other one
inline constexpr int32_t msg_ScrollBarReleased = 10101;       // {10101, 0, the bar}
inline constexpr int32_t msg_ScrollBarThumbSet = 204;         // TScrollerMessage, value = thumb position
inline constexpr int32_t msg_ScrollBarPart = 205;             // TScrollerMessage, by part (thumb: its position)

// Gray table view.
inline constexpr int32_t msg_TableSelectionChanged = 10016;
