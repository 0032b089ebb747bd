// The start's choice of edition: the key in the user's "Caelix.ini", the command line's
// switch over it, and the stop alert (and no start) for a value that names no edition.
#include "app/product/edition_choice.h"
#include "app/product/product.h"
#include "app/program/layout_check.h"
#include "app/program/program_classes.h"
#include "foundation/io/user_folder.h"
#include "foundation/core/lstring.h"
#include "framework/app/startup_alert.h"
#include "framework/menus/menu_bar.h"
#include "tests/support/test_environment.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

int gAlerts = 0;
std::string gAlertText;

class EditionSetting : public testing::Test {
protected:
    void SetUp() override {
        mProfile = caelix_test::MakeScratchFolder("edition") + "profile/";
        std::filesystem::create_directories(mProfile + "Caelix");
        SetUserDataFolderForTesting(&mProfile);
        gAlerts = 0;
        SetStopAlertAnswerer([](const std::string& text, const std::string&) {
            ++gAlerts;
            gAlertText = text;
        });
        delete TProduct::Get(false);
    }
    void TearDown() override {
        SetStopAlertAnswerer(nullptr);
        SetUserDataFolderForTesting(nullptr);
        delete TProduct::Get(false);
        TProduct::SetConfiguredEdition('y', false);
    }
    void WriteSettings(const std::string& text) const {
        std::ofstream(mProfile + "Caelix/Caelix.ini", std::ios::binary) << text;
    }
    // The edition the accessor makes now.
    static char MadeEdition() {
        delete TProduct::Get(false);
        return TProduct::Get(true)->GetEditionLetter();
    }

    std::string mProfile;
};

TEST_F(EditionSetting, WithNeitherTheFerrowEditionRuns) {
    TProduct::SetConfiguredEdition('p', false);
    std::string line = "\"C:\\Sky.cxf\"";
    ASSERT_TRUE(ConfigureEditionAtStart(line));
    EXPECT_EQ(MadeEdition(), 'y');
    EXPECT_EQ(line, "\"C:\\Sky.cxf\"");
}

TEST_F(EditionSetting, TheKeyChoosesBesideOtherSections) {
    WriteSettings("[UserGLPrefs]\r\nUseHardware=1\r\n[Caelix]\r\nEdition=Orlin\r\n");
    std::string line;
    ASSERT_TRUE(ConfigureEditionAtStart(line));
    EXPECT_EQ(MadeEdition(), 'd');
}

TEST_F(EditionSetting, TheSwitchOverridesTheKey) {
    WriteSettings("[Caelix]\r\nEdition=orlin\r\n");
    std::string line = "/edition:nembra \"C:\\Sky.cxf\"";
    ASSERT_TRUE(ConfigureEditionAtStart(line));
    EXPECT_EQ(MadeEdition(), 't');
    EXPECT_EQ(line, "\"C:\\Sky.cxf\"");
    EXPECT_EQ(gAlerts, 0);
}

TEST_F(EditionSetting, AnEmptyKeyCountsAsNone) {
    WriteSettings("[Caelix]\r\nEdition=\r\n");
    std::string line;
    ASSERT_TRUE(ConfigureEditionAtStart(line));
    EXPECT_EQ(MadeEdition(), 'y');
}

TEST_F(EditionSetting, AValueThatNamesNoEditionStopsTheStart) {
    struct Case {
        const char* settings;
        const char* line;
        const char* named;   // where the alert says the value came from
    } cases[] = {{"", "/edition:zentr", "/edition:"}, {"[Caelix]\r\nEdition=zentr\r\n", "", "Caelix.ini"}};
    for (const Case& c : cases) {
        WriteSettings(c.settings);
        gAlerts = 0;
        gAlertText.clear();
        TProduct::SetConfiguredEdition('p', false);
        std::string line = c.line;
        EXPECT_FALSE(ConfigureEditionAtStart(line)) << c.line;
        EXPECT_EQ(gAlerts, 1) << c.line;
        EXPECT_NE(gAlertText.find("\"zentr\""), std::string::npos) << gAlertText;
        EXPECT_NE(gAlertText.find(c.named), std::string::npos) << gAlertText;
        // Nothing was configured: the edition stays as it was.
        EXPECT_EQ(MadeEdition(), 'p') << c.line;
    }
}

TEST_F(EditionSetting, TheDistributionKeySetsTheFlag) {
    WriteSettings("[Caelix]\r\nEdition=zentor\r\nDistribution=1\r\n");
    std::string line;
    ASSERT_TRUE(ConfigureEditionAtStart(line));
    delete TProduct::Get(false);
    LStr255 code;
    TProduct::Get(true)->GetProductCode(code, false);
    // The letter after the edition's letter and the version's three characters.
    ASSERT_GT(code.Length(), 4);
    EXPECT_EQ(code.TextPtr()[4], 'e');
}

// Every layout an edition asks for exists and names only known classes: its windows, its
// About window and its preferences, and the Nembra edition's side panels.
TEST_F(EditionSetting, EveryEditionsLayoutsCanBeMade) {
    RegisterProgramClasses();
    for (char letter : {'y', 'j', 'd', 'p', 't'}) {
        delete TProduct::Get(false);
        TProduct::SetConfiguredEdition(letter, false);
        const TProduct* edition = TProduct::Get(true);
        const WindowLayoutIDs windows = edition->GetWindowLayoutIDs();
        std::vector<int16_t> layouts = {windows.first, edition->GetAboutWindowID(), edition->GetPreferencesDialogID()};
        if (windows.makesSecond) layouts.push_back(windows.second);
        if (letter == 't') layouts.insert(layouts.end(), {1012, 1013, 1014, 1015, 1020});
        for (int16_t id : layouts) EXPECT_NO_THROW(CheckLayoutClasses(id)) << letter << " " << id;
    }
}

// Each edition's menu bar exists, with its Help menu and, where the edition lists windows, its
// Window menu.
TEST_F(EditionSetting, EveryEditionsMenuBarLoads) {
    for (char letter : {'y', 'j', 'd', 'p', 't'}) {
        delete TProduct::Get(false);
        TProduct::SetConfiguredEdition(letter, false);
        LMenuBar bar(TProduct::Get(true)->GetMenuBarID());
        ASSERT_NE(bar.GetBarHandle(), nullptr) << letter;
        EXPECT_NE(bar.FindTopLevelMenu("&Help"), nullptr) << letter;
        EXPECT_EQ(bar.FindTopLevelMenu("&Window") != nullptr, letter != 't') << letter;
    }
}

}  // namespace
