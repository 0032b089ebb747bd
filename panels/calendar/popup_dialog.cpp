#include "panels/calendar/popup_dialog.h"

void CPopupDialog::DeactivatePane() {
    LDialogBox::DeactivatePane();
    // Only a popup on the screen goes when another window comes in front. One still being
    // shown may lose the activation for a moment: from a window of controls that serves a
    // sky window, the keyboard passes to the sky first, and a hide then would leave the
    // popup on the screen, blank and deaf.
    if (IsWindowVisible(GetWindowHandle())) HidePane();
}
