#pragma once
// The Window menu: after its fixed items it lists the open windows by title, each under a
// command number of its own from 10000 up. A menu command reaches the target as the signed
// 16-bit id of its WM_COMMAND, so numbers stay inside 10000..32767 (above, they would arrive
// as negative menu-item commands); past the top they start again from 10000, passing over
// numbers that items still hold.
#include "framework/commander/commander.h"
#include <cstdint>
#include <windows.h>

class LMenu;
class LString;
class LWindow;

namespace WindowMenu {

inline constexpr CommandT kFirstWindowCommand = 10000;
inline constexpr CommandT kLastWindowCommand = 32767;

// The menu number of the Window menu in the menu bar (set by the edition set-up); -1: none.
void SetMenuNumber(int16_t number);
int16_t GetMenuNumber();
// The number of items the Window menu has before any window is listed.
void SetFixedItemCount(int16_t count);
int16_t GetFixedItemCount();
// Records the current item count of the Window menu as its fixed count (0 without one).
void RecordFixedItemCount();
// Back to the state of a new run.
void Reset();

// The Window menu when a menu bar exists and it is installed, else null.
LMenu* Find();
void AddWindow(LWindow* window);
void RemoveWindow(LWindow* window);
int16_t FindWindowItem(LWindow* window);
LWindow* SelectItem(CommandT command);
void ShowWindow(CommandT command);
// Ctrl+Tab (Ctrl+Shift+Tab backwards) pressed in a listed window: the next listed window
// that shows, in the menu's order and round from the end, comes to the front. False, the key
// left to others, for any other key or when no other listed window shows.
bool OfferWindowCycleKey(const MSG& message);

}  // namespace WindowMenu
