/*
 * Carries out the file services with Win32 calls and turns the last error into a result code. The
 * NativeFile is the system handle cast to an integer. Reads and writes name their offset in an
 * OVERLAPPED structure, so they do not depend on the file pointer, which the resize moves.
 */
#include "toolbox/system/native_file.h"
#include <windows.h>

namespace toolbox_system {
namespace {

// Takes the error as a value, so callers can save it before another system call replaces it. Codes
// not listed become ioErr.
OSErr FromLastError(DWORD e) {
    switch (e) {
    case ERROR_FILE_NOT_FOUND: return fnfErr;
    case ERROR_PATH_NOT_FOUND: return dirNFErr;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return dupFNErr;
    case ERROR_ACCESS_DENIED: return permErr;
    case ERROR_WRITE_PROTECT: return wPrErr;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return fBsyErr;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return dskFulErr;
    case ERROR_TOO_MANY_OPEN_FILES: return tmfoErr;
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE: return bdNamErr;
    case ERROR_INVALID_DRIVE: return nsvErr;
    default: return ioErr;
    }
}

HANDLE AsHandle(NativeFile file) { return reinterpret_cast<HANDLE>(file); }

bool IsFolder(const char* path) {
    DWORD a = GetFileAttributesA(path);
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

// Splits the offset into two 32-bit halves: 0x100000010 gives Offset 0x10 and OffsetHigh 1.
OVERLAPPED At(int64_t offset) {
    OVERLAPPED o{};
    o.Offset = DWORD(uint64_t(offset));
    o.OffsetHigh = DWORD(uint64_t(offset) >> 32);
    return o;
}

}  // namespace

OSErr OpenNativeFile(const char* path, FileAccess access, FileCreation creation, bool hidden,
                     NativeFile* file) {
    *file = kNoNativeFile;
    DWORD desired = access == FileAccess::kRead    ? GENERIC_READ
                    : access == FileAccess::kWrite ? GENERIC_WRITE
                                                   : GENERIC_READ | GENERIC_WRITE;
    // A reader has to share write access too, or its open would fail while a writer holds the
    // file.
    DWORD share = access == FileAccess::kRead ? FILE_SHARE_READ | FILE_SHARE_WRITE : FILE_SHARE_READ;
    DWORD disposition = creation == FileCreation::kOpenExisting ? OPEN_EXISTING
                        : creation == FileCreation::kCreateNew  ? CREATE_NEW
                                                                : CREATE_ALWAYS;
    // Replacing a hidden file only works when the new attributes say hidden too.
    DWORD attributes = hidden ? FILE_ATTRIBUTE_HIDDEN : FILE_ATTRIBUTE_NORMAL;
    HANDLE h = CreateFileA(path, desired, share, nullptr, disposition, attributes, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
        // Saved before IsFolder, whose own system call may change the last error.
        DWORD e = GetLastError();
        // Opening a folder is refused as access denied, the same code as for a protected file, so
        // the path is queried to tell them apart. For kCreateNew the folder means a taken name,
        // otherwise no such file.
        if (e == ERROR_ACCESS_DENIED && IsFolder(path))
            return creation == FileCreation::kCreateNew ? dupFNErr : fnfErr;
        return FromLastError(e);
    }
    *file = reinterpret_cast<NativeFile>(h);
    return noErr;
}

OSErr CloseNativeFile(NativeFile file) {
    return CloseHandle(AsHandle(file)) ? OSErr(noErr) : OSErr(ioErr);
}

OSErr ReadNativeFile(NativeFile file, int64_t offset, void* buffer, int32_t count, int32_t* done) {
    auto* out = static_cast<char*>(buffer);
    int32_t got = 0;
    // Each pass asks for what is still missing, at an offset moved on by what has arrived: after
    // 60 of 100 bytes from offset 10, 40 from offset 70.
    while (got < count) {
        OVERLAPPED at = At(offset + got);
        DWORD n = 0;
        if (!ReadFile(AsHandle(file), out + got, DWORD(count - got), &n, &at)) {
            DWORD e = GetLastError();
            // With an explicit offset, a read starting at the end fails with this error instead of
            // returning zero bytes. Both cases end the loop with noErr and a short *done.
            if (e == ERROR_HANDLE_EOF) break;
            *done = got;
            return FromLastError(e);
        }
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
        OVERLAPPED at = At(offset + put);
        DWORD n = 0;
        if (!WriteFile(AsHandle(file), in + put, DWORD(count - put), &n, &at)) {
            *done = put;
            return FromLastError(GetLastError());
        }
        // Success without progress would repeat forever, so it is reported as a full disk.
        if (n == 0) {
            *done = put;
            return dskFulErr;
        }
        put += int32_t(n);
    }
    *done = put;
    return noErr;
}

OSErr GetNativeFileSize(NativeFile file, int64_t* size) {
    LARGE_INTEGER s{};
    if (!GetFileSizeEx(AsHandle(file), &s)) return FromLastError(GetLastError());
    *size = s.QuadPart;
    return noErr;
}

OSErr SetNativeFileSize(NativeFile file, int64_t size) {
    LARGE_INTEGER to{};
    to.QuadPart = size;
    // SetEndOfFile cuts or extends the file at the file pointer, so the pointer must be moved
    // first.
    if (!SetFilePointerEx(AsHandle(file), to, nullptr, FILE_BEGIN) || !SetEndOfFile(AsHandle(file)))
        return FromLastError(GetLastError());
    return noErr;
}

OSErr DeleteNativeFile(const char* path) {
    if (DeleteFileA(path)) return noErr;
    DWORD e = GetLastError();
    // A missing folder also means a missing file here: both give fnfErr, where FromLastError alone
    // would answer dirNFErr.
    return e == ERROR_PATH_NOT_FOUND ? OSErr(fnfErr) : FromLastError(e);
}

OSErr MoveNativeFile(const char* from, const char* to) {
    // No flags: an existing target is kept and nothing is copied across volumes.
    if (MoveFileExA(from, to, 0)) return noErr;
    // A target that exists arrives here as ERROR_ALREADY_EXISTS and becomes dupFNErr.
    return FromLastError(GetLastError());
}

OSErr LastNativeFileError() { return FromLastError(GetLastError()); }

PathKind QueryNativePath(const char* path) {
    DWORD a = GetFileAttributesA(path);
    if (a == INVALID_FILE_ATTRIBUTES) return PathKind::kNothing;
    return (a & FILE_ATTRIBUTE_DIRECTORY) ? PathKind::kFolder : PathKind::kFile;
}

}  // namespace toolbox_system
