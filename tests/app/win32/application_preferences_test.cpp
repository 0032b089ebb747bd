// The application's preferences over a run: read at the start with one message when some
// could not be kept, saved at quit, and a failed save letting the user cancel the quit.
#include "app/program/program_classes.h"
#include "app/program/run_program.h"
#include "foundation/io/file_replace.h"
#include "framework/windows/alert.h"
#include "framework/windows/window_settings.h"
#include "foundation/core/lstring_test_support.h"
#include "tests/app/preference_test_folders.h"
#include "tests/framework/win32/window_test_support.h"
#include <vector>
#include <windows.h>

namespace {

std::vector<std::string> gAlertTexts, gExplanations;
uint32_t gAnswer = FourCC("ok  ");

using caelix_test::Text;

uint32_t RecordAlert(const AlertRequest& request) {
    gAlertTexts.push_back(Text(request.message));
    gExplanations.push_back(Text(request.explanation));
    return gAnswer;
}

// What quitting now loses, then why the file could not be written (a reason of the file
// alerts; 0: the general advice).
std::string QuitLossText(int16_t reasonItem) {
    return Text(LStr255(10030, 69)) + " " + (reasonItem != 0 ? Text(LStr255(10151, reasonItem)) : Text(LStr255(10030, 102)));
}

class ApplicationPreferencesRun : public caelix_test::ProgramFoldersFixture {
protected:
    void SetUp() override {
        ProgramFoldersFixture::SetUp();
        StartWithDataFolder();
        std::filesystem::create_directories(EditionFolder());
        // The start goes on to its first document, which needs the solar-system data.
        std::filesystem::copy_file(caelix_test::BuiltInPlanetsPath(), mProgram + "Caelix Data/Planets.dat");
        _putenv("CAELIX_QUIET_START=1");
        // The first document's window needs the classes of its layout, whichever suites ran first.
        caelix_test::EnsureFrameworkClasses();
        RegisterProgramClasses();
        gAlertTexts.clear();
        gExplanations.clear();
        gAnswer = FourCC("ok  ");
        SetAlertAnswerer(RecordAlert);
    }
    void TearDown() override {
        caelix_io::FailNthReplaceForTesting(0);
        SetAlertAnswerer(nullptr);
        ApplicationWindowSettings() = WindowSettings{};
        ApplicationPreferences().SetFactoryDefaults(nullptr);
        ProgramFoldersFixture::TearDown();
    }
    std::string TextFile() const { return EditionFolder() + "Caelix Preferences.txt"; }
};

TEST_F(ApplicationPreferencesRun, ReadAtTheStartAndSavedAtQuit) {
    WriteFile(TextFile(), "<entry key=\"Pref_SnapFlag\" value=\"Yes\">\r\n<entry key=\"Pref_SnapDistance\" value=\"9\">\r\n");
    {
        TXApplication application;
        application.InitializeProgram();
        EXPECT_TRUE(gAlertTexts.empty());
        EXPECT_TRUE(ApplicationWindowSettings().snapping);
        EXPECT_EQ(ApplicationWindowSettings().snapDistance, 9);
        ApplicationWindowSettings().snapDistance = 12;   // moved by the windows during the run
        EXPECT_TRUE(application.MayQuitSelf(FourCC("ask ")));
    }
    EXPECT_NE(ReadFile(TextFile()).find("Pref_SnapDistance\" value=\"12\""), std::string::npos);
}

TEST_F(ApplicationPreferencesRun, DamagedPreferencesAreToldOnce) {
    WriteFile(TextFile(), "<entry key=\"Pref_SoundSetIndex\" value=\"9999\">\r\n<entry key=\"Pref_PanSpeed\" value=\"3");
    TXApplication application;
    application.InitializeProgram();
    ASSERT_EQ(gAlertTexts.size(), 1u);
    EXPECT_EQ(gAlertTexts[0], "Some of your preferences could not be read.");
    EXPECT_EQ(application.GetPreferences().mSoundSetIndex, 1);
    EXPECT_TRUE(application.MayQuitSelf(FourCC("ask ")));
}

TEST_F(ApplicationPreferencesRun, AFailedSaveAtQuitCanCancelTheQuit) {
    TXApplication application;
    application.InitializeProgram();
    ASSERT_TRUE(application.MayQuitSelf(FourCC("ask ")));
    const std::string saved = ReadFile(TextFile());
    application.GetPreferences().mPanSpeed = 444;

    caelix_io::FailNthReplaceForTesting(1, 1000);
    gAnswer = FourCC("not!");
    EXPECT_FALSE(application.MayQuitSelf(FourCC("ask ")));
    ASSERT_EQ(gAlertTexts.size(), 1u);
    EXPECT_EQ(gAlertTexts[0], "Your preferences could not be saved.");
    EXPECT_EQ(gExplanations[0], QuitLossText(0));
    EXPECT_EQ(ReadFile(TextFile()), saved);

    // A read-only file is told as such.
    caelix_io::FailNthReplaceForTesting(0);
    SetFileAttributesA(TextFile().c_str(), FILE_ATTRIBUTE_READONLY);
    EXPECT_FALSE(application.MayQuitSelf(FourCC("ask ")));
    SetFileAttributesA(TextFile().c_str(), FILE_ATTRIBUTE_NORMAL);
    ASSERT_EQ(gExplanations.size(), 2u);
    EXPECT_EQ(gExplanations[1], QuitLossText(9));
    EXPECT_EQ(ReadFile(TextFile()), saved);

    // Once the disk takes the file again, the next quit saves the change.
    caelix_io::FailNthReplaceForTesting(0);
    EXPECT_TRUE(application.MayQuitSelf(FourCC("ask ")));
    EXPECT_NE(ReadFile(TextFile()).find("Pref_PanSpeed\" value=\"444\""), std::string::npos);
}

TEST_F(ApplicationPreferencesRun, QuittingAnywayAfterAFailedSave) {
    TXApplication application;
    application.InitializeProgram();
    caelix_io::FailNthReplaceForTesting(1, 1000);
    gAnswer = FourCC("ok  ");
    EXPECT_TRUE(application.MayQuitSelf(FourCC("ask ")));
    EXPECT_EQ(gAlertTexts.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(TextFile()));
}

}  // namespace
