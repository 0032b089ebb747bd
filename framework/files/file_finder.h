#pragma once
// TFileFinder: the entries of a folder one at a time, skipping hidden, system, temporary
// and dot-named ones, folders unless asked for, and shortcuts that lead nowhere.
#include "foundation/core/lstring.h"
#include "foundation/os/spec_names.h"
#include "toolbox/file_spec.h"
#include <windows.h>

class TFileFinder {
public:
    TFileFinder() = default;
    virtual ~TFileFinder();
    TFileFinder(const TFileFinder&) = delete;
    TFileFinder& operator=(const TFileFinder&) = delete;

    // index counts directory entries from 1 (1 starts a new search); the caller adds 1
    // after every entry found, the finder adds 1 for every entry it skips. folderPath ends
    // with a backslash. False when the folder holds no further entry (the search is closed).
    bool FindNext(int16_t* index, int16_t volume, int32_t folderID, const LString& folderPath, FSSpec& spec,
                  bool includeFolders, bool& isFolder);

private:
    void Close();

    HANDLE mSearch = INVALID_HANDLE_VALUE;
};

// The root ("C:\") of the drive whose volume label is name (case ignored); false when none.
bool FindVolumeByName(const LString& name, LString& root);
// A folder's volume, id and path (the folder's name followed by a backslash).
void GetFolderIdAndPath(const FSSpec& spec, int16_t& volume, int32_t& folderID, LString& path);
