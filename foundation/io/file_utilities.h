#pragma once
// Services on whole files: exchanging two files' contents, copying one file over another,
// renaming a file in its folder, and a block of a file read into memory on first use.
// None of them ever deletes the last copy of a content: new content is written to a
// temporary file next to its target and then put in the target's place in one step.
#include "foundation/core/lstring.h"
#include "foundation/io/file_stream.h"
#include "foundation/io/memory_streams.h"
#include <string>

// The native path of a specification; a bare file name names a file of the program's folder.
std::string NativePathOfSpec(const FSSpec& spec);

// 0, or what made the exchange fail: fnfErr when either file is missing, the system's
// permission error for one that may not be written, dskFulErr, fBsyErr... Both files then
// keep their contents (should even the restoring step fail, a temporary file next to b
// keeps a's former content).
int32_t ExchangeFiles(const FSSpec& a, const FSSpec& b);
// 0, or -44 when the copy failed; the destination then keeps its content.
int32_t CopyFileSpec(const FSSpec& source, const FSSpec& destination);
// Renames the file within its folder; never replaces another file. True on success.
bool RenameFileSpec(const FSSpec* spec, const LString& newName);

class FileBlock {
public:
    // file's data must be open while the block is loaded; the file is not owned.
    FileBlock(LFile& file, int32_t offset, int32_t size);

    // Reads the block unless it is present. loaded receives whether it had been loaded
    // before this call. A failure is thrown and leaves no handle behind.
    void Load(bool& loaded);
    Handle GetHandle() const { return mHandle.get(); }
    int32_t Size() const { return mSize; }

private:
    OwnedHandle mHandle;
    LFile* mFile;
    int32_t mOffset;
    int32_t mSize;
    bool mLoaded = false;
};
