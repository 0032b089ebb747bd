#pragma once
// Why the system did not load a plug-in module, in the program's words.
#include "foundation/core/lstring.h"
#include <windows.h>

// The reason for the loader's error (GetLastError after LoadLibrary): no program library, a
// start-up that failed or crashed, a function nobody has; for a file that could not be read,
// the reason the file alerts give; else the system's error by its number.
LStr255 ModuleLoadFailureReason(DWORD error);
