// The program's start run in-process: its refusals with their messages (answered by the
// alert seam), the start flags, the resource file search, the version rules.
#include "framework/app/program_entry.h"
#include "framework/app/single_instance.h"
#include "framework/app/startup_alert.h"
#include "foundation/os/frame_window.h"
#include "toolbox/resource_files.h"
#include "toolbox/toolbox_start.h"
#include "toolbox/win32/system_events.h"
#include "tests/support/test_environment.h"
#include <gtest/gtest.h>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Each entry joins text, a bar and the caption, so one comparison checks both parts. An alert with
// an empty caption ends in the bar.
std::vector<std::string> gAlerts;
void AnswerAlert(const std::string& text, const std::string& caption) { gAlerts.push_back(text + "|" + caption); }

// The defaults are what a body that never ran leaves behind. Flags start at -1 because 0 is a real
// answer of a plain start.
struct BodyRecord {
    int runs = 0;
    int32_t flags = -1;
    bool frameHidden = false;
    bool resourcesOpen = false;
};
BodyRecord gBody;
// Handed to StartProgram as the program's body. It samples the globals while the start is still in
// force; afterwards gFrameWindow is null again and the resource file number is back to its earlier
// value.
void RecordingBody() {
    ++gBody.runs;
    gBody.flags = ToolboxStartFlags();
    // The null test comes first because IsWindowVisible answers false for a null handle, which
    // would count a missing frame as a hidden one.
    gBody.frameHidden = gFrameWindow != nullptr && !IsWindowVisible(static_cast<HWND>(gFrameWindow));
    gBody.resourcesOpen = ProgramResourceFile() >= 0;
}

bool gDKeyHeld = false;
// VkKeyScanA puts the shift state in the high byte and the virtual key in the low one, so the mask
// leaves the plain key code to compare.
bool KeysWithD(int key) { return gDKeyHeld && key == (VkKeyScanA('d') & 0xFF); }

class ProgramStart : public testing::Test {
protected:
    void SetUp() override {
        gAlerts.clear();
        gBody = BodyRecord{};
        gDKeyHeld = false;
        SetStopAlertAnswerer(AnswerAlert);
        SetKeyDownSource(KeysWithD);
        ResetToolboxAnswers();
        SetProgramPathForTesting((caelix_test::ProgramFolder() + "caelix_tests.exe").c_str());
    }
    void TearDown() override {
        SetStopAlertAnswerer(nullptr);
        SetKeyDownSource(nullptr);
        // The answers go back to their defaults before InitializeToolbox runs below; otherwise a
        // failing startResult left by a test would still be in place for it.
        ResetToolboxAnswers();
        SetProgramPathForTesting(nullptr);
        InitializeToolbox(0);   // the rest of the tests run with the layer started
    }
    int Start(const char* commandLine = "") {
        return StartProgram(GetModuleHandleA(nullptr), commandLine, RecordingBody);
    }
    // Initialised when the fixture is constructed, before SetUp and any start, so it holds the
    // file number that a finished or refused start has to put back.
    const ResFileRefNum previousResources = ProgramResourceFile();
};

TEST_F(ProgramStart, StartsHiddenRunsTheBodyAndEndsWithZero) {
    EXPECT_EQ(Start("a b"), 0);
    EXPECT_EQ(gBody.runs, 1);
    EXPECT_TRUE(gBody.frameHidden);
    EXPECT_TRUE(gBody.resourcesOpen);
    EXPECT_EQ(gBody.flags, 0);
    EXPECT_TRUE(gAlerts.empty());
    EXPECT_EQ(gFrameWindow, nullptr);   // gone with the end
    EXPECT_EQ(ProgramResourceFile(), previousResources);
    // Looks the window up by class and title among the top-level windows, so a frame that was
    // merely forgotten by the pointer, but not destroyed, is still found.
    EXPECT_EQ(FindWindowA(kFrameClassName, kFrameTitle), nullptr);
}

TEST_F(ProgramStart, HoldingDAtTheStartAsksTheToolboxForFlags2) {
    gDKeyHeld = true;
    EXPECT_EQ(Start(), 0);
    EXPECT_EQ(gBody.flags, 2);
}

TEST_F(ProgramStart, AToolboxThatDoesNotStartShowsString2) {
    ToolboxAnswers answers;
    answers.startResult = -2093;
    SetToolboxAnswers(answers);
    EXPECT_EQ(Start(), 0);
    // A refused start returns 0 just as a completed one does, so the run count and the alert are
    // what tell them apart.
    EXPECT_EQ(gBody.runs, 0);
    ASSERT_EQ(gAlerts.size(), 1u);
    // rfind with position 0 can match only at the very start, so this is a prefix check. The rest
    // of the alert, caption included, is left open.
    EXPECT_EQ(gAlerts[0].rfind("To run this program you must have QuickTime 3.0 or later installed.", 0), 0u);
}

TEST_F(ProgramStart, WithoutItsResourceFileTheStartShowsString4) {
    const std::string folder = caelix_test::MakeScratchFolder("no-resources");
    const std::string program = folder + "Caelix.exe";
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the program path points to it.
    std::ofstream(program) << "not a resource file";
    SetProgramPathForTesting(program.c_str());
    EXPECT_EQ(Start(), 0);
    EXPECT_EQ(gBody.runs, 0);
    EXPECT_EQ(gAlerts, std::vector<std::string>{"Unable to locate Win32data.qtr file. Please re-install.|"});
    EXPECT_EQ(ProgramResourceFile(), previousResources);
}

TEST_F(ProgramStart, AnOldMediaLayerIsRefusedWithItsVersion) {
    ToolboxAnswers answers;
    // The top byte is 5, which is below the required 6 and is the number shown in the message.
    answers.version = 0x05018000;
    SetToolboxAnswers(answers);
    EXPECT_EQ(Start(), 0);
    EXPECT_EQ(gBody.runs, 0);
    ASSERT_EQ(gAlerts.size(), 1u);
    EXPECT_EQ(gAlerts[0],
              "This program needs version 6 or later of its media components. The installed version is 5. "
              "Please reinstall the program.|Caelix");
}

TEST_F(ProgramStart, MajorVersionsFollowTheTopByte) {
    struct Case {
        int32_t value;
        OSErr query;
        int major;
    };
    // The first two cases sit on either side of the lowest accepted value: 0x04037FFF gives 0 and
    // 0x04038000 gives 4. The top byte is read by its hex digits, so 0x12 is 12 and not 18, while
    // 0x0F stays at 9. From 0x13 up the answer is 13, even for 0x90000000, which is negative as an
    // int32_t. A failed query gives 0 whatever the value holds.
    const Case cases[] = {
        {0x04037FFF, noErr, 0},       {0x04038000, noErr, 4},  {0x05000000, noErr, 5},
        {0x06000000, noErr, 6},       {0x09000000, noErr, 9},  {0x0F990000, noErr, 9},
        {0x10000000, noErr, 10},      {0x12FFFFFF, noErr, 12}, {0x13000000, noErr, 13},
        {int32_t(0x90000000), noErr, 13}, {0x07000000, -5551, 0},
    };
    for (const Case& c : cases) {
        ToolboxAnswers answers;
        answers.version = c.value;
        answers.versionQueryResult = c.query;
        SetToolboxAnswers(answers);
        EXPECT_EQ(QuickTimeMajorVersion(), c.major) << std::hex << c.value;
    }
}

TEST_F(ProgramStart, MoviesAreReadyOnlyWhenEveryStepSucceeds) {
    StartQuickTimeMovies();
    EXPECT_TRUE(IsQuickTimeReady());
    ToolboxAnswers answers;
    answers.movieStartResult = -2093;
    SetToolboxAnswers(answers);
    StartQuickTimeMovies();
    EXPECT_FALSE(IsQuickTimeReady());
    EXPECT_TRUE(gAlerts.empty());
    // Clears the movie failure, so that the version query is the only step that fails in the last
    // round.
    answers = ToolboxAnswers{};
    answers.versionQueryResult = -5551;
    SetToolboxAnswers(answers);
    StartQuickTimeMovies();
    EXPECT_FALSE(IsQuickTimeReady());
}

TEST_F(ProgramStart, TheCommandLineIsKeptWhateverItsLength) {
    // 300 characters are more than a Pascal string (255) or a MAX_PATH buffer (260) can hold, so a
    // copy through either would be cut and the comparison would fail.
    const std::string line(300, 'x');
    EXPECT_EQ(Start(line.c_str()), 0);
    EXPECT_EQ(gProgramCommandLine, line);
}

TEST(CommandLines, PathsQuotesAndThePrintOption) {
    struct Case {
        const char* line;
        const char* path;
        bool print;
    };
    // The option counts before or after the path and in either case, but only as a word of its
    // own: "/pa.cxf" is a path. An unquoted path keeps its inner space, and blanks alone give an
    // empty path.
    const Case cases[] = {
        {"", "", false},
        {"   ", "", false},
        {"C:\\Sky\\a.cxf", "C:\\Sky\\a.cxf", false},
        {"\"C:\\My Sky\\a.cxf\"", "C:\\My Sky\\a.cxf", false},
        {"/p \"C:\\My Sky\\a.cxf\"", "C:\\My Sky\\a.cxf", true},
        {"\"C:\\My Sky\\a.cxf\" /P", "C:\\My Sky\\a.cxf", true},
        {"C:\\My Sky\\a.cxf /p", "C:\\My Sky\\a.cxf", true},
        {"\"C:\\unclosed\\a.cxf", "C:\\unclosed\\a.cxf", false},   // no closing quote: nothing lost
        {"/p", "", true},
        {"/pa.cxf", "/pa.cxf", false},
    };
    for (const Case& c : cases) {
        const ProgramArguments arguments = ParseProgramCommandLine(c.line);
        EXPECT_EQ(arguments.path, c.path) << c.line;
        EXPECT_EQ(arguments.print, c.print) << c.line;
    }
}

}  // namespace
