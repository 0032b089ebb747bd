// Saving the built file: whole or not at all.
#include "tests/ephemeris/builder_test_support.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <set>

using namespace builder_test;

namespace {

// fnfErr passes because the output need not exist yet when its spec is made; any other error marks
// the test as failed, yet the spec is still returned.
FSSpec SpecOf(const std::string& path) {
    FSSpec spec;
    const OSErr err = MakeFileSpecFromPath(path.c_str(), &spec);
    EXPECT_TRUE(err == noErr || err == fnfErr) << path;
    return spec;
}

// Files in the folder other than the output and its file-type side file.
std::set<std::string> OtherFiles(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name != "Planets" && name != "Planets.#TYP") names.insert(name);
    }
    return names;
}

}  // namespace

TEST(BuiltInPlanetsOutput, ASuccessfulBuildWritesTheWholeFile) {
    const std::string folder = caelix_test::MakeScratchFolder("planets-ok");
    const std::string path = folder + "Planets";
    ASSERT_EQ(WriteSolarSystemDataFile(SpecOf(path), Inputs().Inputs()), noErr);
    EXPECT_TRUE(ReadFileBytes(path) == Built().bytes);
    // Nothing but the output and its side file may remain, so a leftover working file would show
    // up here.
    EXPECT_TRUE(OtherFiles(folder).empty());
}

TEST(BuiltInPlanetsOutput, AFailedBuildLeavesNoFileAndKeepsAnOldOne) {
    struct Case {
        const char* what;
        std::vector<unsigned char> index;
        std::vector<unsigned char> terms;
    };
    // A body takes 72 index bytes, 18 series of four bytes each, so 600 bytes hold eight whole
    // bodies (576) and only 24 bytes of the ninth.
    std::vector<unsigned char> shortIndex(Inputs().index.begin(), Inputs().index.begin() + 600);
    // Terms cut short: the series of the outer planets reach past the block.
    std::vector<unsigned char> shortTerms(Inputs().terms.begin(), Inputs().terms.begin() + 24 * 100);
    const std::vector<Case> cases = {
        {"index too short", shortIndex, Inputs().terms},
        {"terms too short", Inputs().index, shortTerms},
    };
    for (const Case& c : cases) {
        const std::string folder = caelix_test::MakeScratchFolder("planets-fail");
        const std::string path = folder + "Planets";
        // First round, with no file there beforehand: the failed build must leave the folder
        // completely empty, without even a side file.
        EXPECT_NE(WriteSolarSystemDataFile(SpecOf(path), TBuilderInputs{c.index, c.terms}), noErr) << c.what;
        EXPECT_FALSE(std::filesystem::exists(path)) << c.what;
        EXPECT_TRUE(std::filesystem::is_empty(folder)) << c.what;
        {
            // The inner scope closes the stream, so the three bytes are on disk before the next
            // build runs.
            std::ofstream old(path, std::ios::binary);
            old << "old";
        }
        EXPECT_NE(WriteSolarSystemDataFile(SpecOf(path), TBuilderInputs{c.index, c.terms}), noErr) << c.what;
        // Second round: the failed build must not have truncated or replaced the earlier file, so
        // its exact bytes are compared, not just its existence.
        EXPECT_EQ(ReadFileBytes(path), (std::vector<unsigned char>{'o', 'l', 'd'})) << c.what;
        EXPECT_TRUE(OtherFiles(folder).empty()) << c.what;
    }
}
