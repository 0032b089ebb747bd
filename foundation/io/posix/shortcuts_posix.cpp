#include "foundation/io/shortcuts.h"

// Outside Win32 there are no shell links: resolution always fails.
int32_t ResolveShortcut(void*, const char*, char* targetPath, std::size_t targetSize) {
    if (targetPath && targetSize > 0) targetPath[0] = '\0';
    return int32_t(0x80004005);   // the shell's generic failure
}
