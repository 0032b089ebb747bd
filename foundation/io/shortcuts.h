#pragma once
// Windows shortcut files (".lnk") named by specifications.
#include "toolbox/file_spec.h"
#include <cstddef>
#include <cstdint>

// A name ending in ".lnk" (any case) is replaced by its target's specification: false
// when it cannot be resolved. Any other name is kept and gives true.
bool ResolveShortcutSpec(FSSpec& spec);

// The shell's resolution of a link file into a target path (empty on failure). Returns the
// system's result code: 0 on success, negative on failure; outside Win32 nothing is a
// shortcut. window may be null (no user interface).
int32_t ResolveShortcut(void* window, const char* linkPath, char* targetPath, std::size_t targetSize);
