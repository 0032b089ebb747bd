// Names folded for ordering: case and accents of the program's code page do not count.
#include <gtest/gtest.h>

#include <string>

#include "foundation/core/lstring.h"
#include "foundation/text/sort_text.h"

namespace {

// Some letters fold to two, such as \xDF to SS and \xC6 to AE, so a result can be longer than its
// source. The literal is split after \xDF because the following e would otherwise be read as
// another hex digit.
TEST(SortTextTest, LettersWithAccentsFoldToTheirPlainCapitals) {
    const struct {
        const char* text;
        const char* folded;
    } cases[] = {
        {"Z\xFCrich", "ZURICH"},          {"S\xE3o Paulo", "SAO PAULO"}, {"\xC5lesund", "ALESUND"},
        {"Stra\xDF" "e", "STRASSE"},      {"\xC6r\xF8", "AERO"},         {"\x8Alik \x9E", "SLIK Z"},
        {"\xD7 7 \xF7", "\xD7 7 \xF7"},  // the signs stay
        {"M-31 (b)", "M-31 (B)"},
    };
    for (const auto& c : cases) EXPECT_EQ(FoldedForSorting(c.text), c.folded) << c.text;
    EXPECT_LT(CompareFolded("Zug", "Z\xFCrich"), 0);
    // Comparing raw bytes would put \xFC after u and reverse this order; folded, R comes before W.
    EXPECT_LT(CompareFolded("Z\xFCrich", "Zuwarah"), 0);
    EXPECT_EQ(CompareFolded("zurich", "Z\xDCRICH"), 0);
    EXPECT_LT(CompareFolded("Zur", "Z\xFCrich"), 0);   // a prefix first
}

TEST(SortTextTest, AFoldedStringThatGrowsPastItsRoomIsCutAtItsEnd) {
    LStr255 text(std::string(200, 'a').append(100, '\xDF').c_str());
    ASSERT_EQ(text.Length(), 255);
    FoldForSorting(text);
    ASSERT_EQ(text.Length(), 255);
    EXPECT_EQ(text[1], 'A');
    // 200 letters A leave 55 places for pairs of S, so the last pair is cut in half.
    EXPECT_EQ(text[255], 'S');
}

}  // namespace
