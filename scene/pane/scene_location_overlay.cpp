/*
 * Passes the scene to the location overlay installed in the scene services, if any.
 */
#include "scene/pane/scene_location_overlay.h"

#include "scene/scene_services.h"

void DrawSceneLocationOverlay(TScene& scene) {
    if (const auto overlay = SceneServices().locationOverlay) overlay(scene);
}
