/*
 * Loads the program's menu bar and accelerator table from one resource id and keeps an LMenu for
 * the bar's menus and their submenus in a single linked list. The constructor wraps the bar's
 * menus, AddMenuToBar descends into submenus, and the walks and lookups run along the list from
 * mFirst. New menus go in at the head, so a walk meets the last added one first. gCurrentMenuBar,
 * gMenuBarHandle and gAcceleratorTable are shared state, replaced by the newest bar and cleared
 * only when that bar is destroyed.
 */
#include "framework/menus/menu_bar.h"
#include "framework/menus/menu_text.h"
#include "framework/app/application.h"
#include "framework/windows/window.h"
#include <cstring>
#include <memory>

HMENU gMenuBarHandle = nullptr;

namespace {
LMenuBar* gCurrentMenuBar = nullptr;

void RedrawMenuBars() {
    for (LWindow* window : LWindow::GetWindowList())
        if (HWND native = window->GetWindowHandle(); native != nullptr && GetMenu(native) == gMenuBarHandle)
            DrawMenuBar(native);
}
}  // namespace

LMenuBar* LMenuBar::GetCurrent() { return gCurrentMenuBar; }

LMenuBar::LMenuBar(int16_t resourceID) {
    gCurrentMenuBar = this;
    HINSTANCE instance = GetModuleHandleA(nullptr);
    gAcceleratorTable = LoadAcceleratorsA(instance, MAKEINTRESOURCEA(resourceID));
    mBar = LoadMenuA(instance, MAKEINTRESOURCEA(resourceID));
    gMenuBarHandle = mBar;
    // Without a menu resource the object stays current with an empty list, so walks end at once
    // and lookups give null.
    if (mBar == nullptr) return;
    ShowMenuTexts(mBar);
    const int count = GetMenuItemCount(mBar);
    for (int i = 0; i < count; ++i) {
        HMENU submenu = GetSubMenu(mBar, i);
        if (submenu == nullptr) continue;
        AddMenuToBar(new LMenu(submenu, mBar, int16_t(i)), 32760);
    }
}

LMenuBar::~LMenuBar() {
    while (mFirst != nullptr) {
        LMenu* menu = mFirst;
        // Menus leave from the head, the reverse of the order they came in: with bar menus at 0, 1
        // and 2, 2 goes first, so the positions stored in the others still fit RemoveMenu.
        DeleteMenuFromBar(menu);
        delete menu;
    }
    if (gCurrentMenuBar == this) {
        gCurrentMenuBar = nullptr;
        // Windows still carrying the bar keep it; new ones are made without.
        gMenuBarHandle = nullptr;
        gAcceleratorTable = nullptr;
    }
}

bool LMenuBar::NextMenu(LMenu*& menu) const {
    menu = menu == nullptr ? mFirst : menu->GetNextMenu();
    return menu != nullptr;
}

bool LMenuBar::NextCommand(int16_t& position, intptr_t& cursor, LMenu*& menu, CommandT& command) const {
    if (cursor == 0) {
        position = 0;
        menu = mFirst;
    }
    while (menu != nullptr) {
        cursor = 1;
        if (menu->NextCommandInMenu(position, command)) return true;
        // Positions count within one menu, so the next menu starts from 0 again.
        position = 0;
        menu = menu->GetNextMenu();
    }
    return false;
}

LMenu* LMenuBar::FindMenuById(int16_t menuNumber) const {
    for (LMenu* menu = mFirst; menu != nullptr; menu = menu->GetNextMenu())
        if (menu->GetMenuNumber() == menuNumber) return menu;
    return nullptr;
}

LMenu* LMenuBar::FindTopLevelMenu(const char* title) const {
    for (LMenu* menu = mFirst; menu != nullptr; menu = menu->GetNextMenu()) {
        if (menu->GetParentHandle() != mBar) continue;
        char text[64] = {0};
        GetMenuStringA(mBar, UINT(menu->GetPositionInParent()), text, sizeof text, MF_BYPOSITION);
        if (std::strcmp(text, title) == 0) return menu;
    }
    return nullptr;
}

void LMenuBar::AddMenuToBar(LMenu* menu, int16_t before) {
    if (!menu->IsInstalled()) {
        menu->SetNextMenu(mFirst);
        mFirst = menu;
        menu->SetInstalled(true);
    }
    const int16_t count = menu->ItemCount();
    for (int16_t p = 1; p <= count; ++p) {
        HMENU submenu = nullptr;
        if (!menu->GetSubMenuAt(p, submenu)) continue;
        try {
            // Items count from 1 here but Win32 positions from 0, hence p - 1. The -1 keeps nested
            // calls from redrawing; the outermost call redraws once.
            AddMenuToBar(new LMenu(submenu, menu->GetMenuHandle(), int16_t(p - 1)), -1);
        } catch (...) {
            // That item is skipped; the walk goes on.
        }
    }
    if (before != -1) RedrawMenuBars();
}

void LMenuBar::DeleteMenuFromBar(LMenu* menu) {
    if (!menu->IsInstalled()) return;
    if (mFirst == menu) {
        mFirst = menu->GetNextMenu();
    } else {
        for (LMenu* m = mFirst; m != nullptr; m = m->GetNextMenu())
            if (m->GetNextMenu() == menu) {
                m->SetNextMenu(menu->GetNextMenu());
                break;
            }
    }
    menu->SetNextMenu(nullptr);
    menu->SetInstalled(false);
    // Taken out without destroying: the menu object destroys its own handle.
    RemoveMenu(menu->GetParentHandle(), UINT(menu->GetPositionInParent()), MF_BYPOSITION);
}
