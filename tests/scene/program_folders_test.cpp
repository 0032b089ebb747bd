// Program folders: the data folder by the edition's or the generic name, the user's own
// folder made on first start with the initial preferences, the temporary folder when the
// profile offers none, and lookups inside the folders.
#include "tests/app/preference_test_folders.h"
#include <set>

namespace {

using caelix_test::ProgramFoldersFixture;
using ProgramFolders = ProgramFoldersFixture;

// Gathers the full path of each entry at every depth below the folder, directories included. A set
// makes two snapshots comparable, since the iteration order is unspecified. Only paths are kept,
// so a file rewritten in place would not show as a difference. The folder must exist, or the
// iterator throws.
std::set<std::string> TreeOf(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        names.insert(entry.path().string());
    return names;
}

TEST_F(ProgramFolders, KindsAfterTheStart) {
    StartWithDataFolder();
    EXPECT_TRUE(ProgramFoldersReady());
    struct Case {
        int16_t kind;
        std::string path;
        int16_t status;
    } cases[] = {
        {kPreferencesFolderKind, UserFolder(), noErr},
        {kDataFolderKind, mProgram + "Caelix Data/", noErr},
        {kProgramFolderKind, mProgram, noErr},
        {kProductDiscFolderKind, "", fnfErr},
        {kSecondDiscFolderKind, "", fnfErr},
    };
    for (const Case& c : cases) {
        std::string path;
        int16_t status = 0;
        GetFolderLocation(c.kind, path, status);
        EXPECT_EQ(status, c.status) << c.kind;
        // An empty path in the table means that only the status is checked, as for the two disc
        // kinds that answer fnfErr.
        if (!c.path.empty()) {
            EXPECT_EQ(path, c.path) << c.kind;
        }
    }
    EXPECT_TRUE(std::filesystem::is_directory(UserFolder()));
}

TEST_F(ProgramFolders, TheGenericDataFolderStandsIn) {
    // Only the generic name exists here, so the lookup has to pass over the edition's name before
    // it settles on this one.
    std::filesystem::create_directories(mProgram + "Data");
    ASSERT_TRUE(InitProgramFolders(mNames));
    std::string path;
    int16_t status = 0;
    GetFolderLocation(kDataFolderKind, path, status);
    EXPECT_EQ(path, mProgram + "Data/");
}

TEST_F(ProgramFolders, NoDataFolderEndsTheStart) {
    // A file of the data folder's name is not a folder.
    WriteFile(mProgram + "Caelix Data", "x");
    EXPECT_FALSE(InitProgramFolders(mNames));
    EXPECT_FALSE(ProgramFoldersReady());
}

TEST_F(ProgramFolders, AFirstStartCopiesTheInitialPreferencesOnce) {
    std::filesystem::create_directories(mProgram + "Caelix Data/Factory Settings");
    WriteFile(mProgram + "Caelix Data/Factory Settings/Initial Preferences.txt", "shipped");
    StartWithDataFolder();
    const std::string copy = EditionFolder() + "Initial Preferences.txt";
    EXPECT_EQ(ReadFile(copy), "shipped");
    // The next start finds the folder and leaves the user's file alone.
    WriteFile(copy, "the user's");
    // Dropping the state lets the second initialisation run as a new start within the same
    // process, with the files on disk left as they are.
    ResetProgramFoldersForTesting();
    ASSERT_TRUE(InitProgramFolders(mNames));
    // A second copy would put "shipped" back here.
    EXPECT_EQ(ReadFile(copy), "the user's");
}

TEST_F(ProgramFolders, WithoutAUsableProfileThePreferencesGoToTheTemporaryFolder) {
    // The two unusable profiles are an empty path and one whose parent is missing too, so that
    // creating a single level could not rescue it.
    const std::string cases[] = {std::string(), mRoot + "missing/deeper/"};
    for (const std::string& profile : cases) {
        SetUserDataFolderForTesting(&profile);
        StartWithDataFolder();
        std::string path;
        int16_t status = 0;
        GetFolderLocation(kPreferencesFolderKind, path, status);
        // Only a fragment is compared, because the rest of the path depends on the machine's
        // temporary folder.
        EXPECT_NE(path.find("CXPPrefs"), std::string::npos) << path;
        EXPECT_TRUE(std::filesystem::is_directory(path));
        // The failed attempt must not leave even the upper level of the missing profile path
        // behind.
        EXPECT_FALSE(std::filesystem::exists(mRoot + "missing"));
    }
}

TEST_F(ProgramFolders, TheStartWritesNothingInTheProgramFolder) {
    std::filesystem::create_directories(mProgram + "Caelix Data/Factory Settings");
    WriteFile(mProgram + "Caelix Data/Factory Settings/Initial Preferences.txt", "shipped");
    // The snapshot comes after the test's own writes, which would otherwise count as changes made
    // by the start.
    const std::set<std::string> before = TreeOf(mProgram);
    StartWithDataFolder();
    FSSpec spec;
    // The failing lookup stands between the two snapshots, so the comparison also shows that it
    // creates nothing.
    EXPECT_EQ(FindProductDataFolder(LStr255("Caelix Preferences.txt"), spec), fnfErr);
    EXPECT_EQ(TreeOf(mProgram), before);
    // Proves that the start did make the user's folder, so the unchanged tree is not the result of
    // a start that did nothing.
    EXPECT_TRUE(std::filesystem::is_directory(EditionFolder()));
}

TEST_F(ProgramFolders, LookupsInsideTheFolders) {
    StartWithDataFolder();
    WriteFile(mProgram + "Caelix Data/Planets", "p");
    FSSpec spec;
    // A one-character sub-folder name is no sub-folder.
    EXPECT_EQ(FindDataFile(kDataFolderKind, LStr255("x"), LStr255("Planets"), spec, false), noErr);
    EXPECT_EQ(FileSpecPath(spec), mProgram + "Caelix Data/Planets");
    // Without the disc the data folder's specification stays.
    EXPECT_EQ(FindDataFile(kDataFolderKind, LStr255(), LStr255("Missing"), spec, false), fnfErr);
    EXPECT_EQ(FileSpecPath(spec), mProgram + "Caelix Data/Missing");
    FSSpec untouched;
    // The first byte of a Pascal string is its length; 3 serves as a mark that any write to the
    // specification would probably disturb.
    untouched.name[0] = 3;
    EXPECT_EQ(FindDataFile(kProductDiscFolderKind, LStr255(), LStr255("Planets"), untouched, false), fnfErr);
    EXPECT_EQ(untouched.name[0], 3);
    // Creation makes the last level only.
    std::string path;
    EXPECT_TRUE(ResolveOptionsFolder(true, path));
    EXPECT_EQ(path, UserFolder() + "Options/");
    // Neither "a" nor "b" exists, so two levels would be needed and the call fails although
    // creation is allowed.
    EXPECT_FALSE(ResolveFolderKind(kPreferencesFolderKind, LStr255("a/b"), true, path));
    // Creation is off here, so this relies on the Options folder made by ResolveOptionsFolder
    // above.
    EXPECT_TRUE(ResolveNamedFolder(kPreferencesFolderKind, 5001, 6, false, path));
    // A missing file still yields a filled specification, which the next check reads.
    EXPECT_EQ(MakeSpecInFolder(path, LStr255("Night"), spec), fnfErr);
    EXPECT_EQ(FileSpecPath(spec), UserFolder() + "Options/Night");
    bool isFolder = false;
    MakeSpecInFolder(UserFolder(), LStr255("Options"), spec);
    EXPECT_EQ(ResolveSpecAndTestFolder(spec, isFolder), noErr);
    EXPECT_TRUE(isFolder);
}

}  // namespace
