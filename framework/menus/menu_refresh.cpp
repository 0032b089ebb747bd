/*
 * Brings the menu bar into line with the current target: an item's command goes to
 * QueryCommandStatus unless it is 0 or below -1, and the answer sets the item's enabled state,
 * mark and text. RefreshMenuBarFromTarget first clears the menus' enabled flags, RefreshItem sets
 * them again during the walk, and a last pass uses them to enable or grey the menu titles. That
 * order matters, since the last pass reads what the walk left.
 */
#include "framework/menus/menu_refresh.h"
#include "framework/menus/menu_bar.h"
#include <algorithm>
#include <string>

namespace {
// A new title for an item: its text before any tab, then the shortcut the item shows now (the
// text from its tab on). The shortcut belongs to the edition's menu, not to the title.
std::string TitleKeepingShortcut(const LMenu& menu, int16_t position, const unsigned char* title) {
    std::string text(reinterpret_cast<const char*>(title + 1), title[0]);
    text = text.substr(0, text.find('\t'));
    LStr255 current;
    menu.GetItemText(position, current);
    const std::string shown(reinterpret_cast<const char*>(current.TextPtr()), current.Length());
    // A shown text of Undo, tab, Ctrl+Z and a new title Redo give Redo, tab, Ctrl+Z.
    if (const size_t tab = shown.find('\t'); tab != std::string::npos) text += shown.substr(tab);
    return text;
}

void RefreshItem(LMenu& menu, int16_t position, CommandT command, LCommander* target) {
    if (command == 0) {
        menu.GreyItem(position);
        return;
    }
    if (command < -1) {
        // An item the program manages itself keeps its state.
        if (menu.IsItemEnabled(position)) menu.SetHasEnabledItem(true);
        return;
    }
    // Position 2 of menu number 3 gives -(3 x 65536 + 2) = -196610.
    if (command == -1) command = menu.SyntheticCommand(position);
    bool enabled = false;
    bool usesMark = false;
    uint16_t mark = 0;
    unsigned char text[256] = {0};
    if (target != nullptr) target->QueryCommandStatus(command, enabled, usesMark, mark, text);
    if (enabled) {
        menu.EnableItemAt(position);
        menu.SetHasEnabledItem(true);
    } else {
        menu.GreyItem(position);
    }
    if (usesMark) menu.CheckItem(position, mark);
    if (text[0] != 0) {
        const std::string title = TitleKeepingShortcut(menu, position, text);
        menu.SetItemTextAt(position, LStr255(title.data(), uint8_t(std::min<size_t>(title.size(), 255))));
    }
}
}  // namespace

bool RefreshMenuBarFromTarget(LCommander* target) {
    LMenuBar* bar = LMenuBar::GetCurrent();
    if (bar == nullptr) return false;
    for (LMenu* menu = nullptr; bar->NextMenu(menu);) menu->SetHasEnabledItem(false);
    int16_t position = 0;
    intptr_t cursor = 0;
    LMenu* menu = nullptr;
    CommandT command = 0;
    while (bar->NextCommand(position, cursor, menu, command)) RefreshItem(*menu, position, command, target);
    // Without a target the items asked about were greyed above, but the titles keep their state.
    if (target != nullptr) {
        for (LMenu* m = nullptr; bar->NextMenu(m);) {
            bool enabled = false;
            bool usesMark = false;
            uint16_t mark = 0;
            unsigned char text[256] = {0};
            // Position 0 asks about the title itself; a yes enables even a menu with no enabled
            // item.
            target->QueryCommandStatus(m->SyntheticCommand(0), enabled, usesMark, mark, text);
            if (enabled) m->SetHasEnabledItem(true);
            if (m->HasEnabledItem())
                m->EnableItemAt(0);
            else
                m->GreyItem(0);
        }
    }
    return true;
}
