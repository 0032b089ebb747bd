/*
 * Keeps the index after the latest separator seen: "a/b\c" gives 4, "a/" gives 2.
 */
#include "toolbox/system/native_path.h"

namespace toolbox_system {

std::size_t NativeNameStart(std::string_view path) {
    std::size_t start = 0;
    for (std::size_t i = 0; i < path.size(); ++i)
        if (path[i] == '/' || path[i] == '\\') start = i + 1;
    return start;
}

}  // namespace toolbox_system
