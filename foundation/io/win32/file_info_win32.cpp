/*
 * Looks up the temporary folder and a file's size and write time, and flushes a file to disk, each
 * through the ANSI Windows calls.
 */
#include "foundation/io/file_info.h"
#include <windows.h>

namespace caelix_io {

bool SystemTempFolder(std::string& folder) {
    char buffer[MAX_PATH + 1];
    const DWORD length = GetTempPathA(sizeof buffer, buffer);
    // A result above the buffer size is the size needed, and no path was stored.
    if (length == 0 || length >= sizeof buffer) return false;
    folder.assign(buffer, length);
    if (folder.back() != '\\' && folder.back() != '/') folder.push_back('\\');
    return true;
}

OSErr QueryFileInfo(const char* path, SystemTimeRecord* modified, uint64_t* size) {
    // The attributes come from the folder entry: no handle is opened, so sharing modes
    // of other programs do not matter.
    WIN32_FILE_ATTRIBUTE_DATA data {};
    if (path == nullptr || !GetFileAttributesExA(path, GetFileExInfoStandard, &data)) return fnfErr;
    if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return fnfErr;
    // Widened before the shift, which a 32-bit value could not take: high 1 and low 5 give
    // 4294967301.
    if (size != nullptr) *size = (uint64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    if (modified != nullptr) {
        SYSTEMTIME time {};
        // The time is UTC, not local; on failure here the size has already been stored.
        if (!FileTimeToSystemTime(&data.ftLastWriteTime, &time)) return fnfErr;
        modified->year = time.wYear;
        modified->month = time.wMonth;
        modified->dayOfWeek = time.wDayOfWeek;
        modified->day = time.wDay;
        modified->hour = time.wHour;
        modified->minute = time.wMinute;
        modified->second = time.wSecond;
        modified->milliseconds = time.wMilliseconds;
    }
    return noErr;
}

OSErr FlushFileToDisk(const char* path) {
    // FlushFileBuffers needs write access, so a read-only file ends in ioErr.
    HANDLE h = CreateFileA(path, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                           OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_FILE_NOT_FOUND ? fnfErr : ioErr;
    const BOOL ok = FlushFileBuffers(h);
    CloseHandle(h);
    return ok ? noErr : ioErr;
}

}  // namespace caelix_io
