#pragma once
// The data folder is the test program's own folder (where the build puts the artwork and
// figure sets) while this lives, as at the program's start; the folder before comes back.
#include <string>

#include "foundation/io/find_data_file.h"
#include "tests/support/test_environment.h"

namespace constellation_test {

class ProgramDataFolder {
public:
    ProgramDataFolder() {
        FolderKindLocation(kDataFolderKind, mSavedPath, mSavedStatus);
        SetFolderKindLocation(kDataFolderKind, caelix_test::ProgramFolder(), 0);
    }
    ~ProgramDataFolder() { SetFolderKindLocation(kDataFolderKind, mSavedPath, mSavedStatus); }
    ProgramDataFolder(const ProgramDataFolder&) = delete;
    ProgramDataFolder& operator=(const ProgramDataFolder&) = delete;

private:
    std::string mSavedPath;
    int16_t mSavedStatus = 0;
};

}  // namespace constellation_test
