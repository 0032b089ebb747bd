#pragma once
// The few file services of the operating system that the toolbox's data files need.
// Paths are native byte strings (the ANSI code page on Win32). Results are already
// translated into the toolbox's result codes.
#include "toolbox/result_codes.h"
#include <cstdint>

namespace toolbox_system {

using NativeFile = std::intptr_t;
constexpr NativeFile kNoNativeFile = -1;

enum class FileAccess : uint8_t { kRead, kWrite, kReadWrite };
enum class FileCreation : uint8_t {
    kOpenExisting,   // fnfErr when missing
    kCreateNew,      // dupFNErr when present, dirNFErr when the folder is missing
    kCreateAlways,   // replaces any content
};

// Read-only opens let others read and write; opens for writing let others read.
// A folder is never opened as a file (fnfErr). hidden marks a newly created file hidden
// where the system has such an attribute.
OSErr OpenNativeFile(const char* path, FileAccess access, FileCreation creation, bool hidden,
                     NativeFile* file);
OSErr CloseNativeFile(NativeFile file);
// Reads up to count bytes at offset; *done is what was read (less only at the end).
OSErr ReadNativeFile(NativeFile file, int64_t offset, void* buffer, int32_t count, int32_t* done);
// Writes count bytes at offset; *done is what was written (less only on failure).
OSErr WriteNativeFile(NativeFile file, int64_t offset, const void* buffer, int32_t count, int32_t* done);
OSErr GetNativeFileSize(NativeFile file, int64_t* size);
OSErr SetNativeFileSize(NativeFile file, int64_t size);

OSErr DeleteNativeFile(const char* path);
// Moves a file to a new path; never replaces an existing file (dupFNErr).
OSErr MoveNativeFile(const char* from, const char* to);

// The last failure of a system file call on this thread (errno, or the Win32 last error)
// as a result code, for services that call the system themselves.
OSErr LastNativeFileError();

enum class PathKind : uint8_t { kNothing, kFile, kFolder };
PathKind QueryNativePath(const char* path);

}  // namespace toolbox_system
