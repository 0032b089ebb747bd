// The finder handler's list in the user's folder: written at the end, read at the start,
// and the files it meets that are missing, short, lying about their count or unreadable.
#include <gtest/gtest.h>

#include "foundation/values/value_list.h"

#include <cmath>
#include <numbers>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/io/memory_streams.h"
#include "layers/finder/telrad_handler.h"
#include "tests/app/preference_test_folders.h"
#include "toolbox/problem_log.h"
#include "foundation/core/lstring_test_support.h"
#include "support/angle_units.h"

namespace {

using caelix_test::kDegree;
// Follows the handler through its life: its constructor reads the user's list and its destructor
// writes it. The file tests therefore keep a handler in an inner scope, and look at the file or
// build a second handler once that scope has closed. The fixture supplies the folders and
// hand-made list files. The last two tests need no file and check the options' enabled state and
// the drawing colour.
const char kFileName[] = "Finder Indicators.txt";

using caelix_test::Text;

std::vector<std::string> Names(const TTelradLH& handler) {
    std::vector<std::string> names;
    for (const auto& i : handler.GetIndicators()) names.push_back(Text(i->GetIndicatorName()));
    return names;
}

// Takes ownership and hands it back, so an indicator can be made, named and appended in one
// expression.
std::unique_ptr<TIndicator> Named(std::unique_ptr<TIndicator> indicator, const char* name) {
    indicator->SetIndicatorName(LStr255(name));
    return indicator;
}

class IndicatorFile : public caelix_test::ProgramFoldersFixture {
protected:
    void SetUp() override {
        ProgramFoldersFixture::SetUp();
        StartWithDataFolder();
        // The folder must exist before a test writes a list file into it by hand.
        std::filesystem::create_directories(EditionFolder());
    }
    // Joined without a separator, so EditionFolder() has to end in one.
    std::string FilePath() const { return EditionFolder() + kFileName; }
    // A file of entries under indices 1..entries, with the count key given.
    std::string FileWithCount(const std::string& count, int entries) {
        std::string text = "<!-- Caelix value list -->\r\n<values>\r\n";
        // The count is free text and independent of the number of entries, so a file can claim
        // more or fewer than it holds.
        text += "<entry key=\"FinderCount\" value=\"" + count + "\">\r\n";
        for (int n = 1; n <= entries; ++n) {
            const std::string p = "Finder" + std::to_string(n);
            // The class id is stored as the decimal value of its four characters, which is how the
            // reader knows the kind to create.
            text += "<entry key=\"Selection_" + std::to_string(n) + "_Class\" value=\"" +
                    std::to_string(int32_t('InTe')) + "\">\r\n";
            text += "<entry key=\"" + p + "Finder\" value=\"T" + std::to_string(n) + "\">\r\n";
        }
        return text + "</values>\r\n";
    }
};

// The file numbers the list backwards: A, appended first, is written as Finder3 and C as Finder1.
// Reading has to reverse this again, or the order would flip with each start of the program.
TEST_F(IndicatorFile, ListComesBackInItsOrderThroughReversedIndices) {
    {
        // The closing brace of this scope destroys the handler and so writes the file that is read
        // next.
        TTelradLH handler;
        EXPECT_EQ(handler.CountIndicators(), 0u);
        handler.AppendIndicator(Named(std::make_unique<TTelradIndicator>(), "A"));
        handler.AppendIndicator(Named(std::make_unique<TCircleIndicator>(1 * kDegree), "B"));
        handler.AppendIndicator(Named(std::make_unique<TRectangleIndicator>(2 * kDegree, 1 * kDegree), "C"));
        handler.SetDefaultColour(TRGBColor(10, 20, 30));
    }
    const std::string text = ReadFile(FilePath());
    EXPECT_NE(text.find("key=\"Finder3Finder\" value=\"A\""), std::string::npos) << text;
    EXPECT_NE(text.find("key=\"Finder1Finder\" value=\"C\""), std::string::npos) << text;
    EXPECT_NE(text.find("key=\"FinderCount\" value=\"3\""), std::string::npos) << text;
    TTelradLH again;
    EXPECT_EQ(Names(again), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(again.GetDefaultColour(), TRGBColor(10, 20, 30));
    // The default colour is also kept program-wide, where code without access to the handler can
    // ask for it.
    EXPECT_EQ(GetFinderDefaultColour(), TRGBColor(10, 20, 30));
    // Positions in the handler count from 0, so 1 is the circle B.
    EXPECT_NEAR(again.GetIndicator(1)->GetSize(), 1 * kDegree, 1e-15);
}

TEST_F(IndicatorFile, NoFileAtStartGivesAnEmptyFileAtTheEnd) {
    ASSERT_FALSE(std::filesystem::exists(FilePath()));
    { TTelradLH handler; }
    const std::string text = ReadFile(FilePath());
    EXPECT_NE(text.find("key=\"FinderCount\" value=\"0\""), std::string::npos) << text;
    EXPECT_NE(text.find("key=\"FinderDefaultColour\""), std::string::npos) << text;
}

// The entries present limit what is read: a count of 5 over 4 entries gives 4, and 2147483647 over
// one entry gives 1. A negative count gives none, and a count of 2 over 3 entries leaves the third
// unread.
TEST_F(IndicatorFile, CountsBeyondTheEntriesAreCut) {
    struct Case {
        std::string count;
        int entries;
        size_t read;
    };
    for (const Case& c : {Case{"5", 4, 4}, Case{"2147483647", 1, 1}, Case{"-3", 2, 0}, Case{"2", 3, 2}}) {
        WriteFile(FilePath(), FileWithCount(c.count, c.entries));
        TTelradLH handler;
        EXPECT_EQ(handler.CountIndicators(), c.read) << c.count;
        // Emptied before the destructor saves; the next round writes the file anew in any case.
        handler.DeleteAllIndicators();
    }
}

TEST_F(IndicatorFile, UnreadableFileIsKeptAsideNotOverwritten) {
    // The length is given because the text begins with a zero byte, where a plain C string would
    // already end.
    const std::string garbage("\x00\x01\xFF binary \x02\x03", 14);
    WriteFile(FilePath(), garbage);
    {
        TTelradLH handler;
        EXPECT_EQ(handler.CountIndicators(), 0u);
    }
    // The unreadable bytes survive under the added ending, while the usual name receives a new
    // list at the end.
    EXPECT_EQ(ReadFile(FilePath() + ".damaged"), garbage);
    EXPECT_NE(ReadFile(FilePath()).find("FinderCount"), std::string::npos);
}

// With no list of the user's own the handler reads the factory copy, but saves to the user's
// folder. T2 comes before T1 because of the reversed numbering.
TEST_F(IndicatorFile, FactoryCopySeedsAUserWithoutAList) {
    const std::string factory = mProgram + "Caelix Data/Factory Settings/";
    std::filesystem::create_directories(factory);
    WriteFile(factory + kFileName, FileWithCount("2", 2));
    {
        TTelradLH handler;
        EXPECT_EQ(Names(handler), (std::vector<std::string>{"T2", "T1"}));
    }
    EXPECT_NE(ReadFile(FilePath()).find("FinderCount\" value=\"2\""), std::string::npos);
    EXPECT_EQ(ReadFile(factory + kFileName), FileWithCount("2", 2));   // shipped files stay as they are
}

TEST_F(IndicatorFile, FailedSaveAtTheEndIsLogged) {
    std::vector<std::string> problems;
    // The sink stays in place until the handler's scope has closed, since the save and its failure
    // happen in the destructor.
    const ProblemSink saved = SetProblemSink([&](std::string_view text) { problems.emplace_back(text); });
    {
        TTelradLH handler;
        // Created after the constructor has looked for the file, so reading is undisturbed and
        // only the save meets a folder under its name.
        std::filesystem::create_directories(FilePath());   // a folder where the file should go
    }
    SetProblemSink(saved);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("finder indicators could not be saved"), std::string::npos) << problems[0];
}

TEST_F(IndicatorFile, RemovedIndicatorIsHandedBackAndNewOnesAreAnnounced) {
    // Collects the indicators announced by the handler; the message carries the pointer as its
    // first value. The recorder is declared before the handler and so outlives it.
    struct Recorder : LListener {
        void ReceiveMessage(TMessage* m) override {
            if (m->GetNumber() == msg_IndicatorListed) listed.push_back(reinterpret_cast<TIndicator*>(m->GetFirstValue()));
        }
        std::vector<TIndicator*> listed;
    } recorder;
    TTelradLH handler;
    handler.AttachListener(&recorder);
    auto telrad = std::make_unique<TTelradIndicator>();
    // Taken before the move, because the unique_ptr is empty afterwards.
    TIndicator* raw = telrad.get();
    handler.AppendIndicator(std::move(telrad));
    EXPECT_EQ(recorder.listed, std::vector<TIndicator*>{raw});
    EXPECT_TRUE(handler.IsListed(raw));
    // Removal gives ownership back to the caller; a second removal of the same pointer finds
    // nothing and returns null.
    std::unique_ptr<TIndicator> back = handler.RemoveIndicator(raw);
    EXPECT_EQ(back.get(), raw);
    EXPECT_FALSE(handler.IsListed(raw));
    EXPECT_EQ(handler.RemoveIndicator(raw), nullptr);
}

TEST(FinderOptions, StayEnabledWhateverTheyAreGiven) {
    TTelradOptions options;
    options.SetEnabled(false);
    options.ResetToDefaults();
    EXPECT_TRUE(options.IsEnabled());
    EXPECT_EQ(options.GetLabelColour(), TRGBColor(0x7777, 0, 0));
    TTelradOptions off;
    // The qualified call passes by TTelradOptions' own SetEnabled and really stores "off". Without
    // it the copy and the two reads below would have no disabled state to resist.
    off.TOptions::SetEnabled(false);
    options.CopyFrom(off);
    EXPECT_TRUE(options.IsEnabled());
    TFastHandleStream stream(4096);
    off.WriteToStream(stream, kOptionsFileVersion);
    stream.Seek(4, kStreamFromStart);   // past the class id
    options.SetEnabled(false);
    options.ReadFromStream(stream, kOptionsFileVersion);
    EXPECT_TRUE(options.IsEnabled());
    EXPECT_EQ(options.GetKindId(), kFinderLayerKind);
    // A list that says off, as a hand-written document may.
    TValueList list(nullptr);
    off.WriteToValueList(list);
    options.SetEnabled(false);
    options.ReadFromValueList(list);
    EXPECT_TRUE(options.IsEnabled());
    bool enabled = false, usesMark = false;
    uint16_t mark = 0;
    LStr255 name;
    // The menu command is reported as available and is accepted as handled, yet carrying it out
    // leaves the layer on.
    options.GetCommandStatus(nullptr, cmd_FinderLayerSwitch, enabled, usesMark, mark, name);
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(options.HandleCommand(nullptr, cmd_FinderLayerSwitch));
    EXPECT_TRUE(options.IsEnabled());
}

// Each 16-bit channel becomes a value from 0 to 1, and a busy scene takes it from 1: full red (1,
// 0, 0) turns into cyan (0, 1, 1).
TEST(FinderLayerColour, BusySceneDrawsTheInverseColour) {
    const TFloatColour busy = TTelradLayer::DrawingColour(TRGBColor(0xFFFF, 0, 0), true);
    EXPECT_EQ(busy.red, 0.0f);
    EXPECT_EQ(busy.green, 1.0f);
    EXPECT_EQ(busy.blue, 1.0f);
    const TFloatColour calm = TTelradLayer::DrawingColour(TRGBColor(0xFFFF, 0, 0), false);
    EXPECT_EQ(calm.red, 1.0f);
    EXPECT_EQ(calm.green, 0.0f);
}

}  // namespace
