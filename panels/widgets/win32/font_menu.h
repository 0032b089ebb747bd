#pragma once
// The installed font families, as the system reports them, appended to a menu.
struct MenuResource;

// One item per family of the ANSI character set, in the system's order, after the items the
// menu already holds; no sorting, no removal of duplicates.
void AppendFontFamilies(MenuResource& menu);
