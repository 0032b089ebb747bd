#pragma once
// The program's layout classes: the framework's first, then the program's own, so that an
// id registered here replaces the framework's creator.
void RegisterProgramClasses();
