// Factory settings files: restored when missing at every start, overwritten by a factory
// reset except the initial preferences, and never without a factory copy.
#include "app/preferences/factory_defaults.h"
#include "app/preferences/preferences.h"
#include "app/product/product.h"
#include "tests/app/preference_test_folders.h"

namespace {

// Gives every factory file the content "factory". The tests write "user" into the user's copies,
// so the text read back tells which side won.
class FactorySettings : public caelix_test::ProgramFoldersFixture {
protected:
    void SetUp() override {
        // mProgram belongs to the base fixture, so its set-up goes before the factory path is
        // built from it.
        ProgramFoldersFixture::SetUp();
        StartWithDataFolder();
        mFactory = mProgram + "Caelix Data/Factory Settings/";
        std::filesystem::create_directories(mFactory);
        for (const Row& row : Rows()) WriteFile(mFactory + row.name, "factory");
    }

    // One settings file, which has the same name in the factory folder and in its target folder.
    struct Row {
        std::string name;
        std::string target;   // folder, relative to the user's folder
        bool forced;          // a reset overwrites it
    };
    std::vector<Row> Rows() const {
        return {{"Options.txt", "Options/", true},
                {"Default Options.txt", "Caelix/", true},
                {"Default.cxf", "Caelix/", true},
                {"Space Flight Options.txt", "Caelix/", true},
                {"Initial Preferences.txt", "Caelix/", false},
                {"Default Scenery.txt", "Scenery/", true}};
    }

    std::string mFactory;
    TFerrowProduct mEdition{false};
};

// With false as the last argument nothing is forced: the first call supplies the files, and the
// second finds them all present and must leave the changed text alone.
TEST_F(FactorySettings, MissingFilesAreRestoredAndPresentOnesKept) {
    TPreferences record;
    ResetToFactoryDefaults(record, &mEdition, false);
    for (const Row& row : Rows()) EXPECT_EQ(ReadFile(UserFolder() + row.target + row.name), "factory") << row.name;
    for (const Row& row : Rows()) WriteFile(UserFolder() + row.target + row.name, "user");
    ResetToFactoryDefaults(record, &mEdition, false);
    for (const Row& row : Rows()) EXPECT_EQ(ReadFile(UserFolder() + row.target + row.name), "user") << row.name;
}

TEST_F(FactorySettings, AResetOverwritesAllButTheInitialPreferences) {
    TPreferences record;
    ResetToFactoryDefaults(record, &mEdition, false);
    for (const Row& row : Rows()) WriteFile(UserFolder() + row.target + row.name, "user");
    // Any value other than 200 would do; it shows that a reset restores the preferences record in
    // memory as well as the files.
    record.mPanSpeed = 5;
    ResetToFactoryDefaults(record, &mEdition, true);
    EXPECT_EQ(record.mPanSpeed, 200);
    for (const Row& row : Rows())
        EXPECT_EQ(ReadFile(UserFolder() + row.target + row.name), row.forced ? "factory" : "user") << row.name;
}

// Two cases under a forced reset: Default.cxf has a user copy but no factory copy and must
// survive, while Options.txt has neither and must not be created, not even empty.
TEST_F(FactorySettings, NoFactoryCopyLeavesTheTargetAlone) {
    TPreferences record;
    ResetToFactoryDefaults(record, &mEdition, false);
    WriteFile(EditionFolder() + "Default.cxf", "user");
    std::filesystem::remove(mFactory + "Default.cxf");
    std::filesystem::remove(mFactory + "Options.txt");
    std::filesystem::remove(UserFolder() + "Options/Options.txt");
    ResetToFactoryDefaults(record, &mEdition, true);
    EXPECT_EQ(ReadFile(EditionFolder() + "Default.cxf"), "user");
    EXPECT_FALSE(std::filesystem::exists(UserFolder() + "Options/Options.txt"));
}

}  // namespace
