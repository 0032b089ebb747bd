/*
 * Answers questions about the temporary folder and about single files through POSIX calls, and
 * forces a file's content to disk.
 */
#include "foundation/io/file_info.h"
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace caelix_io {

// An empty TMPDIR counts as unset. The folder is filled in even when the result is false.
bool SystemTempFolder(std::string& folder) {
    const char* tmp = std::getenv("TMPDIR");
    folder = (tmp != nullptr && *tmp != '\0') ? tmp : "/tmp";
    if (folder.back() != '/') folder.push_back('/');
    struct stat info {};
    return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

OSErr QueryFileInfo(const char* path, SystemTimeRecord* modified, uint64_t* size) {
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file passes; a folder or device is
    // reported as not found.
    if (path == nullptr || stat(path, &info) != 0 || !S_ISREG(info.st_mode)) return fnfErr;
    if (size != nullptr) *size = uint64_t(info.st_size);
    if (modified != nullptr) {
        std::tm fields {};
        const std::time_t seconds = info.st_mtime;
        // The time is given in UTC, not local time.
        if (gmtime_r(&seconds, &fields) == nullptr) return fnfErr;
        modified->year = uint16_t(fields.tm_year + 1900);
        modified->month = uint16_t(fields.tm_mon + 1);
        modified->dayOfWeek = uint16_t(fields.tm_wday);
        modified->day = uint16_t(fields.tm_mday);
        modified->hour = uint16_t(fields.tm_hour);
        modified->minute = uint16_t(fields.tm_min);
        // A leap second, 60, is stored as 59.
        modified->second = uint16_t(fields.tm_sec > 59 ? 59 : fields.tm_sec);
        modified->milliseconds = 0;
    }
    return noErr;
}

OSErr FlushFileToDisk(const char* path) {
    // Without O_CREAT a missing file stays missing and gives fnfErr. Syncing this new descriptor
    // also covers data written earlier through others.
    const int fd = open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? fnfErr : ioErr;
    const bool ok = fsync(fd) == 0;
    close(fd);
    return ok ? noErr : ioErr;
}

}  // namespace caelix_io
