#include "foundation/io/file_replace.h"
#include "toolbox/system/native_file.h"
#include "toolbox/system/native_path.h"
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace caelix_io {

namespace {

using toolbox_system::LastNativeFileError;

struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) close(fd);
    }
};

OSErr CopyContent(int in, int out) {
    char buffer[65536];
    for (;;) {
        ssize_t got = read(in, buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return LastNativeFileError();
        }
        if (got == 0) return noErr;
        for (ssize_t done = 0; done < got;) {
            ssize_t put = write(out, buffer + done, std::size_t(got - done));
            if (put < 0) {
                if (errno == EINTR) continue;
                return LastNativeFileError();
            }
            done += put;
        }
    }
}

// The replacement takes the target's mode and, where we may, its owner and group: a
// file only its owner could read must not become readable by all.
OSErr TakeOwnerAndMode(const char* target, const char* replacement) {
    struct stat info {};
    if (stat(target, &info) != 0) return errno == ENOENT ? OSErr(noErr) : LastNativeFileError();
    // Giving a file away needs privileges; without them the saver owns the new file, as
    // with any other save. Only the mode must hold.
    if (chown(replacement, info.st_uid, info.st_gid) != 0) (void)chown(replacement, uid_t(-1), info.st_gid);
    if (chmod(replacement, info.st_mode & 07777) != 0) return LastNativeFileError();
    return noErr;
}

}  // namespace

OSErr detail::SystemCopyIntoFile(const char* from, const char* to) {
    Fd in{open(from, O_RDONLY | O_CLOEXEC)};
    if (in.fd < 0) return LastNativeFileError();
    struct stat info {};
    if (fstat(in.fd, &info) != 0 || !S_ISREG(info.st_mode)) return fnfErr;
    Fd out{open(to, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)};
    if (out.fd < 0) return LastNativeFileError();
    OSErr err = CopyContent(in.fd, out.fd);
    if (err == noErr && fsync(out.fd) != 0) err = LastNativeFileError();
    if (close(out.fd) != 0 && err == noErr) err = LastNativeFileError();
    out.fd = -1;
    return err;
}

OSErr detail::SystemReplaceWithFile(const char* target, const char* replacement) {
    if (OSErr err = TakeOwnerAndMode(target, replacement)) return err;
    if (std::rename(replacement, target) != 0) return LastNativeFileError();
    return noErr;
}

std::string detail::SystemFinalPathOf(const std::string& path) {
    std::string current = path;
    // As many hops as the system itself follows; a loop is left to the save to report.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return current;
        char link[PATH_MAX];
        ssize_t n = readlink(current.c_str(), link, sizeof link - 1);
        if (n <= 0) return current;
        std::string next(link, std::size_t(n));
        // A relative link is relative to the folder the link lies in.
        if (next.front() != '/') next.insert(0, current.substr(0, toolbox_system::NativeNameStart(current)));
        current = next;
    }
    return current;
}

}  // namespace caelix_io
