// Language translators: lookup of the language file, translation with the incoming
// character table, recorded translations written back safely.
#include "foundation/io/file_replace.h"
#include "foundation/values/translator.h"
#include "foundation/values/value_list_text.h"
#include "foundation/io/find_data_file.h"
#include "tests/foundation/io/io_test_support.h"
#include "tests/foundation/values/value_list_test_support.h"
#include "tests/foundation/core/lstring_test_support.h"
#include "toolbox/problem_log.h"
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

// The data folder location is shared by the whole process, so SetUp points it at a scratch folder
// and TearDown sets it again; otherwise later tests would still look in this one. The Languages
// sub-folder is made here because the translators look for their files in it.
class TranslatorTest : public testing::Test {
protected:
    void SetUp() override {
        mData = caelix_test::MakeScratchFolder("translator");
        SetFolderKindLocation(kDataFolderKind, mData);
        std::filesystem::create_directory(mData + "Languages");
    }
    void TearDown() override { SetFolderKindLocation(kDataFolderKind, std::string()); }

    std::string LanguageFile(const std::string& name) const { return mData + "Languages/" + name; }
    void WriteLanguageFile(const std::string& name, const std::string& text) const {
        // The text is handed over as bytes, so the "\r\n" line ends and characters above 0x7F are
        // given exactly as the test spells them.
        io_test::WriteFileBytes(LanguageFile(name), io_test::Bytes(text.begin(), text.end()));
    }

    std::string mData;
};

TEST_F(TranslatorTest, TranslatesFromTheLanguageFile) {
    // The '*' is the language suffix (EN).
    WriteLanguageFile("Names_EN.txt", "<entry key=\"Names_Orion\" value=\"Orion FR\">\r\n"
                                      "<entry key=\"Names_Vega\" value=\"\">\r\n");
    TLanguageTranslator translator(LStr255("Names_*.txt"));
    ASSERT_TRUE(translator.IsLoaded());
    LStr255 out;
    // The key looked up is the group, an underscore and the word: "Names" and "Orion" find
    // "Names_Orion".
    EXPECT_TRUE(translator.Translate(LStr255("Names"), LStr255("Orion"), out));
    EXPECT_EQ(caelix_test::Bytes(out), "Orion FR");
    EXPECT_FALSE(translator.Translate(LStr255("Names"), LStr255("Vega"), out));   // empty translation
    // When there is no translation, out still receives the word asked for, so a caller can show it
    // without looking at the result. An empty value in the file counts as no translation.
    EXPECT_EQ(caelix_test::Bytes(out), "Vega");
    EXPECT_FALSE(translator.Translate(LStr255("Other"), LStr255("Orion"), out));
    EXPECT_EQ(caelix_test::Bytes(out), "Orion");
}

TEST_F(TranslatorTest, OnlyTheFirstStarIsReplaced) {
    TLanguageTranslator translator(LStr255("Two_**.txt"));
    EXPECT_FALSE(translator.IsLoaded());
    EXPECT_TRUE(FileSpecPath(translator.FileSpec()).ends_with("Two_EN*.txt")) << FileSpecPath(translator.FileSpec());
    TLanguageTranslator plain(LStr255("Plain.txt"));
    // The scratch path ends in a separator, and its last character is used here so that the
    // expected path has the same separator as the folder.
    EXPECT_TRUE(FileSpecPath(plain.FileSpec()).ends_with("Languages" + std::string(1, mData.back()) + "Plain.txt"));
}

TEST_F(TranslatorTest, IncomingTableAppliesOnlyWhenLoaded) {
    // The table is shared by the process and is about to be replaced, so its 256 bytes are copied
    // first. The test's own table differs from the copy in one entry, 0x8E, which becomes 0xE9.
    std::vector<uint8_t> saved(IncomingCharTable(), IncomingCharTable() + 256);
    std::vector<uint8_t> incoming = saved;
    incoming[0x8E] = 0xE9;
    {
        caelix_test::ScratchResourceFile file("translator-tran", {{FourCC("TrAn"), 129, incoming}});
        // The tables are loaded while the scratch resource file is open, and before the translator
        // is made.
        LoadCharTranslationTables();
        // The hex escapes end correctly only because a backslash or '!' follows them; a following
        // hex digit would be taken into the escape.
        WriteLanguageFile("Loaded.txt", "<entry key=\"Caelix_CharacterSet\" value=\"Windows\">\r\n"
                                        "<entry key=\"C_caf\x8E\" value=\"caf\x8E!\">\r\n");
        TLanguageTranslator loaded(LStr255("Loaded.txt"));
        LStr255 out;
        // The word is passed with its raw 0x8E and still finds its entry, and the answer comes
        // back with 0xE9.
        EXPECT_TRUE(loaded.Translate(LStr255("C"), LStr255("caf\x8E"), out));
        EXPECT_EQ(caelix_test::Bytes(out), "caf\xE9!");
        EXPECT_FALSE(loaded.Translate(LStr255("C"), LStr255("x\x8E"), out));
        // The word handed back for want of a translation goes through the table too. Without a
        // loaded file, as below, it comes back with 0x8E unchanged.
        EXPECT_EQ(caelix_test::Bytes(out), "x\xE9");

        TLanguageTranslator missing(LStr255("Missing.txt"));
        EXPECT_FALSE(missing.IsLoaded());
        EXPECT_FALSE(missing.Translate(LStr255("C"), LStr255("x\x8E"), out));
        EXPECT_EQ(caelix_test::Bytes(out), "x\x8E");
    }
    // The saved table goes back by the same route it was replaced, through a resource file and a
    // reload. Without this, later tests would go on turning 0x8E into 0xE9.
    caelix_test::ScratchResourceFile restore("translator-restore", {{FourCC("TrAn"), 129, saved}});
    LoadCharTranslationTables();
}

TEST_F(TranslatorTest, WritesBackOnlyWhenSomethingWasRecorded) {
    WriteLanguageFile("Bodies.txt", "<entry key=\"Body_Moon\" value=\"Lune\">\r\n");
    const io_test::Bytes original = io_test::ReadFileBytes(LanguageFile("Bodies.txt"));
    {
        // The inner scope matters: a translator writes back when it is destroyed, so the file can
        // be compared only after the brace.
        TLanguageTranslator reader(LStr255("Bodies.txt"));
        LStr255 out;
        EXPECT_TRUE(reader.Translate(LStr255("Body"), LStr255("Moon"), out));
    }
    EXPECT_EQ(io_test::ReadFileBytes(LanguageFile("Bodies.txt")), original);
    {
        TLanguageTranslator recorder(LStr255("Bodies.txt"));
        // The mark is cleared first so that the later check proves recording leaves it alone. The
        // mark and the modified state are separate: only the second turns true here.
        recorder.SetMark(false);
        EXPECT_TRUE(recorder.RecordTranslation(LStr255("Body"), LStr255("Sun"), LStr255("Soleil")));
        EXPECT_FALSE(recorder.GetMark());
        EXPECT_TRUE(recorder.IsModified());
    }
    FSSpec spec;
    MakeFileSpecFromPath(LanguageFile("Bodies.txt").c_str(), &spec);
    // Reading the file afresh shows both entries: the new Sun, and Moon, which was there before
    // and must survive the rewrite.
    auto back = TValueListText::CreateFromFile(&spec, true);
    LStr255 value;
    ASSERT_TRUE(back->GetString(LStr255("Body_Sun"), value));
    EXPECT_EQ(caelix_test::Bytes(value), "Soleil");
    ASSERT_TRUE(back->GetString(LStr255("Body_Moon"), value));
    EXPECT_EQ(caelix_test::Bytes(value), "Lune");
}

TEST_F(TranslatorTest, FailedWriteBackKeepsTheFileAndIsReported) {
    WriteLanguageFile("Keep.txt", "<entry key=\"A_b\" value=\"c\">\r\n");
    const io_test::Bytes original = io_test::ReadFileBytes(LanguageFile("Keep.txt"));
    TLanguageTranslator translator(LStr255("Keep.txt"));
    translator.RecordTranslation(LStr255("A"), LStr255("d"), LStr255("e"));
    // The failure is armed just before Save. The translator must stay modified afterwards, since
    // that is what lets the second Save, with the failure switched off, write the recorded entry.
    caelix_io::FailNthReplaceForTesting(1, 1);
    EXPECT_NE(translator.Save(), noErr);
    EXPECT_TRUE(translator.IsModified());
    EXPECT_EQ(io_test::ReadFileBytes(LanguageFile("Keep.txt")), original);
    caelix_io::FailNthReplaceForTesting(0);
    EXPECT_EQ(translator.Save(), noErr);
    EXPECT_FALSE(translator.IsModified());
}

TEST_F(TranslatorTest, FailedWriteBackOnDestructionIsLogged) {
    WriteLanguageFile("Lost.txt", "<entry key=\"A_b\" value=\"c\">\r\n");
    const io_test::Bytes original = io_test::ReadFileBytes(LanguageFile("Lost.txt"));
    std::vector<std::string> logged;
    // The sink holds a reference to logged, so the previous sink has to be put back before logged
    // goes out of scope.
    ProblemSink previous = SetProblemSink([&](std::string_view line) { logged.emplace_back(line); });
    {
        TLanguageTranslator translator(LStr255("Lost.txt"));
        translator.RecordTranslation(LStr255("A"), LStr255("d"), LStr255("e"));
        // Armed as the last step in the scope, so the write made by the destructor is the one that
        // fails. A destructor cannot return an error, so the logged line is how the loss is told.
        caelix_io::FailNthReplaceForTesting(1, 1);
    }
    caelix_io::FailNthReplaceForTesting(0);
    SetProblemSink(previous);
    EXPECT_EQ(io_test::ReadFileBytes(LanguageFile("Lost.txt")), original);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("Lost.txt\" were not saved (error -36)"), std::string::npos) << logged[0];
}

TEST_F(TranslatorTest, RecordingWithoutAFileCreatesIt) {
    {
        TLanguageTranslator translator(LStr255("New_*.txt"));
        EXPECT_FALSE(translator.IsLoaded());
        translator.RecordTranslation(LStr255("Go"), LStr255("North"), LStr255("Nord"));
    }
    // The name is resolved even though no file was found, so the destructor creates New_EN.txt
    // with the star already replaced.
    EXPECT_TRUE(std::filesystem::exists(LanguageFile("New_EN.txt")));
}

TEST(FindDataFileTest, KindsSubFoldersAndTheDisc) {
    const std::string data = caelix_test::MakeScratchFolder("datafolder");
    const std::string disc = caelix_test::MakeScratchFolder("discfolder");
    SetFolderKindLocation(kDataFolderKind, data);
    io_test::WriteFileBytes(data + "here.txt", {1});
    std::filesystem::create_directory(disc + "Sub");
    io_test::WriteFileBytes(disc + "Sub/disc.txt", {2});

    FSSpec out;
    EXPECT_EQ(FindDataFile(kDataFolderKind, LStr255(""), LStr255("here.txt"), out, false), noErr);
    EXPECT_EQ(FileSpecPath(out), data + "here.txt");
    // A one-character sub-folder name means none.
    EXPECT_EQ(FindDataFile(kDataFolderKind, LStr255("X"), LStr255("here.txt"), out, false), noErr);
    EXPECT_EQ(FindDataFile(kDataFolderKind, LStr255(""), LStr255("gone.txt"), out, false), fnfErr);
    // A file that is not found still leaves its full path in out.
    EXPECT_EQ(FileSpecPath(out), data + "gone.txt");
    // A missing sub-folder is made only when asked.
    EXPECT_EQ(FindDataFile(kDataFolderKind, LStr255("Sub"), LStr255("disc.txt"), out, false), fnfErr);
    EXPECT_FALSE(std::filesystem::exists(data + "Sub"));
    // Asking for the folder does not change the answer: Sub is made, but disc.txt is not in it, so
    // the result is still fnfErr.
    EXPECT_EQ(FindDataFile(kDataFolderKind, LStr255("Sub"), LStr255("disc.txt"), out, true), fnfErr);
    EXPECT_TRUE(std::filesystem::is_directory(data + "Sub"));

    // Without the disc its lookups answer its status and leave out alone.
    FSSpec untouched;
    EXPECT_EQ(FindDataFile(kProductDiscFolderKind, LStr255("Sub"), LStr255("disc.txt"), untouched, false), fnfErr);
    // The first byte of the name is its length, so 0 means no name was written.
    EXPECT_EQ(untouched.name[0], 0);
    // With it, a file missing from the data folder is taken from the disc.
    SetFolderKindLocation(kProductDiscFolderKind, disc, noErr);
    EXPECT_EQ(FindDataFile(kDataFolderKind, LStr255("Sub"), LStr255("disc.txt"), out, false), noErr);
    EXPECT_EQ(FileSpecPath(out), disc + "Sub" + disc.back() + "disc.txt");   // the folder's own separator
    // Both locations are process-wide, so they are set again before the test ends, the disc with
    // fnfErr as its status.
    SetFolderKindLocation(kProductDiscFolderKind, std::string(), fnfErr);
    SetFolderKindLocation(kDataFolderKind, std::string());
    // An unknown folder kind is told apart from a missing file: paramErr, not fnfErr.
    EXPECT_EQ(FindDataFile(9, LStr255(""), LStr255("x"), out, false), paramErr);
}

}  // namespace
