#include "framework/app/dialog_keys.h"
#include "framework/windows/window.h"
#include "framework/windows/window_layering.h"
#include "framework/winproc/window_registry.h"
#include <cstring>

namespace {

bool IsKeyDown(const MSG& message) { return message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN; }
bool Held(int key) { return (GetKeyState(key) & 0x8000) != 0; }

// Tab, Shift+Tab, Return and Escape, without Ctrl or Alt (those stay shortcuts).
bool IsStandardDialogKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || Held(VK_CONTROL) || Held(VK_MENU)) return false;
    return message.wParam == VK_TAB || message.wParam == VK_RETURN || message.wParam == VK_ESCAPE;
}

// The top-level window of a message's window, when it is a framework window.
LWindow* FrameworkRootOf(HWND window) {
    if (window == nullptr) return nullptr;
    HWND root = GetAncestor(window, GA_ROOT);
    return IsFrameworkWindow(root) ? LWindow::FindByNativeHandle(root) : nullptr;
}

// The keys a text field uses itself: select all, copy, cut, paste and undo.
bool IsTextEditingKey(const MSG& message) {
    char name[16] = {};
    GetClassNameA(message.hwnd, name, sizeof name);
    if (_stricmp(name, "edit") != 0) return false;
    if (!Held(VK_CONTROL) || Held(VK_MENU)) return false;
    switch (message.wParam) {
    case 'A':
    case 'C':
    case 'V':
    case 'X':
    case 'Z': return !Held(VK_SHIFT);
    case VK_INSERT: return true;
    default: return false;
    }
}

}  // namespace

bool OfferToDialogKeys(MSG& message) {
    if (LWindow* modal = FetchActiveModalWindow()) {
        if (!modal->WantsDialogMessages()) return false;
        return IsDialogMessageA(modal->GetWindowHandle(), &message) != FALSE;
    }
    if (!IsStandardDialogKey(message)) return false;
    LWindow* dialog = FrameworkRootOf(message.hwnd);
    if (dialog == nullptr || !dialog->TakesDialogKeys() || dialog->GetWindowHandle() != GetActiveWindow())
        return false;
    return IsDialogMessageA(dialog->GetWindowHandle(), &message) != FALSE;
}

bool OfferShortcutFromChild(MSG& message, HACCEL table) {
    if (table == nullptr || !IsKeyDown(message) || IsFrameworkWindow(message.hwnd)) return false;
    const bool functionKey = message.wParam >= VK_F1 && message.wParam <= VK_F24;
    if (!Held(VK_CONTROL) && !Held(VK_MENU) && !functionKey) return false;
    LWindow* root = FrameworkRootOf(message.hwnd);
    if (root == nullptr || IsTextEditingKey(message)) return false;
    return TranslateAcceleratorA(root->GetWindowHandle(), table, &message) != 0;
}
