#include "panels/popup_helper.h"
#include "framework/panes/pane.h"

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
    if (GetMenuItemCount(mMenu) <= 0) BuildMenu(mMenu);
    if (gChooser != nullptr) {
        const int32_t chosen = gChooser(mMenu);
        return chosen != 0 && ChoiceMade(chosen);
    }
    QDPoint point = localPoint;
    pane->LocalPointToWindow(point);
    pane->WindowPointToScreen(point);
    const UINT flags = TPM_RETURNCMD | TPM_NONOTIFY | (mTrackingFlag ? TPM_LEFTBUTTON : TPM_RIGHTBUTTON);
    const int chosen = int(TrackPopupMenu(mMenu, flags, point.h, point.v, 0, pane->GetNativeWindow(), nullptr));
    if (chosen == 0) return false;
    return ChoiceMade(chosen);
}
