#pragma once
// Replacing a file's whole content without ever losing the old one: the new bytes go to a
// temporary file next to the target, which is flushed, checked and then swapped in.
#include "toolbox/file_spec.h"
#include <cstdint>

// 0 when the target now holds exactly the bytes; otherwise the first failure, and the
// target keeps its former content (or stays absent). A target made new gets the file
// type and creator given (none when both are 0: its name tells its type); an existing one
// keeps its own, and its permissions. A symbolic
// link stays a link and its target gets the bytes. A target that may not be written
// (read-only, or in a folder we may not write to) gives the system's permission error
// (permErr), one another program holds without sharing fBsyErr.
OSErr SaveFileSafely(const FSSpec& target, const void* bytes, int32_t count, OSType creator, OSType fileType);
