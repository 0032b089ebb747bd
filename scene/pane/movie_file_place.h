#pragma once
// Whether a finished movie can take the name the user chose, and the alert that says it
// cannot: a file of that name that is open elsewhere (the media window playing it, another
// program) cannot be replaced, and the recording would be lost.
#include <cstdint>
#include <string>

// 0 when nothing stands in the way (no file of that name, or one that may be replaced);
// otherwise the system's reason (ERROR_SHARING_VIOLATION for a file in use).
uint32_t MovieFileBlock(const std::string& path);

// Tells the user that the movie cannot be saved under the path, naming the file, and why.
void TellMovieNotSaved(const std::string& path, uint32_t reason);
