#pragma once
// Registers the layout classes of the side panels, their views, the side tab strip and the
// popup dialog with the program's class registry.
void RegisterPanelClasses();
