/*
 * Maps a whole file read-only into memory and hands it out as an owned object, whose destructor
 * removes the view.
 */
#include "stars/chunks/file_mapping.h"

#include <windows.h>

std::unique_ptr<TMappedFile> TMappedFile::Map(const std::string& path) {
    HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return nullptr;
    LARGE_INTEGER size{};
    const void* view = nullptr;
    // A file of length zero cannot be mapped, so an empty file gives null, just like one that does
    // not open or map.
    if (::GetFileSizeEx(file, &size) && size.QuadPart > 0) {
        HANDLE mapping = ::CreateFileMappingA(file, nullptr, PAGE_READONLY, 0, 0, nullptr);
        if (mapping != nullptr) {
            view = ::MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0);
            ::CloseHandle(mapping);   // the view keeps the mapping alive
        }
    }
    ::CloseHandle(file);
    if (view == nullptr) return nullptr;
    return std::unique_ptr<TMappedFile>(
        new TMappedFile(static_cast<const unsigned char*>(view), size_t(size.QuadPart)));
}

TMappedFile::~TMappedFile() { ::UnmapViewOfFile(mData); }
