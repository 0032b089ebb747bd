#pragma once
// An item's text as the native menu holds it. The window system's own popup layout (under
// wine) starts the shortcut column right where the widest label ends, so that label ran into
// its shortcut; the native text keeps a gap at the start of the shortcut after the tab.
#include <windows.h>

#include <string>
#include <string_view>

// "Label\tKey" as the menu shows it: the gap put in front of the key (once only).
std::string ShownMenuText(std::string_view text);
// The item's text again from what the menu holds: the gap taken out.
std::string MenuTextOfShown(std::string_view shown);
// Every item of the menu and of its submenus shown so (a menu loaded from a resource).
void ShowMenuTexts(HMENU menu);
