/*
 * Hands out the font popup hooks held by the scene services.
 */
#include "scene/options/font_pane_hooks.h"

#include "scene/scene_services.h"

const TFontPaneHooks& GetFontPaneHooks() { return SceneServices().fontPanes; }
