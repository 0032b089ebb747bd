/*
 * Walks a folder through one Win32 search handle and turns each accepted entry into a file
 * specification; two helpers find a drive by its label and give a folder's path. The caller steers
 * FindNext by the index: 1 opens a new search, any other value continues the open one. The handle
 * is closed when the entries run out, when a new search starts and on destruction.
 */
#include "framework/files/file_finder.h"
#include "foundation/core/exceptions.h"
#include "foundation/io/shortcuts.h"
#include <cstring>
#include <string>

namespace {

bool Accept(const WIN32_FIND_DATAA& entry, const std::string& folder, bool includeFolders, FSSpec& spec,
            bool& isFolder) {
    isFolder = (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    // This also drops the "." and ".." entries that Win32 lists in a folder.
    if (entry.cFileName[0] == '.') return false;
    if (entry.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_TEMPORARY))
        return false;
    if (isFolder && !includeFolders) return false;
    const std::string path = folder + entry.cFileName;
    if (MakeFileSpecFromPath(path.c_str(), &spec) != noErr) return false;
    // The specification may now name the shortcut's target, while isFolder still describes the
    // directory entry itself.
    return ResolveShortcutSpec(spec);
}

}  // namespace

TFileFinder::~TFileFinder() { Close(); }

void TFileFinder::Close() {
    if (mSearch != INVALID_HANDLE_VALUE) FindClose(mSearch);
    // Resetting the handle makes a second Close harmless and tells FindNext that no search is
    // open.
    mSearch = INVALID_HANDLE_VALUE;
}

bool TFileFinder::FindNext(int16_t* index, int16_t, int32_t, const LString& folderPath, FSSpec& spec,
                           bool includeFolders, bool& isFolder) {
    isFolder = false;
    const std::string folder(reinterpret_cast<const char*>(folderPath.TextPtr()), folderPath.Length());
    const std::string pattern = folder + "*";
    WIN32_FIND_DATAA entry{};
    bool have = false;
    // With any other index and no open search, have stays false and the call ends as if the folder
    // were exhausted.
    if (*index == 1) {
        Close();
        mSearch = FindFirstFileA(pattern.c_str(), &entry);
        have = mSearch != INVALID_HANDLE_VALUE;
    } else if (mSearch != INVALID_HANDLE_VALUE) {
        have = FindNextFileA(mSearch, &entry) != FALSE;
    }
    // If the first two entries are skipped and the third is accepted, the index goes from 1 to 3,
    // and the caller's own step makes it 4.
    while (have && !Accept(entry, folder, includeFolders, spec, isFolder)) {
        have = FindNextFileA(mSearch, &entry) != FALSE;
        ++*index;
    }
    if (!have) {
        Close();
        return false;
    }
    return true;
}

bool FindVolumeByName(const LString& name, LString& root) {
    char drives[256] = {0};
    if (GetLogicalDriveStringsA(255, drives) == 0) return false;
    // The buffer holds one NUL-terminated root after another, and an empty string ends the list.
    for (const char* drive = drives; *drive != 0; drive += std::strlen(drive) + 1) {
        const char letter = drive[0];
        if (letter == 'A' || letter == 'a' || letter == 'B' || letter == 'b') continue;
        char label[256] = {0};
        // A drive that cannot report its label, such as one without a disc, is passed over and the
        // search goes on.
        if (!GetVolumeInformationA(drive, label, 255, nullptr, nullptr, nullptr, nullptr, 0)) continue;
        if (CompareStringA(LOCALE_SYSTEM_DEFAULT, NORM_IGNORECASE, label, int(std::strlen(label)),
                           reinterpret_cast<const char*>(name.TextPtr()), name.Length()) == CSTR_EQUAL) {
            root.AssignRaw(drive, std::strlen(drive));
            return true;
        }
    }
    return false;
}

void GetFolderIdAndPath(const FSSpec& spec, int16_t& volume, int32_t& folderID, LString& path) {
    // Specifications here carry whole paths: the folder is its own path, volume and id 0.
    char text[256] = {0};
    // The buffer is offered one byte short to leave room for the backslash added below.
    if (OSErr err = FileSpecToNativeText(spec, text, sizeof text - 1, kSpecFullPath)) ThrowLException(err);
    if (!FileSpecExists(spec)) ThrowLException(fnfErr);
    volume = 0;
    folderID = 0;
    size_t length = std::strlen(text);
    // "C:\Docs" grows from 7 to 8 characters, while a root such as "C:\" stays as it is. The
    // length is passed on explicitly, so the overwritten NUL is not needed.
    if (length == 0 || text[length - 1] != '\\') text[length++] = '\\';
    path.AssignRaw(text, length);
}

