#include "scene/pane/scene_planner.h"

namespace {
TScenePlannerFinder gFinder = nullptr;
}  // namespace

void SetScenePlannerFinder(TScenePlannerFinder finder) { gFinder = finder; }
TScenePlannerFinder GetScenePlannerFinder() { return gFinder; }
TScenePlanner* PlannerOf(const TScene& scene) { return gFinder != nullptr ? gFinder(scene) : nullptr; }
