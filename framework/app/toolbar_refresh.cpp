// LApplication::RefreshToolbar: every window's toolbar follows its own commands' status.
#include "framework/app/application.h"
#include "framework/windows/window.h"
#include <commctrl.h>

namespace {

bool IsInChain(LCommander* commander, const LCommander* of) {
    for (; commander != nullptr; commander = commander->GetSuperCommander())
        if (commander == of) return true;
    return false;
}

// The commander that answers for the window: the target when it is inside the window, else
// the one that becomes the target when the window comes in front.
LCommander* AskerFor(LWindow& window, LCommander* target) {
    if (IsInChain(target, &window)) return target;
    LCommander* asker = &window;
    while (LCommander* sub = asker->GetLatentSubCommander()) asker = sub;
    return asker;
}

void RefreshButtons(HWND bar, LCommander& asker) {
    const int count = int(SendMessageA(bar, TB_BUTTONCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        TBBUTTON button{};
        if (!SendMessageA(bar, TB_GETBUTTON, WPARAM(i), reinterpret_cast<LPARAM>(&button))) continue;
        if ((button.fsStyle & TBSTYLE_SEP) != 0) continue;
        bool enabled = false, usesMark = false;
        uint16_t mark = 0;
        unsigned char text[256] = {0};
        asker.QueryCommandStatus(button.idCommand, enabled, usesMark, mark, text);
        SendMessageA(bar, TB_ENABLEBUTTON, WPARAM(button.idCommand), MAKELPARAM(enabled ? TRUE : FALSE, 0));
        // Pressed for any mark: the panel and graph toggles mark their state for the buttons only,
        // their menu items say it by their text.
        SendMessageA(bar, TB_CHECKBUTTON, WPARAM(button.idCommand), MAKELPARAM(mark != 0 ? TRUE : FALSE, 0));
    }
}

}  // namespace

// A window made behind the target's (a second start's document) shows its own state too,
// not the buttons' enabled defaults.
void LApplication::RefreshToolbar() {
    LCommander* target = GetTarget();
    for (LWindow* window : LWindow::GetWindowList())
        if (HWND bar = window->GetToolbarWindow()) RefreshButtons(bar, *AskerFor(*window, target));
}
