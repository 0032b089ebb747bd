/*
 * Carries out the file services with POSIX calls and turns a failed call's errno into a result
 * code. The NativeFile handed out by an open is the descriptor itself. Reads and writes pass their
 * own offset and leave the descriptor's position alone, so their order does not matter to it.
 */
#include "toolbox/system/native_file.h"
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace toolbox_system {
namespace {

// Needs errno as the failing call left it, so take it before another call can change it. Values
// not listed become ioErr.
OSErr FromErrno(int e) {
    switch (e) {
    case ENOENT: return fnfErr;
    case ENOTDIR: return dirNFErr;
    case EEXIST: return dupFNErr;
    case EACCES:
    case EPERM:
    case EISDIR: return permErr;
    case EROFS: return wPrErr;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return dskFulErr;
    case EMFILE:
    case ENFILE: return tmfoErr;
    case ENAMETOOLONG: return bdNamErr;
    case EBUSY:
    case ETXTBSY: return fBsyErr;
    default: return ioErr;
    }
}

int OpenFlags(FileAccess access, FileCreation creation) {
    int flags = O_CLOEXEC;
    flags |= access == FileAccess::kRead ? O_RDONLY : access == FileAccess::kWrite ? O_WRONLY : O_RDWR;
    if (creation == FileCreation::kCreateNew) flags |= O_CREAT | O_EXCL;
    if (creation == FileCreation::kCreateAlways) flags |= O_CREAT | O_TRUNC;
    return flags;
}

}  // namespace

OSErr OpenNativeFile(const char* path, FileAccess access, FileCreation creation, bool /*hidden*/,
                     NativeFile* file) {
    *file = kNoNativeFile;
    int fd;
    // A signal can interrupt the open before it finishes; it is then simply tried again. The
    // process's umask narrows the 0666 mode.
    do fd = ::open(path, OpenFlags(access, creation), 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        // Creating in a folder that does not exist.
        if (errno == ENOENT && creation != FileCreation::kOpenExisting) return dirNFErr;
        return FromErrno(errno);
    }
    struct stat st{};
    // open accepts a folder for reading, so the kind is checked on the descriptor; *file still
    // holds kNoNativeFile here.
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return fnfErr;
    }
    *file = fd;
    return noErr;
}

OSErr CloseNativeFile(NativeFile file) {
    // An interrupted close counts as done: Linux has already released the descriptor, and a second
    // close could hit a newly opened file with the same number.
    return ::close(int(file)) == 0 || errno == EINTR ? OSErr(noErr) : OSErr(ioErr);
}

OSErr ReadNativeFile(NativeFile file, int64_t offset, void* buffer, int32_t count, int32_t* done) {
    auto* out = static_cast<char*>(buffer);
    int32_t got = 0;
    // pread may return less than asked. For 100 bytes at offset 10, a first read of 60 leaves 40
    // to fetch at offset 70.
    while (got < count) {
        ssize_t n = ::pread(int(file), out + got, size_t(count - got), off_t(offset + got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            *done = got;
            return FromErrno(errno);
        }
        // Zero bytes means the end of the file: noErr, with *done below count.
        if (n == 0) break;
        got += int32_t(n);
    }
    *done = got;
    return noErr;
}

OSErr WriteNativeFile(NativeFile file, int64_t offset, const void* buffer, int32_t count, int32_t* done) {
    const auto* in = static_cast<const char*>(buffer);
    int32_t put = 0;
    while (put < count) {
        ssize_t n = ::pwrite(int(file), in + put, size_t(count - put), off_t(offset + put));
        if (n < 0 && errno == EINTR) continue;
        // Zero bytes written is treated as a full disk; going on could loop forever.
        if (n <= 0) {
            *done = put;
            return n < 0 ? FromErrno(errno) : OSErr(dskFulErr);
        }
        put += int32_t(n);
    }
    *done = put;
    return noErr;
}

OSErr GetNativeFileSize(NativeFile file, int64_t* size) {
    struct stat st{};
    if (::fstat(int(file), &st) != 0) return FromErrno(errno);
    *size = int64_t(st.st_size);
    return noErr;
}

OSErr SetNativeFileSize(NativeFile file, int64_t size) {
    int r;
    do r = ::ftruncate(int(file), off_t(size));
    while (r != 0 && errno == EINTR);
    return r == 0 ? OSErr(noErr) : FromErrno(errno);
}

OSErr DeleteNativeFile(const char* path) {
    return ::unlink(path) == 0 ? OSErr(noErr) : FromErrno(errno);
}

OSErr MoveNativeFile(const char* from, const char* to) {
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return noErr;
    // Only these two values lead to the fallback; others, such as EEXIST for a taken name, are
    // final.
    if (errno != EINVAL && errno != ENOSYS) return FromErrno(errno);
    // File systems without the no-replace rename: a hard link also refuses an existing name.
    if (::link(from, to) != 0) return FromErrno(errno);
    // The file has both names at this point. If the old one cannot go, the new one is withdrawn,
    // and the error is saved first because that unlink may change errno.
    if (::unlink(from) != 0) {
        OSErr err = FromErrno(errno);
        ::unlink(to);
        return err;
    }
    return noErr;
}

OSErr LastNativeFileError() { return FromErrno(errno); }

PathKind QueryNativePath(const char* path) {
    struct stat st{};
    if (::stat(path, &st) != 0) return PathKind::kNothing;
    return S_ISDIR(st.st_mode) ? PathKind::kFolder : PathKind::kFile;
}

}  // namespace toolbox_system
