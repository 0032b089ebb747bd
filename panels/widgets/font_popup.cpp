/*
 * Fills font popups from one shared menu and turns the chosen item back into a family name or font
 * number. The menu has to be built before the first popup is made, because a popup takes its items
 * in its constructor. The hooks at the end let other code read and set the family through a plain
 * pane pointer.
 */
#include "panels/widgets/font_popup.h"

#include <memory>
#include <string>

#include "framework/layout/class_registry.h"
#include "panels/widgets/win32/font_menu.h"
#include "render/port/font_face.h"
#include "toolbox/menu_resources.h"

namespace {

// Built once, before the first window; lives until the program ends.
std::unique_ptr<MenuResource> gFontMenu;

bool SameBytes(const LString& a, const LString& b) {
    return CompareByteRuns(a.TextPtr(), b.TextPtr(), a.Length(), b.Length()) == 0;
}


}  // namespace

void BuildFontMenu() {
    // Later calls do nothing once the menu exists; after a failed fetch the next call tries again.
    if (gFontMenu) return;
    gFontMenu = FetchMenuResource(kFontMenuID);
    if (gFontMenu) AppendFontFamilies(*gFontMenu);
}

const MenuResource& FontPopupMenu() {
    if (gFontMenu) return *gFontMenu;
    // No font menu: the default family is the one choice.
    static const MenuResource fallback = [] {
        MenuResource menu;
        menu.id = kFontMenuID;
        AppendMenuItemText(menu, ToStdString(DefaultFamilyName()));
        return menu;
    }();
    return fallback;
}

TFontPopup::TFontPopup(LStream* stream) : LPopupButton(stream) { BuildFromMenu(&FontPopupMenu()); }

void TFontPopup::SelectFontByName(const LStr255& name) {
    const LStr255& fallbackName = DefaultFamilyName();
    int16_t exact = -1, fallback = -1;
    const int16_t count = ItemCount();
    LStr255 text;
    // Items count from 1, so -1 can stand for not found. The loop runs to the end, so of two equal
    // names the last one wins.
    for (int16_t item = 1; item <= count; ++item) {
        GetItemText(item, text);
        if (SameBytes(text, name)) exact = item;
        else if (SameBytes(text, fallbackName)) fallback = item;
    }
    if (exact != -1) SetNumericValue(exact);
    else if (fallback != -1) SetNumericValue(fallback);
}

int16_t TFontPopup::GetSelectedFontNumber() {
    LStr255 name;
    // The item's text is the key: the number is looked up afresh at each call and not kept with
    // the item.
    GetItemText(int16_t(GetNumericValue()), name);
    return FindFontFamily(name);
}

void RegisterFontPopupClass() {
    RegisterLayoutClass(kFontPopupClassID,
                        [](LStream& stream) -> std::unique_ptr<LayoutObject> { return std::make_unique<TFontPopup>(&stream); });
}

TFontPaneHooks FontPopupPaneHooks() {
    TFontPaneHooks hooks;
    hooks.familyOf = [](const LPane* pane, LString& family) {
        auto* popup = dynamic_cast<const TFontPopup*>(pane);
        // For a pane of another class, or none, the answer is false and the family string is left
        // as it was.
        if (popup == nullptr) return false;
        popup->GetItemText(int16_t(popup->GetNumericValue()), family);
        return true;
    };
    hooks.selectFamily = [](LPane* pane, const LString& family) {
        if (auto* popup = dynamic_cast<TFontPopup*>(pane)) popup->SelectFontByName(LStr255(family));
    };
    return hooks;
}
