#pragma once
// Which native windows are the framework's own top-level windows. Framework windows
// register here for their lifetime.
#include <windows.h>

void RegisterFrameworkWindow(HWND window);
void UnregisterFrameworkWindow(HWND window);
bool IsFrameworkWindow(HWND window);
