// Creating, deleting and moving data files together with their type records: the
// hidden side file "<path>.#TYP" holding type and creator, big-endian.
#include "toolbox/data_file_table.h"
#include "toolbox/data_files.h"
#include <array>

using toolbox_detail::OpenFiles;
using toolbox_detail::SpecNativePath;
namespace sys = toolbox_system;

namespace {

std::string SidePath(const std::string& path) { return path + kFileTypeSideSuffix; }

// A folder at the path does not count, so the callers below answer fnfErr for one.
bool IsFile(const std::string& path) { return sys::QueryNativePath(path.c_str()) == sys::PathKind::kFile; }

// Replaces the whole side file. Bytes 0 to 3 hold the type and 4 to 7 the creator, highest byte
// first: a type of 0x4D454E55 is stored as 4D 45 4E 55. ReadTypeRecord depends on this layout.
OSErr WriteTypeRecord(const std::string& path, OSType fileType, OSType creator) {
    std::array<unsigned char, 8> record{};
    for (int i = 0; i < 4; ++i) {
        record[size_t(i)] = uint8_t(fileType >> (24 - 8 * i));
        record[size_t(4 + i)] = uint8_t(creator >> (24 - 8 * i));
    }
    std::string side = SidePath(path);
    sys::NativeFile file = sys::kNoNativeFile;
    OSErr err = sys::OpenNativeFile(side.c_str(), sys::FileAccess::kWrite, sys::FileCreation::kCreateAlways, true,
                                    &file);
    if (err) return err;
    int32_t done = 0;
    err = sys::WriteNativeFile(file, 0, record.data(), int32_t(record.size()), &done);
    // The close runs even after a failed write, and its own error counts only when the write had
    // none, so the first failure is the one reported.
    OSErr closeErr = sys::CloseNativeFile(file);
    if (!err) err = closeErr;
    if (err) sys::DeleteNativeFile(side.c_str());   // no half-written record
    return err;
}

// The outputs are assigned after all eight bytes have arrived; until then they keep what the
// caller put there. An open failure, a read error and a short record all come back as fnfErr.
OSErr ReadTypeRecord(const std::string& path, OSType* fileType, OSType* creator) {
    std::array<unsigned char, 8> record{};
    sys::NativeFile file = sys::kNoNativeFile;
    OSErr err = sys::OpenNativeFile(SidePath(path).c_str(), sys::FileAccess::kRead, sys::FileCreation::kOpenExisting,
                                    false, &file);
    if (err) return fnfErr;
    int32_t done = 0;
    err = sys::ReadNativeFile(file, 0, record.data(), int32_t(record.size()), &done);
    sys::CloseNativeFile(file);
    if (err || done != int32_t(record.size())) return fnfErr;   // a damaged record tells nothing
    *fileType = *creator = 0;
    for (size_t i = 0; i < 4; ++i) {
        *fileType = (*fileType << 8) | record[i];
        *creator = (*creator << 8) | record[4 + i];
    }
    return noErr;
}

}  // namespace

// Makes an empty data file and then its record. A failed open returns before the cleanup at the
// end, so a file that was already there is not deleted by it.
OSErr CreateDataFile(const FSSpec& spec, OSType creator, OSType fileType) {
    std::string path;
    if (OSErr err = SpecNativePath(spec, &path)) return err;
    sys::NativeFile file = sys::kNoNativeFile;
    OSErr err = sys::OpenNativeFile(path.c_str(), sys::FileAccess::kWrite, sys::FileCreation::kCreateNew, false, &file);
    if (err) return err;
    err = sys::CloseNativeFile(file);
    if (!err) err = WriteTypeRecord(path, fileType, creator);
    // A file without its type record would not be found by type later.
    if (err) sys::DeleteNativeFile(path.c_str());
    return err;
}

OSErr DeleteFileSpec(const FSSpec& spec) {
    std::string path;
    if (OSErr err = SpecNativePath(spec, &path)) return err;
    auto& table = OpenFiles();
    // Held from the open check to the last deletion, so code that takes this mutex cannot change
    // the table in between.
    std::lock_guard lock(table.mutex);
    if (table.IsOpen(path, false)) return fBsyErr;
    OSErr err = sys::DeleteNativeFile(path.c_str());
    // A missing folder means a missing file to the caller.
    if (err == dirNFErr) return fnfErr;
    if (err) return err;
    sys::DeleteNativeFile(SidePath(path).c_str());   // files created elsewhere have none
    return noErr;
}

OSErr RenameDataFile(const FSSpec& from, const FSSpec& to) {
    std::string source, target;
    if (OSErr err = SpecNativePath(from, &source)) return err;
    if (OSErr err = SpecNativePath(to, &target)) return err;
    auto& table = OpenFiles();
    std::lock_guard lock(table.mutex);
    if (table.IsOpen(source, false)) return fBsyErr;
    if (!IsFile(source)) return fnfErr;
    if (OSErr err = sys::MoveNativeFile(source.c_str(), target.c_str())) return err;
    // A record left behind by a file deleted elsewhere must not give the moved file its type.
    std::string sourceSide = SidePath(source), targetSide = SidePath(target);
    sys::DeleteNativeFile(targetSide.c_str());
    // Without a source record the move is already complete, and the target has no record either.
    if (!IsFile(sourceSide)) return noErr;
    OSErr err = sys::MoveNativeFile(sourceSide.c_str(), targetSide.c_str());
    // The caller gets the error of the record's move, not the result of moving the data file back.
    if (err) sys::MoveNativeFile(target.c_str(), source.c_str());   // all or nothing
    return err;
}

// Both outputs are zero after any failure past the null check. fnfErr can mean a missing file or
// one without a readable record.
OSErr GetFileTypeAndCreator(const FSSpec& spec, OSType* fileType, OSType* creator) {
    if (!fileType || !creator) return paramErr;
    *fileType = *creator = 0;
    std::string path;
    if (OSErr err = SpecNativePath(spec, &path)) return err;
    if (!IsFile(path)) return fnfErr;
    return ReadTypeRecord(path, fileType, creator);
}

// The file must exist first, otherwise a side file would be written for no data file.
OSErr SetFileTypeAndCreator(const FSSpec& spec, OSType fileType, OSType creator) {
    std::string path;
    if (OSErr err = SpecNativePath(spec, &path)) return err;
    if (!IsFile(path)) return fnfErr;
    return WriteTypeRecord(path, fileType, creator);
}
