// The application's own commands as the running program takes them: the orientation and
// flip that new views start with, chosen while no document is open; the option sets'
// commands without a document; the movie compression settings; the palettes' switch; the
// 8011 switch; the preferences written at once; and nothing taken before the start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "foundation/time/localizer.h"
#include "plugins/online/netscape.h"
#include "render/movie/compression.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "tests/app/win32/program_run_support.h"

namespace {

using namespace program_test;

struct Status {
    bool enabled = false;
    bool usesMark = false;
    uint16_t mark = 0;
    std::string text;
    bool Checked() const { return usesMark && mark == kCheckMark; }
};

int gChooserRuns = 0;
bool CountAndCancel(const BITMAPINFO*, COMPVARS&) {
    ++gChooserRuns;
    return false;
}

class ApplicationCommands : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        gChooserRuns = 0;
        SetCompressorChooser(CountAndCancel);
        Start();
        ASSERT_FALSE(Docs().empty());
    }
    void TearDown() override {
        SetCompressorChooser(nullptr);
        ProgramRun::TearDown();
    }
    Status StatusOf(CommandT command) {
        Status status;
        unsigned char text[256] = {0};
        application->QueryCommandStatus(command, status.enabled, status.usesMark, status.mark, text);
        status.text.assign(reinterpret_cast<const char*>(text + 1), text[0]);
        return status;
    }
    bool Take(CommandT command) { return application->DispatchCommand(command, nullptr); }
    // The documents go as the program's own close does not: closing the last one quits.
    void CloseAllDocuments() {
        while (!Docs().empty()) delete Docs().back();
    }
    std::string PreferencesText() const {
        std::ifstream in(EditionFolder() + "Caelix Preferences.txt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    TPreferences& Prefs() { return application->GetPreferences(); }
};

TEST_F(ApplicationCommands, OrientationAndFlipAreChosenOnlyWhileNoDocumentIsOpen) {
    struct Case {
        CommandT chosen;
        CommandT other;
        int32_t TPreferences::*field;
    };
    for (const Case& c : {Case{4807, 4805, &TPreferences::mViewOrientation}, Case{5810, 5812, &TPreferences::mViewFlip}}) {
        Prefs().*c.field = c.other;
        // With a document the application leaves them greyed: the view has its own.
        EXPECT_FALSE(StatusOf(c.chosen).enabled) << c.chosen;
        CloseAllDocuments();
        const Status before = StatusOf(c.chosen);
        EXPECT_TRUE(before.enabled) << c.chosen;
        EXPECT_TRUE(before.usesMark) << c.chosen;
        EXPECT_EQ(before.mark, 0) << c.chosen;
        EXPECT_TRUE(StatusOf(c.other).Checked()) << c.chosen;
        EXPECT_TRUE(Take(c.chosen)) << c.chosen;
        EXPECT_EQ(Prefs().*c.field, c.chosen);
        EXPECT_TRUE(StatusOf(c.chosen).Checked()) << c.chosen;
        EXPECT_FALSE(StatusOf(c.other).Checked()) << c.chosen;
        EXPECT_TRUE(Take(cmd_New));
        ASSERT_EQ(Docs().size(), 1u);
    }
    // The submenus themselves follow their items.
    EXPECT_FALSE(StatusOf(4804).enabled);
    CloseAllDocuments();
    EXPECT_TRUE(StatusOf(4804).enabled);
    EXPECT_TRUE(StatusOf(5813).enabled);
}

TEST_F(ApplicationCommands, ANewDocumentLooksAlongTheOrientationChosenWithoutOne) {
    CloseAllDocuments();
    ASSERT_TRUE(Take(4808));
    ASSERT_TRUE(Take(cmd_New));
    ASSERT_EQ(Docs().size(), 1u);
    EXPECT_EQ(Docs()[0]->GetSituation()->GetLocalizer()->GetMode(), 4808);
    // And the choice is kept with the preferences.
    EXPECT_TRUE(Take(4007));
    EXPECT_NE(PreferencesText().find("Pref_ViewOrientation\" value=\"4808\""), std::string::npos);
}

TEST_F(ApplicationCommands, TheOptionSetsTakeTheirCommandsWhileNoDocumentIsOpen) {
    constexpr CommandT cmd_ShowLabels = 5113;   // the labels of one kind
    // With a document open its own sets answer; the application does not.
    EXPECT_FALSE(StatusOf(cmd_ShowLabels).enabled);
    CloseAllDocuments();
    const Status before = StatusOf(cmd_ShowLabels);
    ASSERT_TRUE(before.enabled);
    ASSERT_TRUE(before.usesMark);
    EXPECT_TRUE(Take(cmd_ShowLabels));
    const Status after = StatusOf(cmd_ShowLabels);
    EXPECT_TRUE(after.enabled);
    EXPECT_NE(after.mark, before.mark);
    EXPECT_TRUE(Take(cmd_ShowLabels));
    EXPECT_EQ(StatusOf(cmd_ShowLabels).mark, before.mark);
}

TEST_F(ApplicationCommands, CompressionSettingsRunTheChooserOnlyWhenNoRecordingHoldsThem) {
    constexpr CommandT cmd_Compression = 6125;
    EXPECT_TRUE(StatusOf(cmd_Compression).enabled);
    EXPECT_TRUE(Take(cmd_Compression));
    EXPECT_EQ(gChooserRuns, 1);
    EXPECT_EQ(UCompression::Current(), nullptr);
    {
        UCompression recording;
        EXPECT_FALSE(StatusOf(cmd_Compression).enabled);
        EXPECT_TRUE(Take(cmd_Compression));
        EXPECT_EQ(gChooserRuns, 1);
        EXPECT_EQ(UCompression::Current(), &recording);
    }
    EXPECT_TRUE(StatusOf(cmd_Compression).enabled);
}

TEST_F(ApplicationCommands, ThePalettesItemSaysWhatItWillDo) {
    constexpr CommandT cmd_Palettes = 7010;
    ASSERT_FALSE(application->ArePalettesHidden());
    const Status shown = StatusOf(cmd_Palettes);
    EXPECT_TRUE(shown.enabled);
    EXPECT_FALSE(shown.usesMark);
    EXPECT_EQ(shown.text, "Hide Palettes");
    EXPECT_TRUE(Take(cmd_Palettes));
    EXPECT_TRUE(application->ArePalettesHidden());
    EXPECT_EQ(StatusOf(cmd_Palettes).text, "Show Palettes");
    EXPECT_TRUE(Take(cmd_Palettes));
    EXPECT_FALSE(application->ArePalettesHidden());
}

TEST_F(ApplicationCommands, Switch8011IsKeptWithThePreferences) {
    constexpr CommandT cmd_Switch = 8011;
    const bool before = Prefs().mCommand8011Switch;
    EXPECT_EQ(StatusOf(cmd_Switch).Checked(), before);
    EXPECT_TRUE(Take(cmd_Switch));
    EXPECT_EQ(Prefs().mCommand8011Switch, !before);
    const Status after = StatusOf(cmd_Switch);
    EXPECT_TRUE(after.enabled);
    EXPECT_EQ(after.Checked(), !before);
    std::filesystem::remove(EditionFolder() + "Caelix Preferences.txt");
    EXPECT_TRUE(StatusOf(4007).enabled);
    EXPECT_TRUE(Take(4007));
    const std::string expected = std::string("Pref_Command8011Switch\" value=\"") + (before ? "No" : "Yes") + "\"";
    EXPECT_NE(PreferencesText().find(expected), std::string::npos);
}

TEST_F(ApplicationCommands, RedoWithoutADocumentIsGreyedUnderItsOwnName) {
    CloseAllDocuments();
    const Status redo = StatusOf(128);
    EXPECT_FALSE(redo.enabled);
    EXPECT_EQ(redo.text, "Redo");
}

// The page and file commands with nothing set up in this copy (no update service, no credits
// page, no guide files beside the tests): each tells so once, checking for updates as the
// update check tells a list it cannot read; none is silent.
TEST_F(ApplicationCommands, APageOrFileCommandWithNothingToOpenSaysSo) {
    struct Case {
        CommandT command;
        const char* told;
    };
    for (const Case& c : {Case{8003, "The list of updates could not be read."},
                          Case{8055, "There is nothing set up for Caelix to open for this command."},
                          Case{8050, "There is nothing set up for Caelix to open for this command."},
                          Case{8056, "There is nothing set up for Caelix to open for this command."}}) {
        gSeams.alerts.clear();
        EXPECT_TRUE(Take(c.command)) << c.command;
        ASSERT_EQ(gSeams.alerts.size(), 1u) << c.command;
        EXPECT_EQ(gSeams.alerts[0], c.told) << c.command;
    }
    EXPECT_NE(gSeams.explanations.back().find("Caelix"), std::string::npos) << "the edition's name was not put in";
}

// Help > Online Help hands the help's front page to the browser and tells nothing: it told
// that nothing was set up.
TEST_F(ApplicationCommands, OnlineHelpHandsTheHelpPageToTheBrowser) {
    struct RecordingConnector : TInternetConnector {
        RecordingConnector() { mReady = true; }
        bool OpenURL(const char* url) override {
            opened.emplace_back(url);
            return true;
        }
        std::vector<std::string> opened;
    } connector;
    UNetscape::SetConnector(&connector);
    gSeams.alerts.clear();
    EXPECT_TRUE(Take(8051));
    UNetscape::SetConnector(nullptr);
    EXPECT_TRUE(gSeams.alerts.empty()) << gSeams.alerts.front();
    EXPECT_EQ(connector.opened, std::vector<std::string>{"https://www.caelix.example/help/"});
}

// With no browser the shell refuses the page: that is told, with the address the connector was
// given, and not as a command with nothing set up (the help page was; the news said nothing).
TEST_F(ApplicationCommands, APageTheShellRefusesIsToldWithItsAddress) {
    struct RefusingConnector : TInternetConnector {
        RefusingConnector() { mReady = true; }
        bool OpenURL(const char* url) override {
            given = url;
            return false;
        }
        std::string given;
    } connector;
    struct Case {
        CommandT command;
        const char* told;
    };
    UNetscape::SetConnector(&connector);
    for (const Case& c : {Case{8051, "The help page could not be opened."}, Case{8014, "The web page could not be opened."}}) {
        gSeams.alerts.clear();
        gSeams.explanations.clear();
        connector.given.clear();
        EXPECT_TRUE(Take(c.command)) << c.command;
        ASSERT_EQ(gSeams.alerts, std::vector<std::string>{c.told}) << c.command;
        ASSERT_FALSE(connector.given.empty()) << c.command;
        EXPECT_NE(gSeams.explanations.back().find("\"" + connector.given + "\""), std::string::npos)
            << gSeams.explanations.back();
    }
    UNetscape::SetConnector(nullptr);
}

// Before the start has made the options and plug-in managers, nothing is taken.
class ApplicationBeforeStart : public ProgramRun {};

TEST_F(ApplicationBeforeStart, NoCommandIsTakenUntilTheManagersExist) {
    application = std::make_unique<TXApplication>();
    const bool switch8011 = application->GetPreferences().mCommand8011Switch;
    for (CommandT command : {CommandT(101), CommandT(110), CommandT(cmd_New), CommandT(8011)})
        EXPECT_FALSE(application->HandleCommand(command, nullptr)) << command;
    EXPECT_EQ(application->GetPreferences().mCommand8011Switch, switch8011);
    EXPECT_FALSE(application->IsQuitting());
    EXPECT_TRUE(Docs().empty());
    // The status is answered from the start.
    bool enabled = false, usesMark = false;
    uint16_t mark = 0;
    application->GetCommandStatus(110, enabled, usesMark, mark, nullptr);
    EXPECT_TRUE(enabled);
}

}  // namespace

namespace {

using namespace program_test;

class ApplicationEnd : public ProgramRun {};

// Dialogs still open when the program ends go with it, without harm.
// Windows that show a sky of their own, still open when the program ends (a quit that asks
// nothing leaves them), go with it without harm.
TEST_F(ApplicationEnd, WindowsWithASkyOfTheirOwnGoWithTheApplication) {
    for (CommandT command : {CommandT(4002), CommandT(cmd_SetHomeLocation), CommandT(8025)}) {
        TSkyWindow* window = nullptr;
        StartSkyWindow(window);
        ASSERT_NE(window, nullptr);
        const size_t before = LWindow::GetWindowList().size();
        ASSERT_TRUE(window->GetScene()->DispatchCommand(command, nullptr)) << command;
        ASSERT_GT(LWindow::GetWindowList().size(), before) << command;
        ASSERT_TRUE(application->MayQuitAll(FourCC("no  "))) << command;
        application.reset();
    }
}

}  // namespace
