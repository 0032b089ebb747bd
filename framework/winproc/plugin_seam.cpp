/*
 * Keeps one replaceable filter and the shared call depth; with no filter set, every offer answers
 * false.
 */
#include "framework/winproc/plugin_seam.h"

int32_t gPluginCallDepth = 0;

namespace {

PluginMessageFilter gFilter = nullptr;

}  // namespace

void SetPluginMessageFilter(PluginMessageFilter filter) { gFilter = filter; }

bool OfferMessageToPlugins(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return gFilter != nullptr && gFilter(window, message, wParam, lParam);
}
