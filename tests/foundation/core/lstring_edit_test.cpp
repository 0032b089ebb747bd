// Construction, assignment, truncation at 255 and the editing operations of LString.
#include "foundation/core/lstring.h"
#include "tests/foundation/core/lstring_test_support.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>

using caelix_test::Bytes;
using caelix_test::Str;

TEST(LStringConstruct, EachFormGivesItsText) {
    // The literal is split because a hex escape takes in each hex digit that follows, and 'a' to
    // 'f' are such digits. The length byte says 3, so "def" must be ignored.
    const unsigned char pascal[] = "\x03" "abcdef";
    const std::string longText(300, 'q');
    struct Case {
        const char* what;
        LStr255 value;
        std::string expected;
    } cases[] = {
        {"empty", LStr255(), ""},
        {"C text", LStr255("hello"), "hello"},
        {"null C text", LStr255(static_cast<const char*>(nullptr)), ""},
        {"C text over 255", LStr255(longText.c_str()), std::string(255, 'q')},
        {"length-prefixed", LStr255(pascal), "abc"},
        {"null length-prefixed", LStr255(static_cast<const unsigned char*>(nullptr)), ""},
        {"one character", LStr255(static_cast<unsigned char>('x')), "x"},
        {"bytes and count", LStr255("a\0b\0c", 5), std::string("a\0b\0c", 5)},
        {"long", LStr255(int32_t(-42)), "-42"},
        {"long minimum", LStr255(int32_t(INT32_MIN)), "-2147483648"},
        {"short sign-extended", LStr255(int16_t(-7)), "-7"},
        {"double", LStr255(2.5, 1, 2), "2.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Bytes(c.value), c.expected);
        // Capacity counts the length byte as well: 1 + 255 characters.
        EXPECT_EQ(c.value.Capacity(), 256);
    }
}

TEST(LStringConstruct, CopiesOwnTheirTextAndTakeTheDefaultCompare) {
    LStr255 original("abc");
    original.SetCompareProc(CompareBytesIgnoringCase);
    LStr255 copy(original);
    // Characters are numbered from 1, as the length byte sits in front of them. Changing the copy
    // shows that it has its own buffer.
    copy[1] = 'X';
    EXPECT_EQ(Bytes(original), "abc");
    EXPECT_EQ(Bytes(copy), "Xbc");
    // Copy construction takes the text but not the compare procedure: the original ignores case,
    // while the copy compares plain bytes.
    EXPECT_EQ(copy.GetCompareProc(), &CompareByteRuns);
    LStr255 assigned;
    assigned = original;
    assigned[2] = 'Y';
    EXPECT_EQ(Bytes(original), "abc");
    EXPECT_EQ(Bytes(assigned), "aYc");
}

TEST(LStringAssign, SmallValues) {
    LStr255 s;
    EXPECT_EQ(Bytes(s.AssignBoolean(true)), "Yes");
    EXPECT_EQ(Bytes(s.AssignBoolean(false)), "No");
    // The lowest byte becomes the first character, so 0x44, 'D', leads and 0x41, 'A', comes last.
    EXPECT_EQ(Bytes(s.AssignFourCharCode(0x41424344u)), "DCBA");
    EXPECT_EQ(Bytes(s.AssignChar('z')), "z");
    EXPECT_EQ(Bytes(s.AssignLong(0)), "0");
    EXPECT_EQ(Bytes(s.AssignLong(INT32_MAX)), "2147483647");
}

TEST(LStringAssign, PartOfItselfIsCopiedSafely) {
    LStr255 s("0123456789");
    // Source and destination are the same buffer here, so the bytes must be moved in a way that
    // allows overlap.
    s.AssignRaw(s.TextPtr() + 2, 5);
    EXPECT_EQ(Bytes(s), "23456");
    LStr255 t("0123456789");
    // Position 4 is the character '3', since positions count from 1.
    t.AssignSubstring(t, 4, 3);
    EXPECT_EQ(Bytes(t), "345");
}

TEST(LStringAssign, SubstringRules) {
    const LStr255 hello("hello");
    struct Case {
        uint8_t start, count;
        const char* expected;
    } cases[] = {{0, 3, "hel"}, {1, 5, "hello"}, {6, 1, ""}, {4, 10, "lo"}, {2, 0, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.start) << "," << int(c.count));
        EXPECT_EQ(Bytes(hello.Substring(c.start, c.count)), c.expected);
        // The old text makes sure that an empty result really clears the string and does not just
        // leave it alone.
        LStr255 assigned("junk");
        assigned.AssignSubstring(hello, c.start, c.count);
        EXPECT_EQ(Bytes(assigned), c.expected);
    }
}

TEST(LStringTruncation, AssignAppendInsertReplaceStopAt255) {
    const std::string s250(250, 'a'), s254(254, 'b'), s255(255, 'c');
    LStr255 s;
    EXPECT_EQ(s.AssignRaw(std::string(300, 'z').data(), 300).Length(), 255);

    s = Str(s250);
    // There is room for 255 - 250 = 5 characters, so half of the ten are dropped.
    s.Append("0123456789", 10);
    EXPECT_EQ(Bytes(s), s250 + "01234");

    s = Str(s255);
    s.AppendChar('!');
    EXPECT_EQ(Bytes(s), s255);

    s = Str(s254);
    // Only one byte is free, so the pair is split and the carriage return stays without its line
    // feed.
    s.AppendCRLF();
    EXPECT_EQ(Bytes(s), s254 + "\r");

    s = Str(s254);
    // The existing text has priority: one free byte takes "x", and none of the 254 old characters
    // is pushed off the end.
    s.InsertBytes("xyz", 3, 1);
    EXPECT_EQ(Bytes(s), "x" + s254);

    s = Str(s255);
    s.InsertBytes("xyz", 3, 10);
    EXPECT_EQ(Bytes(s), s255);

    s = Str(s254);
    s.ReplaceRange(1, 1, "WXYZ", 4);   // one out, four offered, two fit
    // Taking one character out of 254 leaves 253, so two of the four offered bytes fit and the
    // tail is kept whole.
    EXPECT_EQ(Bytes(s), "WX" + s254.substr(1));

    s = Str(s250);
    s.AppendLong(-1234567);
    // The number is eight characters long and is cut like any other text, which leaves "-1234".
    EXPECT_EQ(Bytes(s), s250 + "-1234");

    EXPECT_EQ(Bytes(Str(s250) + Str("123456789")), s250 + "12345");
    EXPECT_EQ(Bytes(Str(s255) + static_cast<unsigned char>('!')), s255);
    const unsigned char prefix[] = "\x02" "ab";
    // The prefix keeps its 2 bytes and the string loses its last character: 2 + 253 = 255.
    EXPECT_EQ(Bytes(prefix + Str(s254)), "ab" + s254.substr(0, 253));
}

TEST(LStringEdit, InsertPositions) {
    struct Case {
        uint8_t position;
        const char* expected;
    } cases[] = {{0, "XYabc"}, {1, "XYabc"}, {2, "aXYbc"}, {4, "abcXY"}, {200, "abcXY"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.position));
        LStr255 s("abc");
        EXPECT_EQ(Bytes(s.InsertBytes("XY", 2, c.position)), c.expected);
    }
    LStr255 self("abcd");
    // The source "bcd" lies exactly where the gap opens. Reading it after the tail has moved would
    // pick up the wrong bytes.
    self.InsertBytes(self.TextPtr() + 1, 3, 2);   // its own bytes, moved by the insertion
    EXPECT_EQ(Bytes(self), "abcdbcd");
}

TEST(LStringEdit, DeleteAndReplaceRanges) {
    struct Case {
        uint8_t position, count;
        const char* expected;
    } cases[] = {{2, 100, "h"}, {0, 2, "llo"}, {1, 0, "hello"}, {6, 1, "hello"}, {5, 1, "hell"}, {3, 2, "heo"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.position) << "," << int(c.count));
        LStr255 s("hello");
        EXPECT_EQ(Bytes(s.DeleteRange(c.position, c.count)), c.expected);
    }
    LStr255 s("hello world");
    EXPECT_EQ(Bytes(s.ReplaceRange(7, 5, "there", 5)), "hello there");
    // The replacement comes from the string itself: offset 6 is the second word, "there", which
    // overwrites "hello".
    EXPECT_EQ(Bytes(s.ReplaceRange(1, 5, s.TextPtr() + 6, 5)), "there there");
}

TEST(LStringEdit, RemoveAndReplace) {
    LStr255 s("a,b,,c,");
    EXPECT_EQ(Bytes(s.RemoveAll(',')), "abc");

    LStr255 t("one two one");
    EXPECT_EQ(Bytes(t.ReplaceAll(LStr255("one"), LStr255("1"))), "1 two 1");
    LStr255 u("path/to/file");
    // Each slash becomes two backslashes, so the text grows while it is being scanned and the
    // search has to go on behind the inserted text.
    EXPECT_EQ(Bytes(u.ReplaceCharWithString('/', LStr255("\\\\"))), "path\\\\to\\\\file");

    // Occurrences at 255 - length(replacement) and beyond stay as they are.
    std::string text(251, '.');
    text[9] = 'x';     // position 10
    text[251 - 1] = 'x';   // position 251 = 255 - 4
    LStr255 v = Str(text);
    v.ReplaceCharWithString('x', LStr255("YYYY"));
    EXPECT_EQ(v[10], 'Y');
    // The first replacement adds 3 characters and moves the second 'x' from 251 to 254, where it
    // is past the limit and survives.
    EXPECT_EQ(v.FindBytes("x", 1, 1), 251 + 3);
    LStr255 w = Str(text);
    w.ReplaceAll(LStr255("x"), LStr255("YYYY"));
    EXPECT_EQ(w.FindBytes("x", 1, 1), 251 + 3);
}

TEST(LStringEdit, TrimmingAndCollapsing) {
    struct Case {
        std::string input;
        std::string leading, trailing, collapsed;
    } cases[] = {
        {"  a   b  ", "a   b  ", "  a   b", "a b"},
        {"    ", "", "", ""},
        {"", "", "", ""},
        {"\ta \t", "\ta \t", "\ta \t", "\ta \t"},   // only 0x20 is a blank
        {"x", "x", "x", "x"},
        {" x ", "x ", " x", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("[" + c.input + "]");
        LStr255 a = Str(c.input), b = Str(c.input), d = Str(c.input);
        EXPECT_EQ(Bytes(a.TrimLeadingSpaces()), c.leading);
        EXPECT_EQ(Bytes(b.TrimTrailingSpaces()), c.trailing);
        EXPECT_EQ(Bytes(d.CollapseSpaces()), c.collapsed);
    }
    LStr255 nuls = Str(std::string("ab\0\0", 4));
    EXPECT_EQ(Bytes(nuls.TrimTrailingNuls()), "ab");
}

TEST(LStringEdit, CaseChanges) {
    // Windows-1252: é→É, ÿ→Ÿ (0x9F), š→Š; ß and µ have no upper case in the code page.
    LStr255 s = Str("ab\xE9\xFF\x9A\xDF\xB5z1!");
    // The copy has to be taken before ToUpper, which changes its string in place.
    LStr255 c = s;
    EXPECT_EQ(Bytes(s.ToUpper()), "AB\xC9\x9F\x8A\xDF\xB5Z1!");
    // Here only the ASCII letters change; the bytes above 0x7F stay as they were.
    EXPECT_EQ(Bytes(c.ToUpperCLocale()), "AB\xE9\xFF\x9A\xDF\xB5Z1!");
}

TEST(LStringEdit, IdentityAndCString) {
    LStr255 s("abc");
    EXPECT_EQ(&s.Identity(), &s);
    char buffer[8];
    // Filled with a nonzero byte, so that the terminator found afterwards must have been written
    // by ToCString.
    std::memset(buffer, 'x', sizeof(buffer));
    s.ToCString(buffer);
    EXPECT_STREQ(buffer, "abc");
    s.ToCString(nullptr);   // accepted, does nothing
}
