#include "plugins/host/plugin_manager.h"

UPlugins* UPlugins::Get() { return nullptr; }

bool UPlugins::OfferWindowMessage(void*, HWND, UINT, WPARAM, LPARAM) { return false; }

void InstallPluginMessageFilter() {
    SetPluginMessageFilter([](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        UPlugins* plugins = UPlugins::Get();
        return plugins != nullptr && plugins->OfferWindowMessage(nullptr, window, message, wParam, lParam);
    });
}
