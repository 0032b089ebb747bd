/*
 * Scans from the front, because a trail byte can only be recognised by the lead byte before it.
 */
#include "toolbox/system/native_path.h"
#include <windows.h>

namespace toolbox_system {

std::size_t NativeNameStart(std::string_view path) {
    std::size_t start = 0;
    // A drive prefix counts as a separator: "C:name" gives 2, "C:\name" gives 3.
    if (path.size() >= 2 && path[1] == ':' &&
        ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')))
        start = 2;
    for (std::size_t i = start; i < path.size(); ++i) {
        if (IsDBCSLeadByte(BYTE(path[i]))) {
            ++i;   // the trail byte may look like a separator
            continue;
        }
        if (path[i] == '\\' || path[i] == '/') start = i + 1;
    }
    return start;
}

}  // namespace toolbox_system
