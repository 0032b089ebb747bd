#include "framework/app/dialog_keys.h"
#include "framework/app/panel_keys.h"
#include "framework/controls/buttons.h"
#include "framework/controls/edit_text.h"
#include "framework/framework_commands.h"
#include "framework/panes/keyboard_mark.h"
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

// A stop with the box it shows on the screen.
struct ReadingItem {
    RECT box{};
    DialogTabStop stop;
};

// A pane that draws in its window and answers the Tab command as one that takes the keys
// (a list, a table). Fields have control windows of their own and are found as those; the
// panes inside a keyboard pane are its own parts.
void CollectKeyboardPanes(LPane& pane, std::vector<ReadingItem>& items) {
    if (!pane.IsVisible()) return;
    auto* commander = dynamic_cast<LCommander*>(&pane);
    const bool candidate = commander != nullptr && dynamic_cast<LWindow*>(&pane) == nullptr &&
                           dynamic_cast<LEditText*>(&pane) == nullptr && pane.GetOwnNativeWindow() == nullptr;
    QDRect frame;
    bool backward = false;
    if (candidate && pane.GetRevealedFrameRect(frame) && commander->DispatchCommand(cmd_TabSelect, &backward)) {
        POINT corners[2] = {{frame.left, frame.top}, {frame.right, frame.bottom}};
        MapWindowPoints(pane.GetNativeWindow(), nullptr, corners, 2);
        items.push_back({RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y}, DialogTabStop{nullptr, commander}});
        return;
    }
    if (auto* view = dynamic_cast<LView*>(&pane)) {
        const TArray<LPane*>& panes = view->GetSubPanes();
        for (uint32_t i = 1; i <= panes.GetCount(); ++i) CollectKeyboardPanes(*panes.ItemAt(i), items);
    }
}

// The keyboard panes of a window of ours, by the native window they draw in.
std::vector<ReadingItem> KeyboardPanesOf(HWND root) {
    std::vector<ReadingItem> items;
    if (LWindow* window = IsFrameworkWindow(root) ? LWindow::FindByNativeHandle(root) : nullptr)
        CollectKeyboardPanes(*window, items);
    return items;
}

// The shown children of a window and the keyboard panes drawn in it, as a person reads them:
// by rows top to bottom (two overlapping in height share a row), and left to right within a
// row.
std::vector<ReadingItem> ChildrenForReading(HWND parent, const std::vector<ReadingItem>& panes) {
    std::vector<ReadingItem> children;
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) continue;
        RECT box{};
        GetWindowRect(child, &box);
        children.push_back({box, DialogTabStop{child, nullptr}});
    }
    for (const ReadingItem& pane : panes)
        if (dynamic_cast<LPane*>(pane.stop.pane)->GetNativeWindow() == parent) children.push_back(pane);
    std::stable_sort(children.begin(), children.end(), [](const auto& a, const auto& b) { return a.box.top < b.box.top; });
    // Rows: each child joins the row of the one before while it overlaps the row's first.
    for (size_t first = 0; first < children.size();) {
        size_t end = first + 1;
        while (end < children.size() && children[end].box.top < children[first].box.bottom) ++end;
        std::stable_sort(children.begin() + long(first), children.begin() + long(end),
                         [](const auto& a, const auto& b) { return a.box.left < b.box.left; });
        first = end;
    }
    return children;
}

void CollectTabStops(HWND parent, const std::vector<ReadingItem>& panes, std::vector<DialogTabStop>& stops) {
    for (const ReadingItem& item : ChildrenForReading(parent, panes)) {
        const HWND child = item.stop.control;
        if (child == nullptr) stops.push_back(item.stop);
        else if ((GetWindowLongA(child, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) != 0) CollectTabStops(child, panes, stops);
        else if ((GetWindowLongA(child, GWL_STYLE) & WS_TABSTOP) != 0 && IsWindowEnabled(child)) stops.push_back(item.stop);
    }
}

LRESULT DialogCode(HWND control, const MSG* message) {
    return SendMessageA(control, WM_GETDLGCODE, message != nullptr ? message->wParam : 0, reinterpret_cast<LPARAM>(message));
}

// The shown push button of the window that is its default (the one Return presses when no
// other button has the keys), or null.
HWND FindDefaultButton(LPane& pane) {
    if (auto* button = dynamic_cast<LPushButton*>(&pane); button != nullptr && button->IsDefaultButton())
        return button->IsVisible() ? button->GetOwnNativeWindow() : nullptr;
    if (auto* view = dynamic_cast<LView*>(&pane)) {
        const TArray<LPane*>& panes = view->GetSubPanes();
        for (uint32_t i = 1; i <= panes.GetCount(); ++i)
            if (HWND found = FindDefaultButton(*panes.ItemAt(i))) return found;
    }
    return nullptr;
}

// A push button reached by Tab becomes the one Return presses; no other keeps that look.
// Any other control leaves Return to the window's default button, which takes the look back.
void MoveDefaultButton(HWND root, HWND next) {
    EnumChildWindows(
        root,
        [](HWND child, LPARAM) {
            if ((DialogCode(child, nullptr) & DLGC_DEFPUSHBUTTON) != 0) SendMessageA(child, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
            return TRUE;
        },
        0);
    HWND shown = next;
    if ((DialogCode(next, nullptr) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) == 0) {
        LWindow* window = LWindow::FindByNativeHandle(root);
        shown = window != nullptr ? FindDefaultButton(*window) : nullptr;
    }
    if (shown != nullptr) SendMessageA(shown, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

// Tab from a field to a control that is no field (a switch, a popup) leaves the field: it
// settles and hands on its value, and the keys go to the window, not to a field no longer
// typed in. A field Tab comes to takes the target itself as it gets the focus.
void LeaveFieldForControl(HWND root, HWND to) {
    auto* field = dynamic_cast<LEditText*>(LCommander::GetTarget());
    if (field == nullptr || field->GetOwnNativeWindow() == to || !IsChild(root, field->GetOwnNativeWindow())) return;
    if (LWindow* window = LWindow::FindByNativeHandle(root)) LCommander::ChangeTarget(window);
}

// The pane behind a control window: the deepest pane whose own window is the control or
// holds it (a combo box's text).
LPane* FindPaneOfControl(LPane& pane, HWND control) {
    if (auto* view = dynamic_cast<LView*>(&pane)) {
        const TArray<LPane*>& panes = view->GetSubPanes();
        for (uint32_t i = 1; i <= panes.GetCount(); ++i)
            if (LPane* found = FindPaneOfControl(*panes.ItemAt(i), control)) return found;
    }
    HWND own = pane.GetOwnNativeWindow();
    return own != nullptr && (own == control || IsChild(own, control)) ? &pane : nullptr;
}

LPane* PaneOfStop(HWND root, const DialogTabStop& stop) {
    if (stop.pane != nullptr) return dynamic_cast<LPane*>(stop.pane);
    LWindow* window = LWindow::FindByNativeHandle(root);
    return window != nullptr && stop.control != nullptr ? FindPaneOfControl(*window, stop.control) : nullptr;
}

bool Encloses(const LView& scope, const LPane* pane) {
    for (const LView* view = pane != nullptr ? pane->GetSuperView() : nullptr; view != nullptr; view = view->GetSuperView())
        if (view == &scope) return true;
    return false;
}

// Where Tab starts from: the stop that has the keys, else none (stops.size()).
size_t CurrentStop(HWND root, const std::vector<DialogTabStop>& stops) {
    HWND focus = GetFocus();
    for (size_t i = 0; i < stops.size(); ++i)
        if (stops[i].pane != nullptr && StopHasKeyboard(stops[i])) return i;
    for (HWND w = IsChild(root, focus) ? focus : nullptr; w != nullptr && w != root; w = GetParent(w))
        for (size_t i = 0; i < stops.size(); ++i)
            if (stops[i].control == w) return i;
    return stops.size();
}

// A pane reached by Tab becomes the target and its window takes the focus, to hand it the
// keys. A control reached from a pane takes the keys from it: the window is the target again.
void MoveTo(HWND root, const DialogTabStop* from, const DialogTabStop& to) {
    if (to.pane != nullptr) {
        LCommander::ChangeTarget(to.pane);
        HWND drawnIn = dynamic_cast<LPane*>(to.pane)->GetNativeWindow();
        if (GetFocus() != drawnIn) SetFocus(drawnIn);
        MoveDefaultButton(root, drawnIn);
        return;
    }
    LeaveFieldForControl(root, to.control);
    if (from != nullptr && from->pane != nullptr && LCommander::GetTarget() == from->pane)
        if (LWindow* window = LWindow::FindByNativeHandle(root)) LCommander::ChangeTarget(window);
    if ((DialogCode(to.control, nullptr) & DLGC_HASSETSEL) != 0) SendMessageA(to.control, EM_SETSEL, 0, -1);
    MoveDefaultButton(root, to.control);
    SetFocus(to.control);
}

// The stops of a window in reading order; with a scope, only those inside it.
std::vector<DialogTabStop> StopsIn(HWND root, const LView* scope) {
    std::vector<DialogTabStop> stops;
    // A scope's controls sit in the native window it draws in, which may be a child of the
    // window's own (the sky window's strip).
    HWND from = scope != nullptr ? const_cast<LView*>(scope)->GetNativeWindow() : root;
    CollectTabStops(from != nullptr ? from : root, KeyboardPanesOf(root), stops);
    if (scope != nullptr) std::erase_if(stops, [&](const DialogTabStop& stop) { return !Encloses(*scope, PaneOfStop(root, stop)); });
    return stops;
}

// Tab and Shift+Tab go to the next or the previous control in reading order. The windows'
// own order stays as it is: it decides which of two overlapping siblings paints on top (a
// scroll bar over its list), and the system's Tab, which follows that order, is not used. A
// control that takes Tab itself (a text of several lines) is left to the system's handling.
bool TabInReadingOrder(HWND root, const MSG& message, const LView* scope = nullptr) {
    HWND focus = GetFocus();
    const bool inside = focus != nullptr && IsChild(root, focus);
    if (inside && (DialogCode(focus, &message) & (DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) != 0) return false;
    const std::vector<DialogTabStop> stops = StopsIn(root, scope);
    if (stops.empty()) return false;
    const size_t at = CurrentStop(root, stops);
    const bool back = Held(VK_SHIFT);
    const size_t n = stops.size();
    const size_t next = at == n ? (back ? n - 1 : 0) : (back ? (at + n - 1) % n : (at + 1) % n);
    SendMessageA(root, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    MoveTo(root, at == n ? nullptr : &stops[at], stops[next]);
    return true;
}

// The views whose controls Tab goes round in a window that takes no dialog keys.
std::vector<const LView*>& TabScopes() {
    static std::vector<const LView*> scopes;
    return scopes;
}

// The scope of the control or list that has the keys in such a window, if any.
const LView* ScopeOfKeyboard(HWND root) {
    HWND focus = GetFocus();
    LPane* pane = nullptr;
    if (focus == root) pane = dynamic_cast<LPane*>(LCommander::GetTarget());
    else if (IsChild(root, focus)) pane = PaneOfStop(root, DialogTabStop{focus, nullptr});
    for (const LView* view = pane != nullptr ? pane->GetSuperView() : nullptr; view != nullptr; view = view->GetSuperView())
        if (std::find(TabScopes().begin(), TabScopes().end(), view) != TabScopes().end()) return view;
    return nullptr;
}

bool IsTab(const MSG& message) { return message.message == WM_KEYDOWN && message.wParam == VK_TAB; }

}  // namespace

std::vector<DialogTabStop> TabStopsInReadingOrder(HWND window) {
    std::vector<DialogTabStop> stops;
    CollectTabStops(window, KeyboardPanesOf(window), stops);
    return stops;
}

bool MoveKeyboardInto(const LView& scope) {
    HWND drawnIn = const_cast<LView&>(scope).GetNativeWindow();
    HWND root = drawnIn != nullptr ? GetAncestor(drawnIn, GA_ROOT) : nullptr;
    const std::vector<DialogTabStop> stops = root != nullptr ? StopsIn(root, &scope) : std::vector<DialogTabStop>{};
    if (stops.empty()) return false;
    SendMessageA(root, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    MoveTo(root, nullptr, stops.front());
    return true;
}

void AddTabScope(const LView* view) { TabScopes().push_back(view); }

void RemoveTabScope(const LView* view) { std::erase(TabScopes(), view); }

bool StopHasKeyboard(const DialogTabStop& stop) {
    HWND focus = GetFocus();
    if (stop.control != nullptr) return focus == stop.control || IsChild(stop.control, focus);
    auto* pane = dynamic_cast<LPane*>(stop.pane);
    return pane != nullptr && PaneHasKeyboard(*pane);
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
    if (OfferPanelKeys(message)) return true;
    if (!IsStandardDialogKey(message)) return false;
    LWindow* dialog = FrameworkRootOf(message.hwnd);
    if (dialog == nullptr || dialog->GetWindowHandle() != GetActiveWindow()) return false;
    if (dialog->TakesDialogKeys()) {
        if (IsTab(message) && TabInReadingOrder(dialog->GetWindowHandle(), message)) return true;
        return IsDialogMessageA(dialog->GetWindowHandle(), &message) != FALSE;
    }
    // In a window without dialog keys, Tab goes round the side panel that has the keys.
    if (IsTab(message)) {
        const LView* scope = ScopeOfKeyboard(dialog->GetWindowHandle());
        return scope != nullptr && TabInReadingOrder(dialog->GetWindowHandle(), message, scope);
    }
    // Any other window with a way out by a button (About's OK) takes Escape as that button.
    if (message.wParam != VK_ESCAPE) return false;
    LControl* button = FindEscapeButton(*dialog);
    if (button == nullptr) return false;
    button->FakeClickOnPart(kControlPartForKeys);
    return true;
}

bool IsTextField(HWND window) {
    char name[16] = {};
    GetClassNameA(window, name, sizeof name);
    return _stricmp(name, "edit") == 0;
}

bool IsTextEditingKey(const MSG& message) {
    if (!IsTextField(message.hwnd)) return false;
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

bool OfferShortcutFromChild(MSG& message, HACCEL table) {
    if (table == nullptr || !IsKeyDown(message) || IsFrameworkWindow(message.hwnd)) return false;
    const bool functionKey = message.wParam >= VK_F1 && message.wParam <= VK_F24;
    if (!Held(VK_CONTROL) && !Held(VK_MENU) && !functionKey) return false;
    LWindow* root = FrameworkRootOf(message.hwnd);
    if (root == nullptr || IsTextEditingKey(message)) return false;
    return TranslateAcceleratorA(root->GetWindowHandle(), table, &message) != 0;
}
