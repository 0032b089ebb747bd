#pragma once
// The hooks of the lower floors, installed by the libraries that answer them, one
// registration function each, in the order of tools/floors.txt. The process's start runs
// it before the first window is made.
void RegisterProgramHooks();
