#include "scene/pane/scene_key_handler.h"

namespace {
SceneKeyHandler gSceneKeyHandler = nullptr;
}  // namespace

SceneKeyHandler GetSceneKeyHandler() { return gSceneKeyHandler; }

SceneKeyHandler SetSceneKeyHandler(SceneKeyHandler handler) {
    const SceneKeyHandler previous = gSceneKeyHandler;
    gSceneKeyHandler = handler;
    return previous;
}
