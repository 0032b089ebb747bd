#pragma once
// What the view-option files show of the desktop: the alert of a file that cannot be
// applied. Without a desktop (host tools) nothing is shown.
#include <cstdint>

// A missing file, or an application off duty, shows nothing.
void ReportOptionFileFailure(int32_t code);
// Asks before the view's options become the defaults; true when the user agrees.
// Without a desktop nobody can agree.
bool ConfirmSaveDefaultOptions();
// The items of the saved-options submenu in the current menu bar; 0 without one.
int16_t SavedOptionsMenuItemCount();
