/*
 * Sorts media names into pictures and movies by extension, and builds the path of a media file
 * lying beside a document. The kind comes from the name alone; no file is opened.
 */
#include "app/media/media_files.h"

#include "foundation/io/local_paths.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {
std::string Upper(std::string_view text) {
    std::string out(text);
    // toupper is undefined for negative values, so bytes above 127 are made unsigned first.
    for (char& c : out) c = char(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

uint8_t MediaKindOfName(std::string_view name) {
    // The folder part is cut off first, so its dots do not count: "C:\a.png\clip" has no extension
    // and is a movie.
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

bool IsLocalMediaPath(std::string_view path) { return IsLocalFilePath(path); }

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
    // The joined path is checked again, since a good name in a long folder can still be refused.
    // The output is assigned only after this check.
    if (!IsLocalMediaPath(path)) return false;
    out = std::move(path);
    return true;
}
