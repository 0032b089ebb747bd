#pragma once
// While the horizon is edited, its editor sees the scene's clicks and keys first. The
// horizon installs it at start-up; without one the scene handles them as always.
#include <cstdint>

#include "foundation/geometry/points_rects.h"

class TScene;

class THorizonEditHooks {
public:
    virtual ~THorizonEditHooks() = default;
    // A click of the selection tool at the point (local): true when the editor took it
    // (it then followed the drag until the button was released).
    virtual bool Click(TScene& scene, QDPoint start) = 0;
    // A key's character code: true when the editor used it.
    virtual bool Key(TScene& scene, int32_t charCode, bool control) = 0;
};

// Whether the button that started the press is still down (its release not yet queued).
bool IsSceneButtonHeld();

// The scene services' editor, or null.
THorizonEditHooks* GetHorizonEditHooks();
