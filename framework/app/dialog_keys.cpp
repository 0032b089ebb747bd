#include "framework/app/dialog_keys.h"
#include "framework/controls/buttons.h"
#include "framework/controls/edit_text.h"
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
    case 'X': return !Held(VK_SHIFT);
    // A field with no typing of its own to undo leaves Ctrl+Z to the document's undo.
    case 'Z': return !Held(VK_SHIFT) && SendMessageA(message.hwnd, EM_CANUNDO, 0, 0) != 0;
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
        for (uint32_t i = 1; i <= panes.GetCount(); ++i) FindClosingButton(*panes.ItemAt(i), best, bestRank);
    }
}

// The shown children of a window as a person reads them: by rows top to bottom (two
// overlapping in height share a row), and left to right within a row.
std::vector<HWND> ChildrenForReading(HWND parent) {
    std::vector<std::pair<RECT, HWND>> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) continue;
        RECT box{};
        GetWindowRect(child, &box);
        children.push_back({box, child});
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
    std::vector<HWND> ordered;
    for (const auto& [box, child] : children) ordered.push_back(child);
    return ordered;
}

void CollectTabStops(HWND parent, std::vector<HWND>& stops) {
    for (HWND child : ChildrenForReading(parent)) {
        if ((GetWindowLongA(child, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) != 0) CollectTabStops(child, stops);
        else if ((GetWindowLongA(child, GWL_STYLE) & WS_TABSTOP) != 0 && IsWindowEnabled(child)) stops.push_back(child);
    }
}

LRESULT DialogCode(HWND control, const MSG* message) {
    return SendMessageA(control, WM_GETDLGCODE, message != nullptr ? message->wParam : 0, reinterpret_cast<LPARAM>(message));
}

// A push button reached by Tab becomes the one Return presses; no other keeps that look.
void MoveDefaultButton(HWND root, HWND next) {
    EnumChildWindows(
        root,
        [](HWND child, LPARAM) {
            if ((DialogCode(child, nullptr) & DLGC_DEFPUSHBUTTON) != 0) SendMessageA(child, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
            return TRUE;
        },
        0);
    if ((DialogCode(next, nullptr) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0)
        SendMessageA(next, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

// Tab from a field to a control that is no field (a switch, a popup) leaves the field: it
// settles and hands on its value, and the keys go to the window, not to a field no longer
// typed in. A field Tab comes to takes the target itself as it gets the focus.
void LeaveFieldForControl(HWND root, HWND to) {
    auto* field = dynamic_cast<LEditText*>(LCommander::GetTarget());
    if (field == nullptr || field->GetOwnNativeWindow() == to || !IsChild(root, field->GetOwnNativeWindow())) return;
    if (LWindow* window = LWindow::FindByNativeHandle(root)) LCommander::ChangeTarget(window);
}

// Tab and Shift+Tab go to the next or the previous control in reading order. The windows'
// own order stays as it is: it decides which of two overlapping siblings paints on top (a
// scroll bar over its list), and the system's Tab, which follows that order, is not used. A
// control that takes Tab itself (a text of several lines) is left to the system's handling.
bool TabInReadingOrder(HWND root, const MSG& message) {
    HWND focus = GetFocus();
    const bool inside = focus != nullptr && IsChild(root, focus);
    if (inside && (DialogCode(focus, &message) & (DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) != 0) return false;
    const std::vector<HWND> stops = TabStopsInReadingOrder(root);
    if (stops.empty()) return false;
    size_t at = stops.size();
    for (HWND w = inside ? focus : nullptr; w != nullptr && w != root && at == stops.size(); w = GetParent(w))
        at = size_t(std::find(stops.begin(), stops.end(), w) - stops.begin());
    const bool back = Held(VK_SHIFT);
    const size_t n = stops.size();
    const size_t next = at == n ? (back ? n - 1 : 0) : (back ? (at + n - 1) % n : (at + 1) % n);
    HWND to = stops[next];
    LeaveFieldForControl(root, to);
    SendMessageA(root, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    if ((DialogCode(to, nullptr) & DLGC_HASSETSEL) != 0) SendMessageA(to, EM_SETSEL, 0, -1);
    MoveDefaultButton(root, to);
    SetFocus(to);
    return true;
}

bool IsTab(const MSG& message) { return message.message == WM_KEYDOWN && message.wParam == VK_TAB; }

}  // namespace

std::vector<HWND> TabStopsInReadingOrder(HWND window) {
    std::vector<HWND> stops;
    CollectTabStops(window, stops);
    return stops;
}

LControl* FindEscapeButton(LWindow& window) {
    LPushButton* best = nullptr;
    int rank = 0;
    FindClosingButton(window, best, rank);
    return best;
}

bool IsCancellingMessage(const MSG& message) {
    const bool key = message.message == WM_KEYDOWN || message.message == WM_KEYUP || message.message == WM_CHAR;
    const bool click = message.message == WM_LBUTTONDOWN || message.message == WM_LBUTTONUP;
    if (key && message.wParam == (message.message == WM_CHAR ? WPARAM(27) : WPARAM(VK_ESCAPE))) return true;
    if ((!key && !click) || message.hwnd == nullptr) return false;
    // A press of the window's Cancel button, by the mouse or by its own key.
    LWindow* window = FrameworkRootOf(message.hwnd);
    auto* button = window != nullptr ? dynamic_cast<LPushButton*>(FindEscapeButton(*window)) : nullptr;
    return button != nullptr && ClosingRank(*button) == 1 && button->GetOwnNativeWindow() == message.hwnd;
}

bool OfferToDialogKeys(MSG& message) {
    if (LWindow* modal = FetchActiveModalWindow()) {
        if (!modal->WantsDialogMessages()) return false;
        // A key sent to a window of ours is for its target (a list's arrows, page keys and
        // typing); the dialog manager would take it to move among the controls.
        if (IsKeyForTarget(message)) return false;
        if (IsTab(message) && TabInReadingOrder(modal->GetWindowHandle(), message)) return true;
        return IsDialogMessageA(modal->GetWindowHandle(), &message) != FALSE;
    }
    if (!IsStandardDialogKey(message)) return false;
    LWindow* dialog = FrameworkRootOf(message.hwnd);
    if (dialog == nullptr || dialog->GetWindowHandle() != GetActiveWindow()) return false;
    if (dialog->TakesDialogKeys()) {
        if (IsTab(message) && TabInReadingOrder(dialog->GetWindowHandle(), message)) return true;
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
