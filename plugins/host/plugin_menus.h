#pragma once
// The menu items plug-ins add: "About Plug-in" items in the Help menu's submenu and items
// in the Go menu, each under its plug-in's command number; and the tidying of both menus
// once every plug-in has opened.
#include "foundation/core/lstring.h"
#include <cstdint>
#include <windows.h>

class LMenu;

namespace PluginMenus {

inline constexpr int32_t kAboutBase = 5600;
inline constexpr int32_t kGoBase = 5651;
inline constexpr int32_t kGoSeparator = 7809;

// The Help menu's "About Plug-in" submenu and the Go menu of the current bar, or null.
HMENU FindAboutMenu();
LMenu* FindGoMenu();

// Nothing without the menu or with an empty text.
void AddAboutItem(int16_t number, const LString& text);
void AddGoItem(int16_t number, const LString& text);
void RemoveItems(int16_t number);

// Before the plug-ins open: the separator above their Go items; answers the Go menu's count
// then (-1 without the menu).
int16_t PrepareGoMenu();
// After: the About submenu's placeholder goes (and the submenu with it when empty), and the
// separator goes when no plug-in added a Go item.
void TidyMenus(int16_t goCountBefore);

}  // namespace PluginMenus
