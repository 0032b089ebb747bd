/*
 * Looks the key handler up in the scene services at each call.
 */
#include "scene/pane/scene_key_handler.h"

#include "scene/scene_services.h"

SceneKeyHandler GetSceneKeyHandler() { return SceneServices().sceneKey; }
