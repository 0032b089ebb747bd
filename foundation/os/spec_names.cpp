#include "foundation/os/spec_names.h"
#include <cstring>

void GetSpecName(const FSSpec& spec, LString& name, bool dropExtension) {
    char buffer[256] = {0};
    FileSpecToNativeText(spec, buffer, sizeof buffer, kSpecNameOnly);
    std::size_t length = std::strlen(buffer);
    if (dropExtension) {
        if (const char* dot = std::strchr(buffer, '.')) length = std::size_t(dot - buffer);
    }
    name.AssignRaw(buffer, length);
}
