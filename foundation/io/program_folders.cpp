/*
 * Settles where the program, its data, its discs and the user's preferences lie, and registers
 * each place under a folder kind that later lookups go by. InitProgramFolders runs the steps in a
 * fixed order, because the copying of initial preferences needs the data folder, the preferences
 * folder and the edition's subfolder name to be known. Missing discs are merely recorded as not
 * found; a missing program, data or preferences folder makes the whole start fail. The outcome
 * stays in gReady.
 */
#include "foundation/foundation_string_lists.h"
#include "foundation/io/program_folders.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/file_info.h"
#include "foundation/io/file_utilities.h"
#include "foundation/io/shortcuts.h"
#include "foundation/os/program_folder.h"
#include "foundation/os/volume_labels.h"
#include "foundation/io/find_data_file.h"
#include "foundation/io/user_folder.h"
#include <cstring>
#include <filesystem>
#include <system_error>

namespace {

constexpr int16_t kGenericDataFolderItem = 20;
constexpr int16_t kSecondDiscListID = 5015;
constexpr int16_t kOptionsFolderItem = 6;
constexpr int16_t kInitialPrefsFolderItem = 7;
constexpr int16_t kInitialPrefsFileItem = 5;
constexpr char kUserFolderName[] = "Caelix";
constexpr char kTempPrefsFolderName[] = "CXPPrefs";
constexpr char kDiscRootFolder[] = "CX";

bool gReady = false;
LStr255 gPrefsSubFolder;

// Continues the style of a folder path that ends in its separator; an empty path, or one without a
// final slash, gives a backslash.
char SeparatorOf(const std::string& folder) {
    return !folder.empty() && folder.back() == '/' ? '/' : '\\';
}

bool IsFolder(const std::string& path) {
    std::error_code error;
    // The error_code form does not throw for an unreadable or malformed path; it simply counts as
    // no folder.
    return std::filesystem::is_directory(std::filesystem::path(path), error);
}

// The folder exists afterwards (made now, last level only, when new is given).
bool MakeFolder(const std::string& path, bool* made) {
    if (IsFolder(path)) return true;
    std::error_code error;
    const bool created = std::filesystem::create_directory(std::filesystem::path(path), error) && !error;
    // Left untouched when the folder already existed, so the caller has to preset the flag.
    if (made != nullptr) *made = created;
    return created;
}

void InitDisc(int16_t kind, const std::string& label, const std::string& relativePath) {
    // Registered as not found first, so the kind has a definite state when no volume carries the
    // label.
    SetFolderKindLocation(kind, std::string(), fnfErr);
    std::string root;
    if (!FindVolumeByLabel(label, root)) return;
    // Nothing is put between the two parts, so the root must end in its own separator.
    const std::string path = root + relativePath;
    // The path is kept even when the folder is missing; only the status tells the two cases apart.
    SetFolderKindLocation(kind, path, IsFolder(path) ? noErr : fnfErr);
}

// The user's folder, made on first start; the system's temporary folder when the profile
// has none. newFolder tells whether it was made now.
bool InitPreferencesFolder(bool& newFolder) {
    newFolder = false;
    std::string base;
    if (std::string folder; ProfileUserFolderPath(folder)) {
        // A profile folder that cannot be made is no failure yet: control falls through to the
        // temporary folder.
        if (MakeFolder(folder, &newFolder)) {
            SetFolderKindLocation(kPreferencesFolderKind, folder);
            return true;
        }
    }
    if (!caelix_io::SystemTempFolder(base)) return false;
    const std::string folder = base + kTempPrefsFolderName + SeparatorOf(base);
    // Passing null leaves newFolder false, so the fallback folder never receives the initial
    // preferences.
    if (!MakeFolder(folder, nullptr)) return false;
    SetFolderKindLocation(kPreferencesFolderKind, folder);
    return true;
}

// A first start gets the shipped initial preferences; a failed copy leaves none.
void CopyInitialPreferences() {
    const LStr255 name(kFileNamesListID, kInitialPrefsFileItem);
    FSSpec source, target;
    if (FindDataFile(kDataFolderKind, LStr255(kFolderNamesListID, kInitialPrefsFolderItem), name, source, false) !=
        noErr)
        return;
    const int16_t found = FindProductDataFolder(name, target);
    // fnfErr is the normal case on a first start: the target does not exist yet, but the spec says
    // where it belongs. Other errors leave no usable target.
    if (found == noErr || found == fnfErr) CopyFileSpec(source, target);
}

}  // namespace

// Only composes the path; whether the folder exists is left to the caller.
bool ProfileUserFolderPath(std::string& path) {
    std::string base;
    if (!SystemUserDataFolder(base)) return false;
    path = base + kUserFolderName + SeparatorOf(base);
    return true;
}

// Failures inside are thrown as LException and end as false. Kinds registered before the failure
// keep their locations, so callers must go by the result or by ProgramFoldersReady.
bool InitProgramFolders(const EditionFolderNames& names) {
    gReady = false;
    try {
        const std::string program = ApplicationFolderPath;
        if (program.empty() || !IsFolder(program)) ThrowLException(kAssertCode);
        SetFolderKindLocation(kProgramFolderKind, program);

        std::string data;
        // The edition's own data folder is preferred; the generic name is tried only when that one
        // does not resolve.
        if (!ResolveFolderInProgramFolder(names.dataFolder, data) &&
            !ResolveFolderInProgramFolder(LStr255(kProgramAddressesListID, kGenericDataFolderItem), data))
            ThrowLException(kAssertCode);
        SetFolderKindLocation(kDataFolderKind, data);

        const char sep = SeparatorOf(program);
        // With separator '/', disc folder "A" and data folder "B", the path below the disc's root
        // is "CX/A/B/".
        InitDisc(kProductDiscFolderKind, ToStdString(names.discLabel),
                 std::string(kDiscRootFolder) + sep + ToStdString(names.discFolder) + sep + ToStdString(names.dataFolder) + sep);
        InitDisc(kSecondDiscFolderKind, ToStdString(LStr255(kSecondDiscListID, 1)),
                 ToStdString(LStr255(kSecondDiscListID, 2)) + sep);

        // Has to be set before the initial preferences are copied, because FindProductDataFolder
        // looks in this subfolder.
        gPrefsSubFolder = names.prefsFolder;
        bool newFolder = false;
        if (!InitPreferencesFolder(newFolder)) ThrowLException(kAssertCode);
        // Limited to a folder made just now, so preferences from earlier starts are not replaced.
        if (newFolder) CopyInitialPreferences();
        gReady = true;
    } catch (const LException&) {
        gReady = false;
    }
    return gReady;
}

bool ProgramFoldersReady() { return gReady; }

// Finds a folder beside the program, either a real one or one that a shortcut of the same name
// points to. The path is assigned only on success and then ends in a separator.
bool ResolveFolderInProgramFolder(const LString& name, std::string& path) {
    const std::string program = ApplicationFolderPath;
    if (program.empty() || name.Length() == 0) return false;
    const char sep = SeparatorOf(program);
    if (IsFolder(program + ToStdString(name))) {
        path = program + ToStdString(name) + sep;
        return true;
    }
    const std::string link = program + ToStdString(name) + ".lnk";
    char target[260] = {0};
    // A negative result is a failure. Targets of one or two characters, such as a bare "C:", are
    // refused as well.
    if (ResolveShortcut(nullptr, link.c_str(), target, sizeof target) < 0 || std::strlen(target) <= 2) return false;
    std::string folder = target;
    if (folder.back() != '\\' && folder.back() != '/') folder.push_back('\\');
    // A shortcut can outlive its target, so the folder is tested before it is accepted.
    if (!IsFolder(folder)) return false;
    path = folder;
    return true;
}

bool ResolveNamedFolder(int16_t kind, int16_t listID, int16_t item, bool create, std::string& path) {
    return ResolveFolderKind(kind, LStr255(listID, item), create, path);
}

bool ResolveOptionsFolder(bool create, std::string& path) {
    return ResolveNamedFolder(kPreferencesFolderKind, kFolderNamesListID, kOptionsFolderItem, create, path);
}

// Depends on gPrefsSubFolder, which is empty until InitProgramFolders has set it.
int16_t FindProductDataFolder(const LString& fileName, FSSpec& out) {
    return FindDataFile(kPreferencesFolderKind, gPrefsSubFolder, fileName, out, true);
}

void GetFolderLocation(int16_t kind, std::string& path, int16_t& status) { FolderKindLocation(kind, path, status); }

OSErr MakeSpecInFolder(const std::string& folderPath, const LString& name, FSSpec& out) {
    std::string path = folderPath;
    // An empty folder path gets no separator, which leaves the bare name.
    if (!path.empty() && path.back() != '\\' && path.back() != '/') path.push_back(SeparatorOf(path));
    path += ToStdString(name);
    return MakeFileSpecFromPath(path.c_str(), &out);
}

int16_t ResolveSpecAndTestFolder(FSSpec& spec, bool& isFolder) {
    const int16_t result = ResolveShortcutSpec(spec) ? noErr : fnfErr;
    // Tested after the resolution, on whatever the spec names by then, and set even when the
    // result is fnfErr.
    isFolder = IsFolder(FileSpecPath(spec));
    return result;
}

void ResetProgramFoldersForTesting() {
    gReady = false;
    gPrefsSubFolder.AssignRaw("", 0);
    // Relies on the disc kinds having the highest numbers: they go back to not found, the kinds
    // below them to an empty path with noErr.
    for (int16_t kind = 0; kind <= kSecondDiscFolderKind; ++kind)
        SetFolderKindLocation(kind, std::string(), kind >= kProductDiscFolderKind ? fnfErr : noErr);
}
