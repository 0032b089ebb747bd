#include "plugins/host/plugin_manager.h"

int32_t gPluginCallDepth = 0;

UPlugins* UPlugins::Get() { return nullptr; }

bool UPlugins::OfferWindowMessage(void*, HWND, UINT, WPARAM, LPARAM) { return false; }
