#include "foundation/io/file_replace.h"
#include <windows.h>

namespace caelix_io {

namespace {

OSErr LastErrorToOSErr() {
    switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return fnfErr;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return dupFNErr;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return dskFulErr;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT: return wPrErr;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return fBsyErr;
    default: return ioErr;
    }
}

bool FlushFile(const char* path) {
    HANDLE h = CreateFileA(path, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    BOOL ok = FlushFileBuffers(h);
    CloseHandle(h);
    return ok != FALSE;
}

}  // namespace

OSErr detail::SystemCopyIntoFile(const char* from, const char* to) {
    DWORD attributes = GetFileAttributesA(from);
    if (attributes == INVALID_FILE_ATTRIBUTES) return LastErrorToOSErr();
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return fnfErr;
    if (!CopyFileA(from, to, FALSE)) return LastErrorToOSErr();
    // The copy carries the source's attributes: a read-only copy could not be swapped.
    SetFileAttributesA(to, FILE_ATTRIBUTE_NORMAL);
    if (!FlushFile(to)) return LastErrorToOSErr();
    return noErr;
}

OSErr detail::SystemReplaceWithFile(const char* target, const char* replacement) {
    if (!MoveFileExA(replacement, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return LastErrorToOSErr();
    return noErr;
}

}  // namespace caelix_io
