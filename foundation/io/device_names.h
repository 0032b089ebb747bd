#pragma once
// The system's device names (CON, PRN, AUX, NUL, CONIN$, CONOUT$, COM0-9, LPT0-9): a file
// name whose part before the first dot is one of them, in any case and with trailing
// blanks, opens the device in any folder and with any extension. Every name that comes
// from outside and becomes a file name is checked with this one test.
#include <string_view>

bool IsDeviceFileName(std::string_view name);
