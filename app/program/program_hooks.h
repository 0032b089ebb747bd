#pragma once
// The answers of the upper floors that the lower ones ask for through hooks and that go
// with the application: the object menu's plug-in items and the constellation at a click,
// the constellation of an image read from a list, the graph of a body and its moons, the
// documents of plug-ins, the status line's telescope and the places files. The start
// installs them; the end removes those that reach the application's documents and plug-ins.
void InstallProgramHooks();
void RemoveProgramHooks();
