#pragma once
// Which native windows are the framework's own top-level windows, and the modal window
// whose dialog messages the main loop offers first. Framework windows register here for
// their lifetime.
#include <windows.h>

void RegisterFrameworkWindow(HWND window);
void UnregisterFrameworkWindow(HWND window);
bool IsFrameworkWindow(HWND window);

// The active modal framework window that wants dialog-message handling, or null.
void SetActiveModalDialogWindow(HWND window);
HWND ActiveModalDialogWindow();
