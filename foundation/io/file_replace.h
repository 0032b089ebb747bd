#pragma once
// The few whole-file operations of the system that safe saves need. Paths are native.
#include "toolbox/result_codes.h"
#include <string>

namespace caelix_io {

// Copies from over the file to (created when missing), flushed to the disk. Meant for a
// temporary file of our own: on failure its content is undefined.
OSErr CopyIntoFile(const char* from, const char* to);
// Puts replacement in target's place in one step (target may or may not exist); on
// failure both files stay as they were. What the user set on an existing target stays:
// its permissions (and owner where the system allows), on Windows its security
// descriptor and attributes.
OSErr ReplaceWithFile(const char* target, const char* replacement);

// The file a save of path must replace: the final target of a symbolic link (even one
// whose target does not exist yet), path itself otherwise.
std::string FinalPathOf(const std::string& path);
// noErr when a save may replace target: it is absent, or it opens for writing now. A
// read-only file gives the system's permission error, one another program holds open
// without sharing fBsyErr, as an ordinary save would.
OSErr CheckReplaceable(const char* target);

// Test seam: from the nth call from now on, times calls of CopyIntoFile (ReplaceWithFile)
// fail with ioErr without touching the disk; n = 0 switches failures off.
void FailNthCopyForTesting(int n, int times = 1);
void FailNthReplaceForTesting(int n, int times = 1);

// The temporary file of a save of target: its path with this suffix beside it.
inline constexpr char kScratchSuffix[] = ".cxswap";
std::string ScratchPathFor(const std::string& target);

// Creates a new empty temporary file for a save of nearPath, in its folder, and returns its
// path: ScratchPathFor(nearPath), which replaces one a killed save left; another name when
// that one is in use now or too long. Otherwise the reason none could be made (permErr for
// a folder we may not write to, dirNFErr for a missing one, dskFulErr...).
OSErr MakeUniqueFileNear(const std::string& nearPath, std::string& path);

namespace detail {
// The system's side of the two operations above.
OSErr SystemCopyIntoFile(const char* from, const char* to);
OSErr SystemReplaceWithFile(const char* target, const char* replacement);
std::string SystemFinalPathOf(const std::string& path);
}  // namespace detail

}  // namespace caelix_io
