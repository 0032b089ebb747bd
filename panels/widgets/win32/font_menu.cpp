/*
 * Fills a menu with font names: the system enumerates families on the screen's device context, and
 * a callback appends each to the menu handed through LPARAM.
 */
#include "panels/widgets/win32/font_menu.h"

#include <cstring>
#include <windows.h>

#include "toolbox/menu_resources.h"

namespace {

// The callback of the enumeration: the face name, character for character, ends the menu.
int CALLBACK AddFontFamilyItem(const LOGFONTA* logical, const TEXTMETRICA*, DWORD, LPARAM menu) {
    const auto* described = reinterpret_cast<const ENUMLOGFONTEXA*>(logical);
    const char* face = reinterpret_cast<const char*>(described->elfLogFont.lfFaceName);
    // Bounded by LF_FACESIZE, so a name without a terminator stays inside its array.
    AppendMenuItemText(*reinterpret_cast<MenuResource*>(menu), std::string_view(face, strnlen(face, LF_FACESIZE)));
    // Nonzero keeps the enumeration going; zero would stop it after this family.
    return 1;
}

}  // namespace

void AppendFontFamilies(MenuResource& menu) {
    HDC screen = GetDC(nullptr);
    if (screen == nullptr) return;
    LOGFONTA wanted{};
    wanted.lfCharSet = ANSI_CHARSET;
    wanted.lfPitchAndFamily = 0;
    wanted.lfFaceName[0] = '\0';
    EnumFontFamiliesExA(screen, &wanted, reinterpret_cast<FONTENUMPROCA>(AddFontFamilyItem),
                        reinterpret_cast<LPARAM>(&menu), 0);
    ReleaseDC(nullptr, screen);
}
