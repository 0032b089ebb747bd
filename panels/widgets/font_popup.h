#pragma once
// TFontPopup: a popup of the installed font families, for the label options and any other
// pane that picks a text font by name. All font popups share one list of families, built
// once at start-up (BuildFontMenu) and kept until the program ends.
#include <cstdint>

#include "framework/controls/popup_button.h"
#include "scene/options/font_pane_hooks.h"

class LStream;
struct MenuResource;

inline constexpr uint32_t kFontPopupClassID = 0x54466F6E;   // 'TFon'
inline constexpr int16_t kFontMenuID = 706;

class TFontPopup : public LPopupButton {
public:
    // The layout gives the menu id -12345, so the font menu is the only source of items.
    explicit TFontPopup(LStream* stream);

    // ---- own virtual operations, in slot order ----
    // The listed family of that name (same bytes, case counts); else the default family
    // when listed; else the selection stays.
    virtual void SelectFontByName(const LStr255& name);
    // The font number of the selected family; 0 when the system no longer knows it.
    virtual int16_t GetSelectedFontNumber();
};

// The font menu: menu 706 of the resource file with one item per installed family, built
// once; without menu 706 there is none.
void BuildFontMenu();
// The menu font popups show: the font menu, or without one a menu of the default family.
const MenuResource& FontPopupMenu();
// Registers 'TFon'.
void RegisterFontPopupClass();
// How the option sets find font popups among their panes (for the scene services).
TFontPaneHooks FontPopupPaneHooks();
