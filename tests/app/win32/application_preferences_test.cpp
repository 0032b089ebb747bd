// The application's preferences over a run: read at the start with one message when some
// could not be kept, saved at quit, and a failed save letting the user cancel the quit.
#include "app/program/run_program.h"
#include "foundation/io/file_replace.h"
#include "framework/windows/alert.h"
#include "framework/windows/window_settings.h"
#include "tests/app/preference_test_folders.h"
#include <vector>

namespace {

std::vector<std::string> gAlertTexts;
uint32_t gAnswer = FourCC("ok  ");

uint32_t RecordAlert(const AlertRequest& request) {
    gAlertTexts.push_back(std::string(reinterpret_cast<const char*>(request.message.TextPtr()),
                                      request.message.Length()));
    return gAnswer;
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
        gAlertTexts.clear();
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
