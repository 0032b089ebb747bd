#include "app/media/media_files.h"
#include "foundation/io/device_names.h"

#include "foundation/io/device_names.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {
std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = char(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }
}  // namespace

uint8_t MediaKindOfName(std::string_view name) {
    size_t separator = name.find_last_of("\\/:");
    std::string_view leaf = separator == std::string_view::npos ? name : name.substr(separator + 1);
    size_t dot = leaf.rfind('.');
    if (dot == std::string_view::npos) return kMediaMovie;
    static const std::array<const char*, 6> kPictureTypes = {".PCT", ".JPG", ".PICT", ".GIF", ".PNG", ".TIFF"};
    std::string extension = Upper(leaf.substr(dot));
    for (const char* type : kPictureTypes)
        if (extension == type) return kMediaPicture;
    return kMediaMovie;
}

bool IsLocalMediaPath(std::string_view path) {
    if (path.empty() || path.size() > kLongestMediaPath) return false;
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

bool IsBareMediaName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find_first_of("\\/:") != std::string_view::npos) return false;
    return IsLocalMediaPath(name);
}

bool ResolveMediaBesideDocument(const std::string& documentPath, std::string_view name, std::string& out) {
    if (!IsBareMediaName(name)) return false;
    size_t separator = documentPath.find_last_of("\\/");
    if (separator == std::string::npos) return false;
    std::string path = documentPath.substr(0, separator + 1);
    path.append(name);
    if (!IsLocalMediaPath(path)) return false;
    out = std::move(path);
    return true;
}
