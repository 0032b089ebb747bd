#pragma once
// What the text-file services need of the system beyond the toolbox's data files: the
// temporary folder, a file's date and size read from its attributes, and a flush to disk.
// Paths are native.
#include "foundation/time/local_clock.h"
#include "toolbox/result_codes.h"
#include <cstdint>
#include <string>

namespace caelix_io {

// The system's temporary folder, ending with a separator; false when there is none.
bool SystemTempFolder(std::string& folder);
// Last-write time (universal time) and size. The file is not opened, so a file that
// another program holds open without sharing is still seen. fnfErr when it is missing
// or is a folder.
OSErr QueryFileInfo(const char* path, SystemTimeRecord* modified, uint64_t* size);
// Writes what the system still buffers of the file to the disk.
OSErr FlushFileToDisk(const char* path);

}  // namespace caelix_io
