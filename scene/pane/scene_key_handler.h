#pragma once
// The program's single-key shortcuts of the sky view. The edition installs a handler at
// start-up; the scene offers it every key before its own navigation keys.
#include "foundation/os/event_record.h"

class TScene;

// True when the handler used the key.
using SceneKeyHandler = bool (*)(TScene& scene, const ToolboxEventRecord& event);

// The scene services' handler, or null.
SceneKeyHandler GetSceneKeyHandler();
