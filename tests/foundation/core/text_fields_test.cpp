// Delimited fields, blank trimming, whole words and the raw byte-run primitives.
#include "foundation/core/text_fields.h"
#include "tests/foundation/core/lstring_test_support.h"
#include <gtest/gtest.h>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using caelix_test::Bytes;
using caelix_test::PBytes;
using caelix_test::Str;

namespace {

// Every field of a line with the position after each read.
std::vector<std::pair<std::string, int32_t>> ReadCommaFields(const std::string& line, bool trim, int reads) {
    LStr255 text = Str(line);
    std::vector<std::pair<std::string, int32_t>> out;
    // Positions count from 1. The variable is both input and output: each read starts where the
    // previous one left it, so it must not be reset inside the loop.
    int32_t position = 1;
    // The old content makes a read that finds nothing prove that it empties the field.
    LStr255 field("junk");
    for (int i = 0; i < reads; ++i) {
        NextCommaField(text, position, field, trim);
        out.emplace_back(Bytes(field), position);
    }
    return out;
}

}  // namespace

TEST(TextFields, CommaFieldsAndThePositionAfterEach) {
    using Reads = std::vector<std::pair<std::string, int32_t>>;
    // Each position is one past the separator that ended the field. The end of the text acts as a
    // separator too: "b" is character 4 of 4, so the imaginary comma is at 5 and the position
    // becomes 6. Further reads give empty fields and stay at length + 2.
    EXPECT_EQ(ReadCommaFields("a,,b", false, 4), (Reads{{"a", 3}, {"", 4}, {"b", 6}, {"", 6}}));
    EXPECT_EQ(ReadCommaFields(" x , y ,   ", true, 3), (Reads{{"x", 5}, {"y", 9}, {"", 13}}));
    EXPECT_EQ(ReadCommaFields(" x , y ", false, 2), (Reads{{" x ", 5}, {" y ", 9}}));
    EXPECT_EQ(ReadCommaFields("", false, 2), (Reads{{"", 2}, {"", 2}}));
    // A lone comma separates two empty fields. The first ends at the comma and leaves 2, the
    // second ends at the end of the text and leaves 3, where the position stays.
    EXPECT_EQ(ReadCommaFields(",", false, 3), (Reads{{"", 2}, {"", 3}, {"", 3}}));
}

TEST(TextFields, TabFieldsAndAnyOtherSeparator) {
    LStr255 text("one\ttwo\tthree");
    // Position 5 is the "t" of "two", just after the first tab. The read ends at the tab in
    // position 8 and leaves 9.
    int32_t position = 5;
    LStr255 field;
    NextTabField(text, position, field, false);
    EXPECT_EQ(Bytes(field), "two");
    EXPECT_EQ(position, 9);

    LStr255 semi("k;v");
    position = 1;
    NextField(semi, ';', position, field, false);
    EXPECT_EQ(Bytes(field), "k");
    position = 0;   // taken as the first position
    NextField(semi, ';', position, field, false);
    EXPECT_EQ(Bytes(field), "k");
}

TEST(TextFields, LocateTabField) {
    const LStr255 text("ab\tcde\tf");
    struct Case {
        int32_t n;
        bool found;
        const char* field;
        // The index n counts from 0, but start counts from 1. The span includes the separator, and
        // the last field is counted as if it had one, so "f" at 8 has span 2. An index past the
        // last field reports start at length + 2, here 10, with span 0.
        int32_t start, span;
    } cases[] = {{0, true, "ab", 1, 3}, {1, true, "cde", 4, 4}, {2, true, "f", 8, 2}, {3, false, "", 10, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        LStr255 field;
        int32_t start = -1, span = -1;
        EXPECT_EQ(LocateTabField(text, c.n, field, start, span), c.found);
        EXPECT_EQ(Bytes(field), c.field);
        EXPECT_EQ(start, c.start);
        EXPECT_EQ(span, c.span);
    }
    // These indices are turned down before anything is written, so field and start keep their
    // values. Index 3 above also returns false, but it does overwrite its outputs.
    for (int32_t n : {-1, 256}) {
        LStr255 field("untouched");
        int32_t start = -7, span = -7;
        EXPECT_FALSE(LocateTabField(text, n, field, start, span));
        EXPECT_EQ(Bytes(field), "untouched");
        EXPECT_EQ(start, -7);
    }
}

TEST(TextFields, SplitFourCommaFields) {
    // The line has only three fields, so the old content of d shows that a missing field is
    // emptied rather than left alone.
    LStr255 a, b, c, d("junk");
    SplitFourCommaFields(LStr255(" Vega , 18.6 ,38.8"), a, b, c, d);
    EXPECT_EQ(Bytes(a), "Vega");
    EXPECT_EQ(Bytes(b), "18.6");
    EXPECT_EQ(Bytes(c), "38.8");
    EXPECT_EQ(Bytes(d), "");
}

TEST(TextFields, BlankTrimmingCountsOnlyBlanks) {
    struct Case {
        std::string input;
        int16_t removed;
        std::string leading, trailing;
    } cases[] = {{"    ", 4, "", ""}, {"  ab  ", 2, "ab  ", "  ab"}, {"\tab", 0, "\tab", "\tab"}, {"", 0, "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE("[" + c.input + "]");
        // Each of the four calls edits its string in place, so each needs its own copy. The free
        // functions and the members must agree, but only TrimLeadingBlanks is checked for the
        // number of blanks removed.
        LStr255 a = Str(c.input), b = Str(c.input), d = Str(c.input), e = Str(c.input);
        EXPECT_EQ(TrimLeadingBlanks(a), c.removed);
        EXPECT_EQ(Bytes(a), c.leading);
        TrimTrailingBlanks(b);
        EXPECT_EQ(Bytes(b), c.trailing);
        d.StripLeadingBlanks();
        EXPECT_EQ(Bytes(d), c.leading);
        e.StripTrailingBlanks();
        EXPECT_EQ(Bytes(e), c.trailing);
    }
}

TEST(TextFields, WholeWordLooksAtTheFirstOccurrenceOnly) {
    struct Case {
        const char* word;
        const char* text;
        uint8_t expected;
    } cases[] = {
        {"Mars", "Mars", 1},         {"Mars", "to Mars now", 4}, {"Mars", "near Mars", 6},
        {"Mars", "Marsh and Mars", 0}, {"Mars", "Venus", 0},     {"Mars", "Mars,", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The result is the position counted from 1, or 0 for no match. In "Marsh and Mars" the
        // first occurrence is followed by "h", so it fails, and the real word at position 11 is
        // not tried. A comma does not end a word either.
        EXPECT_EQ(LStr255(c.word).FindWholeWord(LStr255(c.text)), c.expected);
    }
}

TEST(TextFields, PadWithBlanksIndentsWithinCapacity) {
    LStr255 s("item");
    PadWithBlanks(s);
    EXPECT_EQ(Bytes(s), "   item");
    LStr255 full = Str(std::string(254, 'x'));
    // Of the 255 characters an LStr255 can hold 254 are taken, so just one of the usual three
    // blanks is added and no text is lost.
    PadWithBlanks(full);
    EXPECT_EQ(Bytes(full), " " + std::string(254, 'x'));
}

TEST(ByteRuns, RawLengthPrefixedCopiesAndComparisons) {
    // The first byte is the length. The literal is split after it because a hex escape takes in
    // every hex digit that follows, so "\x02ab" would be read as one character.
    unsigned char dest[256] = "\x02" "ab";
    const unsigned char src[] = "\x03" "cde";
    AppendPString(dest, src);
    EXPECT_EQ(PBytes(dest), "abcde");
    unsigned char copy[256];
    CopyPString(copy, dest);
    EXPECT_EQ(PBytes(copy), "abcde");

    // The exact value is checked, not just the sign. Bytes are compared as unsigned: 0xFF against
    // 0x01 gives 255 - 1 = 254, where signed characters would give -2.
    struct Case {
        const char* a;
        const char* b;
        int32_t expected;
    } cases[] = {{"\x02" "ab", "\x03" "abc", -1}, {"\x03" "abc", "\x03" "abc", 0},
                 {"\x03" "abd", "\x03" "abc", 1}, {"\x01" "\xFF", "\x01" "\x01", 254}};
    for (const Case& c : cases) {
        // The trace skips the length byte and shows only the text.
        SCOPED_TRACE(c.a + 1);
        EXPECT_EQ(ComparePStringBytes(reinterpret_cast<const unsigned char*>(c.a),
                                      reinterpret_cast<const unsigned char*>(c.b)),
                  c.expected);
    }
}

TEST(ByteRuns, AsciiUpperCase) {
    EXPECT_EQ(ToUpperAscii('a'), 'A');
    EXPECT_EQ(ToUpperAscii('z'), 'Z');
    EXPECT_EQ(ToUpperAscii('A'), 'A');
    // Only a to z change. UpperCaseBytes, by contrast, follows the code page and also folds
    // accented letters, such as 0xE0 to 0xC0.
    EXPECT_EQ(ToUpperAscii(0xE9), 0xE9);
    EXPECT_EQ(ToUpperAscii(-1), -1);
}

TEST(ByteRuns, BlockCopyHandlesOverlapBothWays) {
    char forward[] = "0123456789";
    // The source comes first and the destination second, the reverse of memcpy. The ranges overlap
    // with the destination higher, so a plain ascending byte loop would reread bytes it had
    // already written and give "0101010789".
    BlockCopy(forward, forward + 2, 5);
    EXPECT_STREQ(forward, "0101234789");
    char backward[] = "0123456789";
    BlockCopy(backward + 2, backward, 5);
    EXPECT_STREQ(backward, "2345656789");
}

TEST(ByteRuns, ConcatenateBlocks) {
    // The block belongs to the caller and must be released with std::free, which the deleter does
    // even when an assertion ends the test early.
    std::unique_ptr<char, decltype(&std::free)> block(static_cast<char*>(ConcatenateBlocks("abc", 3, "de", 2)),
                                                      &std::free);
    ASSERT_NE(block, nullptr);
    // The length is given explicitly, so the check does not depend on a terminating zero after the
    // joined bytes.
    EXPECT_EQ(std::string(block.get(), 5), "abcde");
    EXPECT_EQ(ConcatenateBlocks("abc", -1, "de", 2), nullptr);
}
