#include "foundation/io/safe_save.h"
#include "foundation/io/file_info.h"
#include "foundation/io/file_replace.h"
#include "foundation/io/file_utilities.h"
#include "toolbox/data_files.h"
#include "toolbox/system/native_file.h"
#include "toolbox/system/native_path.h"
#include <string>

namespace {

namespace sys = toolbox_system;

// A temporary file of ours, removed unless it was swapped into place.
class ScratchNear {
public:
    ~ScratchNear() {
        if (!mPath.empty()) sys::DeleteNativeFile(mPath.c_str());
    }
    OSErr Make(const std::string& target) { return caelix_io::MakeUniqueFileNear(target, mPath); }
    const char* Path() const { return mPath.c_str(); }
    void Keep() { mPath.clear(); }

private:
    std::string mPath;
};

OSErr WriteWhole(const char* path, const void* bytes, int32_t count) {
    sys::NativeFile file = sys::kNoNativeFile;
    OSErr err = sys::OpenNativeFile(path, sys::FileAccess::kWrite, sys::FileCreation::kOpenExisting, false, &file);
    if (err != noErr) return err;
    int32_t done = 0;
    if (count > 0) err = sys::WriteNativeFile(file, 0, bytes, count, &done);
    if (err == noErr && done != count) err = ioErr;
    const OSErr closed = sys::CloseNativeFile(file);
    if (err == noErr) err = closed;
    if (err == noErr) err = caelix_io::FlushFileToDisk(path);
    if (err == noErr) {
        uint64_t size = 0;   // what reached the file, not what we meant to write
        err = caelix_io::QueryFileInfo(path, nullptr, &size);
        if (err == noErr && size != uint64_t(count)) err = ioErr;
    }
    return err;
}

}  // namespace

OSErr SaveFileSafely(const FSSpec& target, const void* bytes, int32_t count, OSType creator, OSType fileType) {
    if (count < 0 || (count > 0 && bytes == nullptr)) return paramErr;
    const std::string named = NativePathOfSpec(target);
    if (named.empty()) return bdNamErr;
    // A link stays a link: the save goes to the file it leads to.
    const std::string path = caelix_io::FinalPathOf(named);
    const std::string folder = path.substr(0, sys::NativeNameStart(path));
    if (!folder.empty() && sys::QueryNativePath(folder.c_str()) != sys::PathKind::kFolder) return dirNFErr;
    if (sys::QueryNativePath(path.c_str()) == sys::PathKind::kFolder) return bdNamErr;
    const bool existed = sys::QueryNativePath(path.c_str()) == sys::PathKind::kFile;
    if (OSErr err = caelix_io::CheckReplaceable(path.c_str())) return err;

    ScratchNear scratch;
    if (OSErr err = scratch.Make(path)) return err;
    if (OSErr err = WriteWhole(scratch.Path(), bytes, count)) return err;
    if (OSErr err = caelix_io::ReplaceWithFile(path.c_str(), scratch.Path())) return err;
    scratch.Keep();
    if (!existed && (fileType != 0 || creator != 0)) {
        FSSpec placed;
        if (MakeFileSpecFromPath(named.c_str(), &placed) == noErr) SetFileTypeAndCreator(placed, fileType, creator);
    }
    return noErr;
}
