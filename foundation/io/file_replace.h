#pragma once
// The few whole-file operations of the system that safe saves need. Paths are native.
#include "toolbox/result_codes.h"
#include <string>

namespace caelix_io {

// Copies from over the file to (created when missing), flushed to the disk. Meant for a
// temporary file of our own: on failure its content is undefined.
OSErr CopyIntoFile(const char* from, const char* to);
// Puts replacement in target's place in one step (target may or may not exist); on
// failure both files stay as they were.
OSErr ReplaceWithFile(const char* target, const char* replacement);

// Test seam: from the nth call from now on, times calls of CopyIntoFile (ReplaceWithFile)
// fail with ioErr without touching the disk; n = 0 switches failures off.
void FailNthCopyForTesting(int n, int times = 1);
void FailNthReplaceForTesting(int n, int times = 1);

// Creates a new empty file with a name of its own in the folder of nearPath and returns
// its path; false when none could be made.
bool MakeUniqueFileNear(const std::string& nearPath, std::string& path);

namespace detail {
// The system's side of the two operations above.
OSErr SystemCopyIntoFile(const char* from, const char* to);
OSErr SystemReplaceWithFile(const char* target, const char* replacement);
}  // namespace detail

}  // namespace caelix_io
