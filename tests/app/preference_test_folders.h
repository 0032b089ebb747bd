#pragma once
// Program folders laid out in a scratch folder for one test: a program folder with its
// data folder, and a user profile folder standing in for the system's.
#include "foundation/os/program_folder.h"
#include "foundation/io/find_data_file.h"
#include "foundation/io/program_folders.h"
#include "foundation/io/user_folder.h"
#include "tests/support/test_environment.h"
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <vector>
#include <string>

namespace caelix_test {

class ProgramFoldersFixture : public testing::Test {
protected:
    void SetUp() override {
        std::memcpy(mSavedProgramPath, ApplicationFolderPath, sizeof mSavedProgramPath);
        mRoot = MakeScratchFolder("folders");
        mProgram = mRoot + "program/";
        mProfile = mRoot + "profile/";
        std::filesystem::create_directories(mProgram);
        std::filesystem::create_directories(mProfile);
        const std::string program = mProgram + "Caelix.exe";
        SetApplicationFolderFromProgramPath(program.c_str());
        SetUserDataFolderForTesting(&mProfile);
        mNames.prefsFolder = LStr255("Caelix");
        mNames.dataFolder = LStr255("Caelix Data");
        mNames.discFolder = LStr255("Caelix");
        mNames.discLabel = LStr255("CAELIX");
    }
    void TearDown() override {
        ResetProgramFoldersForTesting();
        SetUserDataFolderForTesting(nullptr);
        std::memcpy(ApplicationFolderPath, mSavedProgramPath, sizeof mSavedProgramPath);
    }

    // The usual layout: the edition's data folder in the program folder, then the start.
    void StartWithDataFolder() {
        std::filesystem::create_directories(mProgram + "Caelix Data");
        ASSERT_TRUE(InitProgramFolders(mNames));
    }
    std::string UserFolder() const { return mProfile + "Caelix/"; }
    std::string EditionFolder() const { return UserFolder() + "Caelix/"; }

    static void WriteFile(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    char mSavedProgramPath[sizeof ApplicationFolderPath] = {0};
    std::string mRoot, mProgram, mProfile;
    EditionFolderNames mNames;
};

}  // namespace caelix_test
