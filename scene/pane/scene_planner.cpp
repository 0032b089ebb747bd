#include "scene/pane/scene_planner.h"
#include "toolbox/hook_list.h"

namespace {
TScenePlannerFinder gFinder = nullptr;
const THookName kScenePlannerHook("scene: planner of a scene", [] { return gFinder != nullptr; });
}  // namespace

void SetScenePlannerFinder(TScenePlannerFinder finder) { gFinder = finder; }
TScenePlannerFinder GetScenePlannerFinder() { return gFinder; }
TScenePlanner* PlannerOf(const TScene& scene) { return gFinder != nullptr ? gFinder(scene) : nullptr; }
