// Percent-decoding and byte replacement of the online services' text routines.
#include "foundation/text/url_text.h"
#include <gtest/gtest.h>
#include <string>

TEST(URLDecodeInPlace, DecodesEscapesLeftToRight) {
    struct Case {
        const char* input;
        // A percent sign without two hex digits after it stays, and reading goes on with the next
        // character: in "%%41" the first sign is kept and the rest becomes A.
        std::string expected;
    } cases[] = {
        {"", ""},
        {"plain+text", "plain+text"},
        {"%41%62c", "Abc"},
        {"%4a%4A", "JJ"},
        {"%252F", "%2F"},            // a decoded '%' is not decoded again
        {"%FF%C9%e9", "\xFF\xC9\xE9"},   // the whole byte, not its low seven bits
        {"100%", "100%"},
        {"%4", "%4"},
        {"%g1%1g", "%g1%1g"},
        {"%%41", "%A"},
        {"a%20b%2", "a b%2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        // Decoding writes into its argument, so each case needs a writable copy instead of the
        // literal.
        std::string buffer(c.input);
        buffer.push_back('\0');
        EXPECT_EQ(URLDecodeInPlace(buffer.data()), buffer.data());
        EXPECT_EQ(std::string(buffer.data()), c.expected);
    }
    char zero[] = "a%00b";
    URLDecodeInPlace(zero);
    // The escape becomes a real zero byte, which ends the C string after "a"; the byte is
    // therefore checked directly.
    EXPECT_EQ(zero[1], '\0');
    EXPECT_EQ(URLDecodeInPlace(nullptr), nullptr);
}

TEST(ReplaceChar, ReplacesEveryOccurrence) {
    char text[] = "a+b++c";
    ReplaceChar(text, '+', ' ');
    EXPECT_STREQ(text, "a b  c");
    char none[] = "abc";
    ReplaceChar(none, '+', ' ');
    EXPECT_STREQ(none, "abc");
    // A null pointer must be accepted and do nothing.
    ReplaceChar(nullptr, '+', ' ');
}
