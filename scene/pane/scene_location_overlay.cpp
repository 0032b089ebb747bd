#include "scene/pane/scene_location_overlay.h"
#include "toolbox/hook_list.h"

namespace {
TSceneLocationOverlay gOverlay = nullptr;
const THookName kLocationOverlayHook("scene: location overlay", [] { return gOverlay != nullptr; });
}

TSceneLocationOverlay SetSceneLocationOverlay(TSceneLocationOverlay overlay) {
    const TSceneLocationOverlay previous = gOverlay;
    gOverlay = overlay;
    return previous;
}

void DrawSceneLocationOverlay(TScene& scene) {
    if (gOverlay != nullptr) gOverlay(scene);
}
