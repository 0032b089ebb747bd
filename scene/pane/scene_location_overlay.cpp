#include "scene/pane/scene_location_overlay.h"

namespace {
TSceneLocationOverlay gOverlay = nullptr;
}

TSceneLocationOverlay SetSceneLocationOverlay(TSceneLocationOverlay overlay) {
    const TSceneLocationOverlay previous = gOverlay;
    gOverlay = overlay;
    return previous;
}

void DrawSceneLocationOverlay(TScene& scene) {
    if (gOverlay != nullptr) gOverlay(scene);
}
