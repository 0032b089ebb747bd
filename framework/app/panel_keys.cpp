/*
 * Keeps the registered strips in the order they were added and offers each plain or shifted F6
 * press to those in the active root window, stopping at the first that shows a panel.
 */
#include "framework/app/panel_keys.h"

#include "framework/app/dialog_keys.h"
#include <algorithm>
#include <vector>

namespace {

// A function-local static exists from its first use, so a strip can register even while other
// globals are still being built.
std::vector<LPanelStrip*>& Strips() {
    static std::vector<LPanelStrip*> strips;
    return strips;
}

bool Held(int key) { return (GetKeyState(key) & 0x8000) != 0; }

HWND RootOf(HWND window) { return window != nullptr ? GetAncestor(window, GA_ROOT) : nullptr; }

}  // namespace

void AddPanelStrip(LPanelStrip* strip) { Strips().push_back(strip); }

void RemovePanelStrip(LPanelStrip* strip) { std::erase(Strips(), strip); }

bool OfferPanelKeys(const MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != VK_F6 || Held(VK_CONTROL) || Held(VK_MENU)) return false;
    HWND root = RootOf(message.hwnd);
    if (root == nullptr || root != GetActiveWindow()) return false;
    for (LPanelStrip* strip : Strips()) {
        if (RootOf(strip->GetStripWindow()) != root) continue;
        if (LView* panel = strip->TurnPanel(Held(VK_SHIFT))) {
            MoveKeyboardInto(*panel);
            return true;
        }
    }
    return false;
}
