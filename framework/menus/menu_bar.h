#pragma once
// LMenuBar: the program's one menu bar and accelerator table, loaded from the program
// file's resources under one id, with every menu and submenu wrapped in an LMenu.
#include "framework/menus/menu.h"
#include <windows.h>

class LMenuBar {
public:
    explicit LMenuBar(int16_t resourceID);
    virtual ~LMenuBar();
    LMenuBar(const LMenuBar&) = delete;
    LMenuBar& operator=(const LMenuBar&) = delete;

    // The most recently made menu bar, null when none.
    static LMenuBar* GetCurrent();

    bool NextMenu(LMenu*& menu) const;
    // Walks every plain item of every installed menu; cursor 0 starts the walk.
    bool NextCommand(int16_t& position, intptr_t& cursor, LMenu*& menu, CommandT& command) const;
    LMenu* FindMenuById(int16_t menuNumber) const;
    // The installed menu of the bar itself whose title is `title` as the resource gives it
    // ('&' included); null when none. Menus are found by title because the submenus an
    // edition's bar holds shift the running numbers of the menus after them.
    LMenu* FindTopLevelMenu(const char* title) const;
    void AddMenuToBar(LMenu* menu, int16_t before);
    void DeleteMenuFromBar(LMenu* menu);
    virtual int32_t ReservedOne(int32_t, int32_t) { return 0; }
    virtual int32_t ReservedTwo(int32_t, int32_t) { return 0; }

    HMENU GetBarHandle() const { return mBar; }

private:
    HMENU mBar = nullptr;
    LMenu* mFirst = nullptr;
};

// The shared menu bar handle that framework windows with a menu carry; null without a bar.
extern HMENU gMenuBarHandle;
