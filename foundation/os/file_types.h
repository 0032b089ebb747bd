#pragma once
// Four-character file types told from file names, the one mapping from names to types.
#include "toolbox/file_spec.h"

// The type of the file's name, 0 when it matches nothing. usable (when given) is
// false only for the side files that hold emulated resource parts.
OSType GetFileTypeFromName(const FSSpec& spec, bool* usable);
