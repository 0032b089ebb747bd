/*
 * Asks the scene services for the finder at each call, so no finder or planner is kept here.
 */
#include "scene/pane/scene_planner.h"

#include "scene/scene_services.h"

TScenePlannerFinder GetScenePlannerFinder() { return SceneServices().plannerOf; }
TScenePlanner* PlannerOf(const TScene& scene) {
    const TScenePlannerFinder finder = SceneServices().plannerOf;
    return finder != nullptr ? finder(scene) : nullptr;
}
