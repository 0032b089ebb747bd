#include "scene/options/font_pane_hooks.h"

namespace {
TFontPaneHooks gHooks;
}

void SetFontPaneHooks(const TFontPaneHooks& hooks) { gHooks = hooks; }
const TFontPaneHooks& GetFontPaneHooks() { return gHooks; }
