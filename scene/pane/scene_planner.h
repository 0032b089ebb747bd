#pragma once
// The observing planner of a scene's window as the objects' contextual commands reach it:
// the planner lives above the scene, which finds it through a finder installed from above.
class TScene;
class TSelection;
class TSituation;

class TScenePlanner {
public:
    virtual ~TScenePlanner() = default;
    virtual bool IsInPlanner(const TSelection& object, TSituation* situation) const = 0;
    // A copy of the object joins the planner's list.
    virtual void AddToPlanner(const TSelection& object) = 0;
    virtual void RemoveFromPlanner(const TSelection& object) = 0;
};

using TScenePlannerFinder = TScenePlanner* (*)(const TScene& scene);
// The scene services' finder; null: no scene has a planner.
TScenePlannerFinder GetScenePlannerFinder();
// The planner of the scene's window, or null.
TScenePlanner* PlannerOf(const TScene& scene);
