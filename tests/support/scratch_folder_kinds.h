#pragma once
// A data folder and a user folder of a test's own, standing in for the program's for as
// long as the object lives; the folders in force before come back afterwards.
#include <string>

#include "foundation/io/find_data_file.h"
#include "tests/support/test_environment.h"

namespace caelix_test {

class ScratchFolderKinds {
public:
    explicit ScratchFolderKinds(const std::string& tag)
        : data(MakeScratchFolder((tag + "-data").c_str())), user(MakeScratchFolder((tag + "-user").c_str())) {
        FolderKindLocation(kDataFolderKind, mOldData, mOldDataStatus);
        FolderKindLocation(kPreferencesFolderKind, mOldUser, mOldUserStatus);
        SetFolderKindLocation(kDataFolderKind, data);
        SetFolderKindLocation(kPreferencesFolderKind, user);
    }
    ~ScratchFolderKinds() {
        SetFolderKindLocation(kDataFolderKind, mOldData, mOldDataStatus);
        SetFolderKindLocation(kPreferencesFolderKind, mOldUser, mOldUserStatus);
    }
    ScratchFolderKinds(const ScratchFolderKinds&) = delete;
    ScratchFolderKinds& operator=(const ScratchFolderKinds&) = delete;

    const std::string data, user;   // each ends with a separator

private:
    std::string mOldData, mOldUser;
    int16_t mOldDataStatus = 0, mOldUserStatus = 0;
};

}  // namespace caelix_test
