#include "plugins/online/netscape.h"

// The host builds hand nothing to the system and read no clipboard.
bool ShellOpen(const char*) { return false; }
bool ReadClipboardText(std::string&) { return false; }
