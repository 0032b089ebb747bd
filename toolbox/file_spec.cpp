// Placeholder until the file-specification layer lands.
#include "toolbox/file_spec.h"
#include <cstring>
OSErr MakeFileSpecFromPath(const char* nativePath, FSSpec* spec) {
    size_t n = std::strlen(nativePath);
    if (n > 255) return bdNamErr;
    *spec = FSSpec{};
    spec->name[0] = uint8_t(n);
    std::memcpy(spec->name + 1, nativePath, n);
    return noErr;
}
