// Line breaking, wrapped and boxed text and the ellipsis, on a measurer whose widths are
// known: every character 10 pixels wide, a blank 5.
#include "framework/drawing/text_layout.h"
#include "framework/drawing/toolbox_globals.h"
#include "tests/foundation/core/lstring_test_support.h"
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>

namespace {

using caelix_test::Bytes;

class FixedMeasurer : public TextMeasurer {
public:
    int32_t Width(const char* text, int32_t length) const override {
        int32_t width = 0;
        for (int32_t i = 0; i < length; ++i) width += text[i] == ' ' ? 5 : 10;
        return width;
    }
    TextFontMetrics Metrics() const override { return TextFontMetrics{9, 3, 2}; }   // line height 14
};

const FixedMeasurer kMeasure;

TEST(TextLayout, BreakTextLineCases) {
    struct Case {
        const char* text;
        int32_t width;
        int16_t result;
        int32_t lineLength;
    } cases[] = {
        {"abc def", 100, kWholeTextFits, 7},
        {"abc def", 66, kWholeTextFits, 7},    // 65 wide: narrower than 66
        {"abc def", 65, kBrokenAtBlank, 4},    // exactly as wide is not narrower
        {"abc def", 40, kBrokenAtBlank, 4},    // fits "abc", not "abc d"
        {"abc def", 30, kBrokenInWord, 3},     // "abc" itself is not narrower than 30
        {"abcdefgh", 35, kBrokenInWord, 4},    // the character reaching the width belongs to the line
        {"abcdefgh", 5, kBrokenInWord, 1},     // at least one character
        {"ab cd ef gh", 60, kBrokenAtBlank, 6},   // last blank whose text before it fits
    };
    for (const Case& c : cases) {
        int32_t lineLength = -1;
        int16_t result = BreakTextLine(kMeasure, c.text, int32_t(std::strlen(c.text)), c.width, lineLength);
        EXPECT_EQ(result, c.result) << c.text << " @" << c.width;
        EXPECT_EQ(lineLength, c.lineLength) << c.text << " @" << c.width;
    }
}

TEST(TextLayout, WordCutStopsAtTheLookedAtWindow) {
    std::string text(300, 'x');
    int32_t lineLength = 0;
    EXPECT_EQ(BreakTextLine(kMeasure, text.data(), 300, 2600, lineLength), kBrokenInWord);
    EXPECT_EQ(lineLength, 255);   // 255 characters fit; the search stops there
}

TEST(TextLayout, JustifiedLinesArePlacedByJustification) {
    const char* text = "abc def";
    QDRect box{0, 100, 100, 140};   // 40 wide
    auto left = LayoutJustifiedText(kMeasure, text, 7, box, teFlushLeft);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].count, 4);
    EXPECT_EQ(*left[0].h, 100);
    EXPECT_EQ(left[0].baseline, 11);   // top + ascent + leading
    EXPECT_EQ(left[1].baseline, 25);
    auto systemDefault = LayoutJustifiedText(kMeasure, text, 7, box, teFlushDefault);
    EXPECT_EQ(*systemDefault[0].h, 100);
    // The blank ending a broken line counts: the visible text ends a blank short of the edge.
    auto right = LayoutJustifiedText(kMeasure, text, 7, box, teFlushRight);
    EXPECT_EQ(*right[0].h, 140 - 35);
    EXPECT_EQ(*right[1].h, 140 - 30);
    auto centre = LayoutJustifiedText(kMeasure, text, 7, box, teCenter);
    EXPECT_EQ(*centre[0].h, 100 + 2);   // (40 - 35) / 2 toward zero
    auto other = LayoutJustifiedText(kMeasure, text, 7, box, 5);
    EXPECT_FALSE(other[0].h.has_value());
}

TEST(TextLayout, LineOnTheBottomIsDrawnAndLinesBelowAreNot) {
    const char* text = "aa bb cc dd";
    QDRect box{0, 0, 25, 30};   // baselines 11, 25, 39
    auto lines = LayoutJustifiedText(kMeasure, text, 11, box, teFlushLeft);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].baseline, 25);
}

TEST(TextLayout, HeightCountsEveryLine) {
    EXPECT_EQ(MeasureTextHeight(kMeasure, "", 0, 40), 11);            // ascent + leading
    EXPECT_EQ(MeasureTextHeight(kMeasure, "abc", 3, 40), 11 + 14);
    EXPECT_EQ(MeasureTextHeight(kMeasure, "abc def", 7, 40), 11 + 28);
    EXPECT_EQ(MeasureTextHeight(kMeasure, "abcdef", 6, 1), 11 + 6 * 14);   // one character per line
}

// A line break in the text ends the line there; its CR, LF or CR LF is passed over, never drawn
// (a text file's closing CR LF drew as two boxes after the last word).
TEST(TextLayout, LineBreaksEndLinesAndAreNotDrawn) {
    struct Case {
        const char* text;
        int32_t width;
        std::vector<std::string> lines;
    } cases[] = {
        {"abc.\r\n", 200, {"abc."}},
        {"abc\r\ndef", 200, {"abc", "def"}},
        {"abc\ndef\rgh", 200, {"abc", "def", "gh"}},
        {"abc\r\n\r\ndef", 200, {"abc", "", "def"}},
        {"\r\nabc", 200, {"", "abc"}},
        {"ab cd ef\r\ngh", 60, {"ab cd ", "ef", "gh"}},   // wraps before the break, then breaks
        {"abcdef\r\n", 30, {"abc", "def"}},
    };
    for (const Case& c : cases) {
        const int32_t length = int32_t(std::strlen(c.text));
        const QDRect box{0, 0, 500, int16_t(c.width)};
        std::vector<std::string> drawn;
        for (const PlacedTextLine& line : LayoutJustifiedText(kMeasure, c.text, length, box, teFlushLeft))
            drawn.emplace_back(c.text + line.start, size_t(line.count));
        EXPECT_EQ(drawn, c.lines) << c.text;
        EXPECT_EQ(MeasureTextHeight(kMeasure, c.text, length, int16_t(c.width)), 11 + 14 * int(c.lines.size()))
            << c.text;
    }
}

TEST(TextLayout, FitStringToWidthCases) {
    struct Case {
        const char* text;
        int16_t maxWidth;
        int16_t result;
        const char* after;
    } cases[] = {
        {"abcdef", 29, kOnlyEllipsis, "..."},   // narrower than "..."
        {"abcdef", 61, kStringFits, "abcdef"},  // one pixel narrower than the maximum still fits
        {"abcdef", 60, kStringShortened, "abc..."},   // exactly as wide: shortened
        {"abcdefghij", 75, kStringShortened, "abcd..."},
        {"", 0, kOnlyEllipsis, "..."},
    };
    for (const Case& c : cases) {
        LStr255 text(c.text);
        EXPECT_EQ(FitStringToWidth(kMeasure, c.maxWidth, text), c.result) << c.text << " @" << c.maxWidth;
        EXPECT_EQ(Bytes(text), c.after) << c.text << " @" << c.maxWidth;
    }
}

TEST(TextLayout, LongStringStillGetsItsEllipsis) {
    std::string long255(255, 'x');
    LStr255 text(long255.c_str());
    EXPECT_EQ(FitStringToWidth(kMeasure, 2549, text), kStringShortened);
    EXPECT_LE(text.Length(), 252);
    EXPECT_EQ(Bytes(text).substr(text.Length() - 3), "...");
    EXPECT_LE(kMeasure.Width(reinterpret_cast<const char*>(text.TextPtr()), text.Length()), 2549);
}

TEST(TextLayout, StringInBoxPlacement) {
    QDRect box{10, 100, 30, 160};   // 60 wide
    LStr255 abc("abc");
    BoxLinePlacement p = LayoutStringInBox(kMeasure, abc.PStringPtr(), box, teFlushDefault, false);
    EXPECT_EQ(p.pen.h, 100);
    EXPECT_EQ(p.pen.v, 19);   // top + ascent
    p = LayoutStringInBox(kMeasure, abc.PStringPtr(), box, teFlushRight, false);
    EXPECT_EQ(p.pen.h, 130);
    p = LayoutStringInBox(kMeasure, abc.PStringPtr(), box, teCenter, false);
    EXPECT_EQ(p.pen.h, 115);
    LStr255 longer("abcdefghij");
    p = LayoutStringInBox(kMeasure, longer.PStringPtr(), box, teFlushRight, false);
    EXPECT_EQ(p.pen.h, 100);   // too long and not shortened: whole, from the left
    EXPECT_EQ(Bytes(p.text), "abcdefghij");
    p = LayoutStringInBox(kMeasure, longer.PStringPtr(), box, teCenter, true);
    EXPECT_EQ(Bytes(p.text), "abc...");
    EXPECT_EQ(p.pen.h, 100);
}

TEST(DrawingGlobals, PatternsColoursAndFeatures) {
    InitToolboxGlobals();
    const uint8_t darkGray[8] = {0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD};
    const uint8_t gray[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    EXPECT_EQ(std::memcmp(StandardPattern(0), darkGray, 8), 0);
    EXPECT_EQ(std::memcmp(StandardPattern(2), gray, 8), 0);
    EXPECT_EQ(StandardPattern(3)[5], 0xFF);
    EXPECT_EQ(StandardPattern(4)[5], 0x00);
    EXPECT_EQ(StandardPattern(1)[1], 0x22);

    TRGBColor colour(0, 65535, 1);
    LightenColorHalfway(colour);
    EXPECT_EQ(colour, TRGBColor(32767, 65535, 32768));

    // The mask as the start finds it (an application made by an earlier test sets bit 1).
    const bool hadColour = HasEnvironmentFeature(1);
    SetEnvironmentFeature(1, false);
    EXPECT_TRUE(HasEnvironmentFeature(0));
    SetEnvironmentFeature(0x6, true);
    EXPECT_TRUE(HasEnvironmentFeature(0x2));
    EXPECT_FALSE(HasEnvironmentFeature(0x3));
    SetEnvironmentFeature(0x4, false);
    EXPECT_FALSE(HasEnvironmentFeature(0x6));
    SetEnvironmentFeature(0x6, false);
    SetEnvironmentFeature(1, hadColour);
}

}  // namespace
