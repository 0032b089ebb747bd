#pragma once
// The rules of the mouse tools that need no window: the previous/next cycle, the held keys
// and the edition that change the tool in effect, the saved tool coming back, the cursor
// and icon of a tool, and the tools the window and menu commands pick.
#include <cstdint>

inline constexpr uint8_t kToolNoneMarker = 8;
inline constexpr uint8_t kToolAutomaticChoice = 9;

// The fixed cycle of the previous- and next-tool commands: 0, 1, 2, 3, 4, 9, 5; tools
// outside it step to the automatic tool.
uint8_t PreviousToolInCycle(uint8_t tool);
uint8_t NextToolInCycle(uint8_t tool);

// The held keys the tool in effect depends on.
struct TToolKeys {
    bool space = false;
    bool shift = false;
    bool control = false;
};
// The tool after the keys and the running edition (current: the chosen tool, which a
// missing separation tool falls back to).
uint8_t ApplyToolKeys(uint8_t tool, const TToolKeys& keys, uint8_t current);
// The saved tool as it comes back at start in the running edition.
uint8_t RestoredTool(uint8_t saved);

// The cursor resource of a tool in effect: 0 the arrow, -1 none (the cursor stays). For the
// zoom tool: zooming out when the current tool is zoom and Ctrl is held; the scale and the
// widest (zoom) scale of the view decide the limit cursor.
int32_t CursorOfTool(uint8_t tool, uint8_t current, bool control, double scale, double zoomScale);

// The icon cell of a tool in effect in the tool popup (current: the chosen tool).
int16_t ToolIconCell(uint8_t toolInEffect, uint8_t current);
// The tool a command of the tool menu (1000 to 1008) selects; false for other commands.
bool ToolOfMenuCommand(int32_t command, uint8_t& tool);
// The tool a window command (7500 to 7507, given less 7500) selects; false for others.
bool ToolOfWindowCommand(int16_t offset, uint8_t& tool);
