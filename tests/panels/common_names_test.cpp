// The common-name index: keys compared without blanks or letter case, the on-disk halving
// search over files with any line ends, and the sorter that never leaves a half-written file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "panels/find/common_names.h"
#include "tests/support/test_environment.h"
#include "foundation/core/lstring_test_support.h"

namespace {

using caelix_test::Text;

// Checks the name lookup and the sorter against small files that each test writes into a scratch
// folder. Write puts the bytes down, Find runs one lookup and turns its outcome into a single
// string, and Read fetches the bytes back to see what the sorter did. A lookup depends on lines
// already standing in key order, so tests either write sorted lines or sort the file first. The
// folder's path is joined to file names without a separator, so it has to end in one.
class CommonNames : public ::testing::Test {
protected:
    void SetUp() override { mFolder = caelix_test::MakeScratchFolder("commonnames"); }
    // Binary mode keeps each line end as given; text mode on Windows would turn "\n" into "\r\n".
    // The unnamed stream closes at the end of its statement, so the file is complete before the
    // path is returned. An existing file of that name is replaced.
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = mFolder + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Binary again, so that "\r\n" and "\n" stay distinguishable in comparisons. A file that
    // cannot be opened reads as an empty string.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    // The identifier found for the key, or "-" when none.
    static std::string Find(const std::string& path, const char* key, bool exact) {
        LStr255 identifier, name;
        if (!LookupCommonNameInFile(path, LStr255(key), identifier, exact, name)) return "-";
        // The name comes back as the file spells it, not as the key was typed: "SIR" gives
        // "Sirius=HIP 32349".
        return Text(name) + "=" + Text(identifier);
    }
    // The last line gets its end too; tests that need an unfinished last line write their text
    // directly.
    static std::string Lines(const std::vector<std::string>& lines, const char* end) {
        std::string text;
        for (const std::string& line : lines) text += line + end;
        return text;
    }

    std::string mFolder;
};

// Must stay in the order of CompareNameKeys, blanks and case ignored: the halving search would
// miss a line added out of place.
const std::vector<std::string> kSorted = {
    "Acrux|HIP 60718",       "Alpha Centauri|HIP 71683", "Andromeda Galaxy|NGC 224", "Betelgeuse|HIP 27989",
    "Deneb|HIP 102098",      "Pleiades|M 45",            "Polaris|HIP 11767",        "Rigel|HIP 24436",
    "Sirius|HIP 32349",      "Vega|HIP 91262",           "Zubenelgenubi|HIP 72622",
};

// Needs no files, and has its own suite name because GoogleTest refuses TEST and TEST_F in one
// suite.
TEST(CommonNameKeys, BlanksAndLetterCaseDoNotCount) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    } cases[] = {
        {"Alpha Centauri", "ALPHACENTAURI", 0}, {"  alpha  centauri ", "Alpha Centauri", 0},
        {"Vega", "Deneb", 1},                   {"Deneb", "Deneb Algedi", -1},
        {"", "A", -1},
    };
    for (const Case& c : cases) {
        const int32_t order = CompareNameKeys(LStr255(c.a), LStr255(c.b));
        // Only the sign counts, so any positive order becomes 1 and any negative one -1. A key
        // that begins another sorts before it, as "Deneb" does before "Deneb Algedi".
        EXPECT_EQ((order > 0) - (order < 0), c.sign) << c.a << " / " << c.b;
    }
}

TEST_F(CommonNames, EveryLineIsFoundWhateverTheLineEnds) {
    for (const char* end : {"\r\n", "\n", "\r"}) {
        const std::string path = Write("names.txt", Lines(kSorted, end));
        for (const std::string& line : kSorted) {
            const std::string name = line.substr(0, line.find('|'));
            // For "Deneb|HIP 102098" the bar is at 5, so the key is "Deneb" and the identifier
            // starts at 6. The message prints 13 for both "\r\n" and "\r", and 10 for "\n".
            EXPECT_EQ(Find(path, name.c_str(), true), name + "=" + line.substr(line.find('|') + 1))
                << name << " with line end " << int(end[0]);
        }
    }
}

TEST_F(CommonNames, ABeginningFindsALineOnlyWhenNotExact) {
    const std::string path = Write("names.txt", Lines(kSorted, "\r\n"));
    EXPECT_EQ(Find(path, "SIR", false), "Sirius=HIP 32349");
    EXPECT_EQ(Find(path, "ALPHA CEN", false), "Alpha Centauri=HIP 71683");
    EXPECT_EQ(Find(path, "alphacen", false), "Alpha Centauri=HIP 71683");
    EXPECT_EQ(Find(path, "SIR", true), "-");
    EXPECT_EQ(Find(path, "ALPHA CEN", true), "-");
}

TEST_F(CommonNames, KeysOutsideTheFileAndEmptyKeysFindNothing) {
    const std::string path = Write("names.txt", Lines(kSorted, "\n"));
    // One key before the first line, one after the last, one falling between Deneb and Pleiades,
    // and the empty key, which would otherwise be a beginning of every line.
    for (const char* key : {"AAA", "ZZZZZZZZZZZZZZ", "Mizar", ""}) EXPECT_EQ(Find(path, key, false), "-") << key;
    EXPECT_EQ(Find(mFolder + "missing.txt", "Vega", false), "-");
}

TEST_F(CommonNames, AFileOfOneLineAndALineWithoutDelimiter) {
    EXPECT_EQ(Find(Write("one.txt", "Vega|HIP 91262"), "Vega", true), "Vega=HIP 91262");
    // Found by its whole text, but it names no identifier.
    const std::string path = Write("bare.txt", "Altair\nVega|HIP 91262\n");
    EXPECT_EQ(Find(path, "Altair", true), "-");
    EXPECT_EQ(Find(path, "Vega", true), "Vega=HIP 91262");
}

TEST_F(CommonNames, ALongFileIsSearchedInWindows) {
    std::vector<std::string> lines;
    for (int i = 0; i < 2000; ++i) {
        char name[32];
        // Zero padding makes text order equal number order; unpadded, "Star 10" would come before
        // "Star 2". Each line takes 23 bytes with its end, 46000 in all.
        std::snprintf(name, sizeof name, "Star %05d|HIP %d", i, 100000 + i);
        lines.emplace_back(name);
    }
    const std::string path = Write("long.txt", Lines(lines, "\r\n"));
    for (int i : {0, 1, 999, 1998, 1999}) {
        char key[16];
        std::snprintf(key, sizeof key, "STAR %05d", i);
        // Skipping the five characters of "STAR " leaves the padded number: 999 expects "Star
        // 00999=HIP 100999".
        EXPECT_EQ(Find(path, key, true), std::string("Star ") + (key + 5) + "=HIP " + std::to_string(100000 + i));
    }
}

TEST_F(CommonNames, SortingOrdersByKeyAndEndsEveryLineWithCRLF) {
    // All three line ends and an unfinished last line, in mixed case. Sorting by bytes would put
    // "acrux" after "Sirius"; sorting by key puts it first.
    const std::string path = Write("names.txt", "vega|HIP 91262\rAlpha Centauri|HIP 71683\nSirius|HIP 32349\r\nacrux|HIP 60718");
    ASSERT_TRUE(SortNameFile(path, '|'));
    EXPECT_EQ(Read(path), "acrux|HIP 60718\r\nAlpha Centauri|HIP 71683\r\nSirius|HIP 32349\r\nvega|HIP 91262\r\n");
    EXPECT_EQ(Find(path, "ACR", false), "acrux=HIP 60718");
    EXPECT_FALSE(std::filesystem::exists(path + ".sorting"));
}

TEST_F(CommonNames, SortingRefusesAnOverLongLineAndKeepsTheFile) {
    // Out of order and ended by "\n", so even a partial sort or a changed line end would show in
    // the comparison.
    const std::string before = "Vega|HIP 91262\n" + std::string(300, 'x') + "|HIP 1\nAcrux|HIP 60718\n";
    const std::string path = Write("names.txt", before);
    EXPECT_FALSE(SortNameFile(path, '|'));
    EXPECT_EQ(Read(path), before);
}

TEST_F(CommonNames, AFailedWriteKeepsTheOldFile) {
    const std::string before = "Vega|HIP 91262\nAcrux|HIP 60718\n";
    const std::string path = Write("names.txt", before);
    // The temporary file cannot be made: a folder stands in its place.
    std::filesystem::create_directory(path + ".sorting");
    // The sorter has to make its temporary file before it touches the original, or this failure
    // would cost the old contents.
    EXPECT_FALSE(SortNameFile(path, '|'));
    EXPECT_EQ(Read(path), before);
    EXPECT_FALSE(SortNameFile(mFolder + "missing.txt", '|'));
}

}  // namespace
