// Start-up services: processor codes, the grid's fixed-point tables and the sound sets.
#include "app/preferences/preferences.h"
#include "app/startup/startup_services.h"
#include "tests/foundation/core/lstring_test_support.h"
#include "tests/support/test_environment.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Under architecture 0 the level picks the code, and 7 and 15 share one; architectures 9 and 12
// share one too. The third argument adds one: architecture 0 at level 5 gives 65285 without it and
// 65286 with it.
TEST(ProcessorCode, ByArchitectureAndLevel) {
    struct Case {
        uint16_t architecture, level;
        int32_t code;
    } cases[] = {{0, 3, 65281}, {0, 4, 65283}, {0, 5, 65285}, {0, 6, 65288}, {0, 7, 65290}, {0, 15, 65290},
                 {1, 4, 65292}, {2, 21, 65294}, {3, 1, 65295}, {9, 6, 65307}, {12, 0, 65307}};
    for (const Case& c : cases) {
        EXPECT_EQ(ProcessorCodeFor(c.architecture, c.level, false), c.code) << c.architecture << "/" << c.level;
        EXPECT_EQ(ProcessorCodeFor(c.architecture, c.level, true), c.code + 1);
    }
}

TEST(GridTables, FixedPointSinesAndCosines) {
    BuildGridTrigTables();
    // The structure holds pointers to the global arrays, not copies, so these compare addresses.
    EXPECT_EQ(gGridTrigTables.cos360, gGridCos360);
    EXPECT_EQ(gGridTrigTables.sin360, gGridSin360);
    EXPECT_EQ(gGridTrigTables.sin180, gGridSin180);
    EXPECT_EQ(gGridTrigTables.cos180, gGridCos180);
    // Entries are five degrees apart and scaled by 2147483647: index 1 is cos 5° = 0.99619...,
    // giving 2139311823, index 18 is 90° and index 72 the full turn. The zeros are exact because
    // the entries are whole numbers; an unrounded sine of 180° would leave a tiny remainder.
    EXPECT_EQ(gGridCos360[0], 2147483647.0);
    EXPECT_EQ(gGridCos360[1], 2139311823.0);
    EXPECT_EQ(gGridSin360[1], 187165532.0);
    EXPECT_EQ(gGridCos360[18], 0.0);
    EXPECT_EQ(gGridSin180[36], 0.0);
    EXPECT_EQ(gGridCos180[36], -2147483647.0);
    EXPECT_EQ(gGridCos360[72], 2147483647.0);
    EXPECT_EQ(gGridSin360[18], 2147483647.0);
    const double before = gGridSin360[7];
    // Building the tables a second time must leave the values as they were.
    BuildGridTrigTables();
    EXPECT_EQ(gGridSin360[7], before);
}

// Each test gets its own scratch folder and factory preferences. A file that BuildSoundSets leaves
// open belongs to the caller, so Build notes its number, with 0 meaning none, and TearDown closes
// it.
class SoundSets : public testing::Test {
protected:
    void SetUp() override {
        mFolder = caelix_test::MakeScratchFolder("sounds");
        mPreferences.SetFactoryDefaults(nullptr);
    }
    void TearDown() override {
        for (ResFileRefNum file : mOpened) CloseResourceFile(file);
    }
    void MakeSet(const std::string& name) {
        FSSpec spec;
        MakeFileSpecFromPath((mFolder + name).c_str(), &spec);
        ASSERT_EQ(CreateResourceFile(spec, FourCC("Z*uz"), FourCC("xSND")), noErr);
    }
    SoundSetState Build() {
        SoundSetState state = BuildSoundSets(mFolder, mPreferences);
        if (state.openFile != 0) mOpened.push_back(state.openFile);
        return state;
    }

    std::string mFolder;
    TPreferences mPreferences;
    std::vector<ResFileRefNum> mOpened;
};

TEST_F(SoundSets, ListedWithoutTheirEndingAndTheChosenOneOpened) {
    MakeSet("Chimes.sss");
    MakeSet("Bells.SSS");
    std::ofstream(mFolder + "notes.txt") << "not a set";
    mPreferences.mSoundSetIndex = 3;   // after the menu's own item, the second set
    const SoundSetState state = Build();
    ASSERT_EQ(state.sets.size(), 2u);
    EXPECT_TRUE(state.found);
    // Either name is accepted in either place, so the test does not depend on the order in which
    // the folder lists its files. The two spellings of the ending show that case does not matter.
    for (const SoundSet& set : state.sets) {
        const std::string text = caelix_test::Bytes(set.itemText);
        EXPECT_TRUE(text == "Chimes" || text == "Bells") << text;
    }
    ASSERT_NE(state.openFile, 0);
    EXPECT_TRUE(mPreferences.mSoundSetOpen);
    EXPECT_EQ(mPreferences.mSoundSetIndex, 3);
}

TEST_F(SoundSets, ANumberThatMatchesNoSetChoosesTheFirstItem) {
    MakeSet("Chimes.sss");
    // With one set, item 2 is the sole number that names a set. The values 0, -3 and 5 fall
    // outside the menu and 1 is its own item, so all four end as 1 with nothing open.
    for (int32_t number : {0, -3, 1, 5}) {
        mPreferences.mSoundSetIndex = number;
        mPreferences.mSoundSetOpen = true;   // read from the file: always replaced
        const SoundSetState state = Build();
        EXPECT_EQ(state.openFile, 0);
        EXPECT_FALSE(mPreferences.mSoundSetOpen);
        EXPECT_EQ(mPreferences.mSoundSetIndex, 1) << number;
    }
}

TEST_F(SoundSets, NoFolderChangesNothing) {
    mPreferences.mSoundSetIndex = 4;
    // Called directly because Build uses the existing folder. With no folder there is no list to
    // check the number against, so 4 is kept and not reset to 1.
    const SoundSetState state = BuildSoundSets(mFolder + "missing/", mPreferences);
    EXPECT_FALSE(state.found);
    EXPECT_TRUE(state.sets.empty());
    EXPECT_EQ(mPreferences.mSoundSetIndex, 4);
}

TEST_F(SoundSets, ChoosingASetClosesTheOpenOneAndOpensTheChosen) {
    MakeSet("Chimes.sss");
    mPreferences.mSoundSetIndex = 1;
    SoundSetState state = Build();
    ASSERT_EQ(state.sets.size(), 1u);
    struct Step {
        int32_t item;
        bool folderFound;
        bool open;
    } steps[] = {
        {2, true, true},     // the set
        {2, true, true},     // the same set again: closed and opened again
        {1, true, false},    // the menu's own item: no set
        {2, false, false},   // the folder cannot be found: nothing is marked open
        {9, true, false},    // an item beyond the sets
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.item << (step.folderFound ? "" : " without folder"));
        // Starts as the opposite of the expected result, so a step passes only if ChooseSoundSet
        // writes the flag itself.
        mPreferences.mSoundSetOpen = !step.open;
        ChooseSoundSet(state, mPreferences, step.item, step.folderFound);
        // The chosen item is kept even when nothing opens, as with item 9; BuildSoundSets would
        // have reset it to 1.
        EXPECT_EQ(mPreferences.mSoundSetIndex, step.item);
        EXPECT_EQ(mPreferences.mSoundSetOpen, step.open);
        EXPECT_EQ(state.openFile != 0, step.open);
    }
}

TEST_F(SoundSets, ASetWhoseFileHasGoneIsNotMarkedOpen) {
    MakeSet("Chimes.sss");
    mPreferences.mSoundSetIndex = 2;
    SoundSetState state = Build();
    ASSERT_NE(state.openFile, 0);
    // The next call closes this file, so its number is dropped here to keep TearDown from closing
    // it again.
    mOpened.clear();
    // Item 1 closes the set, since Windows may refuse to delete a file that is still open. The
    // state still lists the set afterwards, so item 2 stays a valid choice whose file cannot be
    // opened.
    ChooseSoundSet(state, mPreferences, 1, true);
    std::filesystem::remove(mFolder + "Chimes.sss");
    ChooseSoundSet(state, mPreferences, 2, true);
    EXPECT_EQ(state.openFile, 0);
    EXPECT_FALSE(mPreferences.mSoundSetOpen);
    EXPECT_EQ(mPreferences.mSoundSetIndex, 2);
}

}  // namespace
