// The text form of value lists: layout, escapes, groups, the label, the reader's
// tolerance of old and damaged texts, the detector and the file entry points.
#include "app/product/product.h"
#include "foundation/foundation_string_lists.h"
#include "foundation/io/file_replace.h"
#include "foundation/io/text_lines.h"
#include "foundation/values/value_list_text.h"
#include "tests/foundation/io/io_test_support.h"
#include "tests/foundation/values/value_list_test_support.h"
#include "toolbox/data_files.h"
#include "tests/foundation/core/lstring_test_support.h"
#include <filesystem>
#include <set>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace {

using io_test::BytesStream;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Checks TValueListText in both directions: lists are written to text and compared byte for byte,
// and texts are read and compared as key and value pairs. ListOf and Written serve the writing
// side, Read and PairsOf the reading side, while Entry and Head build the expected text. Written
// and Read work on streams in memory; the last tests go through real files in a scratch folder.
// The fixture records data-file warnings in a global list, so that a test can also check that
// reading stayed silent.
LStr255 S(const std::string& s) { return LStr255(s.data(), uint8_t(s.size())); }

// The pairs apart from the generated entries that every file read keeps.
Pairs StoredPairs(const TValueList& list);

Pairs PairsOf(const TValueList& list) {
    Pairs pairs;
    for (ArrayIndexT i = 1; i <= list.CountPairs(); ++i) {
        LStr255 key, value;
        list.Pairs().ItemAt(i)->GetKey(key);
        list.Pairs().ItemAt(i)->GetValue(value);
        pairs.emplace_back(caelix_test::Bytes(key), caelix_test::Bytes(value));
    }
    return pairs;
}

Pairs StoredPairs(const TValueList& list) {
    Pairs pairs = PairsOf(list);
    // These two entries come from the writer, not from the list under test, so they are taken out
    // by key. The character-set entry needs no filter, as the reader does not keep it as a pair.
    std::erase_if(pairs, [](const auto& pair) { return pair.first == "Caelix_Program" || pair.first == "Caelix_ProductCode"; });
    return pairs;
}

std::unique_ptr<TValueList> ListOf(const Pairs& pairs, bool sorted) {
    auto list = std::make_unique<TValueList>(nullptr);
    // The flag must be set before the pairs go in: with it AddItem places them by key, without it
    // they stay in the order given.
    list->Pairs().SetSortedFlag(sorted);
    for (const auto& [key, value] : pairs) {
        LStr255 k = S(key);
        list->Pairs().AddItem(new TValuePair(k, S(value), false));
    }
    return list;
}

std::string Written(const TValueList& list, uint32_t* dropped = nullptr) {
    TFastHandleStream out(1000);
    const uint32_t count = TValueListText::WriteText(list, out, kValueListWordsListID, 7);
    if (dropped != nullptr) *dropped = count;
    const io_test::Bytes bytes = io_test::Content(out);
    return std::string(bytes.begin(), bytes.end());
}

std::unique_ptr<TValueList> Read(const std::string& text, bool sorted = false, bool keepGenerated = true) {
    BytesStream stream(io_test::Bytes(text.begin(), text.end()));
    return TValueListText::NewFromStream(&stream, keepGenerated, nullptr, sorted);
}

// Escapes nothing, so a caller must pass key and value as they should stand in the text. The frame
// around them takes 25 bytes with its CR LF, which matters for the line limit.
std::string Entry(const std::string& key, const std::string& value) {
    return "<entry key=\"" + key + "\" value=\"" + value + "\">\r\n";
}

// The lines every writer puts before the pairs.
std::string Head() {
    LStr255 shortName, code;
    TProduct::Get()->GetShortName(shortName);
    TProduct::Get()->GetProductCode(code, true);
    return "<!-- Caelix value list -->\r\n<values>\r\n<!-- Written by Caelix -->\r\n" +
           Entry("Caelix_Program", caelix_test::Bytes(shortName)) + Entry("Caelix_ProductCode", caelix_test::Bytes(code)) +
           Entry("Caelix_CharacterSet", "Windows");
}
const std::string kClosing = "</values>\r\n";

// The callback gets no context argument, so the messages are gathered in a global, which SetUp
// empties before each test.
std::vector<std::string> gWarnings;
void RecordWarning(const LString& message, const LString&) { gWarnings.push_back(caelix_test::Bytes(message)); }

class ValueListTextTest : public testing::Test {
protected:
    void SetUp() override {
        gWarnings.clear();
        mPrevious = SetDataFileWarningProc(RecordWarning);
    }
    void TearDown() override { SetDataFileWarningProc(mPrevious); }
    DataFileWarningProc mPrevious = nullptr;
};

TEST_F(ValueListTextTest, LayoutWithGroupsAndGeneratedEntries) {
    auto list = ListOf({{"B", "2"}, {"A_y", "y"}, {"A_x", "x"}}, true);
    // A blank line marks a change of the part before the underscore: one before A_x, none between
    // A_x and A_y, one before B. The second list has no underscores and gets none.
    EXPECT_EQ(Written(*list), Head() + "\r\n" + Entry("A_x", "x") + Entry("A_y", "y") + "\r\n" + Entry("B", "2") + kClosing);
    auto plain = ListOf({{"Size", "3"}, {"Count", "4"}}, false);
    EXPECT_EQ(Written(*plain), Head() + Entry("Size", "3") + Entry("Count", "4") + kClosing);
    LStr255 code;
    TProduct::Get()->GetProductCode(code, true);
    EXPECT_EQ(caelix_test::Bytes(code).substr(0, 6), "y405c-");
    TProduct::Get()->GetProductCode(code, false);
    EXPECT_EQ(caelix_test::Bytes(code).substr(0, 6), "y4xxc-");
}

TEST_F(ValueListTextTest, RoundTripKeepsEveryPairGroupAndEscape) {
    const Pairs pairs = {
        {"Window_Left", "12"},
        {"Window_Top", "-3"},
        {"Label_Text", "say \"hi\" <b> & a > b"},
        {"Label_Lines", "one\r\ntwo\rthree\nfour"},
        {"Label_Literal", "\\$22 and \\$3E and \\$5c and \\$ZZ and \\"},
        {"my value=\"x\"", "key=\"y\""},
        {"Empty", ""},
        {"Quote\"Key>", "v"},
    };
    auto list = ListOf(pairs, false);
    const std::string text = Written(*list);
    // The generated entries are dropped here so that the pairs can be compared as a whole.
    // Label_Literal holds text that already looks like escapes and must come back unchanged, not
    // decoded.
    auto back = Read(text, false, false);
    EXPECT_EQ(PairsOf(*back), pairs);
    // The same list again: byte for byte the same text, group blank lines included.
    EXPECT_EQ(Written(*back), text);
    EXPECT_NE(text.find("\r\n\r\n<entry key=\"Label_Text\""), std::string::npos);
    // Nothing in a value can end its line or its element early.
    EXPECT_NE(text.find("value=\"say \\$22hi\\$22 <b\\$3E & a \\$3E b\">"), std::string::npos);
    EXPECT_NE(text.find("one\\$0D\\$0Atwo\\$0Dthree\\$0Afour"), std::string::npos);
    EXPECT_TRUE(gWarnings.empty());
}

TEST_F(ValueListTextTest, OldTextsReadAsBefore) {
    // Only "\$22" was ever written: a raw '>' cuts the value, other escapes are literal.
    const std::string text = "<values>\r\n" + Entry("Name", "a \\$22b\\$22") + "<entry key=\"Cut\" value=\"x>y\">\r\n" +
                             Entry("Plain", "\\$41") + kClosing;
    // The \$41 stays four characters and does not become the letter A, while \$22 turns into a
    // quote.
    EXPECT_EQ(PairsOf(*Read(text)), (Pairs{{"Name", "a \"b\""}, {"Cut", "x"}, {"Plain", "\\$41"}}));
}

TEST_F(ValueListTextTest, PairTooLongForALineIsLeftOutAndReported) {
    // The frame of K takes 24 bytes, which leaves 228 for the value: 252 bytes plus CR LF make
    // 254, the longest line allowed. L has 200 quotes, which would fit as they are, but each grows
    // to the four bytes of \$22, 800 in total, so L is the pair left out.
    const std::string fits(252 - std::string("<entry key=\"K\" value=\"\">").size(), 'f');
    auto list = ListOf({{"A", "1"}, {"K", fits}, {"L", std::string(200, '"')}, {"Z", "2"}}, false);
    uint32_t dropped = 0;
    const std::string text = Written(*list, &dropped);
    EXPECT_EQ(dropped, 1u);
    EXPECT_NE(text.find(Entry("K", fits)), std::string::npos);   // a line of 254 bytes
    EXPECT_EQ(PairsOf(*Read(text, false, false)), (Pairs{{"A", "1"}, {"K", fits}, {"Z", "2"}}));
    // Every line ends with CR LF and has at most 254 bytes with it.
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) EXPECT_LE(end + 2 - start, 254u);
    // The loop stops where no further CR LF follows, so this holds only if the last line is closed
    // too.
    EXPECT_EQ(start, text.size());
}

TEST_F(ValueListTextTest, LabelDecidesKeyTranslation) {
    std::vector<uint8_t> saved(IncomingCharTable(), IncomingCharTable() + 256);
    std::vector<uint8_t> incoming = saved;
    incoming[0x8E] = 0xE9;
    {
        caelix_test::ScratchResourceFile file("vltext-tran", {{FourCC("TrAn"), 129, incoming}});
        LoadCharTranslationTables();
        // The same byte stands in key and value, so the results show that translation touches the
        // key alone: 0x8E becomes 0xE9 there. A text without a label is treated like one marked
        // Macintosh.
        const std::string body = Entry("caf\x8E", "caf\x8E");
        const std::string label[] = {"", Entry("Caelix_CharacterSet", "Macintosh"), Entry("Caelix_CharacterSet", "Windows")};
        EXPECT_EQ(PairsOf(*Read(label[0] + body)), (Pairs{{"caf\xE9", "caf\x8E"}}));
        EXPECT_EQ(PairsOf(*Read(label[1] + body)), (Pairs{{"caf\xE9", "caf\x8E"}}));
        EXPECT_EQ(PairsOf(*Read(label[2] + body)), (Pairs{{"caf\x8E", "caf\x8E"}}));
        // The last label counts.
        EXPECT_EQ(PairsOf(*Read(label[1] + label[2] + body)), (Pairs{{"caf\x8E", "caf\x8E"}}));
    }
    // Opened after the block has closed the first file, so the saved table is the one loaded. The
    // table is global and would otherwise carry the change into later tests.
    caelix_test::ScratchResourceFile restore("vltext-tran-restore", {{FourCC("TrAn"), 129, saved}});
    LoadCharTranslationTables();
}

TEST_F(ValueListTextTest, GeneratedEntriesAreReadButWrittenFresh) {
    const std::string text = Entry("Caelix_Program", "Old 0.1") + Entry("Caelix_ProductCode", "old") + Entry("X", "1");
    EXPECT_EQ(PairsOf(*Read(text, false, false)), (Pairs{{"X", "1"}}));
    auto kept = Read(text, false, true);
    EXPECT_EQ(PairsOf(*kept), (Pairs{{"Caelix_Program", "Old 0.1"}, {"Caelix_ProductCode", "old"}, {"X", "1"}}));
    // The old program and code values are in the list but not in the text: the writer puts its own
    // entries in the head and skips stored ones with these keys.
    EXPECT_EQ(Written(*kept), Head() + Entry("X", "1") + kClosing);
}

TEST_F(ValueListTextTest, ReaderTolerance) {
    // Duplicates stay, keys are trimmed, empty keys are dropped, a second element on a
    // line is ignored and the last line needs no line end.
    const std::string text = "header\r\n" + Entry(" Dup ", "1") + Entry("Dup", "2") + Entry("", "lost") +
                             "<entry value=\"nokey\">\r\n" +
                             "<entry key=\"One\" value=\"1\"> <entry key=\"Two\" value=\"2\">\r\n" +
                             "<entry key=\"Last\" value=\"end\">";
    auto unsorted = Read(text, false);
    EXPECT_EQ(PairsOf(*unsorted), (Pairs{{"Dup", "1"}, {"Dup", "2"}, {"One", "1"}, {"Last", "end"}}));
    LStr255 value;
    // In an unsorted list the first of two equal keys wins.
    ASSERT_TRUE(unsorted->GetString(S("Dup"), value));
    EXPECT_EQ(caelix_test::Bytes(value), "1");
    auto sorted = Read(text, true);
    EXPECT_TRUE(sorted->Pairs().KeepsSorted());
    // Sorting moves Last before One, but the two Dup pairs keep the order of the text.
    EXPECT_EQ(PairsOf(*sorted), (Pairs{{"Dup", "1"}, {"Dup", "2"}, {"Last", "end"}, {"One", "1"}}));
    ASSERT_TRUE(sorted->GetString(S("One"), value));
}

TEST_F(ValueListTextTest, OverlongLineWarnsOnceAndReadingGoesOn) {
    const std::string text = Entry("A", "1") + "<entry key=\"Long\" value=\"" + std::string(400, 'v') + "\">\r\n" +
                             Entry("B", "2");
    auto list = Read(text);
    EXPECT_EQ(gWarnings.size(), 1u);
    const Pairs pairs = PairsOf(*list);
    // The overlong entry still gives a pair; how much of it survives is left open, so the checks
    // below cover just its neighbours.
    ASSERT_EQ(pairs.size(), 3u);
    EXPECT_EQ(pairs.front(), (std::pair<std::string, std::string>{"A", "1"}));
    EXPECT_EQ(pairs.back(), (std::pair<std::string, std::string>{"B", "2"}));
}

TEST_F(ValueListTextTest, Detector) {
    // The entry starts after 1500 blanks, inside the 2000 bytes that are looked at, and the line
    // end before it gives it a line of its own. Moving to 10 first shows that the detector puts
    // the stream back where the caller had it.
    BytesStream text(io_test::Bytes(1500, ' '));
    text.Seek(0, kStreamFromEnd);
    const std::string entry = "\r\n" + Entry("K", "V");
    int32_t count = int32_t(entry.size());
    text.WriteRaw(entry.data(), count);
    text.Seek(10, kStreamFromStart);
    EXPECT_TRUE(TValueListText::IsValueListText(&text));
    EXPECT_EQ(text.Tell(), 10);
    // Beyond the first 2000 bytes nothing is looked at.
    BytesStream late(io_test::Bytes(2100, ' '));
    late.Seek(0, kStreamFromEnd);
    count = int32_t(entry.size());
    late.WriteRaw(entry.data(), count);
    late.Seek(0, kStreamFromStart);
    EXPECT_FALSE(TValueListText::IsValueListText(&late));
    BytesStream binary(io_test::Bytes{0, 1, 2, 0x3C, 0xFF, 13, 10});
    EXPECT_FALSE(TValueListText::IsValueListText(&binary));
    EXPECT_FALSE(TValueListText::IsValueListText(nullptr));
    // A long line is not reported while a text is only looked at.
    BytesStream longLine(io_test::Bytes(600, 'x'));
    EXPECT_FALSE(TValueListText::IsValueListText(&longLine));
    // Covers the earlier streams too: the runs of 1500 and 2100 blanks are also longer than a line
    // may be.
    EXPECT_TRUE(gWarnings.empty());
}

TEST_F(ValueListTextTest, FilesAreReplacedSafely) {
    const std::string folder = caelix_test::MakeScratchFolder("vltext-files");
    FSSpec spec;
    MakeFileSpecFromPath((folder + "Settings.txt").c_str(), &spec);
    auto list = ListOf({{"A_x", "1"}, {"B", "two"}}, true);

    ASSERT_EQ(TValueListText::WriteToFile(*list, &spec), noErr);
    const io_test::Bytes first = io_test::ReadFileBytes(folder + "Settings.txt");
    EXPECT_EQ(std::string(first.begin(), first.end()), Written(*list));
    OSType type = 0, creator = 0;
    EXPECT_EQ(GetFileTypeAndCreator(spec, &type, &creator), noErr);
    EXPECT_EQ(type, FourCC("TEXT"));
    auto back = TValueListText::CreateFromFile(&spec, true);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(StoredPairs(*back), PairsOf(*list));

    // A failed swap keeps the old content and says so; no temporary stays behind.
    auto changed = ListOf({{"C", "3"}}, true);
    // Makes the next replacement fail; 0 turns this off again, which has to happen before the
    // write below that must succeed.
    caelix_io::FailNthReplaceForTesting(1);
    EXPECT_NE(TValueListText::WriteToFile(*changed, &spec), noErr);
    caelix_io::FailNthReplaceForTesting(0);
    EXPECT_EQ(io_test::ReadFileBytes(folder + "Settings.txt"), first);
    ASSERT_EQ(TValueListText::WriteToFile(*changed, &spec), noErr);
    EXPECT_EQ(StoredPairs(*TValueListText::CreateFromFile(&spec, true)), (Pairs{{"C", "3"}}));
    // A temporary left over from the failed write or the good ones would show up as a further
    // name.
    EXPECT_EQ(io_test::FolderNames(folder), (std::set<std::string>{"Settings.txt", "Settings.txt.#TYP"}));

    // A missing folder is reported and nothing is made.
    FSSpec nowhere;
    MakeFileSpecFromPath((folder + "none/Settings.txt").c_str(), &nowhere);
    EXPECT_NE(TValueListText::WriteToFile(*list, &nowhere), noErr);
    EXPECT_FALSE(std::filesystem::exists(folder + "none"));
    EXPECT_EQ(TValueListText::WriteToFile(*list, nullptr), paramErr);
}

TEST_F(ValueListTextTest, MissingFileReadsEmptyAndIsNotCreated) {
    const std::string folder = caelix_test::MakeScratchFolder("vltext-missing");
    FSSpec spec;
    MakeFileSpecFromPath((folder + "Absent.txt").c_str(), &spec);
    auto list = TValueListText::CreateFromFile(&spec, true);
    ASSERT_NE(list, nullptr);
    // An absent file and a null spec differ: the first gives an empty list, the second no list at
    // all.
    EXPECT_EQ(list->CountPairs(), 0u);
    EXPECT_TRUE(io_test::FolderNames(folder).empty());
    EXPECT_EQ(TValueListText::CreateFromFile(nullptr, true), nullptr);
}

}  // namespace
