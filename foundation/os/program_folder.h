#pragma once
// Process-wide facts that the program's start records once.

// The program's folder as a zero-terminated native path ending with a separator; empty
// until the start fills it. It does not change afterwards.
extern char ApplicationFolderPath[200];

// True while the media layer is running: code that releases memory handles during
// destruction skips the release while it is false.
extern bool gQuickTimeRunning;

// Fills ApplicationFolderPath from the program file's full path: everything up to and
// including its last separator. A path that does not fit leaves it empty.
void SetApplicationFolderFromProgramPath(const char* programPath);
