/*
 * Maps a file through POSIX calls for as long as the TMappedFile lives, which owns the view and
 * unmaps it on destruction.
 */
#include "stars/chunks/file_mapping.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

std::unique_ptr<TMappedFile> TMappedFile::Map(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return nullptr;
    struct stat info {};
    void* view = MAP_FAILED;
    // mmap rejects a zero length, so an empty file leaves view at MAP_FAILED and yields null.
    if (::fstat(fd, &info) == 0 && info.st_size > 0)
        view = ::mmap(nullptr, size_t(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    ::close(fd);   // the mapping stays valid
    if (view == MAP_FAILED) return nullptr;
    return std::unique_ptr<TMappedFile>(new TMappedFile(static_cast<const unsigned char*>(view), size_t(info.st_size)));
}

TMappedFile::~TMappedFile() { ::munmap(const_cast<unsigned char*>(mData), mSize); }
