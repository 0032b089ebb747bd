#include "scene/pane/scene_key_handler.h"
#include "toolbox/hook_list.h"

namespace {
SceneKeyHandler gSceneKeyHandler = nullptr;
const THookName kSceneKeyHook("scene: scene keys", [] { return gSceneKeyHandler != nullptr; });
}  // namespace

SceneKeyHandler GetSceneKeyHandler() { return gSceneKeyHandler; }

SceneKeyHandler SetSceneKeyHandler(SceneKeyHandler handler) {
    const SceneKeyHandler previous = gSceneKeyHandler;
    gSceneKeyHandler = handler;
    return previous;
}
