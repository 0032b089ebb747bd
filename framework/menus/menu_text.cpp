#include "framework/menus/menu_text.h"

namespace {

// Two blanks: about the width of a letter, a gap a reader sees between label and key.
constexpr std::string_view kShortcutGap = "  ";

// The text with the blanks after its tab taken out; npos when it has no tab.
std::string WithoutGap(std::string_view text, size_t& tab) {
    tab = text.find('\t');
    if (tab == std::string_view::npos) return std::string(text);
    size_t key = tab + 1;
    while (key < text.size() && text[key] == ' ') ++key;
    return std::string(text.substr(0, tab + 1)) + std::string(text.substr(key));
}

}  // namespace

std::string ShownMenuText(std::string_view text) {
    size_t tab = 0;
    std::string plain = WithoutGap(text, tab);
    if (tab != std::string_view::npos && tab + 1 < plain.size()) plain.insert(tab + 1, kShortcutGap);
    return plain;
}

std::string MenuTextOfShown(std::string_view shown) {
    size_t tab = 0;
    return WithoutGap(shown, tab);
}

void ShowMenuTexts(HMENU menu) {
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        char text[256] = {0};
        MENUITEMINFOA info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STRING | MIIM_SUBMENU;
        info.dwTypeData = text;
        info.cch = sizeof text - 1;
        if (!GetMenuItemInfoA(menu, UINT(i), TRUE, &info)) continue;
        if (info.hSubMenu != nullptr) ShowMenuTexts(info.hSubMenu);
        if ((info.fType & (MFT_SEPARATOR | MFT_BITMAP | MFT_OWNERDRAW)) != 0) continue;
        std::string shown = ShownMenuText(text);
        if (shown == text) continue;
        MENUITEMINFOA change{};
        change.cbSize = sizeof change;
        change.fMask = MIIM_STRING;
        change.dwTypeData = shown.data();
        SetMenuItemInfoA(menu, UINT(i), TRUE, &change);
    }
}
