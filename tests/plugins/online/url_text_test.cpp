// Web address texts: what counts as an address, what may be opened, and the escapes of a
// whole address and of one value put into a template.
#include <gtest/gtest.h>

#include "plugins/online/url_text.h"

namespace {

TEST(URLText, WhatLooksLikeAnAddress) {
    struct Case {
        const char* text;
        bool url;
    } cases[] = {
        {"http://x.example/", true},
        {"gopher://x", true},
        {"www.example.org", true},          // upper-cased to WWW
        {"mailto:a@b", true},
        {"profile.txt", true},              // "FILE" among the first ten characters
        {"abcdefgh://x", false},            // "://" starts after the tenth character
        {"abcdefghijhttp", false},          // so does HTTP
        {"M 31 Andromeda", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(LooksLikeURLText(c.text), c.url) << c.text;
}

TEST(URLText, OnlyAbsoluteWebAndMailAddressesMayBeOpened) {
    struct Case {
        const char* address;
        bool openable;
    } cases[] = {
        {"https://x.example/a?b=c", true},
        {"HTTP://x.example", true},
        {"mailto:someone@x.example", true},
        {"http://", false},
        {"http:///etc/passwd", false},
        {"file:///C:/Windows/notepad.exe", false},
        {"telnet://x.example", false},
        {"C:\\Windows\\system32\\calc.exe", false},
        {"calc.exe", false},
        {"javascript:alert(1)", false},
        {"https://x.example/\" -new-window", false},   // a quote could end an argument
        {"https://x.example/a'b", false},
        {"https://x.example/\r\nx", false},
        {"https://x.example/\x7f", false},
        {"mailto:", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsOpenableURL(c.address), c.openable) << c.address;
}

TEST(URLText, AnAddressKeepsItsPercentAndReservedCharacters) {
    EXPECT_EQ(EscapeAddress("https://x/a b#c%41?d=e&f"), "https://x/a%20b%23c%41?d=e&f");
    EXPECT_EQ(EscapeAddress("<>{}|\\^~[]`"), "%3C%3E%7B%7D%7C%5C%5E%7E%5B%5D%60");
}

TEST(URLText, ATokenIsReplacedOnceByItsEscapedValue) {
    std::string text = "http://h/?a=_d_&b=_d_";
    EXPECT_TRUE(ReplaceToken("_d_", "a/b c", text));
    EXPECT_EQ(text, "http://h/?a=a%2Fb%20c&b=_d_");
    std::string all = "_x_";
    ReplaceToken("_x_", "%;/?:@=&", all);
    EXPECT_EQ(all, "%25%3B%2F%3F%3A%40%3D%26");
    EXPECT_FALSE(ReplaceToken("_e_", "x", text));
    EXPECT_FALSE(ReplaceToken("", "x", text));
    EXPECT_EQ(text, "http://h/?a=a%2Fb%20c&b=_d_");
}

}  // namespace
