// Searches, number text, hashing, URL escapes, compare procedures and the raw
// length-prefixed helpers of LString.
#include "foundation/core/lstring.h"
#include "tests/foundation/core/lstring_test_support.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

using caelix_test::Bytes;
using caelix_test::PBytes;
using caelix_test::Str;

TEST(LStringSearch, ForwardAndBackward) {
    const LStr255 s("abcabcab");
    // Positions count from 1 and 0 means not found. A backward search accepts matches that begin
    // at or before the start: "abc" from 5 gives 4. Start 0 acts as 1 going forward but finds
    // nothing going backward, and a start past the end searches the whole string backward.
    struct Case {
        const char* pattern;
        uint8_t start;
        uint8_t forward, backward;
    } cases[] = {
        {"abc", 1, 1, 1},  {"abc", 2, 4, 1},   {"abc", 5, 0, 4},  {"abc", 255, 0, 4}, {"ab", 0, 1, 0},
        {"cab", 1, 3, 0},  {"zz", 1, 0, 0},    {"b", 8, 8, 8}, {"b", 9, 0, 8},    {"abcabcabc", 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pattern << " from " << int(c.start));
        uint8_t n = uint8_t(std::strlen(c.pattern));
        EXPECT_EQ(s.FindBytes(c.pattern, n, c.start), c.forward);
        EXPECT_EQ(s.FindBytesBackward(c.pattern, n, c.start), c.backward);
    }
    EXPECT_EQ(LStr255("ab").FindBytes("abc", 3, 1), 0);
}

TEST(LStringSearch, FrontBackAndInsideAnotherRun) {
    const LStr255 s("Hello.txt");
    EXPECT_TRUE(s.StartsWith("Hel", 3));
    EXPECT_FALSE(s.StartsWith("hel", 3));
    EXPECT_TRUE(s.HasSuffix(".txt", 4));
    // A suffix longer than the string must be refused before any bytes are compared, or the
    // comparison would begin in front of the text.
    EXPECT_FALSE(s.HasSuffix("Hello.txt!", 10));
    EXPECT_TRUE(s.StartsWith("", 0));

    // Here the string is the pattern and the run is what is searched. The run has 2 + 9 + 2 = 13
    // bytes, with the match at position 3.
    const char run[] = "xxHello.txtyy";
    EXPECT_EQ(s.OccursIn(run, 13, 1), 3);
    EXPECT_EQ(s.OccursIn(run, 13, 3), 3);
    EXPECT_EQ(s.OccursIn(run, 13, 4), 0);
    // Start 0 finds nothing here, whereas FindBytes treats it as 1.
    EXPECT_EQ(s.OccursIn(run, 13, 0), 0);
    EXPECT_EQ(s.OccursIn(run, 5, 1), 0);
    // The match covers bytes 3 to 11, so a run length of 11 is the smallest that still holds it.
    EXPECT_EQ(s.OccursIn(run, 11, 1), 3);   // ends exactly at the run's end
}

TEST(LStringSearch, CompareProcedureDecidesEquality) {
    LStr255 s("Report.TXT");
    EXPECT_EQ(s.FindBytes("txt", 3, 1), 0);
    s.SetCompareProc(CompareBytesIgnoringCase);
    // The same search failed with the default compare. Searches, prefixes and suffixes all go
    // through the procedure set on the string.
    EXPECT_EQ(s.FindBytes("txt", 3, 1), 8);
    EXPECT_TRUE(s.HasSuffix(".txt", 4));
    EXPECT_TRUE(s.StartsWith("REPORT", 6));
}

TEST(LStringCompare, ByteRunsAndIgnoringCase) {
    // Bytes compare as unsigned, so 0x80 sorts after 0x7F, and a shorter run sorts before a longer
    // one that it begins. For "a" and "B" the two procedures disagree: 97 is above 66, but 'a'
    // comes before 'b' once case is ignored.
    struct Case {
        std::string a, b;
        int bytes, ignoringCase;
    } cases[] = {
        {"abc", "abc", 0, 0},   {"abc", "abd", -1, -1}, {"ab", "abc", -1, -1}, {"abc", "ab", 1, 1},
        {"", "", 0, 0},         {"\x80", "\x7F", 1, 1}, {"abc", "ABC", 1, 0},  {"\xE9t\xE9", "\xC9T\xC9", 1, 0},
        {"a", "B", 1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a + " / " + c.b);
        EXPECT_EQ(CompareByteRuns(c.a.data(), c.b.data(), uint8_t(c.a.size()), uint8_t(c.b.size())), c.bytes);
        EXPECT_EQ(CompareBytesIgnoringCase(c.a.data(), c.b.data(), uint8_t(c.a.size()), uint8_t(c.b.size())),
                  c.ignoringCase);
    }
}

TEST(LStringNumbers, DoubleText) {
    // Style 0 gives exponent form and the other styles shown give fixed form. A negative precision
    // acts as 0. Exact ties go to the even digit, so 2.5 gives "2" and 3.5 gives "4", while 0.05
    // rounds up because its stored value is slightly above 0.05.
    struct Case {
        double value;
        char style;
        int16_t precision;
        const char* expected;
    } cases[] = {
        {2.5, 1, 2, "2.50"},        {2.5, 0, 2, "2.50e+00"},    {2.4, 1, -3, "2"},
        {2.5, 1, 0, "2"},           {3.5, 1, 0, "4"},           {0.05, 1, 1, "0.1"},
        {0.1, 0, 17, "1.00000000000000006e-01"},                {-0.0, 1, 1, "-0.0"},
        {1e300, 0, 3, "1.000e+300"}, {12.0, 'x', 1, "12.0"},     {-1.5, 2, 3, "-1.500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(Bytes(LStr255(c.value, c.style, c.precision)), c.expected);
    }
}

TEST(LStringNumbers, LongFixedTextIsCutAt255) {
    // The leading 255 digits of the exact value of the double nearest to 1e300, which has 301
    // digits before the decimal point.
    const std::string digits =
        "100000000000000005250476025520442024870446858110815915491585411551180245798890819578637137508044786404370"
        "444383288387817694252323536043057564479218478670698284838720092657580373783023379478809005936895323497079"
        "994508111903896764088007465274278014249457925";
    ASSERT_EQ(digits.size(), 255u);
    EXPECT_EQ(Bytes(LStr255(1e300, 1, 2)), digits);
    // The sign takes one of the 255 places, so one digit fewer fits.
    EXPECT_EQ(Bytes(LStr255(-1e300, 1, 0)), "-" + digits.substr(0, 254));
    // The requested precision is far beyond the string's capacity, so the result must be cut
    // without overrunning any buffer.
    EXPECT_EQ(LStr255(0.5, 1, 32000).Length(), 255);
}

TEST(LStringNumbers, TextToLong) {
    // Leading white space and one sign are accepted, and reading stops at the first other
    // character that is not a digit, so "1e5" is 1. Without any digits the result is 0.
    struct Case {
        std::string text;
        int32_t expected;
    } cases[] = {
        {"", 0},
        {"-42 words", -42},
        {"  +17", 17},
        {"\t\n12x", 12},
        {"abc", 0},
        {"-", 0},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"2147483648", INT32_MAX},                       // saturates
        {"-99999999999999999999999999", INT32_MIN},     // saturates
        {std::string(255, '9'), INT32_MAX},
        {"007", 7},
        {"1e5", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Built from bytes and count, so the 255-digit case fills the string completely.
        EXPECT_EQ(Str(c.text).ToLong(), c.expected);
    }
}

TEST(LStringNumbers, TextToDouble) {
    EXPECT_TRUE(std::isnan(LStr255("letters").ToDouble()));
    // Blanks alone count as text without a number and give NaN, but a string of length zero gives
    // 0.0.
    EXPECT_TRUE(std::isnan(LStr255("   ").ToDouble()));
    EXPECT_EQ(LStr255("").ToDouble(), 0.0);
    EXPECT_EQ(LStr255(" 12.5abc").ToDouble(), 12.5);
    EXPECT_EQ(LStr255("-3e2").ToDouble(), -300.0);
    EXPECT_EQ(LStr255("0.1").ToDouble(), 0.1);
    EXPECT_EQ(LStr255("1e400").ToDouble(), HUGE_VAL);
    // The text lies just below the midpoint between the largest subnormal double and the smallest
    // normal one, so correct rounding must go down to the subnormal.
    EXPECT_EQ(LStr255("2.2250738585072011e-308").ToDouble(), 2.2250738585072009e-308);
}

TEST(LStringNumbers, DigitsAndDecimalText) {
    EXPECT_TRUE(LStr255("0123456789").IsAllDigits());
    EXPECT_FALSE(LStr255("").IsAllDigits());
    EXPECT_FALSE(LStr255("12a").IsAllDigits());
    // A sign is not a digit, so negative numbers fail this check although ToLong accepts them.
    EXPECT_FALSE(LStr255("-1").IsAllDigits());
    unsigned char buffer[256];
    // Written as a subtraction because 2147483648 does not fit an int. This value has no positive
    // counterpart in 32 bits, so simply negating it would overflow.
    NumToPString(-2147483647 - 1, buffer);
    EXPECT_EQ(PBytes(buffer), "-2147483648");
    NumToPString(0, buffer);
    EXPECT_EQ(PBytes(buffer), "0");
}

TEST(LStringHash, SumsCubedPositionsTimesSquaredBytes) {
    EXPECT_EQ(LStr255().Hash(), 87654321u);
    EXPECT_EQ(LStr255("A").Hash(), 87654321u + 65u * 65u);
    // The second character counts 2 cubed times its square: 8 * 66 * 66 = 34848, added to 65 * 65
    // = 4225 and the starting value.
    EXPECT_EQ(LStr255("AB").Hash(), 87654321u + 65u * 65u + 8u * 66u * 66u);
    // 255 bytes of 0xFF wrap around 32 bits.
    uint32_t h = 87654321u;
    // Unsigned arithmetic wraps by definition, so this gives the expected value modulo 2^32. The
    // bytes must count as 255; read as signed they would be -1 and add far less.
    for (uint32_t i = 1; i <= 255; ++i) h += i * i * i * 255u * 255u;
    EXPECT_EQ(Str(std::string(255, '\xFF')).Hash(), h);
}

TEST(LStringURL, Escapes) {
    // The flag decides whether a stray percent sign is escaped. Even when it is set, the existing
    // "%25" is kept, while the '%' before 'd' becomes "%25".
    struct Case {
        const char* input;
        bool percent;
        const char* expected;
    } cases[] = {
        {"a b%25c%d", true, "a%20b%25c%25d"},
        {"a b%25c%d", false, "a%20b%25c%d"},
        {"<>#{}|\\^~[]`", false, "%3C%3E%23%7B%7D%7C%5C%5E%7E%5B%5D%60"},
        {"%", true, "%25"},
        {"plain", true, "plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        LStr255 s(c.input);
        EXPECT_EQ(Bytes(s.EscapeForURL(c.percent)), c.expected);
    }
    LStr255 r(";/?:@=&x");
    EXPECT_EQ(Bytes(r.EscapeURLReserved()), "%3B%2F%3F%3A%40%3D%26x");
}

TEST(LStringURL, DecodeKeepsTheWholeByteAndLeavesOtherText) {
    // "%zz" is no valid escape and '+' is not turned into a blank, so both stay. "%2541" becomes
    // "%41" and is not decoded a second time.
    LStr255 s("a%41b%zz+c%e9%2541");
    EXPECT_EQ(Bytes(s.URLDecode()), "aAb%zz+c\xE9%41");
}

TEST(PStringFunctions, LengthsAndCopies) {
    EXPECT_EQ(CTextLength(nullptr), 0);
    EXPECT_EQ(CTextLength("abc"), 3);
    // Cut at 255 so that the result always fits a length byte.
    EXPECT_EQ(CTextLength(std::string(400, 'x').c_str()), 255);

    const unsigned char text[] = "\x03" "abc";
    // The caller owns the returned array, which is released with delete[].
    std::unique_ptr<char[]> c(NewCStringFromPString(text));
    EXPECT_STREQ(c.get(), "abc");
    std::unique_ptr<char[]> empty(NewCStringFromPString(nullptr));
    // Null input still yields an allocated, empty string, so the result can be used without a null
    // check.
    EXPECT_STREQ(empty.get(), "");
    std::unique_ptr<unsigned char[]> p(NewPStringCopy(text));
    EXPECT_EQ(PBytes(p.get()), "abc");
    std::unique_ptr<unsigned char[]> pEmpty(NewPStringCopy(nullptr));
    EXPECT_EQ(pEmpty[0], 0);
}

TEST(PStringFunctions, CopyAndAppendWithinALimit) {
    const unsigned char ten[] = "\x0A" "0123456789";
    unsigned char dest[16];
    std::memset(dest, 0xEE, sizeof(dest));
    CopyPStringMax(ten, dest, 5);
    // The limit counts the length byte, so 5 leaves room for 4 characters. The 0xEE fill shows
    // that the next byte is not touched.
    EXPECT_EQ(PBytes(dest), "0123");
    EXPECT_EQ(dest[5], 0xEE);
    CopyPStringMax(nullptr, dest, 5);
    EXPECT_EQ(dest[0], 0);
    dest[0] = 7;
    CopyPStringMax(ten, dest, 0);   // no room at all: left alone
    EXPECT_EQ(dest[0], 7);

    unsigned char buf[8] = "\x02" "ab";
    // Eight bytes hold a length byte and 7 characters. Two are in use, so 5 of the ten digits fit;
    // a second append finds no room and changes nothing.
    EXPECT_EQ(AppendPStringMax(buf, ten, 8), buf);
    EXPECT_EQ(PBytes(buf), "ab01234");
    AppendPStringMax(buf, ten, 8);
    EXPECT_EQ(PBytes(buf), "ab01234");
}

TEST(PStringFunctions, FourCharCodesRoundTrip) {
    unsigned char buffer[8];
    FourCharCodeToPString(0x41424344u, buffer);
    EXPECT_EQ(PBytes(buffer), "DCBA");
    uint32_t code = 0;
    // Must read the characters in the same order as they were written, lowest byte first, or the
    // code would come back reversed.
    PStringToFourCharCode(buffer, &code);
    EXPECT_EQ(code, 0x41424344u);
}
