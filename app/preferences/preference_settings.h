#pragma once
// Makes the application's preference record the foundations' settings (display formats, a
// new clock's and sky view's defaults, undo levels) and the edition their product identity;
// the start of the program (and of its tools and tests) calls it first.
void InstallProgramFoundations();
