#pragma once
// The program's folders, numbered by kind, and the lookup of a named file in one of them.
// Every file the program reads or writes by name is found this way.
#include "foundation/core/lstring.h"
#include "toolbox/file_spec.h"
#include <cstdint>
#include <string>

enum : int16_t {
    kPreferencesFolderKind = 0,
    kDataFolderKind = 1,
    kProgramFolderKind = 2,
    kWorkingFolderKind = 3,
    kProductDiscFolderKind = 4,
    kSecondDiscFolderKind = 5,
};

// The specification of fileName in the folder of the kind, inside its sub-folder folder
// when that name has more than one character (created, last level only, when create is
// set). 0 when the file exists; -43 when it does not (out still names it, unless the
// sub-folder is missing). A file missing from the data folder is looked for on the
// product disc when that is present. Kinds 4 and 5 without their disc answer their
// status without touching out.
int16_t FindDataFile(int16_t kind, const LString& folder, const LString& fileName, FSSpec& out, bool create);

// The path (ending with a separator) of the sub-folder of a kind's folder; false when it
// is missing and may not or cannot be created.
bool ResolveFolderKind(int16_t kind, const LString& folder, bool create, std::string& path);

// Where a kind's folder lies (a path ending with a separator) and, for the discs, their
// status (0 present, -43 absent). Until the start sets them, kinds 0 to 3 are the
// program folder and the discs are absent.
void SetFolderKindLocation(int16_t kind, const std::string& path, int16_t status = 0);
// The kind's folder path as stored (empty: the program folder) and its status.
void FolderKindLocation(int16_t kind, std::string& path, int16_t& status);

// A value that becomes a file name inside one of these folders (a preference, a setting,
// a name from data): not empty, no separator, no drive colon, not "." or "..", no control
// characters. Only such names are looked up.
bool IsBareFileName(const LString& name);
