#pragma once
// The program's temporary files and two queries on a file named by a specification.
#include "foundation/time/calendar.h"
#include "toolbox/file_spec.h"
#include <cstdint>

// Creates a new empty file with a name of its own ("CXTemp" and a number) in the system's
// temporary folder and gives its specification. The file is made exclusively, so nothing
// already there is touched or reused; the caller opens it (it exists) and removes it
// after use, or lets StTempFileSpec do so. ioErr when no such file could be made.
OSErr MakeTempFileSpec(FSSpec& spec);

// A temporary file for one scope: made on construction, deleted on destruction.
class StTempFileSpec {
public:
    StTempFileSpec() : mResult(MakeTempFileSpec(mSpec)) {}
    StTempFileSpec(const StTempFileSpec&) = delete;
    StTempFileSpec& operator=(const StTempFileSpec&) = delete;
    ~StTempFileSpec();

    OSErr Result() const { return mResult; }
    const FSSpec& Spec() const { return mSpec; }

private:
    FSSpec mSpec;
    OSErr mResult;
};

// The file's last-write time, in universal time. 0, or -43 when the file is missing.
OSErr GetFileModDate(const FSSpec& spec, DateTimeRecord& record);
// The file's size in bytes, split in two 32-bit halves (both 0 on failure). 0 or -43.
OSErr GetFileSpecSize(const FSSpec& spec, uint32_t& low, uint32_t& high);
