#pragma once
// The plug-in manager as the window procedures see it. No plug-ins are loaded yet: the
// manager does not exist and nothing is offered.
#include <cstdint>
#include <windows.h>
#include "framework/winproc/plugin_seam.h"

class UPlugins {
public:
    // The program-wide manager, or null before start-up has loaded the plug-ins.
    static UPlugins* Get();
    // True when a plug-in handled the message.
    bool OfferWindowMessage(void* record, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

// Makes the manager the window procedures' message filter; the program's start calls it.
void InstallPluginMessageFilter();
