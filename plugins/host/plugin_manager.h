#pragma once
// The plug-in manager as the window procedures see it. No plug-ins are loaded yet: the
// manager does not exist and nothing is offered.
#include <cstdint>
#include <windows.h>

class UPlugins {
public:
    // The program-wide manager, or null before start-up has loaded the plug-ins.
    static UPlugins* Get();
    // True when a plug-in handled the message.
    bool OfferWindowMessage(void* record, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

// Raised while the system's default procedure runs: plug-ins may call back into the
// program only while it is above zero.
extern int32_t gPluginCallDepth;
