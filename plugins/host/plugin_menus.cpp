#include "plugins/host/plugin_menus.h"

#include "framework/menus/menu.h"
#include "framework/menus/menu_bar.h"
#include "scene/menus/go_menu.h"
#include <string>
#include <windows.h>

namespace PluginMenus {

namespace {
constexpr char kAboutTitle[] = "About &Plug-in";
constexpr char kHelpTitle[] = "&Help";

std::string ItemText(HMENU menu, UINT position) {
    char text[64] = {0};
    GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
    return text;
}

// The submenu and where it stands in the Help menu.
struct AboutMenu {
    HMENU help = nullptr;
    HMENU menu = nullptr;
    UINT position = 0;
};

AboutMenu FindAbout() {
    LMenuBar* bar = LMenuBar::GetCurrent();
    if (bar == nullptr) return {};
    for (LMenu* top = nullptr; bar->NextMenu(top);) {
        if (ItemText(bar->GetBarHandle(), UINT(top->GetPositionInParent())) != kHelpTitle) continue;
        HMENU help = top->GetMenuHandle();
        for (int i = 0; i < GetMenuItemCount(help); ++i)
            if (HMENU sub = GetSubMenu(help, i); sub != nullptr && ItemText(help, UINT(i)) == kAboutTitle)
                return {help, sub, UINT(i)};
    }
    return {};
}
}  // namespace

HMENU FindAboutMenu() { return FindAbout().menu; }

LMenu* FindGoMenu() { return FindGoMenuInBar(); }

void AddAboutItem(int16_t number, const LString& text) {
    HMENU about = FindAboutMenu();
    if (about == nullptr || text.Length() == 0) return;
    const std::string shown(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
    AppendMenuA(about, MF_STRING, UINT_PTR(kAboutBase + number), shown.c_str());
}

void AddGoItem(int16_t number, const LString& text) {
    LMenu* go = FindGoMenu();
    if (go == nullptr || text.Length() == 0) return;
    go->AddCommandItem(text, kGoBase + number, go->ItemCount());
}

void RemoveItems(int16_t number) {
    if (HMENU about = FindAboutMenu()) DeleteMenu(about, UINT(kAboutBase + number), MF_BYCOMMAND);
    if (LMenu* go = FindGoMenu()) go->DeleteCommandItem(kGoBase + number);
}

int16_t PrepareGoMenu() {
    LMenu* go = FindGoMenu();
    if (go == nullptr) return -1;
    go->AddCommandItem(LStr255("-"), kGoSeparator, go->ItemCount(), true);
    return go->ItemCount();
}

void TidyMenus(int16_t goCountBefore) {
    const AboutMenu about = FindAbout();
    if (about.menu != nullptr) {
        DeleteMenu(about.menu, 0, MF_BYPOSITION);   // the menu resource's placeholder
        if (GetMenuItemCount(about.menu) == 0) {
            DeleteMenu(about.help, about.position, MF_BYPOSITION);
            DrawMenuBar(nullptr);
        }
    }
    LMenu* go = FindGoMenu();
    if (go != nullptr && go->ItemCount() == goCountBefore) go->DeleteCommandItem(kGoSeparator);
}

}  // namespace PluginMenus
