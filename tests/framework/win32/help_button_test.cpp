// The help button: addresses built from the templates, and the targets the shell may be
// given (web pages and the pages of the help folder only), refused ones told in an alert.
#include "../layout_test_support.h"
#include "foundation/io/memory_streams.h"
#include "pane_test_support.h"
#include "framework/controls/help_button.h"
#include "foundation/os/program_folder.h"
#include "framework/windows/alert.h"
#include <cstring>
#include <string>
#include <vector>

namespace {

// The marker _1_ takes the folder, _2_ the page number and * the page name. Only the first of each
// is replaced, so "a*b*" keeps its second star, and an empty folder simply removes its marker.
TEST(HelpAddressTest, PlaceholdersAreReplacedOnceEach) {
    struct Case {
        const char* templateText;
        const char* folder;
        int32_t pageNumber;
        const char* expected;
    };
    const Case cases[] = {
        {"https://h.example/help/*", "", 0, "https://h.example/help/Topic.htm"},
        {"https://h.example/_1_*", "", 0, "https://h.example/Topic.htm"},   // no folder online
        {"_1_Help\\*", "C:\\Caelix\\", 0, "C:\\Caelix\\Help\\Topic.htm"},
        {"a*b*", "", 0, "aTopic.htmb*"},
        {"p_2_/_2_/*", "", 0, "p0/_2_/Topic.htm"},
        {"p_2_/*", "", 3, "p3/Topic.htm"},
        {"no placeholders", "x", 1, "no placeholders"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuildHelpAddress(c.templateText, c.folder, c.pageNumber, "Topic.htm"), c.expected) << c.templateText;
    // A 300-character name comes out cut to 255 characters.
    EXPECT_EQ(BuildHelpAddress("*", "", 0, std::string(300, 'x')).size(), 255u);
}

TEST(HelpTargetTest, OnlyWebPagesAndHelpFolderPagesMayBeOpened) {
    // The closing backslash matters: compared without it, "HelpMore" would begin with the same
    // text as the help folder.
    const char* folder = "C:\\Program Files\\Caelix\\Help\\";
    struct Case {
        const char* address;
        bool allowed;
    };
    const Case cases[] = {
        {"https://www.caelix.example/help/Topic.htm", true},
        {"HTTP://www.caelix.example/help/Topic.htm", true},
        {"C:\\Program Files\\Caelix\\Help\\Topic.htm", true},
        {"c:/program files/caelix/help/sub/Topic.HTML", true},
        {"C:\\Program Files\\Caelix\\Help\\.\\Topic.htm", true},
        {"C:\\Program Files\\Caelix\\Help\\..\\Caelix.exe", false},             // not a page
        {"C:\\Program Files\\Caelix\\Help\\..\\Readme.htm", false},             // climbs out
        {"C:\\Program Files\\Caelix\\Help\\..\\..\\..\\..\\x.htm", false},
        {"C:\\Program Files\\Caelix\\HelpMore\\Topic.htm", false},               // a sibling folder
        {"C:\\Program Files\\Caelix\\Help\\Topic.exe", false},
        {"C:\\Program Files\\Caelix\\Help\\Topic.htm.exe", false},
        {"C:\\Program Files\\Caelix\\Help\\Topic.htm:evil.exe", false},          // a stream
        {"C:\\Program Files\\Caelix\\Help\\*.htm", false},
        {"C:\\Windows\\System32\\calc.exe", false},
        {"calc.exe", false},
        {"Topic.htm", false},                                                   // relative
        {"\\\\server\\share\\Topic.htm", false},
        {"file:///C:/Program Files/Caelix/Help/Topic.htm", false},
        {"ftp://host/Topic.htm", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://host/\"x", false},
        {"https://host/a\nb", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsAllowedHelpTarget(c.address, folder), c.allowed) << c.address;
}

// ---- the button, through the launcher and alert seams --------------------------------------

std::vector<std::string> gLaunched;
// Message and explanation of one alert are stored at the same index in this list and the next.
std::vector<std::string> gAlerts;

std::vector<std::string> gExplanations;

// The launcher is a plain function with no object to write to, so the records are globals that
// SetUp empties for each test. Returning true reports the page as opened.
bool RecordLaunch(const std::string& address) {
    gLaunched.push_back(address);
    return true;
}
// A machine with no browser: the shell refuses every address.
bool RefuseLaunch(const std::string& address) {
    // The address is recorded even though it is refused, so a test can tell a failed launch from
    // one that was never tried.
    gLaunched.push_back(address);
    return false;
}
// Answers at once with OK, so no alert waits for a user during the test.
uint32_t RecordAlert(const AlertRequest& request) {
    gAlerts.push_back(ToStdString(request.message));
    gExplanations.push_back(ToStdString(request.explanation));
    return kAlertAnswerOK;
}

// Folder, settings, launcher and alert answerer are shared by the whole process. Each test works
// on its own values, and TearDown puts the folder and settings back so that later tests don't
// inherit them.
class HelpButtonTest : public pane_test::PaneTest {
protected:
    void SetUp() override {
        PaneTest::SetUp();
        // The folder must be copied before SetApplicationFolderFromProgramPath overwrites it
        // below.
        std::memcpy(savedFolder, ApplicationFolderPath, sizeof savedFolder);
        savedSettings = ProgramHelpSettings();
        SetApplicationFolderFromProgramPath("C:\\Caelix\\Caelix.exe");
        SetHelpLauncher(RecordLaunch);
        SetAlertAnswerer(RecordAlert);
        gLaunched.clear();
        gAlerts.clear();
        gExplanations.clear();
        HelpSettings& s = ProgramHelpSettings();
        s.online = true;
        s.onlineTemplate = "https://help.example/_1_*";
        s.localTemplate = "_1_Help\\*";
        s.pageSuffix = ".htm";
    }
    void TearDown() override {
        SetHelpLauncher(nullptr);
        SetAlertAnswerer(nullptr);
        ProgramHelpSettings() = savedSettings;
        std::memcpy(ApplicationFolderPath, savedFolder, sizeof savedFolder);
        PaneTest::TearDown();
    }
    // A help button as a layout record gives it: the picture button's data, then the topic.
    std::unique_ptr<THelpButton> MakeButton(const char* topic) {
        // The fields must be written in the order the button's constructor reads them; one missing
        // or of the wrong size would shift everything after it.
        layout_test::Bytes b;
        b.Tag("Help").Short(24).Short(24).Raw({1, 1, 0, 0, 0, 0}).Long(10).Long(10).Long(0).Long(-1);
        b.Long(0).Long(0).Long(0).Long(1);   // value message, value, minimum, maximum
        b.Tag("ICN#").Short(kNoGraphic).Short(kNoGraphic);
        // The topic is stored as a length byte followed by its characters without a closing zero,
        // so it can be at most 255 long.
        b.Raw({uint8_t(std::strlen(topic))});
        for (const char* c = topic; *c != 0; ++c) b.Raw({uint8_t(*c)});
        // Kept in the fixture so that the data outlives this function; the stream over it ends on
        // return. Another call replaces the bytes.
        bytes = b.data;
        LDataStream stream(bytes.data(), int32_t(bytes.size()));
        auto button = std::make_unique<THelpButton>(&stream);
        button->CompleteCreation();
        return button;
    }

    std::vector<uint8_t> bytes;
    char savedFolder[sizeof ApplicationFolderPath] = {};
    HelpSettings savedSettings;
};

// One button is used throughout, with settings and topic changed between clicks. Each click must
// therefore build its address from the values of that moment.
TEST_F(HelpButtonTest, OnlineAndLocalPagesOpenAndOthersAreRefused) {
    auto button = MakeButton("FixedLocation");
    button->OnPartClicked(1);
    ProgramHelpSettings().online = false;
    button->OnPartClicked(1);
    button->SetHelpTopic(LStr255("PlanetLocation"));   // a panel's own topic
    button->OnPartClicked(1);
    // With the local template "_1_Help\*", the folder "C:\Caelix\" and the suffix ".htm", the
    // topic FixedLocation becomes "C:\Caelix\Help\FixedLocation.htm".
    EXPECT_EQ(gLaunched, (std::vector<std::string>{"https://help.example/FixedLocation.htm",
                                                   "C:\\Caelix\\Help\\FixedLocation.htm",
                                                   "C:\\Caelix\\Help\\PlanetLocation.htm"}));
    EXPECT_TRUE(gAlerts.empty());
    button->SetHelpTopic(LStr255("..\\..\\Windows\\notepad.exe\" x"));
    button->OnPartClicked(1);
    // This gives "C:\Caelix\Readme.htm", a page by its suffix but not in the help folder. Its
    // refusal shows that the permitted folder does not follow the template.
    ProgramHelpSettings().localTemplate = "_1_*";   // a page outside the help folder
    button->SetHelpTopic(LStr255("Readme"));
    button->OnPartClicked(1);
    // The count is still the three from before, while each of the two refused clicks raised one
    // alert.
    EXPECT_EQ(gLaunched.size(), 3u) << "nothing refused reaches the shell";
    EXPECT_EQ(gAlerts.size(), 2u);
    // The record allows values from 0 to 1, so a button left switched on by its clicks would show
    // here.
    EXPECT_EQ(button->GetNumericValue(), 0);
}

// A page the shell refuses (no browser on the machine) is told with its address; the click
// did nothing at all that the user could see.
TEST_F(HelpButtonTest, APageTheShellRefusesIsToldWithItsAddress) {
    // Replaces the launcher set by SetUp; TearDown clears it again.
    SetHelpLauncher(RefuseLaunch);
    auto button = MakeButton("FixedLocation");
    button->OnPartClicked(1);
    ASSERT_EQ(gLaunched, std::vector<std::string>{"https://help.example/FixedLocation.htm"});
    // This has to be an ASSERT: without a recorded alert, reading gExplanations[0] below would be
    // out of range.
    ASSERT_EQ(gAlerts, std::vector<std::string>{"The help page could not be opened."});
    EXPECT_NE(gExplanations[0].find("\"https://help.example/FixedLocation.htm\""), std::string::npos) << gExplanations[0];
}

}  // namespace
