#pragma once
// Registers the observing planner's layout classes with the program's class registry.
void RegisterPlannerClasses();
