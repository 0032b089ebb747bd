/*
 * Wraps a Win32 menu handle and addresses its items by position or by command number. Positions
 * count from 1 here and from 0 in Win32, hence the position - 1 in the calls, and 0 stands for no
 * item or, when greying, for the whole menu. An item whose id is -1 has no command of its own and
 * is given a synthetic one built from the menu's number and its position. Insertion goes through
 * one routine that places the item and then sets its command.
 */
#include "framework/menus/menu.h"
#include "foundation/core/exceptions.h"
#include "framework/menus/menu_text.h"
#include <cstring>
#include <string>

namespace {
int16_t gNextMenuNumber = 1;   // 0 would name no menu either

// Menu numbers stay positive: a synthetic command carries its menu's number in its upper
// half, and a number past 32767 would turn negative and name no menu.
int16_t TakeMenuNumber() {
    const int16_t number = gNextMenuNumber;
    // After 32767 the count starts again at 1, so numbers can repeat in a long run.
    gNextMenuNumber = number == INT16_MAX ? 1 : int16_t(number + 1);
    return number;
}

MENUITEMINFOA ItemInfo(UINT mask) {
    MENUITEMINFOA info{};
    // Win32 refuses the structure without its size; the mask selects which fields a call reads or
    // writes.
    info.cbSize = sizeof(info);
    info.fMask = mask;
    return info;
}
}  // namespace

// The next menu takes the number as given, so it must lie between 1 and 32767.
void SetNextMenuNumber(int16_t number) { gNextMenuNumber = number; }

LMenu::LMenu(HMENU own, HMENU parent, int16_t positionInParent)
    : mParent(parent), mPosition(positionInParent), mMenu(own), mNumber(TakeMenuNumber()) {
    // The initialisers have run by now, so a refused handle still uses up a menu number.
    if (own == nullptr) ThrowLException(kNilPointerCode);
}

LMenu::~LMenu() {
    if (mMenu != nullptr) DestroyMenu(mMenu);
}

// Win32 answers -1 for a bad handle, and loops up to this count then do not run.
int16_t LMenu::ItemCount() const { return int16_t(GetMenuItemCount(mMenu)); }

CommandT LMenu::CommandAtPosition(int16_t position) const {
    MENUITEMINFOA info = ItemInfo(MIIM_ID | MIIM_SUBMENU);
    if (!GetMenuItemInfoA(mMenu, UINT(position - 1), TRUE, &info)) return 0;
    CommandT command = CommandT(info.wID);
    if (command == -1) command = SyntheticCommand(position);
    return command;
}

int16_t LMenu::PositionOfCommand(CommandT command) const {
    const int16_t count = ItemCount();
    for (int16_t p = 1; p <= count; ++p) {
        MENUITEMINFOA info = ItemInfo(MIIM_ID);
        if (GetMenuItemInfoA(mMenu, UINT(p - 1), TRUE, &info) && CommandT(info.wID) == command) return p;
    }
    // A synthetic number names its position, whichever menu it names.
    const uint32_t negated = uint32_t(-int64_t(command));
    // Item 5 of menu 3 has the command -196613; negated that is 0x00030005, so the upper half is 3
    // and the result 5. An ordinary command such as 100 negates to a negative upper half and gives
    // 0.
    if (int16_t(negated >> 16) > 0) return int16_t(negated & 0xFFFF);
    return 0;
}

// position is the cursor: start with 0 and pass it back unchanged. With a command, a submenu and a
// command, the calls stop at 1 and then 3, enabling item 2 on the way. Separators are returned
// too, and command is left alone at the end.
bool LMenu::NextCommandInMenu(int16_t& position, CommandT& command) {
    if (position < 0) position = 0;
    const int16_t count = ItemCount();
    while (position < count) {
        ++position;
        HMENU submenu = nullptr;
        if (!GetSubMenuAt(position, submenu)) {
            MENUITEMINFOA info = ItemInfo(MIIM_ID);
            GetMenuItemInfoA(mMenu, UINT(position - 1), TRUE, &info);
            command = CommandT(info.wID);   // -1 stays: the refresh makes it synthetic
            return true;
        }
        // A submenu yields no command to the caller, so it is enabled during the walk itself.
        EnableMenuItem(mMenu, UINT(position - 1), MF_BYPOSITION | MF_ENABLED);
        mHasEnabledItem = true;
    }
    return false;
}

void LMenu::SetItemCommand(int16_t position, CommandT command) {
    if (position < 1 || position > ItemCount()) return;
    MENUITEMINFOA info = ItemInfo(MIIM_ID);
    info.wID = UINT(command);
    SetMenuItemInfoA(mMenu, UINT(position - 1), TRUE, &info);
}

void LMenu::InsertItem(UINT flags, UINT_PTR item, const LString& text, int16_t after, CommandT command) {
    const int16_t count = ItemCount();
    // With four items, an after of 2 gives position 3, 9 gives 5, and a negative one gives 1.
    int16_t position = int16_t(after + 1);
    if (position < 1) position = 1;
    if (position > count) position = int16_t(count + 1);
    const std::string cText = ShownMenuText(std::string_view(reinterpret_cast<const char*>(text.TextPtr()), text.Length()));
    // Points into cText, which must therefore outlive the insertion.
    const char* shown = (flags & MF_SEPARATOR) ? nullptr : cText.c_str();
    if (position <= count)
        InsertMenuA(mMenu, UINT(position - 1), flags, item, shown);
    else
        AppendMenuA(mMenu, flags & ~UINT(MF_BYPOSITION), item, shown);
    // Set in a second step because for a submenu the item argument carries the menu handle,
    // leaving no place for a command.
    SetItemCommand(position, command);
}

void LMenu::AddCommandItem(const LString& text, CommandT command, int16_t after, bool separator) {
    // Only an explicit request makes a separator: titles of windows and files may hold any
    // characters and must stay clickable.
    const bool isSeparator = separator || (text.Length() == 1 && text[1] == '-');
    // A text of just "-" counts as a request too, while "--" stays an ordinary item.
    UINT flags = MF_BYPOSITION | (isSeparator ? MF_SEPARATOR : MF_STRING);
    // Going through uint32_t keeps a negative command from being sign-extended in a 64-bit
    // UINT_PTR.
    InsertItem(flags, UINT_PTR(uint32_t(command)), text, after, command);
}

void LMenu::AddSubMenuItem(const LString& text, int32_t, int16_t after, LMenu& submenu) {
    InsertItem(MF_BYPOSITION | MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(submenu.GetMenuHandle()), text,
               after, 0);
}

void LMenu::DeleteCommandItem(CommandT command) {
    if (int16_t position = PositionOfCommand(command); position != 0) DeleteItemAt(position);
}

void LMenu::DeleteItemAt(int16_t position) { DeleteMenu(mMenu, UINT(position - 1), MF_BYPOSITION); }

void LMenu::GetItemText(int16_t position, LString& text) const {
    char buffer[256] = {0};
    MENUITEMINFOA info = ItemInfo(MIIM_TYPE);
    info.dwTypeData = buffer;
    // Leaves room for the terminating zero, so at most 255 characters are read and a longer text
    // is cut.
    info.cch = sizeof(buffer) - 1;
    if (!GetMenuItemInfoA(mMenu, UINT(position - 1), TRUE, &info) || (info.fType & MFT_SEPARATOR)) {
        text.AssignRaw("", 0);
        return;
    }
    const std::string plain = MenuTextOfShown(buffer);
    text.AssignRaw(plain.data(), plain.size());
}

void LMenu::SetItemTextAt(int16_t position, const LString& text) {
    // Not const, because dwTypeData takes a writable pointer.
    std::string cText = ShownMenuText(std::string_view(reinterpret_cast<const char*>(text.TextPtr()), text.Length()));
    MENUITEMINFOA info = ItemInfo(MIIM_TYPE);
    info.fType = MFT_STRING;
    info.dwTypeData = cText.data();
    SetMenuItemInfoA(mMenu, UINT(position - 1), TRUE, &info);
}

bool LMenu::IsItemEnabled(int16_t position) const {
    MENUITEMINFOA info = ItemInfo(MIIM_STATE);
    if (!GetMenuItemInfoA(mMenu, UINT(position - 1), TRUE, &info)) return false;
    return info.fState == 0;
}

void LMenu::EnableItemAt(int16_t position) {
    // Unlike in GreyItem, 0 does nothing here.
    if (position == 0) return;
    EnableMenuItem(mMenu, UINT(position - 1), MF_BYPOSITION | MF_ENABLED);
}

void LMenu::GreyItem(int16_t position) {
    if (position != 0) {
        EnableMenuItem(mMenu, UINT(position - 1), MF_BYPOSITION | MF_GRAYED);
        return;
    }
    // Position 0 greys the items one by one, not the menu's own entry in its parent.
    const int16_t count = ItemCount();
    for (int16_t p = 1; p <= count; ++p) EnableMenuItem(mMenu, UINT(p - 1), MF_BYPOSITION | MF_GRAYED);
}

bool LMenu::GetSubMenuAt(int16_t position, HMENU& submenu) const {
    MENUITEMINFOA info = ItemInfo(MIIM_SUBMENU);
    // Cleared before the query, so a failed one reports no submenu.
    submenu = nullptr;
    if (GetMenuItemInfoA(mMenu, UINT(position - 1), TRUE, &info)) submenu = info.hSubMenu;
    return submenu != nullptr;
}

void LMenu::CheckItem(int16_t position, uint16_t mark) {
    // Any nonzero mark shows the same check; its value is not used further.
    CheckMenuItem(mMenu, UINT(position - 1), MF_BYPOSITION | (mark != 0 ? MF_CHECKED : MF_UNCHECKED));
}
