#include "foundation/io/local_paths.h"

#include <cctype>

#include "foundation/io/device_names.h"

namespace {
bool IsSeparator(char c) { return c == '\\' || c == '/'; }
}  // namespace

bool IsLocalFilePath(std::string_view path) {
    if (path.empty() || path.size() > kLongestLocalPath) return false;
    if (path.find('\0') != std::string_view::npos) return false;
    // Two leading separators name another host or a device namespace.
    if (path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1])) return false;
    if (path.starts_with("\\??\\")) return false;
    // A colon only after a drive letter: anything else is a stream or a device.
    for (size_t i = 0; i < path.size(); ++i)
        if (path[i] == ':' && !(i == 1 && std::isalpha(static_cast<unsigned char>(path[0])))) return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find_first_of("\\/", start);
        std::string_view component = path.substr(start, end == std::string_view::npos ? path.npos : end - start);
        if (!component.empty() && IsDeviceFileName(component)) return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return !IsSeparator(path.back());
}
