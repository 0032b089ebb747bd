/*
 * Finds files by name in six numbered folders, kept in one table that the functions here share.
 * FindDataFile takes the folder's path, has ResolveFolderKind check or make the sub-folder, and
 * turns the joined path into a specification; a miss in the data folder can go on to the product
 * disc. SetFolderKindLocation has to come before lookups that should use other places than the
 * defaults.
 */
#include "foundation/io/find_data_file.h"
#include "foundation/os/program_folder.h"
#include <array>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace {

constexpr int kFolderKinds = 6;

struct FolderRecord {
    std::string path;   // empty: the program folder
    int16_t status = 0;
};

std::array<FolderRecord, kFolderKinds>& Folders() {
    // Built on the first call, so the table is ready even for code that runs before main.
    static std::array<FolderRecord, kFolderKinds> folders = [] {
        std::array<FolderRecord, kFolderKinds> made {};
        made[kProductDiscFolderKind].status = fnfErr;
        made[kSecondDiscFolderKind].status = fnfErr;
        return made;
    }();
    return folders;
}

bool ValidKind(int16_t kind) { return kind >= 0 && kind < kFolderKinds; }

// The kind indexes the table unchecked: callers test it with ValidKind first.
std::string KindPath(int16_t kind) {
    const std::string& path = Folders()[size_t(kind)].path;
    return path.empty() ? std::string(ApplicationFolderPath) : path;
}

// The separator the folder's own path uses.
char SeparatorOf(const std::string& folder) {
    return !folder.empty() && folder.back() == '\\' ? '\\' : '/';
}

std::string_view View(const LString& text) {
    return {reinterpret_cast<const char*>(text.TextPtr()), text.Length()};
}

}  // namespace

void SetFolderKindLocation(int16_t kind, const std::string& path, int16_t status) {
    if (!ValidKind(kind)) return;
    Folders()[size_t(kind)] = FolderRecord{path, status};
}

bool ResolveFolderKind(int16_t kind, const LString& folder, bool create, std::string& path) {
    if (!ValidKind(kind) || Folders()[size_t(kind)].status != noErr) return false;
    const std::string base = KindPath(kind);
    std::string candidate = base;
    // The base has to end with a separator already: "D:/Data/" and "Maps" join to "D:/Data/Maps",
    // which gets its own "/" below.
    candidate.append(View(folder));
    std::error_code error;
    const std::filesystem::path native(candidate);
    if (!std::filesystem::is_directory(native, error)) {
        // A plain file of that name ends the call here, even with create set.
        if (!create || std::filesystem::exists(native, error)) return false;
        if (!std::filesystem::create_directory(native, error) || error) return false;
    }
    candidate.push_back(SeparatorOf(base));
    // Assigned only on success; a false answer leaves the caller's path as it was.
    path = candidate;
    return true;
}

int16_t FindDataFile(int16_t kind, const LString& folder, const LString& fileName, FSSpec& out, bool create) {
    if (!ValidKind(kind)) return paramErr;
    const int16_t status = Folders()[size_t(kind)].status;
    if (status != noErr) return status;

    std::string location;
    int16_t result = fnfErr;
    if (folder.Length() <= 1) {
        location = KindPath(kind);
    } else if (!ResolveFolderKind(kind, folder, create, location)) {
        location.clear();
    }
    if (!location.empty()) {
        std::string path = location;
        path.append(View(fileName));
        if (path.size() > 255) path.resize(255);
        result = MakeFileSpecFromPath(path.c_str(), &out);
    }
    // The recursion goes one step at most, since the kind is then no longer kDataFolderKind. The
    // disc lookup gets the same out and may overwrite it, and create applies there too.
    if (result == fnfErr && kind == kDataFolderKind && Folders()[kProductDiscFolderKind].status == noErr)
        return FindDataFile(kProductDiscFolderKind, folder, fileName, out, create);
    return result;
}

void FolderKindLocation(int16_t kind, std::string& path, int16_t& status) {
    if (!ValidKind(kind)) {
        path.clear();
        status = paramErr;
        return;
    }
    path = KindPath(kind);
    status = Folders()[size_t(kind)].status;
}

bool IsBareFileName(const LString& name) {
    const uint8_t length = name.Length();
    if (length == 0) return false;
    if ((length == 1 && name[1] == '.') || (length == 2 && name[1] == '.' && name[2] == '.')) return false;
    // An int: a uint8_t index never passes 255, the longest name.
    for (int i = 1; i <= length; ++i) {
        const unsigned char c = name[uint8_t(i)];
        // c is unsigned, so bytes from 0x80 up pass instead of counting as negative and below
        // 0x20.
        if (c < 0x20 || c == '\\' || c == '/' || c == ':') return false;
    }
    return true;
}
