// Line reading of plain-text data files, tagged mark-up values, tab-separated fields,
// temporary files and the file date and size queries.
#include "foundation/io/temp_files.h"
#include "foundation/io/text_lines.h"
#include "tests/foundation/io/io_test_support.h"
#include "tests/support/test_environment.h"
#include "toolbox/data_files.h"
#include "tests/foundation/core/lstring_test_support.h"
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using io_test::BytesStream;

// The text goes in byte for byte, so the reader meets the line ends exactly as a test spells them,
// and a last line without an end stays without one.
BytesStream StreamOf(const std::string& text) { return BytesStream(io_test::Bytes(text.begin(), text.end())); }

// Kept outside the fixture because RecordWarning is a free function that knows nothing of the
// running test. SetUp empties it, so the counts below belong to one test alone.
std::vector<std::string> gWarnings;
void RecordWarning(const LString& message, const LString&) { gWarnings.push_back(caelix_test::Bytes(message)); }

class TextLinesTest : public testing::Test {
protected:
    void SetUp() override {
        gWarnings.clear();
        // The setter hands back the proc it replaces. TearDown puts that one back, so the recorder
        // does not stay installed for tests that run later in the same process.
        mPrevious = SetDataFileWarningProc(RecordWarning);
    }
    void TearDown() override { SetDataFileWarningProc(mPrevious); }

    // Every ReadTextLine result until the end, as (text, ok) pairs.
    static std::vector<std::pair<std::string, bool>> AllLines(const std::string& text) {
        BytesStream stream = StreamOf(text);
        std::vector<std::pair<std::string, bool>> lines;
        LStr255 line;
        // The bound keeps a reader that never reports the end from hanging the test; inputs
        // therefore have to stay below 100 lines.
        for (int guard = 0; guard < 100; ++guard) {
            const bool ok = ReadTextLine(stream, line);
            // False alone does not mean the end: an over-long piece also comes back with false,
            // but with its text in line, and is kept. A blank line is empty but comes with true,
            // so it is kept too.
            if (!ok && line.Length() == 0) break;
            lines.emplace_back(caelix_test::Bytes(line), ok);
        }
        return lines;
    }

    DataFileWarningProc mPrevious = nullptr;
};

using Lines = std::vector<std::pair<std::string, bool>>;

TEST_F(TextLinesTest, ReadsLinesAndAcceptsEveryLineEnd) {
    EXPECT_EQ(AllLines("ab\r\nc"), (Lines{{"ab", true}, {"c", true}}));
    // The doubled end after "two" must give one blank line, and the end after "three" no further
    // line. For "\n\r" the doubled end is LF CR LF CR and has to be taken as two pairs; pairing
    // the inner CR LF would leave three ends and a blank line too many.
    const Lines expected{{"one", true}, {"two", true}, {"", true}, {"three", true}};
    for (const char* end : {"\r", "\n", "\r\n", "\n\r"}) {
        const std::string e(end);
        EXPECT_EQ(AllLines("one" + e + "two" + e + e + "three" + e), expected) << "line end " << int(end[0]);
    }
    // An LF line followed by a CR LF line loses nothing of the second.
    EXPECT_EQ(AllLines("first\nsecond\r\nthird"), (Lines{{"first", true}, {"second", true}, {"third", true}}));
}

TEST_F(TextLinesTest, LongLinesAtTheLimit) {
    struct Case {
        size_t length;
        Lines expected;
    };
    const std::string x253(253, 'x'), x254(254, 'x'), x255(255, 'x');
    // One read covers at most 255 bytes, line end included. 253 characters with CR LF just fill
    // it. With 254 the LF is left over and reads as a blank line. With 255 no end has been seen,
    // hence false, and the whole CR LF then makes the blank line.
    const Case cases[] = {
        {253, {{x253, true}, {"next", true}}},
        {254, {{x254, true}, {"", true}, {"next", true}}},      // only the CR fits in the read
        {255, {{x255, false}, {"", true}, {"next", true}}},     // over-long
    };
    for (const Case& c : cases) EXPECT_EQ(AllLines(std::string(c.length, 'x') + "\r\nnext"), c.expected) << c.length;
    EXPECT_EQ(AllLines(x255), (Lines{{x255, true}}));   // a last line without line end
    BytesStream empty = StreamOf("");
    // Filled beforehand to show that a read at the end empties the string; AllLines depends on
    // that to stop.
    LStr255 line("left");
    EXPECT_FALSE(ReadTextLine(empty, line));
    EXPECT_EQ(line.Length(), 0);
}

TEST_F(TextLinesTest, DataLinesSkipCommentsShortAndBlankLines) {
    BytesStream stream = StreamOf("// comment\r\n12\r\n\r\n \t \r\nfirst data\r\n//x\r\nsecond data");
    int32_t counter = 0;
    LStr255 line;
    ASSERT_TRUE(ReadDataLine(stream, line, &counter));
    EXPECT_EQ(caelix_test::Bytes(line), "first data");
    EXPECT_EQ(counter, 5);
    ASSERT_TRUE(ReadDataLine(stream, line, &counter));
    EXPECT_EQ(caelix_test::Bytes(line), "second data");
    EXPECT_EQ(counter, 7);
    EXPECT_FALSE(ReadDataLine(stream, line, &counter));
    EXPECT_TRUE(gWarnings.empty());
}

TEST_F(TextLinesTest, OverlongDataLineIsReportedAndSkippedWhole) {
    // 300 characters: one read takes 255 and leaves a tail of 45. That tail is neither short,
    // blank nor a comment, so unless it is dropped with the head it would come back as data.
    const std::string longLine = "L" + std::string(299, 'y');
    BytesStream stream = StreamOf("before\r\n" + longLine + "\r\nafter\r\n");
    int32_t counter = 0;
    LStr255 line;
    ASSERT_TRUE(ReadDataLine(stream, line, &counter));
    EXPECT_EQ(caelix_test::Bytes(line), "before");
    // Neither the long line's head nor its tail is taken for a line.
    ASSERT_TRUE(ReadDataLine(stream, line, &counter));
    EXPECT_EQ(caelix_test::Bytes(line), "after");
    ASSERT_EQ(gWarnings.size(), 1u);
    EXPECT_NE(gWarnings[0].find('2'), std::string::npos) << gWarnings[0];   // names line 2
    EXPECT_EQ(gWarnings[0].find('*'), std::string::npos);
    EXPECT_EQ(counter, 3);
    EXPECT_FALSE(ReadDataLine(stream, line, &counter));
    EXPECT_EQ(gWarnings.size(), 1u);
}

TEST_F(TextLinesTest, TagValues) {
    const LStr255 tag("name");
    struct Case {
        const char* text;
        const char* value;
    };
    // Blanks around the value are dropped and those inside it stay. A tag may stand after blanks,
    // and entries with another name are passed over.
    const Case cases[] = {
        {"header\r\n <name Sirius >\r\n", "Sirius"},
        {"<other x>\r\n<name  a b >\r\n", "a b"},
        {"<name first\r\nsecond>\r\n", "firstsecond"},   // the next line is joined as it stands
    };
    for (const Case& c : cases) {
        BytesStream stream = StreamOf(c.text);
        LStr255 value;
        int32_t counter = 0;
        ASSERT_TRUE(ReadTagValue(stream, tag, value, &counter)) << c.text;
        EXPECT_EQ(caelix_test::Bytes(value), c.value);
    }
    // Only the capital N differs, which is enough for no match: tag names are compared with their
    // case.
    BytesStream none = StreamOf("<Name x>\r\nnothing\r\n");
    LStr255 value;
    int32_t counter = 0;
    EXPECT_FALSE(ReadTagValue(none, tag, value, &counter));
    // Two lines of text but a count of 3: after a failed search the counter is not the number of
    // lines present.
    EXPECT_EQ(counter, 3);
    EXPECT_TRUE(gWarnings.empty());
}

TEST_F(TextLinesTest, UnclosedTagDoesNotSwallowTheNextEntry) {
    // A value may run on into the next line, but here that line opens an entry itself. The first
    // value has to end at "open", and the line that showed this must still be there for the next
    // call.
    BytesStream stream = StreamOf("<name open\r\n<name next>\r\n");
    const LStr255 tag("name");
    LStr255 value;
    int32_t counter = 0;
    ASSERT_TRUE(ReadTagValue(stream, tag, value, &counter));
    EXPECT_EQ(caelix_test::Bytes(value), "open");
    EXPECT_EQ(gWarnings.size(), 1u);
    ASSERT_TRUE(ReadTagValue(stream, tag, value, &counter));
    EXPECT_EQ(caelix_test::Bytes(value), "next");
    // An unclosed entry on the last line ends with that line.
    BytesStream last = StreamOf("<name tail");
    ASSERT_TRUE(ReadTagValue(last, tag, value, &counter));
    EXPECT_EQ(caelix_test::Bytes(value), "tail");
}

TEST_F(TextLinesTest, OverlongTagLineKeepsTheFollowingEntries) {
    // The entry is 607 bytes long, so its closing bracket lies far beyond the first read of 255.
    // The rest has to be discarded up to the line end, with a single warning, before "<name
    // after>" can be found.
    const std::string longEntry = "<name " + std::string(600, 'v') + ">";
    BytesStream stream = StreamOf(longEntry + "\r\n<name after>\r\n");
    const LStr255 tag("name");
    LStr255 value;
    int32_t counter = 0;
    ASSERT_TRUE(ReadTagValue(stream, tag, value, &counter));
    EXPECT_EQ(caelix_test::Bytes(value), std::string(249, 'v'));   // 255 bytes less "<name "
    ASSERT_TRUE(ReadTagValue(stream, tag, value, &counter));
    EXPECT_EQ(caelix_test::Bytes(value), "after");
    EXPECT_EQ(gWarnings.size(), 1u);
}

TEST_F(TextLinesTest, BlanksAndTabFields) {
    // Blanks inside the text go as well, not just those at its ends, and CR and LF count as
    // blanks.
    LStr255 text("a \tb\r\n c");
    RemoveBlanks(text);
    EXPECT_EQ(caelix_test::Bytes(text), "abc");
    EXPECT_TRUE(IsBlankLine(LStr255(" \t\r\n")));
    EXPECT_TRUE(IsBlankLine(LStr255("")));
    EXPECT_FALSE(IsBlankLine(LStr255(" x ")));

    TFastHandleStream out(100);
    // With 1 as third argument the number is written in fixed form, with 0 in exponent form; the
    // last argument gives the decimals. A negative count acts as none, so 3.75 with -4 is rounded
    // to "4". A tab follows each field, the last one included.
    WriteTabField(out, 2.5, 1, 2);
    WriteTabField(out, 1234.5, 0, 1);
    WriteTabField(out, 3.75, 1, -4);
    WriteStringTab(out, LStr255("Mars"));
    const io_test::Bytes bytes = io_test::Content(out);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "2.50\t1.2e+03\t4\tMars\t");
}

TEST_F(TextLinesTest, TempFilesAreUniqueExclusiveAndRemoved) {
    std::string first, second;
    {
        StTempFileSpec a, b;
        ASSERT_EQ(a.Result(), noErr);
        ASSERT_EQ(b.Result(), noErr);
        // Copied out of the block because the paths are needed after both objects are gone.
        first = FileSpecPath(a.Spec());
        second = FileSpecPath(b.Spec());
        EXPECT_NE(first, second);
        EXPECT_TRUE(FileSpecExists(a.Spec()));
        EXPECT_NE(first.find("CXTemp"), std::string::npos);
        // The file exists already: the caller opens it rather than creating it.
        FileRefNum ref = 0;
        ASSERT_EQ(OpenDataFile(a.Spec(), kReadWritePermission, &ref), noErr);
        int32_t count = 3;
        EXPECT_EQ(WriteDataFile(ref, &count, "abc"), noErr);
        // Closed before the block ends, since Windows can refuse to delete a file that is still
        // open.
        CloseDataFile(ref);
    }
    EXPECT_FALSE(std::filesystem::exists(first));
    EXPECT_FALSE(std::filesystem::exists(second));
}

TEST_F(TextLinesTest, FileDateAndSize) {
    const std::string folder = caelix_test::MakeScratchFolder("filequery");
    const std::string path = folder + "data.bin";
    io_test::WriteFileBytes(path, io_test::Bytes(1000, 7));
    FSSpec spec;
    ASSERT_EQ(MakeFileSpecFromPath(path.c_str(), &spec), noErr);

    // Preset to 1 so that the zero in high must have been written by the call.
    uint32_t low = 1, high = 1;
    EXPECT_EQ(GetFileSpecSize(spec, low, high), noErr);
    EXPECT_EQ(low, 1000u);
    EXPECT_EQ(high, 0u);

    DateTimeRecord date;
    ASSERT_EQ(GetFileModDate(spec, date), noErr);
    const std::time_t now = std::time(nullptr);
    std::tm utc {};
#ifdef _WIN32
    // The two functions take their arguments in opposite order: the Windows one wants the result
    // first.
    gmtime_s(&utc, &now);
#else
    gmtime_r(&now, &utc);
#endif
    // Written a moment ago, in universal time (allow for a change of day meanwhile).
    EXPECT_EQ(date.year, utc.tm_year + 1900);
    EXPECT_LE(std::abs(date.day - utc.tm_mday), 1) << date.day;
    if (date.day == utc.tm_mday) {
        // dayOfWeek runs from 1 for Sunday to 7 for Saturday, while tm_wday starts at 0.
        EXPECT_EQ(date.dayOfWeek, utc.tm_wday + 1);
    }

    FSSpec missing;
    MakeFileSpecFromPath((folder + "missing.bin").c_str(), &missing);
    // A failed query must clear both halves, not leave the 5s standing.
    low = high = 5;
    EXPECT_EQ(GetFileSpecSize(missing, low, high), fnfErr);
    EXPECT_EQ(low, 0u);
    EXPECT_EQ(high, 0u);
    EXPECT_EQ(GetFileModDate(missing, date), fnfErr);
    FSSpec folderSpec;
    // Cutting the trailing separator makes the spec name the folder itself, which is reported like
    // a missing file.
    MakeFileSpecFromPath(folder.substr(0, folder.size() - 1).c_str(), &folderSpec);
    EXPECT_EQ(GetFileSpecSize(folderSpec, low, high), fnfErr);
}

}  // namespace
