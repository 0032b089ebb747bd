// "Build Data File..." in the running program: the chosen text catalogue becomes the data file
// chosen in the save dialog, with the success alert; a cancelled conversion shows why and then
// that it failed, and makes no file; a build with its destination given asks nothing; with
// Shift held the common-name index is sorted and nothing is asked or shown.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <windows.h>

#include "foundation/core/exceptions.h"
#include "foundation/io/file_stream.h"
#include "foundation/io/find_data_file.h"
#include "foundation/time/timers.h"
#include "framework/winproc/plugin_seam.h"
#include "plugins/sdk/caelix_plugin.h"
#include "stars/converters/win32/converter_command.h"
#include "stars/converters/converter_feedback.h"
#include "tests/app/win32/program_run_support.h"
#include "tests/stars/custom_catalogue_support.h"

namespace {

using namespace program_test;

// Fields are parted by tabs. The two lines with # describe the catalogue and one extra column; the
// two below them are the objects the tests count in the built file.
const char* const kSource =
    "#Custom\tName\tTwo Objects\n"
    "#Custom\tColumn\t1\tMajor Axis\n"
    "1\t6\t4.36\t0\t10.6847917\t41.2690556\tM 31\t177.83\n"
    "2\t6\t8.0\t0\t40.0\t-20.0\tSomewhere south\t3\n";

std::string Message(int16_t item) { return Text(LStr255(10053, item)); }

// Breaks off the conversion at its first progress report by throwing 520; SetUp and SetTitle do
// nothing, so it gets that far.
class CancelAtOnce : public TConverterFeedback {
public:
    void SetUp(int32_t) override {}
    void SetTitle(const LString&) override {}
    void SetStatus(const char*, int32_t) override { ThrowLException(520); }
    void UpdateDisplay(const char*, int32_t) override { ThrowLException(520); }
};

// Answers as GetKeyState does, with the high bit set for a key held down; 0x10 is the Shift key.
int16_t ShiftDown(int32_t key) { return key == 0x10 ? int16_t(0x8000) : 0; }

class ConverterCommand : public ProgramRun {
protected:
    // The source is written and closed here, while target is just a path: a file found there later
    // was made by the code under test.
    void SetUp() override {
        ProgramRun::SetUp();
        source = DocPath("objects.txt");
        std::ofstream(source, std::ios::binary) << kSource;
        target = DocPath("Two Objects.dat");
    }
    // Both settings outlast a test, so they are cleared here even when an ASSERT left the body
    // early.
    void TearDown() override {
        SetConverterFeedbackMaker(nullptr);
        SetKeyStateSource(nullptr);
        ProgramRun::TearDown();
    }
    std::string source, target;
};

TEST_F(ConverterCommand, TheChosenCatalogueBecomesTheChosenDataFile) {
    Start();
    // Both flags start opposite to what is expected, so the checks pass only if the query sets
    // them.
    bool enabled = false, usesMark = true;
    uint16_t mark = 0;
    unsigned char itemText[256] = {};
    application->QueryCommandStatus(cmd_BuildDataFile, enabled, usesMark, mark, itemText);
    EXPECT_TRUE(enabled);
    EXPECT_FALSE(usesMark);
    // The dialogs take these paths in turn: the open one gets source, the save one target.
    gSeams.chosenPaths = {source, target};
    EXPECT_TRUE(application->DispatchCommand(cmd_BuildDataFile, nullptr));
    EXPECT_EQ(gSeams.chooserRequests, (std::vector<std::string>{"open", "save"}));
    ASSERT_EQ(gSeams.alerts.size(), 1u);
    EXPECT_EQ(gSeams.alerts[0], Message(25));
    const custom_test::BuiltCatalogue built = custom_test::ReadBuiltCatalogue(target);
    ASSERT_NE(built.header, nullptr);
    EXPECT_EQ(built.objects.size(), 2u);
    // The open dialog cancelled: nothing happens.
    gSeams = Seams{};
    // With no paths given the open dialog counts as cancelled, so no save dialog follows.
    EXPECT_TRUE(application->DispatchCommand(cmd_BuildDataFile, nullptr));
    EXPECT_EQ(gSeams.chooserRequests, (std::vector<std::string>{"open"}));
    EXPECT_TRUE(gSeams.alerts.empty());
}

TEST_F(ConverterCommand, ACancelledConversionSaysSoThenThatItFailedAndMakesNoFile) {
    Start();
    SetConverterFeedbackMaker([] { return std::unique_ptr<TConverterFeedback>(std::make_unique<CancelAtOnce>()); });
    gSeams.chosenPaths = {source, target};
    application->DispatchCommand(cmd_BuildDataFile, nullptr);
    ASSERT_EQ(gSeams.explanations.size(), 2u);
    EXPECT_EQ(gSeams.explanations[0], Message(19));
    EXPECT_EQ(gSeams.alerts[1], Message(30));
    EXPECT_FALSE(std::filesystem::exists(target));
    // Counting the folder's entries also catches a partial file left under another name.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(mDocs), {}), 1) << "only the source";
}

// A chosen catalogue that cannot be opened says that it could not be read, and why; it
// said the data file could not be written, though nothing had been written.
TEST_F(ConverterCommand, ASourceThatCannotBeOpenedIsToldAsNotReadWithWhy) {
    Start();
    // Share mode 0 refuses a second open even within this process, so the source exists but cannot
    // be read, which is reason 11. gone.txt does not exist at all, which is reason 14.
    HANDLE held = CreateFileA(source.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    struct Case {
        std::string path;
        int16_t reasonItem;   // of the file alerts' reasons
    };
    for (const Case& c : {Case{source, 11}, Case{DocPath("gone.txt"), 14}}) {
        gSeams = Seams{};
        gSeams.chosenPaths = {c.path, target};
        EXPECT_TRUE(application->DispatchCommand(cmd_BuildDataFile, nullptr));
        // The source is tried before the destination is asked for, so no save dialog appears.
        EXPECT_EQ(gSeams.chooserRequests, std::vector<std::string>{"open"}) << c.path;
        ASSERT_EQ(gSeams.explanations.size(), 1u) << c.path;
        EXPECT_EQ(gSeams.explanations[0], Message(36) + " " + Text(LStr255(10151, c.reasonItem))) << c.path;
    }
    CloseHandle(held);
    EXPECT_FALSE(std::filesystem::exists(target));
}

TEST_F(ConverterCommand, ABuildWithItsDestinationAsksNothingAndStillReports) {
    Start();
    FSSpec sourceSpec;
    ASSERT_EQ(PathToFileSpec(source.c_str(), sourceSpec), noErr);
    LFileStream stream(sourceSpec);
    stream.OpenData(1);
    const FSSpec destination = Spec(target);
    // The open stream takes the place of the open dialog and the non-null destination that of the
    // save dialog; the success alert is still shown.
    UConverter::RunCustomConverter(stream, &destination);
    EXPECT_TRUE(gSeams.chooserRequests.empty());
    ASSERT_EQ(gSeams.alerts.size(), 1u);
    EXPECT_EQ(gSeams.alerts[0], Message(25));
    EXPECT_EQ(custom_test::ReadBuiltCatalogue(target).objects.size(), 2u);
}

TEST_F(ConverterCommand, WithShiftHeldTheCommonNameIndexIsSortedAndNothingIsShown) {
    Start();
    std::string folder;
    ASSERT_TRUE(ResolveFolderKind(kProgramFolderKind, LStr255(), false, folder));
    // Checked before the index is written and later removed, so that a wrong folder stops the test
    // before it touches a file there.
    ASSERT_EQ(std::filesystem::path(folder).lexically_normal(), std::filesystem::path(mProgram).lexically_normal())
        << "the test's own program folder";
    const std::string index = folder + "Common Names " + Text(LStr255(5004, 3)) + ".txt";
    // The lines end in three ways, with LF, with CRLF and with nothing; the sorted file has CRLF
    // after each of the three.
    std::ofstream(index, std::ios::binary) << "Vega|HIP 91262\nAltair|HIP 97649\r\nDeneb|HIP 102098";
    SetKeyStateSource(ShiftDown);
    application->DispatchCommand(cmd_BuildDataFile, nullptr);
    SetKeyStateSource(nullptr);
    EXPECT_TRUE(gSeams.chooserRequests.empty());
    EXPECT_TRUE(gSeams.alerts.empty());
    {
        // The block closes the stream before the remove below, since Windows does not delete a
        // file held open this way.
        std::ifstream in(index, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
                  "Altair|HIP 97649\r\nDeneb|HIP 102098\r\nVega|HIP 91262\r\n");
    }
    std::filesystem::remove(index);
}

// A plug-in builds a data file from named files without being asked anything; a source that
// cannot be read is a failure; a missing name gives the user the command's own dialogs.
TEST_F(ConverterCommand, APluginBuildsADataFileByName) {
    Start();
    // The raised depth stands for being inside a plug-in's call, without which cx_BuildDataFile
    // refuses to build. Lower takes the depth down again however the body ends.
    ++gPluginCallDepth;
    struct Lower {
        ~Lower() { --gPluginCallDepth; }
    } lower;
    const FSSpec from = Spec(source), to = Spec(target), missing = Spec(DocPath("missing.txt"));
    EXPECT_EQ(cx_BuildDataFile(from.vRefNum, from.parID, from.name, to.vRefNum, to.parID, to.name), 0);
    EXPECT_TRUE(gSeams.chooserRequests.empty());
    EXPECT_EQ(custom_test::ReadBuiltCatalogue(target).objects.size(), 2u);
    EXPECT_EQ(cx_BuildDataFile(missing.vRefNum, missing.parID, missing.name, to.vRefNum, to.parID, to.name), -1);
    const unsigned char empty[1] = {0};
    // An empty or null name leads to the dialogs; with no path chosen the open one is cancelled,
    // and the call still returns 0.
    EXPECT_EQ(cx_BuildDataFile(from.vRefNum, from.parID, from.name, 0, 0, empty), 0);
    EXPECT_EQ(cx_BuildDataFile(0, 0, nullptr, 0, 0, nullptr), 0);
    EXPECT_EQ(gSeams.chooserRequests, (std::vector<std::string>{"open", "open"}));
    --gPluginCallDepth;
    // Back at the depth before the raise, the same names that built a file above are refused with
    // -2.
    EXPECT_EQ(cx_BuildDataFile(from.vRefNum, from.parID, from.name, to.vRefNum, to.parID, to.name), -2);
    // Raised once more so that the decrement in Lower brings the depth back to its starting value.
    ++gPluginCallDepth;
}

}  // namespace
