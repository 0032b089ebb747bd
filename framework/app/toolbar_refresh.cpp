// LApplication::RefreshToolbar: the toolbar of the target's window follows the command status.
#include "framework/app/application.h"
#include "framework/windows/window.h"
#include <commctrl.h>

void LApplication::RefreshToolbar() {
    LCommander* target = GetTarget();
    LWindow* window = nullptr;
    for (LCommander* c = target; c != nullptr && window == nullptr; c = c->GetSuperCommander())
        window = dynamic_cast<LWindow*>(c);
    HWND bar = window != nullptr ? window->GetToolbarWindow() : nullptr;
    if (bar == nullptr) return;
    const int count = int(SendMessageA(bar, TB_BUTTONCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        TBBUTTON button{};
        if (!SendMessageA(bar, TB_GETBUTTON, WPARAM(i), reinterpret_cast<LPARAM>(&button))) continue;
        if ((button.fsStyle & TBSTYLE_SEP) != 0) continue;
        bool enabled = false, usesMark = false;
        uint16_t mark = 0;
        unsigned char text[256] = {0};
        target->QueryCommandStatus(button.idCommand, enabled, usesMark, mark, text);
        SendMessageA(bar, TB_ENABLEBUTTON, WPARAM(button.idCommand), MAKELPARAM(enabled ? TRUE : FALSE, 0));
        SendMessageA(bar, TB_CHECKBUTTON, WPARAM(button.idCommand), MAKELPARAM(usesMark && mark != 0 ? TRUE : FALSE, 0));
    }
}
