#include "foundation/io/file_replace.h"
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace caelix_io {

namespace {

OSErr ErrnoToOSErr(int e) {
    switch (e) {
    case ENOENT: return fnfErr;
    case EEXIST: return dupFNErr;
    case ENOSPC: return dskFulErr;
    case EACCES:
    case EPERM:
    case EROFS: return wPrErr;
    default: return ioErr;
    }
}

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
            return ErrnoToOSErr(errno);
        }
        if (got == 0) return noErr;
        for (ssize_t done = 0; done < got;) {
            ssize_t put = write(out, buffer + done, std::size_t(got - done));
            if (put < 0) {
                if (errno == EINTR) continue;
                return ErrnoToOSErr(errno);
            }
            done += put;
        }
    }
}

}  // namespace

OSErr detail::SystemCopyIntoFile(const char* from, const char* to) {
    Fd in{open(from, O_RDONLY | O_CLOEXEC)};
    if (in.fd < 0) return ErrnoToOSErr(errno);
    struct stat info {};
    if (fstat(in.fd, &info) != 0 || !S_ISREG(info.st_mode)) return fnfErr;
    Fd out{open(to, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)};
    if (out.fd < 0) return ErrnoToOSErr(errno);
    OSErr err = CopyContent(in.fd, out.fd);
    if (err == noErr && fsync(out.fd) != 0) err = ErrnoToOSErr(errno);
    if (close(out.fd) != 0 && err == noErr) err = ErrnoToOSErr(errno);
    out.fd = -1;
    return err;
}

OSErr detail::SystemReplaceWithFile(const char* target, const char* replacement) {
    if (std::rename(replacement, target) != 0) return ErrnoToOSErr(errno);
    return noErr;
}

}  // namespace caelix_io
