#pragma once
// LMenu: one Win32 menu (a top-level menu of the bar or a submenu) with its running number.
// Items are addressed by positions from 1; position 0 is the menu's title. An item whose id
// is -1 stands for the synthetic command -(number x 65536 + position).
#include "foundation/core/lstring.h"
#include "framework/commander/commander.h"
#include <cstdint>
#include <windows.h>

class LMenu {
public:
    // Raises 'nilP' for a null own handle.
    LMenu(HMENU own, HMENU parent, int16_t positionInParent);
    virtual ~LMenu();
    LMenu(const LMenu&) = delete;
    LMenu& operator=(const LMenu&) = delete;

    int16_t ItemCount() const;
    CommandT CommandAtPosition(int16_t position) const;
    CommandT SyntheticCommand(int16_t position) const { return -((int32_t(mNumber) << 16) + position); }
    int16_t PositionOfCommand(CommandT command) const;
    // The next plain item after position (submenu items met on the way are enabled).
    bool NextCommandInMenu(int16_t& position, CommandT& command);
    void SetItemCommand(int16_t position, CommandT command);
    // A separator when separator is set or the text is exactly "-"; otherwise an item
    // with that text, whatever characters it holds.
    void AddCommandItem(const LString& text, CommandT command, int16_t after, bool separator = false);
    void AddSubMenuItem(const LString& text, int32_t unused, int16_t after, LMenu& submenu);
    void DeleteCommandItem(CommandT command);
    void DeleteItemAt(int16_t position);
    void GetItemText(int16_t position, LString& text) const;
    void SetItemTextAt(int16_t position, const LString& text);
    bool IsItemEnabled(int16_t position) const;
    void EnableItemAt(int16_t position);
    void GreyItem(int16_t position);
    bool GetSubMenuAt(int16_t position, HMENU& submenu) const;
    void CheckItem(int16_t position, uint16_t mark);

    HMENU GetMenuHandle() const { return mMenu; }
    HMENU GetParentHandle() const { return mParent; }
    int16_t GetPositionInParent() const { return mPosition; }
    int16_t GetMenuNumber() const { return mNumber; }
    LMenu* GetNextMenu() const { return mNext; }
    void SetNextMenu(LMenu* next) { mNext = next; }
    bool IsInstalled() const { return mInstalled; }
    void SetInstalled(bool installed) { mInstalled = installed; }
    bool HasEnabledItem() const { return mHasEnabledItem; }
    void SetHasEnabledItem(bool on) { mHasEnabledItem = on; }

private:
    void InsertItem(UINT flags, UINT_PTR item, const LString& text, int16_t after, CommandT command);

    HMENU mParent = nullptr;
    int16_t mPosition = 0;
    LMenu* mNext = nullptr;
    HMENU mMenu = nullptr;
    int16_t mNumber = 0;
    bool mInstalled = false;
    bool mHasEnabledItem = false;
};

// The number the next menu takes (for tests: numbers run from it to 32767, then from 1).
void SetNextMenuNumber(int16_t number);

