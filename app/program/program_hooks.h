#pragma once
// The answers of the upper floors that the lower ones ask for through hooks: the
// constellation at a click for the object menu, the constellation of an image read from a
// list, and the graph of a body and its moons. The start installs them.
void InstallProgramHooks();
void RemoveProgramHooks();
