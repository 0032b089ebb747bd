/*
 * Turns native paths into FSSpec records and back. The record's name holds the whole path, a
 * length byte followed by up to 255 bytes. Both Make calls check the path before filling the
 * record: a refused path leaves it empty, while a path to nothing gives fnfErr with the record
 * filled, so it can still be used to create the file.
 */
#include "toolbox/file_spec.h"
#include "toolbox/system/native_file.h"
#include "toolbox/system/native_path.h"
#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

// Fills spec with a path already known to be usable, and says whether it exists.
OSErr FillSpec(std::string_view path, FSSpec* spec) {
    *spec = FSSpec{};
    spec->name[0] = uint8_t(path.size());
    std::memcpy(spec->name + 1, path.data(), path.size());
    return FileSpecExists(*spec) ? noErr : fnfErr;
}

OSErr CheckPath(std::string_view path) {
    // A path that does not fit is refused: a cut path would name another file.
    if (path.empty() || path.size() > 255) return bdNamErr;
    return path.find('\0') == std::string_view::npos ? noErr : bdNamErr;
}

std::string_view PathOf(const FSSpec& spec) {
    return {reinterpret_cast<const char*>(spec.name + 1), spec.name[0]};
}

std::string_view PartOf(std::string_view path, FileSpecTextPart part) {
    // Name and folder are cut at the same place, so folder followed by name is the whole path
    // again.
    std::size_t nameStart = toolbox_system::NativeNameStart(path);
    switch (part) {
    case kSpecNameOnly: return path.substr(nameStart);
    case kSpecFolderOnly: return path.substr(0, nameStart);
    default: return path;
    }
}

}  // namespace

OSErr MakeFileSpecFromPath(const char* nativePath, FSSpec* spec) {
    if (!spec) return paramErr;
    *spec = FSSpec{};
    if (!nativePath) return paramErr;
    // Looks at no more than 256 bytes; a length of 256 is enough for CheckPath to refuse the path
    // as too long.
    std::string_view path(nativePath, strnlen(nativePath, 256));
    if (OSErr err = CheckPath(path)) return err;
    return FillSpec(path, spec);
}

// The first two arguments are ignored; pascalName alone must hold the path.
OSErr MakeFileSpec(int16_t /*vRefNum*/, int32_t /*parID*/, const unsigned char* pascalName, FSSpec* spec) {
    if (!spec) return paramErr;
    if (!pascalName) {
        *spec = FSSpec{};
        return paramErr;
    }
    // Copy first: the name may be the record's own.
    std::string path(reinterpret_cast<const char*>(pascalName + 1), pascalName[0]);
    if (OSErr err = CheckPath(path)) {
        *spec = FSSpec{};
        return err;
    }
    return FillSpec(path, spec);
}

OSErr FileSpecToNativeText(const FSSpec& spec, char* buffer, int32_t bufSize, FileSpecTextPart part) {
    if (!buffer || bufSize <= 0) return paramErr;
    std::string_view text = PartOf(PathOf(spec), part);
    // One byte is kept for the terminator. With bufSize 5, "abcdefg" becomes "abcd" and the result
    // is bdNamErr, so a cut text is still terminated.
    std::size_t n = std::min(text.size(), std::size_t(bufSize - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
    return n == text.size() ? noErr : bdNamErr;
}

std::string FileSpecPath(const FSSpec& spec) { return std::string(PathOf(spec)); }

bool FileSpecExists(const FSSpec& spec) {
    if (spec.name[0] == 0) return false;
    // Any kind except kNothing counts as existing.
    return toolbox_system::QueryNativePath(FileSpecPath(spec).c_str()) != toolbox_system::PathKind::kNothing;
}
