#include "panels/popup_helper.h"
#include "framework/panes/pane.h"
#include "framework/views/view.h"

TPopupHelper::TPopupHelper(int16_t menuID, bool trackingFlag, HMENU existing)
    : mMenuID(menuID), mTrackingFlag(trackingFlag), mMenu(existing) {
    if (mMenu == nullptr) {
        mMenu = CreatePopupMenu();
        mOwnsMenu = true;
    }
}

TPopupHelper::~TPopupHelper() {
    // A submenu put in a menu goes with it; one never put anywhere goes on its own.
    if (mOwnsMenu && mMenu != nullptr) DestroyMenu(mMenu);
    for (HMENU submenu : mSubmenus)
        if (IsMenu(submenu)) DestroyMenu(submenu);
}

HMENU TPopupHelper::NewSubmenu() {
    HMENU submenu = CreatePopupMenu();
    if (submenu != nullptr) mSubmenus.push_back(submenu);
    return submenu;
}

namespace {
PopupMenuChooser gChooser = nullptr;
}

void SetPopupMenuChooser(PopupMenuChooser chooser) { gChooser = chooser; }

bool TPopupHelper::TrackPopup(LPane* pane, QDPoint localPoint) {
    if (mMenu == nullptr || pane == nullptr) return false;
    if ((GetMenuItemCount(mMenu) & 0xFFFF) == 0) BuildMenu(mMenu);
    if (gChooser != nullptr) {
        const int32_t chosen = gChooser(mMenu);
        return chosen != 0 && ChoiceMade(chosen);
    }
    QDPoint point = localPoint;
    pane->LocalPointToWindow(point);
    pane->WindowPointToScreen(point);
    HWND window = pane->GetNativeWindow();
    const BOOL tracked = TrackPopupMenu(mMenu, mTrackingFlag ? 0 : TPM_RIGHTBUTTON, point.h, point.v, 0, window, nullptr);
    LView::ClearFocusedView(nullptr);
    if (!tracked) return false;
    // The choice is taken from the queue, so that it never also runs as a menu command of
    // the window.
    MSG message;
    if (PeekMessageA(&message, window, WM_COMMAND, WM_COMMAND, PM_REMOVE)) return ChoiceMade(int32_t(message.wParam));
    // A click that dismissed the menu inside the window is not a click on its panes.
    PeekMessageA(&message, window, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_REMOVE);
    return false;
}
