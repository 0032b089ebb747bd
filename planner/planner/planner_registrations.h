#pragma once
// Registers the observing planner's layout classes with the program's class registry.
void RegisterPlannerClasses();
// What the planner offers the floors below it: the planner browser of a scene.
void RegisterPlannerHooks();
