// The preference stores at start and quit: a save and a restart keep every byte, damaged
// files cost only what was damaged and leave a copy, and a failed save keeps the old file.
#include "app/preferences/preference_files.h"
#include "foundation/io/file_replace.h"
#include "foundation/values/value_list_text.h"
#include "tests/app/preference_test_folders.h"
#include "toolbox/problem_log.h"
#include <memory>

namespace {

// The fixture gives every test an edition folder to put files in and takes one run of the program
// as one TPreferenceFiles over a TPreferences record. A restart is a second such object over a
// fresh record on the same folder, so whatever the second record holds can only have come through
// the files.
class PreferenceStores : public caelix_test::ProgramFoldersFixture {
protected:
    void SetUp() override {
        ProgramFoldersFixture::SetUp();
        // Placements are read and saved against this fixed screen, 1024 wide and 768 high, so the
        // one compared below does not hang on the display of the machine running the tests.
        const QDRect screen{0, 0, 768, 1024};
        SetPlacementScreenForTesting(&screen);
        StartWithDataFolder();
        // Several tests write their files here before any TPreferenceFiles exists, so the folder
        // has to be there first.
        std::filesystem::create_directories(EditionFolder());
    }
    void TearDown() override {
        // The forced failure outlives the test that sets it; clearing it here keeps a test that
        // ends early from making the next one's saves fail.
        caelix_io::FailNthReplaceForTesting(0);
        SetPlacementScreenForTesting(nullptr);
        ProgramFoldersFixture::TearDown();
    }

    std::string TextFile() const { return EditionFolder() + "Caelix Preferences.txt"; }
    std::string PanelFile() const { return EditionFolder() + "Caelix Panels.txt"; }
    std::string KeyedFile() const { return EditionFolder() + "Preferences.dat"; }

    // One run: read at start, let the test change things, save at quit.
    OSErr Run(TPreferences& record, PreferenceReadReport& report,
              const std::function<void(TPreferenceFiles&)>& during = nullptr) {
        // The files object works on the caller's record, so a change made to the record in
        // `during` reaches the save. `during` has to come after the read, which would overwrite
        // its changes, and before SaveAll. The object is gone when Run returns; the record and the
        // report stay with the caller.
        TPreferenceFiles files(record, nullptr);
        files.ReadAtStart(report);
        if (during) during(files);
        return files.SaveAll();
    }
};

TEST_F(PreferenceStores, ASaveAndARestartKeepEveryByte) {
    TPreferences first;
    PreferenceReadReport report;
    ASSERT_EQ(Run(first, report, [](TPreferenceFiles& files) {
                  files.Placement(0) = TWindowPlacement{10, 20, 300, 400, true, false};
              }), noErr);
    EXPECT_FALSE(report.NeedsTelling());
    const std::string saved = ReadFile(TextFile());
    ASSERT_FALSE(saved.empty());

    // Change values in the file's record between runs, as the user would in a run.
    TPreferences second;
    ASSERT_EQ(Run(second, report, [&](TPreferenceFiles& files) {
                  EXPECT_EQ(files.Placement(0), (TWindowPlacement{10, 20, 300, 400, true, false}));
                  second.mPanSpeed = 321;
                  second.mUseOpenGL = false;
              }), noErr);
    const std::string changed = ReadFile(TextFile());
    // Without this check the last comparison would also hold if the second run had written
    // nothing.
    EXPECT_NE(changed, saved);

    TPreferences third;
    ASSERT_EQ(Run(third, report), noErr);
    EXPECT_EQ(third.mPanSpeed, 321);
    EXPECT_FALSE(third.mUseOpenGL);
    // The third run changes nothing, so its save must give the same bytes again, the placement set
    // two runs earlier included.
    EXPECT_EQ(ReadFile(TextFile()), changed);
}

TEST_F(PreferenceStores, KeysOfOtherRunsStayInTheFile) {
    // No field of the record takes this key, so it survives only if the save carries over entries
    // it does not know.
    WriteFile(TextFile(), "<entry key=\"Someone_Else\" value=\"kept\">\r\n");
    TPreferences record;
    PreferenceReadReport report;
    ASSERT_EQ(Run(record, report), noErr);
    EXPECT_NE(ReadFile(TextFile()).find("Someone_Else"), std::string::npos);
}

TEST_F(PreferenceStores, ATruncatedFileKeepsWhatWasReadAndACopy) {
    // The third entry breaks off inside its value, after 0.3 and before the closing quote; the two
    // before it are whole and must still be taken.
    WriteFile(TextFile(), "<entry key=\"Pref_PanSpeed\" value=\"321\">\r\n"
                          "<entry key=\"Pref_UndoLevels\" value=\"80\">\r\n"
                          "<entry key=\"Pref_ZoomStep\" value=\"0.3");
    const std::string damaged = ReadFile(TextFile());
    TPreferences record;
    PreferenceReadReport report;
    TPreferenceFiles files(record, nullptr);
    files.ReadAtStart(report);
    EXPECT_TRUE(report.damagedFile);
    EXPECT_TRUE(report.NeedsTelling());
    EXPECT_EQ(record.mPanSpeed, 321);
    EXPECT_EQ(record.mUndoLevels, 80);
    // Checked before SaveAll: the copy is made while reading, when the damaged bytes are still
    // there to be copied.
    EXPECT_EQ(ReadFile(TextFile() + ".damaged"), damaged);
    // The quit writes a whole file again; the next start has nothing to tell.
    ASSERT_EQ(files.SaveAll(), noErr);
    PreferenceReadReport next;
    TPreferences again;
    TPreferenceFiles(again, nullptr).ReadAtStart(next);
    EXPECT_FALSE(next.NeedsTelling());
    EXPECT_EQ(again.mUndoLevels, 80);
}

TEST_F(PreferenceStores, AnOutOfRangeValueResetsOnlyItself) {
    // 501 is outside the range of its field, so that field goes back to 1 and is counted once in
    // resetValues, while 321 beside it is kept. The file itself reads well, so this does not count
    // as damage.
    WriteFile(TextFile(), "<entry key=\"Pref_PanSpeed\" value=\"321\">\r\n"
                          "<entry key=\"Pref_SoundSetIndex\" value=\"501\">\r\n");
    TPreferences record;
    PreferenceReadReport report;
    TPreferenceFiles(record, nullptr).ReadAtStart(report);
    EXPECT_EQ(report.resetValues, 1);
    EXPECT_FALSE(report.damagedFile);
    EXPECT_EQ(record.mSoundSetIndex, 1);
    EXPECT_EQ(record.mPanSpeed, 321);
    EXPECT_TRUE(std::filesystem::exists(TextFile()));
}

TEST_F(PreferenceStores, AFailedSaveKeepsThePreviousFile) {
    TPreferences record;
    PreferenceReadReport report;
    ASSERT_EQ(Run(record, report), noErr);
    const std::string before = ReadFile(TextFile());
    record.mPanSpeed = 999;
    TPreferenceFiles files(record, nullptr);
    files.ReadAtStart(report);
    // The change has to follow ReadAtStart, which fills the record from the file. With the old
    // value back in the record, an unchanged file would prove little.
    record.mPanSpeed = 999;
    // Counting starts at 1, so the very first replacement of SaveAll fails, which is the text
    // file's.
    caelix_io::FailNthReplaceForTesting(1, 100);
    EXPECT_NE(files.SaveAll(), noErr);
    caelix_io::FailNthReplaceForTesting(0);
    EXPECT_EQ(ReadFile(TextFile()), before);
}

TEST_F(PreferenceStores, AFailedKeyedSaveIsReported) {
    TPreferences record;
    PreferenceReadReport report;
    ASSERT_EQ(Run(record, report), noErr);
    const std::string before = ReadFile(KeyedFile());
    std::vector<std::string> logged;
    ProblemSink previous = SetProblemSink([&](std::string_view line) { logged.emplace_back(line); });
    {
        // The block ends the object's life while replacements still fail and the sink still
        // listens. Were either put back first, the line logged for the unsaved settings could be
        // missed.
        TPreferenceFiles files(record, nullptr);
        files.ReadAtStart(report);
        files.SetCompressionSettings({1, 2, 3});
        caelix_io::FailNthReplaceForTesting(2, 100);   // the text file is saved, the keyed file is not
        EXPECT_EQ(files.SaveAll(), ioErr);
    }
    caelix_io::FailNthReplaceForTesting(0);
    // The sink writes into the local `logged`, so it must be taken out before the test returns.
    SetProblemSink(previous);
    EXPECT_EQ(ReadFile(KeyedFile()), before);
    EXPECT_EQ(logged.size(), 1u);   // and what could not be saved at the end is not dropped unseen

    TPreferenceFiles files(record, nullptr);
    files.ReadAtStart(report);
    // The settings of the failed run never reached the file, so the new object has to be given
    // them again.
    files.SetCompressionSettings({1, 2, 3});
    ASSERT_EQ(files.SaveAll(), noErr);
    EXPECT_NE(ReadFile(KeyedFile()), before);   // saved by SaveAll, before the files go away
    TPreferences again;
    TPreferenceFiles reread(again, nullptr);
    reread.ReadAtStart(report);
    ASSERT_NE(reread.CompressionSettings(), nullptr);
    EXPECT_EQ(*reread.CompressionSettings(), (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(PreferenceStores, PanelSizesLiveInTheirOwnFile) {
    WriteFile(PanelFile(), "<entry key=\"Pref_FindPanelWidth\" value=\"222\">\r\n");
    TPreferences record;
    PreferenceReadReport report;
    // The layout index counts from 0 and the numbered key from 1: slot 6 is written as
    // Pref_Panel7Width. Slot 1 is the find panel's width, read as 222.
    ASSERT_EQ(Run(record, report, [&](TPreferenceFiles&) {
                  EXPECT_EQ(record.mPanelLayout[1], 222);
                  record.mPanelLayout[6] = 180;
              }), noErr);
    const std::string panels = ReadFile(PanelFile());
    EXPECT_NE(panels.find("Pref_Panel7Width\" value=\"180"), std::string::npos) << panels;
    EXPECT_EQ(ReadFile(TextFile()).find("Pref_FindPanelWidth"), std::string::npos);
}

TEST_F(PreferenceStores, TheCompressionRecordRoundTrips) {
    struct Case {
        std::vector<uint8_t> block;
        bool present;
    } cases[] = {{{1, 2, 3, 250}, true}, {{}, false}};
    for (const Case& c : cases) {
        // Removing the file keeps the second case from finding the first one's block; removing a
        // file that is not there is no error.
        std::filesystem::remove(KeyedFile());
        {
            TPreferences record;
            PreferenceReadReport report;
            ASSERT_EQ(Run(record, report, [&](TPreferenceFiles& files) { files.SetCompressionSettings(c.block); }),
                      noErr);
        }
        TPreferences record;
        PreferenceReadReport report;
        TPreferenceFiles files(record, nullptr);
        files.ReadAtStart(report);
        // It must stop the test on a mismatch, as the pointer is followed below.
        ASSERT_EQ(files.CompressionSettings() != nullptr, c.present);
        if (c.present) {
            EXPECT_EQ(*files.CompressionSettings(), c.block);
        }
    }
}

// The file's bytes contain zeros, at which a plain C string would end, hence the explicit length
// of 20. The damage shows at the read, the copy keeps the old bytes, and the save of the same run
// writes a new file that the next start reads without complaint.
TEST_F(PreferenceStores, ADamagedKeyedFileIsKeptAsACopyAndMadeAnew) {
    // A directory of more records than the file can hold.
    WriteFile(KeyedFile(), std::string("\x0B\xD1\x6A\x6D\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x09", 20));
    const std::string damaged = ReadFile(KeyedFile());
    TPreferences record;
    PreferenceReadReport report;
    ASSERT_EQ(Run(record, report, [](TPreferenceFiles& files) { files.SetCompressionSettings({9}); }), noErr);
    EXPECT_TRUE(report.damagedFile);
    EXPECT_EQ(ReadFile(KeyedFile() + ".damaged"), damaged);
    TPreferenceFiles files(record, nullptr);
    // A report of its own, so the damage flag set by the first run cannot be taken for this one's.
    PreferenceReadReport next;
    files.ReadAtStart(next);
    EXPECT_FALSE(next.damagedFile);
    ASSERT_NE(files.CompressionSettings(), nullptr);
    EXPECT_EQ(*files.CompressionSettings(), std::vector<uint8_t>{9});
}

}  // namespace
