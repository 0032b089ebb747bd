// The locale comparison behind CompareTextProc: the system's on Windows, a stand-in
// on the host that must agree with it on the ordinary cases below.
#include "foundation/core/lstring.h"
#include "foundation/os/text_compare.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>

TEST(CompareText, LocaleOrder) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    } cases[] = {
        {"abc", "abc", 0},
        {"", "", 0},
        {"", "a", -1},
        {"a", "b", -1},
        {"a", "A", -1},                    // lower case first, but not equal
        {"ab", "Ab", -1},
        {"aB", "Ab", -1},
        {"A", "b", -1},                    // case only breaks ties
        {"apple", "Banana", -1},
        {"Zebra", "apple", 1},
        {"resume", "r\xE9sum\xE9", -1},    // accents count
        {"r\xE9sum\xE9", "resumf", -1},    // but after the letters
        {"\xC4", "A", 1},
        {"\xE4", "b", -1},
        {"co-op", "coop", 1},              // hyphens count for little
        {"coop", "co-op", -1},
        {"it's", "its", 1},
        {"1", "a", -1},                    // digits before letters
        {"!", "1", -1},                    // symbols before digits
        {"10", "9", -1},
        {"a b", "ab", -1},
        {" ", "!", -1},
        {"\xE6", "ae", 0},                 // ligatures are spelled out
        {"\xDF", "ss", 0},
        {"o\xEB", "\x9C", 1},
        {"\xB2", "3", -1},
        {"9", "\xB2", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + " / " + c.b);
        auto la = int16_t(std::strlen(c.a)), lb = int16_t(std::strlen(c.b));
        EXPECT_EQ(CompareText(c.a, c.b, la, lb), c.expected);
        EXPECT_EQ(CompareTextProc(c.a, c.b, uint8_t(la), uint8_t(lb)), c.expected);
    }
}

TEST(CompareText, FailuresAnswerOne) {
    EXPECT_EQ(CompareText("a", "a", -2, 1), 1);
    EXPECT_EQ(CompareText("a", "a", 1, -1), 1);
    EXPECT_EQ(CompareText(nullptr, "a", 1, 1), 1);
    EXPECT_EQ(CompareText(nullptr, "a", 0, 1), -1);   // an empty run may have no bytes
}

TEST(UpperCaseBytes, FollowsTheCodePage) {
    std::string text = "az\xE0\xFE\xF7\xFF\x9A\x9C\x9E\xDF\xB5\xAA{09";
    UpperCaseBytes(text.data(), uint32_t(text.size()));
    EXPECT_EQ(text, "AZ\xC0\xDE\xF7\x9F\x8A\x8C\x8E\xDF\xB5\xAA{09");
    UpperCaseBytes(nullptr, 3);
}
