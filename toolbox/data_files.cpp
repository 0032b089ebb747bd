// Reading and writing open data files. The position (mark) lives in the table; the
// system reads and writes at explicit offsets.
#include "toolbox/data_files.h"
#include "toolbox/data_file_table.h"
#include <algorithm>

using toolbox_detail::OpenFile;
using toolbox_detail::OpenFiles;
namespace sys = toolbox_system;

namespace {

// Sizes and positions of these calls are signed 32-bit.
constexpr int64_t kLargestFileSize = INT32_MAX;

// The file's size as these calls can see it.
OSErr VisibleSize(const OpenFile& file, int64_t* size) {
    // The caller sets *size beforehand, since min reads it even when the call fails.
    OSErr err = sys::GetNativeFileSize(file.native, size);
    *size = std::min(*size, kLargestFileSize);
    return err;
}

// Anything but the first two values means read and write; OpenDataFile has checked the range
// before.
sys::FileAccess AccessFor(int8_t permission) {
    if (permission == kReadPermission) return sys::FileAccess::kRead;
    return permission == kWritePermission ? sys::FileAccess::kWrite : sys::FileAccess::kReadWrite;
}

}  // namespace

OSErr OpenDataFile(const FSSpec& spec, int8_t permission, FileRefNum* refNum) {
    if (!refNum) return paramErr;
    *refNum = 0;
    if (permission < kReadPermission || permission > kReadWritePermission) return paramErr;
    auto file = std::make_unique<OpenFile>();
    if (OSErr err = toolbox_detail::SpecNativePath(spec, &file->path)) return err;
    file->canRead = permission != kWritePermission;
    file->canWrite = permission != kReadPermission;

    auto& table = OpenFiles();
    // Held from the check to the insertion, so that two threads cannot both find the path free and
    // open it for writing.
    std::lock_guard lock(table.mutex);
    if (file->canWrite && table.IsOpen(file->path, true)) return opWrErr;
    OSErr err = sys::OpenNativeFile(file->path.c_str(), AccessFor(permission), sys::FileCreation::kOpenExisting,
                                    false, &file->native);
    if (err == dirNFErr) return fnfErr;   // no such file, whichever part is missing
    if (err) return err;
    // When the table is full, Insert drops the file it was given, and the destructor closes the
    // native handle.
    FileRefNum number = table.Insert(std::move(file));
    if (number == 0) return tmfoErr;
    *refNum = number;
    return noErr;
}

namespace {

// Moves up to *count bytes at the file's position through the system call given, and
// the position with them; short is the result when fewer bytes moved without an error.
template <typename SystemCall>
OSErr Transfer(FileRefNum refNum, int32_t* count, bool writing, OSErr shortResult, SystemCall&& call) {
    if (!count) return paramErr;
    int32_t asked = *count;
    *count = 0;
    auto& table = OpenFiles();
    // The lock is held through the system call as well, so the file cannot be closed under it; in
    // return, transfers on different files wait for each other.
    std::lock_guard lock(table.mutex);
    OpenFile* file = table.Find(refNum);
    if (!file) return rfNumErr;
    if (asked < 0) return paramErr;
    if (!(writing ? file->canWrite : file->canRead)) return permErr;
    // Stops the transfer at the largest position: with the mark at 2147483640 and 100 bytes asked,
    // n is 7 and the caller gets the short result. The mark never passes that limit, so n is not
    // negative.
    int32_t n = int32_t(std::min<int64_t>(asked, kLargestFileSize - file->mark));
    int32_t done = 0;
    OSErr err = call(*file, n, &done);
    // Position and count follow the bytes reported as moved even when the call failed, so the two
    // stay in step.
    file->mark += done;
    *count = done;
    if (err) return err;
    // Compared with what was asked, not with n, so a request cut at the size limit counts as
    // short. Asking for 0 bytes gives noErr even at the end of the file.
    return done < asked ? shortResult : OSErr(noErr);
}

}  // namespace

OSErr ReadDataFile(FileRefNum refNum, int32_t* count, void* buffer) {
    // A null buffer is fine when nothing is to be moved; a null count is left for Transfer to
    // refuse.
    if (!buffer && count && *count > 0) {
        *count = 0;
        return paramErr;
    }
    return Transfer(refNum, count, false, eofErr, [buffer](const OpenFile& file, int32_t n, int32_t* done) {
        return sys::ReadNativeFile(file.native, file.mark, buffer, n, done);
    });
}

OSErr WriteDataFile(FileRefNum refNum, int32_t* count, const void* buffer) {
    if (!buffer && count && *count > 0) {
        *count = 0;
        return paramErr;
    }
    return Transfer(refNum, count, true, dskFulErr, [buffer](const OpenFile& file, int32_t n, int32_t* done) {
        return sys::WriteNativeFile(file.native, file.mark, buffer, n, done);
    });
}

OSErr GetDataFileSize(FileRefNum refNum, int32_t* size) {
    if (!size) return paramErr;
    *size = 0;
    auto& table = OpenFiles();
    std::lock_guard lock(table.mutex);
    OpenFile* file = table.Find(refNum);
    if (!file) return rfNumErr;
    int64_t native = 0;
    if (OSErr err = sys::GetNativeFileSize(file->native, &native)) return err;
    // Here a larger file is an error, whereas VisibleSize caps the size so that positioning still
    // works.
    if (native > kLargestFileSize) return ioErr;   // cannot be told in 32 bits
    *size = int32_t(native);
    return noErr;
}

OSErr SetDataFileSize(FileRefNum refNum, int32_t size) {
    auto& table = OpenFiles();
    std::lock_guard lock(table.mutex);
    OpenFile* file = table.Find(refNum);
    if (!file) return rfNumErr;
    if (size < 0) return paramErr;
    if (!file->canWrite) return permErr;
    // The mark is changed only once the size is: cutting to 100 bytes moves a mark of 150 to 100
    // and leaves one of 40 alone.
    if (OSErr err = sys::SetNativeFileSize(file->native, size)) return err;
    file->mark = std::min<int64_t>(file->mark, size);
    return noErr;
}

OSErr GetDataFilePosition(FileRefNum refNum, int32_t* position) {
    if (!position) return paramErr;
    *position = 0;
    auto& table = OpenFiles();
    std::lock_guard lock(table.mutex);
    OpenFile* file = table.Find(refNum);
    if (!file) return rfNumErr;
    *position = int32_t(file->mark);
    return noErr;
}

OSErr SetDataFilePosition(FileRefNum refNum, int16_t mode, int32_t offset) {
    auto& table = OpenFiles();
    std::lock_guard lock(table.mutex);
    OpenFile* file = table.Find(refNum);
    if (!file) return rfNumErr;
    if (mode != kFromStart && mode != kFromEnd && mode != kFromMark) return paramErr;
    int64_t size = 0;
    // The size is capped at 2^31 - 1, so the mark always fits the 32 bits GetDataFilePosition
    // returns.
    if (OSErr err = VisibleSize(*file, &size)) return err;
    int64_t base = mode == kFromStart ? 0 : mode == kFromEnd ? size : file->mark;
    // Added in 64 bits, so no offset can overflow. In a file of 100 bytes, kFromEnd with -30 gives
    // 70, while +10 gives 110, which sets the mark to 100 and returns eofErr.
    int64_t target = base + offset;
    if (target < 0) return posErr;
    if (target > size) {
        file->mark = size;
        return eofErr;
    }
    file->mark = target;
    return noErr;
}

OSErr CloseDataFile(FileRefNum refNum) {
    auto& table = OpenFiles();
    std::lock_guard lock(table.mutex);
    // The number is freed even if closing then reports an error, so a second call gets rfNumErr.
    std::unique_ptr<OpenFile> file = table.Take(refNum);
    if (!file) return rfNumErr;
    OSErr err = sys::CloseNativeFile(file->native);
    // Cleared so that the destructor does not close the same handle again.
    file->native = sys::kNoNativeFile;
    return err;
}
