/*
 * Lists open windows by caption in one menu, after its fixed items, and brings a listed window to
 * the front from its command or from Ctrl+Tab. No table links items to windows: the caption is the
 * link, so removing and selecting go through the item text. Find resolves the menu number anew at
 * each use, and without a menu nothing is listed or shown. SetMenuNumber has to come before the
 * rest, and RecordFixedItemCount before the first AddWindow, or window items would count as fixed.
 */
#include "framework/menus/window_menu.h"
#include "framework/framework_services.h"
#include "framework/menus/menu_bar.h"
#include "framework/windows/window.h"
#include <string>

namespace {
int16_t gMenuNumber = -1;
int16_t gFixedItems = 0;
CommandT gNextCommand = WindowMenu::kFirstWindowCommand;


// Framework windows are found by native class and title, LWindowClass before LDialogClass. When
// titles repeat, the one FindWindowA meets first wins.
LWindow* FindFrameworkWindowTitled(const std::string& title) {
    HWND native = FindWindowA("LWindowClass", title.c_str());
    if (native == nullptr) native = FindWindowA("LDialogClass", title.c_str());
    return native != nullptr ? LWindow::FindByNativeHandle(native) : nullptr;
}

// The next number from the running counter that no item of the menu holds.
CommandT NextFreeCommand(const LMenu& menu) {
    // 32767 - 10000 + 1 = 22768 numbers, so each is tried once at most before giving up with 0.
    constexpr CommandT span = WindowMenu::kLastWindowCommand - WindowMenu::kFirstWindowCommand + 1;
    for (CommandT tries = 0; tries < span; ++tries) {
        CommandT candidate = gNextCommand;
        // The counter moves on even when the candidate is taken; after 32767 comes 10000.
        gNextCommand = candidate >= WindowMenu::kLastWindowCommand ? WindowMenu::kFirstWindowCommand : candidate + 1;
        if (menu.PositionOfCommand(candidate) == 0) return candidate;
    }
    return 0;
}
}  // namespace

namespace WindowMenu {

void SetMenuNumber(int16_t number) { gMenuNumber = number; }
int16_t GetMenuNumber() { return gMenuNumber; }
void SetFixedItemCount(int16_t count) { gFixedItems = count; }
int16_t GetFixedItemCount() { return gFixedItems; }

void RecordFixedItemCount() {
    LMenu* menu = Find();
    gFixedItems = menu != nullptr ? menu->ItemCount() : 0;
}

void Reset() {
    gMenuNumber = -1;
    gFixedItems = 0;
    gNextCommand = kFirstWindowCommand;
}

LMenu* Find() {
    LMenuBar* bar = LMenuBar::GetCurrent();
    if (bar == nullptr || gMenuNumber < 0) return nullptr;
    LMenu* menu = bar->FindMenuById(gMenuNumber);
    return menu != nullptr && menu->IsInstalled() ? menu : nullptr;
}

void AddWindow(LWindow* window) {
    LMenu* menu = Find();
    if (menu == nullptr || window == nullptr) return;
    const CommandT command = NextFreeCommand(*menu);
    if (command == 0) return;   // every number is listed already
    LStr255 title;
    window->GetCaption(title);
    menu->AddCommandItem(title, command, menu->ItemCount());
}

void RemoveWindow(LWindow* window) {
    LMenu* menu = Find();
    if (menu == nullptr) return;
    // The item is found by the caption, so this must run while the window still has the title it
    // was listed under.
    if (int16_t position = FindWindowItem(window); position != 0) menu->DeleteItemAt(position);
}

int16_t FindWindowItem(LWindow* window) {
    LMenu* menu = Find();
    if (menu == nullptr || window == nullptr) return 0;
    LStr255 title;
    window->GetCaption(title);
    const int16_t count = menu->ItemCount();
    // Fixed items are passed over, so one whose text equals a caption is not taken for a window.
    for (int16_t p = int16_t(gFixedItems + 1); p <= count; ++p) {
        LStr255 text;
        menu->GetItemText(p, text);
        if (text.Length() == title.Length() && ToStdString(text) == ToStdString(title)) return p;
    }
    return 0;
}

namespace {

// The window an item of the menu lists, when it is still open.
LWindow* WindowOfItem(LMenu& menu, int16_t position) {
    LStr255 text;
    menu.GetItemText(position, text);
    LWindow* window = FindFrameworkWindowTitled(ToStdString(text));
    const auto expand = FrameworkServices().expandWindowTitle;
    // The item text may differ from the native title; the service, when set, gets to rewrite it
    // for a second search.
    if (window == nullptr && expand != nullptr) {
        expand(text);
        window = FindFrameworkWindowTitled(ToStdString(text));
    }
    return window;
}

void Present(LWindow* window) {
    // A window closed by hiding it (a sky window's controls) comes back from its item.
    if (!window->IsVisible()) window->ShowPane();
    window->BringToFront();
    if (HWND native = window->GetWindowHandle(); native != nullptr && IsIconic(native))
        ::ShowWindow(native, SW_RESTORE);
}

}  // namespace

LWindow* SelectItem(CommandT command) {
    LMenu* menu = Find();
    const int16_t position = menu != nullptr ? menu->PositionOfCommand(command) : int16_t(0);
    return position != 0 ? WindowOfItem(*menu, position) : nullptr;
}

void ShowWindow(CommandT command) {
    if (LWindow* window = SelectItem(command)) Present(window);
}

bool OfferWindowCycleKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB) return false;
    if ((GetKeyState(VK_CONTROL) & 0x8000) == 0 || (GetKeyState(VK_MENU) & 0x8000) != 0) return false;
    LMenu* menu = Find();
    // The window of the control that has the keys.
    LWindow* from = nullptr;
    for (HWND native = message.hwnd; native != nullptr && from == nullptr; native = GetParent(native))
        from = LWindow::FindByNativeHandle(native);
    const int16_t at = FindWindowItem(from);
    if (menu == nullptr || at == 0) return false;
    const int listed = menu->ItemCount() - gFixedItems;
    // Going back is a step of listed - 1 modulo listed: with 4 windows, index 0 gives (0 + 3) % 4
    // = 3, and the index never turns negative.
    const int step = (GetKeyState(VK_SHIFT) & 0x8000) != 0 ? listed - 1 : 1;
    // At most listed - 1 steps, so the starting window is not reached again.
    for (int tried = 1, index = at - gFixedItems - 1; tried < listed; ++tried) {
        index = (index + step) % listed;
        LWindow* window = WindowOfItem(*menu, int16_t(gFixedItems + 1 + index));
        if (window == nullptr || window == from || !window->IsVisible()) continue;
        Present(window);
        return true;
    }
    return false;
}

}  // namespace WindowMenu
