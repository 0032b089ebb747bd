#pragma once
// Locating the program's folders once at start-up, and the lookups built on them. The
// program folder and the data folder are shipped and never written; everything the
// program writes lives in the preferences folder, which is the user's own folder under
// the profile ("Caelix" in the application-data folder), else "CXPPrefs" in the system's
// temporary folder.
#include "foundation/core/lstring.h"
#include "toolbox/file_spec.h"
#include <cstdint>
#include <string>

// The edition's folder texts (its string list, items 3 to 6).
struct EditionFolderNames {
    LStr255 prefsFolder;    // the edition's sub-folder of the preferences folder
    LStr255 dataFolder;     // the data folder's name inside the program folder
    LStr255 discFolder;     // the product disc's sub-folder
    LStr255 discLabel;      // the product disc's volume label
};

// Kinds 0, 1 and 2 located (the discs may be absent): true. False when the program folder
// or the data folder (under the edition's or the generic name, or through a shortcut named
// like it with ".lnk") is missing, or when no preferences folder can be made.
bool InitProgramFolders(const EditionFolderNames& names);
// The user's folder under the profile (ending with a separator), whether or not it exists
// yet; false when the profile has no application-data folder. Readable before the edition
// is known, as the folder is the same for every edition.
bool ProfileUserFolderPath(std::string& path);
bool ProgramFoldersReady();

// The data folder by name inside the program folder, or the folder a shortcut named like
// it with ".lnk" points at (a target of two characters or fewer is refused). The path ends
// with a separator.
bool ResolveFolderInProgramFolder(const LString& name, std::string& path);

// ResolveFolderKind with the sub-folder named by a string-list item.
bool ResolveNamedFolder(int16_t kind, int16_t listID, int16_t item, bool create, std::string& path);
// The folder of the view-option files, in the user's folder.
bool ResolveOptionsFolder(bool create, std::string& path);
// fileName inside the edition's sub-folder of the preferences folder, which is created
// when missing. Results as FindDataFile.
int16_t FindProductDataFolder(const LString& fileName, FSSpec& out);
// A kind's folder path (ending with a separator) and status (0, or -43 for an absent disc).
void GetFolderLocation(int16_t kind, std::string& path, int16_t& status);
// The specification of name in the folder.
OSErr MakeSpecInFolder(const std::string& folderPath, const LString& name, FSSpec& out);
// A shortcut is replaced by its target: 0, or -43 when it cannot be resolved. isFolder
// tells whether the (resolved) item is a folder.
int16_t ResolveSpecAndTestFolder(FSSpec& spec, bool& isFolder);

// Back to the state before InitProgramFolders (tests).
void ResetProgramFoldersForTesting();
