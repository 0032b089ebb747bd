// A data folder that lives elsewhere, reached through a shortcut named like it in the
// program folder.
#include "tests/app/preference_test_folders.h"
#include "tests/foundation/io/win32/shortcut_test_support.h"

namespace {

using DataFolderShortcut = caelix_test::ProgramFoldersFixture;

TEST_F(DataFolderShortcut, IsFollowedToItsTarget) {
    const HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    std::string elsewhere = mRoot + "elsewhere\\";
    for (char& c : elsewhere)
        if (c == '/') c = '\\';
    std::filesystem::create_directories(elsewhere);
    WriteFile(elsewhere + "Planets", "p");
    ASSERT_TRUE(io_test::MakeShortcut(mProgram + "Caelix Data.lnk", elsewhere.substr(0, elsewhere.size() - 1)));

    ASSERT_TRUE(InitProgramFolders(mNames));
    FSSpec spec;
    EXPECT_EQ(FindDataFile(kDataFolderKind, LStr255(), LStr255("Planets"), spec, false), noErr);
    EXPECT_EQ(ReadFile(FileSpecPath(spec)), "p");

    // A shortcut to nothing that exists is no data folder.
    ResetProgramFoldersForTesting();
    std::filesystem::remove_all(elsewhere);
    EXPECT_FALSE(InitProgramFolders(mNames));
    if (SUCCEEDED(init)) CoUninitialize();
}

}  // namespace
