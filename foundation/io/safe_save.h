#pragma once
// Replacing a file's whole content without ever losing the old one: the new bytes go to a
// temporary file next to the target, which is flushed, checked and then swapped in.
#include "toolbox/file_spec.h"
#include <cstdint>

// 0 when the target now holds exactly the bytes; otherwise the first failure, and the
// target keeps its former content (or stays absent). A target made new gets the file
// type and creator given; an existing one keeps its own.
OSErr SaveFileSafely(const FSSpec& target, const void* bytes, int32_t count, OSType creator, OSType fileType);
