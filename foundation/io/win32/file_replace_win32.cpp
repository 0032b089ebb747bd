#include "foundation/io/file_replace.h"
#include "toolbox/system/native_file.h"
#include "toolbox/system/native_host.h"
#include <windows.h>
#include <vector>

namespace caelix_io {

namespace {

using toolbox_system::LastNativeFileError;

bool FlushFile(const char* path) {
    HANDLE h = CreateFileA(path, GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return false;
    BOOL ok = FlushFileBuffers(h);
    CloseHandle(h);
    return ok != FALSE;
}

std::wstring Wide(const char* text) {
    int n = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (n <= 0) return {};
    std::wstring wide(std::size_t(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), n);
    wide.resize(std::size_t(n - 1));
    return wide;
}

constexpr DWORD kKeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// The target's attributes set again where the replacement did not carry them over.
void KeepAttributes(const char* target, DWORD attributes) {
    if (attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & kKeptAttributes) != (GetFileAttributesA(target) & kKeptAttributes))
        SetFileAttributesA(target, (attributes & kKeptAttributes) ? attributes & kKeptAttributes : FILE_ATTRIBUTE_NORMAL);
}

// Wine carries ReplaceFile out in several steps (the old file moved aside, then the new one
// moved in): a program ended between them left nothing under the target's name. There the
// new file takes the target's access rights first and then replaces it in one rename.
OSErr ReplaceByOneRename(const char* target, const char* replacement) {
    const DWORD attributes = GetFileAttributesA(target);
    // A read-only file is not replaced, as ReplaceFile would not.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY)) return permErr;
    DWORD needed = 0;
    GetFileSecurityA(target, DACL_SECURITY_INFORMATION, nullptr, 0, &needed);
    if (needed > 0) {
        std::vector<BYTE> descriptor(needed);
        if (GetFileSecurityA(target, DACL_SECURITY_INFORMATION, descriptor.data(), needed, &needed))
            SetFileSecurityA(replacement, DACL_SECURITY_INFORMATION, descriptor.data());
    }
    if (!MoveFileExA(replacement, target, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return LastNativeFileError();
    KeepAttributes(target, attributes);
    return noErr;
}

}  // namespace

OSErr detail::SystemCopyIntoFile(const char* from, const char* to) {
    DWORD attributes = GetFileAttributesA(from);
    if (attributes == INVALID_FILE_ATTRIBUTES) return LastNativeFileError();
    if (attributes & FILE_ATTRIBUTE_DIRECTORY) return fnfErr;
    if (!CopyFileA(from, to, FALSE)) return LastNativeFileError();
    // The copy carries the source's attributes: a read-only copy could not be swapped.
    SetFileAttributesA(to, FILE_ATTRIBUTE_NORMAL);
    if (!FlushFile(to)) return LastNativeFileError();
    return noErr;
}

OSErr detail::SystemReplaceWithFile(const char* target, const char* replacement) {
    if (GetFileAttributesA(target) == INVALID_FILE_ATTRIBUTES) {
        // Nothing to keep: a plain move, which never replaces a file made meanwhile.
        if (!MoveFileExA(replacement, target, MOVEFILE_WRITE_THROUGH)) return LastNativeFileError();
        return noErr;
    }
    if (toolbox_system::IsRunningUnderWine()) return ReplaceByOneRename(target, replacement);
    // ReplaceFile keeps the target's security descriptor, attributes and streams; a bare
    // rename would give the file the folder's defaults.
    const std::wstring to = Wide(target), from = Wide(replacement);
    if (to.empty() || from.empty()) return bdNamErr;
    const DWORD attributes = GetFileAttributesA(target);
    if (ReplaceFileW(to.c_str(), from.c_str(), nullptr, 0, nullptr, nullptr)) {
        // Not every implementation carries the attributes over: set them again.
        KeepAttributes(target, attributes);
        return noErr;
    }
    const DWORD e = GetLastError();
    if (e == ERROR_UNABLE_TO_MOVE_REPLACEMENT) {
        // The old file is gone and the new one, whole and flushed, still has its own name:
        // put it in place rather than leave the target missing.
        if (MoveFileExA(replacement, target, MOVEFILE_WRITE_THROUGH)) return noErr;
        return LastNativeFileError();
    }
    SetLastError(e);
    return LastNativeFileError();
}

std::string detail::SystemFinalPathOf(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) return path;
    HANDLE h = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (h == INVALID_HANDLE_VALUE) return path;
    std::vector<char> buffer(MAX_PATH + 1);
    DWORD n = GetFinalPathNameByHandleA(h, buffer.data(), DWORD(buffer.size()), FILE_NAME_NORMALIZED);
    if (n >= buffer.size()) {
        buffer.resize(n + 1);
        n = GetFinalPathNameByHandleA(h, buffer.data(), DWORD(buffer.size()), FILE_NAME_NORMALIZED);
    }
    CloseHandle(h);
    if (n == 0 || n >= buffer.size()) return path;
    std::string final(buffer.data(), n);
    if (final.starts_with("\\\\?\\UNC\\")) return "\\\\" + final.substr(8);
    if (final.starts_with("\\\\?\\")) return final.substr(4);
    return final;
}

}  // namespace caelix_io
