#pragma once
// TPopupHelper: the base of popup-menu objects. It owns a Win32 popup menu (or uses one it
// is given), builds it on first use through BuildMenu, shows it at a pane's point and
// reports the chosen command through ChoiceMade. Submenus it makes are freed with it.
#include "foundation/geometry/points_rects.h"
#include <cstdint>
#include <vector>
#include <windows.h>

class LPane;

// Test seam: a chooser takes every popup menu in place of the system's tracking; it sees
// the built menu and answers the chosen command (0: none). Null restores the system's.
using PopupMenuChooser = int32_t (*)(HMENU menu);
void SetPopupMenuChooser(PopupMenuChooser chooser);

class TPopupHelper {
public:
    // existing: a menu of the caller's, which stays the caller's; null makes a new one.
    TPopupHelper(int16_t menuID, bool trackingFlag, HMENU existing = nullptr);
    virtual ~TPopupHelper();
    TPopupHelper(const TPopupHelper&) = delete;
    TPopupHelper& operator=(const TPopupHelper&) = delete;

    // Shows the menu at a point local to the pane, built first when it has no items; the
    // chosen command goes to ChoiceMade. False when nothing was chosen.
    bool TrackPopup(LPane* pane, QDPoint localPoint);

    // ---- virtual operations, in slot order after the destructor ----
    virtual bool ChoiceMade(int32_t command) { return false; }
    virtual void BuildMenu(HMENU menu) {}

    HMENU GetMenu() const { return mMenu; }
    int16_t GetMenuID() const { return mMenuID; }

protected:
    // A new popup menu freed with this object.
    HMENU NewSubmenu();

private:
    int16_t mMenuID;
    bool mTrackingFlag;   // left-button tracking; right-button otherwise
    HMENU mMenu = nullptr;
    bool mOwnsMenu = false;
    std::vector<HMENU> mSubmenus;
};
