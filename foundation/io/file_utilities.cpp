#include "foundation/io/file_utilities.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/file_replace.h"
#include "foundation/os/program_folder.h"
#include "toolbox/system/native_file.h"
#include "toolbox/system/native_path.h"
#include <cstring>

namespace {

// A temporary file of ours: deleted when it goes out of scope unless kept.
class ScratchFile {
public:
    ~ScratchFile() {
        if (!mPath.empty()) toolbox_system::DeleteNativeFile(mPath.c_str());
    }
    OSErr MakeNear(const std::string& target) { return caelix_io::MakeUniqueFileNear(target, mPath); }
    const char* Path() const { return mPath.c_str(); }
    void Keep() { mPath.clear(); }   // moved into place, or the only copy of something

private:
    std::string mPath;
};

// A scratch copy of from, made next to target.
OSErr CopyNear(const std::string& target, const char* from, ScratchFile& scratch) {
    if (OSErr err = scratch.MakeNear(target)) return err;
    return caelix_io::CopyIntoFile(from, scratch.Path());
}

// Puts from's content in place of target, by a copy next to target and a swap.
OSErr ReplaceByCopy(const std::string& target, const char* from) {
    ScratchFile copy;
    if (OSErr err = CopyNear(target, from, copy)) return err;
    if (OSErr err = caelix_io::ReplaceWithFile(target.c_str(), copy.Path())) return err;
    copy.Keep();
    return noErr;
}

}  // namespace

std::string NativePathOfSpec(const FSSpec& spec) {
    std::string path = FileSpecPath(spec);
    if (toolbox_system::NativeNameStart(path) == 0) path.insert(0, ApplicationFolderPath);
    return path;
}

int32_t ExchangeFiles(const FSSpec& a, const FSSpec& b) {
    // Links keep leading to the files whose contents change places.
    const std::string pathA = caelix_io::FinalPathOf(NativePathOfSpec(a));
    const std::string pathB = caelix_io::FinalPathOf(NativePathOfSpec(b));
    for (const std::string* path : {&pathA, &pathB}) {
        if (toolbox_system::QueryNativePath(path->c_str()) != toolbox_system::PathKind::kFile) return fnfErr;
        if (OSErr err = caelix_io::CheckReplaceable(path->c_str())) return err;
    }
    ScratchFile newA, newB;   // b's content next to a, a's content next to b
    if (OSErr err = CopyNear(pathA, pathB.c_str(), newA)) return err;
    if (OSErr err = CopyNear(pathB, pathA.c_str(), newB)) return err;
    if (OSErr err = caelix_io::ReplaceWithFile(pathA.c_str(), newA.Path())) return err;
    newA.Keep();
    const OSErr err = caelix_io::ReplaceWithFile(pathB.c_str(), newB.Path());
    if (err == noErr) {
        newB.Keep();
        return noErr;
    }
    // a now holds b's content and a's former content lives only in newB: put it back,
    // and should that fail too, leave newB on the disk.
    if (ReplaceByCopy(pathA, newB.Path()) != noErr) newB.Keep();
    return err;
}

int32_t CopyFileSpec(const FSSpec& source, const FSSpec& destination) {
    const std::string from = NativePathOfSpec(source);
    const std::string to = caelix_io::FinalPathOf(NativePathOfSpec(destination));
    if (caelix_io::CheckReplaceable(to.c_str()) != noErr) return wPrErr;
    return ReplaceByCopy(to, from.c_str()) == noErr ? noErr : wPrErr;
}

bool RenameFileSpec(const FSSpec* spec, const LString& newName) {
    if (spec == nullptr) return false;
    std::string path = NativePathOfSpec(*spec);
    std::string target = path.substr(0, toolbox_system::NativeNameStart(path));
    target.append(reinterpret_cast<const char*>(newName.TextPtr()), newName.Length());
    FSSpec from, to;
    if (MakeFileSpecFromPath(path.c_str(), &from) != noErr) return false;
    if (MakeFileSpecFromPath(target.c_str(), &to) == bdNamErr) return false;
    return RenameDataFile(from, to) == noErr;
}

// ---- FileBlock ------------------------------------------------------------------------

FileBlock::FileBlock(LFile& file, int32_t offset, int32_t size) : mFile(&file), mOffset(offset), mSize(size) {}

void FileBlock::Load(bool& loaded) {
    loaded = mLoaded;
    if (mHandle) return;
    try {
        FileRefNum ref = mFile->DataRefNum();
        int32_t fileSize = 0;
        ThrowIfOSErr(GetDataFileSize(ref, &fileSize));
        if (mOffset < 0 || mSize < 0) ThrowLException(paramErr);
        // Checked before allocating: a block past the end is never read (or allocated).
        if (mOffset > fileSize || mSize > fileSize - mOffset) ThrowLException(eofErr);
        mHandle.reset(NewMemoryHandle(mSize));
        ThrowIfNil(mHandle.get());
        LockMemoryHandle(mHandle.get());
        ThrowIfOSErr(SetDataFilePosition(ref, kFromStart, mOffset));
        int32_t count = mSize;
        OSErr err = ReadDataFile(ref, &count, *mHandle);
        UnlockMemoryHandle(mHandle.get());
        ThrowIfOSErr(err);
        mSize = count;
        loaded = mLoaded = true;
    } catch (const LException&) {
        mHandle.reset();
        throw;
    }
}
