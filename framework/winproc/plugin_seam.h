#pragma once
// What the window procedures need of the plug-in manager: a filter that the frame window
// offers every message first (true: a plug-in handled it), set when the manager exists,
// and the depth of the system's default procedure, which the plug-ins read.
#include <cstdint>
#include <windows.h>

using PluginMessageFilter = bool (*)(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void SetPluginMessageFilter(PluginMessageFilter filter);   // null: nothing is offered
bool OfferMessageToPlugins(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Raised while the system's default procedure runs: plug-ins may call back into the
// program only while it is above zero.
extern int32_t gPluginCallDepth;
