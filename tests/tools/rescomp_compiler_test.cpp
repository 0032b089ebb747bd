/*
 * Compiles short resource scripts held in strings and compares the results with exact bytes or
 * error messages. A test makes a Compiler, passes it text and a file name through CompileSource,
 * checks Failed or Errors, and then looks entries up in Map by type and id. Calls on one Compiler
 * add to the same map and error list, which is how duplicates across sources are found, so cases
 * that must not affect each other get a Compiler of their own. The file name labels the messages
 * and also sets the folder in which a BLOB line looks for its file.
 */
#include "tools/rescomp/compiler.h"
#include "tools/rescomp/kinds.h"
#include "tools/rescomp/png_writer.h"
#include "tools/rescomp/text_codec.h"

#include <gtest/gtest.h>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/test_environment.h"

namespace {

using rescomp::Compiler;

// Items count from 1. The item comes out as a length byte followed by its text, so 256 bytes hold
// the longest possible one. A missing list gives "<no list>", which keeps it apart from an empty
// item.
std::string ItemOf(const Compiler& c, int16_t list, int index) {
    const ResourceEntry* e = c.Map().Find(FourCC("STR#"), list);
    if (!e) return "<no list>";
    unsigned char out[256];
    ExtractStringListItem(e->data, index, out);
    return std::string(reinterpret_cast<const char*>(out + 1), out[0]);
}

// The list starts with its item count as two bytes, high byte first: 00 05 is 5. A missing list or
// one too short for the count gives -1, so 0 always means a list that is there but empty.
int ItemCount(const Compiler& c, int16_t list) {
    const ResourceEntry* e = c.Map().Find(FourCC("STR#"), list);
    return e && e->data.size() >= 2 ? (e->data[0] << 8) | e->data[1] : -1;
}

// Puts one message on each line for a failed assertion to print; the result is empty when there
// were no errors.
std::string Joined(const Compiler& c) {
    std::string all;
    for (const std::string& e : c.Errors()) all += e + "\n";
    return all;
}

TEST(ResourceCompilerTest, StringListItemsInAnyOrderWithGapsEmpty) {
    Compiler c;
    // Mixes CRLF and LF endings, and puts a comment inside the list to show that it does not close
    // the list. The next directive does: "STR# -4" ends list 151 and, having no items, makes an
    // empty list of its own.
    c.CompileSource("lists.txt",
                    "# undo texts\r\n"
                    "\n"
                    "STR# 151\r\n"
                    "3 third\r\n"
                    "1 first item   \r\n"
                    "   # a comment inside the list\n"
                    "5\n"
                    "STR# -4\n"
                    "STR 2 title text\n");
    ASSERT_FALSE(c.Failed()) << Joined(c);
    // The highest index sets the count, not the number of item lines: 3, 1 and 5 are given, and 2
    // and 4 are filled in as empty.
    EXPECT_EQ(ItemCount(c, 151), 5);
    EXPECT_EQ(ItemOf(c, 151, 1), "first item");   // trailing blanks and CR dropped
    EXPECT_EQ(ItemOf(c, 151, 2), "");
    EXPECT_EQ(ItemOf(c, 151, 3), "third");
    EXPECT_EQ(ItemOf(c, 151, 5), "");
    EXPECT_EQ(ItemCount(c, -4), 0);
    // The type is four characters with a trailing space, though the source writes only "STR".
    const ResourceEntry* str = c.Map().Find(FourCC("STR "), 2);
    ASSERT_NE(str, nullptr);
    // A single string is stored behind its length byte, here 0x0A for the ten characters of "title
    // text".
    EXPECT_EQ(std::string(str->data.begin(), str->data.end()), "\x0Atitle text");
}

TEST(ResourceCompilerTest, EscapesAndCodePageConversion) {
    struct Case {
        const char* source;
        // A std::string and not a char pointer, because one expected text holds a zero byte and
        // needs its length of 7 given outright.
        std::string bytes;
    };
    // Blanks at the end of a line are trimmed, so \s is how a text keeps one there. Leading blanks
    // survive without it, and # starts a comment only at the head of a line, not inside an item's
    // text.
    const Case cases[] = {
        {"a\\\\b", "a\\b"},
        {"\\sboth ends\\s", " both ends "},
        {"tab\\there", "tab\there"},
        {"\\r\\n", "\r\n"},
        {"raw \\xBA\\x00\\xff", std::string("raw \xBA\x00\xFF", 7)},
        {"\xC3\xA9t\xC3\xA9 20\xC2\xB0", "\xE9t\xE9 20\xB0"},        // été 20°
        {"\xE2\x82\xAC \xE2\x80\x94 \xC5\xB8", "\x80 \x97 \x9F"},    // € — Ÿ
        {"\xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x84\xA2", "\x93quoted\x94 \x99"},
        {"  kept leading", "  kept leading"},
        {"#not a comment", "#not a comment"},
    };
    for (const Case& k : cases) {
        Compiler c;
        // Exactly one blank parts the index from the text; further blanks belong to the text, as
        // the "kept leading" case shows.
        c.CompileSource("e.txt", std::string("STR# 1\n1 ") + k.source + "\n");
        ASSERT_FALSE(c.Failed()) << k.source << "\n" << Joined(c);
        EXPECT_EQ(ItemOf(c, 1, 1), k.bytes) << k.source;
    }
}

// The limit of 255 comes from the length byte and applies to code page bytes, so 510 bytes of
// UTF-8 can still fit.
TEST(ResourceCompilerTest, LengthIsCountedAfterConversion) {
    std::string e255, e256;
    for (int i = 0; i < 255; ++i) e255 += "\xC3\xA9";   // 510 bytes of UTF-8, 255 in the code page
    e256 = e255 + "e";
    Compiler ok;
    ok.CompileSource("l.txt", "STR# 1\n1 " + e255 + "\n");
    EXPECT_FALSE(ok.Failed()) << Joined(ok);
    EXPECT_EQ(ItemOf(ok, 1, 1).size(), 255u);
    Compiler tooLong;
    tooLong.CompileSource("l.txt", "STR# 1\n1 " + e256 + "\n");
    ASSERT_EQ(tooLong.Errors().size(), 1u);
    // The message gives the converted length: 255 + 1 = 256, where the UTF-8 text has 511 bytes.
    EXPECT_EQ(tooLong.Errors()[0], "l.txt:2: text of 256 bytes is longer than 255");
}

TEST(ResourceCompilerTest, ErrorsNameFileAndLine) {
    struct Case {
        const char* source;
        const char* error;   // expected start of the only message
    };
    const Case cases[] = {
        {"STR# 1\n1 check \xE2\x9C\x93\n", "x.txt:2: character U+2713 is not in Windows-1252"},
        {"STR# 1\n1 \xC2\x81\n", "x.txt:2: character U+0081 is not in Windows-1252"},
        {"STR# 1\n1 bad \xC3\n", "x.txt:2: invalid UTF-8"},
        {"STR# 1\n1 overlong \xC0\x80\n", "x.txt:2: invalid UTF-8"},
        {"STR# 1\n1 surrogate \xED\xA0\x80\n", "x.txt:2: invalid UTF-8"},
        {"STR# 1\n1 \\q\n", "x.txt:2: unknown escape \\q"},
        {"STR# 1\n1 end\\\n", "x.txt:2: a backslash ends the text"},
        {"STR# 1\n1 \\x4\n", "x.txt:2: \\x needs two hex digits"},
        {"STR# 1\n1 a\n\n1 b\n", "x.txt:4: duplicate item 1 of 'STR#' 1 (first at line 2)"},
        {"STR# 1\n0 zero\n", "x.txt:2: item index '0' is not a number"},
        {"STR# 1\n40000 big\n", "x.txt:2: item index '40000' is not a number"},
        {"STR# 1\n-1 negative\n", "x.txt:2: item index '-1' is not a number"},
        {"STR#\n", "x.txt:1: 'STR#' needs an id"},
        {"STR# 70000\n", "x.txt:1: 'STR#' needs an id"},
        {"STR 5x text\n", "x.txt:1: 'STR ' needs an id"},
        {"# fine\nSTRING 4 text\n", "x.txt:2: unknown directive 'STRING'"},
        {"STR# 1\n1 a\nitem two\n", "x.txt:3: unknown directive 'item'"},
        {"STR 3 a\nSTR 3 b\n", "x.txt:2: duplicate 'STR ' 3 (first at x.txt:1)"},
        {"TrAn 128 identical\n", "x.txt:1: 'TrAn' takes 'identity' or hex rows"},
        {"TrAn 129\n00 01 02\n", "x.txt:1: 'TrAn' 129 has 3 bytes, not 256"},
        {"TrAn 129\n00 01 0x2\n", "x.txt:2: '0x2' is not a two-digit hex byte"},
        {"PICT 1030 testcard 0 120\n", "x.txt:1: 'PICT' takes"},
        {"PICT 1030 photo 16 16\n", "x.txt:1: 'PICT' takes"},
    };
    for (const Case& k : cases) {
        Compiler c;
        c.CompileSource("x.txt", k.source);
        // Exactly one error, so a mistake must not set off follow-on messages: a bad hex byte, for
        // one, brings no second complaint that the table is too short.
        ASSERT_EQ(c.Errors().size(), 1u) << k.source << "\n" << Joined(c);
        EXPECT_TRUE(c.Errors()[0].starts_with(k.error)) << c.Errors()[0];
    }
}

TEST(ResourceCompilerTest, DuplicatesAcrossFilesAndFurtherErrorsAreAllReported) {
    Compiler c;
    c.CompileSource("a.txt", "STR# 10093\n1 a\n");
    c.CompileSource("b.txt", "# other\nSTR# 10093\n1 b\n2 \\z\nSTR# 7\n1 \\y\n");
    ASSERT_EQ(c.Errors().size(), 3u) << Joined(c);
    EXPECT_EQ(c.Errors()[0], "b.txt:2: duplicate 'STR#' 10093 (first at a.txt:1)");
    EXPECT_TRUE(c.Errors()[1].starts_with("b.txt:4: unknown escape"));
    EXPECT_TRUE(c.Errors()[2].starts_with("b.txt:6: unknown escape"));
    EXPECT_EQ(ItemOf(c, 10093, 1), "a");   // the first one stays
}

TEST(ResourceCompilerTest, CharacterTablesIdentityOrHexRows) {
    std::string source = "TrAn 128 identity\nTrAn 129\n";
    for (int row = 0; row < 16; ++row) {
        for (int col = 0; col < 16; ++col) {
            char hex[4];
            // Two digits, a blank and the closing zero fill the four bytes exactly. Values run
            // downwards, from FF at row 0, column 0 to 00 in the last cell.
            std::snprintf(hex, sizeof hex, "%02X ", 255 - (row * 16 + col));
            source += hex;
        }
        // After row 7 the table has 128 of its 256 bytes; the comment there must neither end it
        // nor count as a row.
        source += row == 7 ? "\n# half way\n" : "\n";
    }
    // A directive straight after the last row shows that the table ends there and the next
    // resource is still read.
    source += "STR 1 after the table\n";
    Compiler c;
    c.CompileSource("t.txt", source);
    ASSERT_FALSE(c.Failed()) << Joined(c);
    const ResourceEntry* identity = c.Map().Find(FourCC("TrAn"), 128);
    const ResourceEntry* reversed = c.Map().Find(FourCC("TrAn"), 129);
    ASSERT_TRUE(identity && reversed);
    ASSERT_EQ(identity->data.size(), 256u);
    ASSERT_EQ(reversed->data.size(), 256u);
    // The reversed table differs from the identity at every index, so a mix-up of the two or a
    // wrong byte order would show.
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(identity->data[size_t(i)], i);
        EXPECT_EQ(reversed->data[size_t(i)], 255 - i);
    }
    EXPECT_NE(c.Map().Find(FourCC("STR "), 1), nullptr);
}

TEST(ResourceCompilerTest, OutputDependsOnlyOnTheSources) {
    const char* a = "STR# 2\n2 two\n1 one\nPICT 9 testcard 8 4\n";
    // Starts with a UTF-8 byte order mark, which has to be skipped for TrAn to be recognised as
    // the first directive.
    const char* b = "\xEF\xBB\xBFTrAn 128 identity\nSTR 3 three\n";
    Compiler first, second;
    first.CompileSource("a.txt", a);
    first.CompileSource("b.txt", b);
    second.CompileSource("b.txt", b);
    second.CompileSource("a.txt", a);
    ASSERT_FALSE(first.Failed() || second.Failed()) << Joined(first) << Joined(second);
    // The same sources in the opposite order must serialize to the same bytes, so the order of
    // entries in the output cannot come from the order of the calls.
    EXPECT_EQ(first.Map().Serialize(), second.Map().Serialize());
}

}  // namespace

namespace {

// A tool-made file beside its source is taken whole, of any type; a name that leaves the
// source's folder, a missing file or a bad type is an error.
TEST(ResourceCompilerTest, BlobsAreFilesBesideTheirSource) {
    const std::string folder = caelix_test::MakeScratchFolder("blob");
    {
        // The inner block closes this stream before compiling starts, so the bytes are on disk
        // when the BLOB line reads them.
        std::ofstream out(folder + "made.bin", std::ios::binary);
        // The length is given because the data begins with a zero byte, which would end a plain C
        // string at once.
        out.write("\x00\x01\xFF", 3);
        // Opening the unnamed stream creates an empty file, and the stream closes at the end of
        // the statement.
        std::ofstream(folder + "empty.bin", std::ios::binary);
    }
    Compiler c;
    // made.txt itself is not written to disk; its path only tells the compiler which folder to
    // look in. An id of 0 and an empty file are both valid.
    c.CompileSource(folder + "made.txt", "BLOB CoD2 0 made.bin\nBLOB CoD2 3 empty.bin\n");
    ASSERT_FALSE(c.Failed()) << Joined(c);
    const ResourceEntry* e = c.Map().Find(FourCC("CoD2"), 0);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->data, (std::vector<uint8_t>{0x00, 0x01, 0xFF}));
    ASSERT_NE(c.Map().Find(FourCC("CoD2"), 3), nullptr);
    EXPECT_TRUE(c.Map().Find(FourCC("CoD2"), 3)->data.empty());
    for (const char* line : {"BLOB CoD2 1 ../made.bin", "BLOB CoD2 1 sub/made.bin", "BLOB CoD2 1 missing.bin",
                             "BLOB CD2 1 made.bin", "BLOB CoD2 x made.bin", "BLOB CoD2 1"}) {
        // A new Compiler for each line, since one that has failed would hide whether the next line
        // fails too.
        Compiler bad;
        bad.CompileSource(folder + "bad.txt", line);
        EXPECT_TRUE(bad.Failed()) << line;
    }
}

// A colour cursor: its black-and-white form (dark cells in the image, every set cell in the
// mask, the hot spot), then each cell's colour; clear cells are black and outside the mask.
TEST(ResourceCompilerTest, AColourCursorKeepsItsMaskHotSpotAndCellColours) {
    // Each picture line is a bar followed by cells, a dot being a clear one. Lines may stop early,
    // and the rest of the row is clear, but all 16 must be there, so the loop adds rows 2 to 15 as
    // bare bars.
    std::string source = "crsr 400 2,3 palette=K:000000,R:D02828,Y:F0D020\n|.KR\n|Y\n";
    for (int row = 2; row < 16; ++row) source += "|\n";
    Compiler c;
    c.CompileSource("c.txt", source);
    ASSERT_FALSE(c.Failed()) << Joined(c);
    const ResourceEntry* e = c.Map().Find(FourCC("crsr"), 400);
    ASSERT_NE(e, nullptr);
    // 32 bytes of image, 32 of mask and 4 of hot spot make 68; then come 16 x 16 cells of three
    // colour bytes, 836 in all.
    ASSERT_EQ(e->data.size(), 68u + 3 * 256u);
    // A row takes two bytes with column 0 in the highest bit: columns 1 and 2 give 0x40 + 0x20 =
    // 0x60.
    EXPECT_EQ(e->data[0], 0x60);   // image row 0: the black and the dark red cell
    EXPECT_EQ(e->data[2], 0x00);   // image row 1: the yellow is light
    EXPECT_EQ(e->data[32], 0x60);  // mask row 0: both set cells
    EXPECT_EQ(e->data[34], 0x80);  // mask row 1: the yellow cell
    // The hot spot follows the mask as two 16-bit numbers, high byte first, in the order the
    // source gives them.
    EXPECT_EQ((std::vector<uint8_t>(e->data.begin() + 64, e->data.begin() + 68)), (std::vector<uint8_t>{0, 2, 0, 3}));
    auto cell = [&](int row, int column) {
        // Cells go row by row, three bytes each: row 0, column 2 starts at 68 + 6 = 74 and row 1,
        // column 0 at 68 + 48 = 116.
        const size_t at = 68 + 3 * size_t(row * 16 + column);
        return std::vector<uint8_t>(e->data.begin() + long(at), e->data.begin() + long(at + 3));
    };
    EXPECT_EQ(cell(0, 2), (std::vector<uint8_t>{0xD0, 0x28, 0x28}));
    EXPECT_EQ(cell(1, 0), (std::vector<uint8_t>{0xF0, 0xD0, 0x20}));
    EXPECT_EQ(cell(0, 0), (std::vector<uint8_t>{0, 0, 0}));
    const char* bad[] = {
        "crsr 400 2,3\n",                                    // no palette
        "crsr 400 2,3 palette=K:00000\n",                    // a short colour
        "crsr 400 2,3 palette=K:000000,K:FFFFFF\n",          // a letter twice
        "crsr 400 16,0 palette=K:000000\n",                  // the hot spot off the cursor
        "crsr 400 0,0 palette=K:000000\n|Z\n",               // a cell outside the palette
        "crsr 400 0,0 palette=K:000000\n|K\n",               // one picture line of 16
    };
    for (const char* text : bad) {
        Compiler wrong;
        wrong.CompileSource("bad.txt", text);
        EXPECT_TRUE(wrong.Failed()) << text;
    }
}

}  // namespace
