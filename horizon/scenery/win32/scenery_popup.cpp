/*
 * Fills a layout popup with the names in the installed manager's menu, so SetSceneryManager has to
 * run before the popup is built for the sceneries to appear. The choice is the control's numeric
 * value, an item number that the two name methods translate to and from text.
 */
#include "horizon/scenery/win32/scenery_popup.h"

#include <cstring>
#include <memory>

#include "framework/layout/class_registry.h"
#include "horizon/scenery/scenery_manager.h"
#include "toolbox/menu_resources.h"

TSceneryPopup::TSceneryPopup(LStream* stream) : LPopupButton(stream) {
    if (const UScenery* manager = GetSceneryManager()) {
        BuildFromMenu(&manager->GetMenu());
        return;
    }
    // No manager at all: the menu's placeholder, as an empty manager shows it.
    std::unique_ptr<MenuResource> menu = FetchMenuResource(kSceneryMenuID);
    BuildFromMenu(menu.get());
}

void TSceneryPopup::GetSelectedName(LString& name) const { GetItemText(int16_t(GetNumericValue()), name); }

void TSceneryPopup::SelectByName(const LString& name) {
    // Items count from 1, unlike GetScenery's index, which counts from 0.
    for (int16_t item = 1; item <= ItemCount(); ++item) {
        LStr255 text;
        GetItemText(item, text);
        if (text.Length() == name.Length() && std::memcmp(text.TextPtr(), name.TextPtr(), name.Length()) == 0) {
            SetNumericValue(item);
            return;
        }
    }
}

void RegisterSceneryPopupClass() {
    RegisterLayoutClass(kSceneryPopupClassID,
                        [](LStream& stream) -> std::unique_ptr<LayoutObject> { return std::make_unique<TSceneryPopup>(&stream); });
}
