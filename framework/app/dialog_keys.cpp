#include "framework/app/dialog_keys.h"
#include "framework/controls/buttons.h"
#include "framework/views/view.h"
#include "framework/windows/window.h"
#include "framework/windows/window_layering.h"
#include "framework/winproc/window_registry.h"
#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

namespace {

bool IsKeyDown(const MSG& message) { return message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN; }
bool Held(int key) { return (GetKeyState(key) & 0x8000) != 0; }

// Tab, Shift+Tab, Return and Escape, without Ctrl or Alt (those stay shortcuts).
bool IsStandardDialogKey(const MSG& message) {
    if (message.message != WM_KEYDOWN || Held(VK_CONTROL) || Held(VK_MENU)) return false;
    return message.wParam == VK_TAB || message.wParam == VK_RETURN || message.wParam == VK_ESCAPE;
}

bool IsKeyForTarget(const MSG& message) {
    if (message.message != WM_KEYDOWN && message.message != WM_CHAR) return false;
    return IsFrameworkWindow(message.hwnd) && !IsStandardDialogKey(message) &&
           !(message.message == WM_CHAR && (message.wParam == '\t' || message.wParam == '\r' || message.wParam == 27));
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

// How a push button closes its window: 1 cancels, 2 closes, 3 is its OK; 0 neither.
int ClosingRank(LPushButton& button) {
    const uint32_t id = uint32_t(button.GetPaneID());
    const LStr255& title = button.GetTitle();
    auto titled = [&](const char* text) {
        return title.Length() == std::strlen(text) && std::memcmp(title.TextPtr(), text, title.Length()) == 0;
    };
    if (id == 901 || id == 0x636E636Cu || titled("Cancel")) return 1;   // 'cncl'
    if (id == 0x636C6F73u || titled("Close")) return 2;                 // 'clos'
    if (id == 900 || id == 0x6F6B2020u || titled("OK")) return 3;       // 'ok  '
    return 0;
}

void FindClosingButton(LPane& pane, LPushButton*& best, int& bestRank) {
    if (auto* button = dynamic_cast<LPushButton*>(&pane); button != nullptr && button->EnabledAndVisible()) {
        const int rank = ClosingRank(*button);
        if (rank != 0 && (best == nullptr || rank < bestRank)) best = button, bestRank = rank;
    }
    if (auto* view = dynamic_cast<LView*>(&pane)) {
        const TArray<LPane*>& panes = view->GetSubPanes();
        for (int32_t i = 1; i <= panes.GetCount(); ++i) FindClosingButton(*panes.ItemAt(i), best, bestRank);
    }
}

// The shown children of a window, and of each child that holds controls of its own, stand in
// the window system's order as a person reads them: by rows top to bottom (two overlapping
// in height share a row), and left to right within a row. Tab follows that order, whatever
// order the panes were made in.
void OrderForReading(HWND parent) {
    std::vector<std::pair<RECT, HWND>> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) continue;
        RECT box{};
        GetWindowRect(child, &box);
        children.push_back({box, child});
        if ((GetWindowLongA(child, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) != 0) OrderForReading(child);
    }
    std::stable_sort(children.begin(), children.end(), [](const auto& a, const auto& b) { return a.first.top < b.first.top; });
    // Rows: each child joins the row of the one before while it overlaps the row's first.
    for (size_t first = 0; first < children.size();) {
        size_t end = first + 1;
        while (end < children.size() && children[end].first.top < children[first].first.bottom) ++end;
        std::stable_sort(children.begin() + long(first), children.begin() + long(end),
                         [](const auto& a, const auto& b) { return a.first.left < b.first.left; });
        first = end;
    }
    HWND after = HWND_TOP;
    for (const auto& [box, child] : children) {
        if (GetWindow(child, GW_HWNDPREV) != (after == HWND_TOP ? nullptr : after))
            SetWindowPos(child, after, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
        after = child;
    }
}

bool IsTab(const MSG& message) { return message.message == WM_KEYDOWN && message.wParam == VK_TAB; }

}  // namespace

LControl* FindEscapeButton(LWindow& window) {
    LPushButton* best = nullptr;
    int rank = 0;
    FindClosingButton(window, best, rank);
    return best;
}

bool OfferToDialogKeys(MSG& message) {
    if (LWindow* modal = FetchActiveModalWindow()) {
        if (!modal->WantsDialogMessages()) return false;
        // A key sent to a window of ours is for its target (a list's arrows, page keys and
        // typing); the dialog manager would take it to move among the controls.
        if (IsKeyForTarget(message)) return false;
        if (IsTab(message)) OrderForReading(modal->GetWindowHandle());
        return IsDialogMessageA(modal->GetWindowHandle(), &message) != FALSE;
    }
    if (!IsStandardDialogKey(message)) return false;
    LWindow* dialog = FrameworkRootOf(message.hwnd);
    if (dialog == nullptr || dialog->GetWindowHandle() != GetActiveWindow()) return false;
    if (dialog->TakesDialogKeys()) {
        if (IsTab(message)) OrderForReading(dialog->GetWindowHandle());
        return IsDialogMessageA(dialog->GetWindowHandle(), &message) != FALSE;
    }
    // Any other window with a way out by a button (About's OK) takes Escape as that button.
    if (message.wParam != VK_ESCAPE) return false;
    LControl* button = FindEscapeButton(*dialog);
    if (button == nullptr) return false;
    button->FakeClickOnPart(kControlPartForKeys);
    return true;
}

bool OfferShortcutFromChild(MSG& message, HACCEL table) {
    if (table == nullptr || !IsKeyDown(message) || IsFrameworkWindow(message.hwnd)) return false;
    const bool functionKey = message.wParam >= VK_F1 && message.wParam <= VK_F24;
    if (!Held(VK_CONTROL) && !Held(VK_MENU) && !functionKey) return false;
    LWindow* root = FrameworkRootOf(message.hwnd);
    if (root == nullptr || IsTextEditingKey(message)) return false;
    return TranslateAcceleratorA(root->GetWindowHandle(), table, &message) != 0;
}
