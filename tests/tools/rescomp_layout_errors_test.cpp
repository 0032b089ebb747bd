/*
 * Compiles window, layout, listener, text trait, tab and colour table sources and checks the first
 * error, the exact bytes or the number limits. Each case runs in its own Compiler, because errors
 * and resources build up inside one. A source that is refused must leave no entry in the map as
 * well as giving its message, and an accepted listener list is read back through ParseListenerList
 * to confirm the values.
 */
#include "framework/layout/layout_resources.h"
#include "tools/rescomp/compiler.h"

#include <gtest/gtest.h>
#include <string>

namespace {

TEST(ResourceCompilerLayoutErrorsTest, ErrorsNameFileAndLine) {
    struct Case {
        const char* source;
        const char* error;   // expected start of the first message
    };
    const Case cases[] = {
        {"PPob 1\n  pane id=1 size=10,10\n", "l.txt:2: missing key 'at'"},
        {"PPob 1\n  pane id=1 size=10 at=0,0\n", "l.txt:2: size takes 2 values, not 1"},
        {"PPob 1\n  pane id=1 size=10,70000 at=0,0\n", "l.txt:2: '70000' does not fit size"},
        {"PPob 1\n  pane id=1 size=1,1 at=0,0 colour=1\n", "l.txt:2: unknown key 'colour'"},
        {"PPob 1\n  pane id=1 id=2 size=1,1 at=0,0\n", "l.txt:2: key 'id' given twice"},
        {"PPob 1\n  pane id='AB' size=1,1 at=0,0\n", "l.txt:2: ''AB'' does not fit id"},
        {"PPob 1\n  push id=1 size=1,1 at=0,0 title=OK\n", "l.txt:2: a text goes in double quotes"},
        {"PPob 1\n  push id=1 size=1,1 at=0,0 title=\"OK\n", "l.txt:2: unclosed quote"},
        {"PPob 1\n  wdgt id=1\n", "l.txt:2: unknown class 'wdgt'"},
        {"PPob 1\n  widget id=1\n", "l.txt:2: unknown class or tag 'widget'"},
        {"PPob 1\n  wind template=1 layer=sideways\n", "l.txt:2: 'sideways' does not fit layer"},
        {"PPob 1\n  wind template=1 layer=0 attributes=close-box,shiny\n", "l.txt:2: 'shiny' does not fit attributes"},
        {"PPob 1\n  eras\n", "l.txt:2: an attachment goes in the block of its pane"},
        {"PPob 1\n  view id=1 size=1,1 at=0,0\n  begs\n", "l.txt:1: 'begs' without 'ends' (line 3)"},
        {"PPob 1\n  view id=1 size=1,1 at=0,0\n  ends\n", "l.txt:3: 'ends' without 'begs'"},
        {"PPob 1\n  begs\n", "l.txt:2: 'begs' must follow a pane, a view or a tab group"},
        {"PPob 1\n  pane id=1 size=1,1 at=0,0\n  begs\n  pane id=2 size=1,1 at=0,0\n  ends\n",
         "l.txt:4: a 'pane' cannot go in this block"},
        {"PPob 1\n  radg radios=1\n  begs\n  ends\n", "l.txt:3: 'begs' must follow"},
        {"PPob 1\n  dopl 'zzzz'\n  pane id=1 size=1,1 at=0,0\n", "l.txt:2: 'dopl' takes a known class"},
        {"PPob 1\n  pane id=1 size=1,1 at=0,0\n  dopl 'pane'\n", "l.txt:1: 'dopl' with no object after it"},
        {"PPob 1\n", "l.txt:1: a layout needs at least one object"},
        {"PPob x\n", "l.txt:1: 'PPob' needs an id"},
        {"PPob 2\n  pane id=1 size=1,1 at=0,0\nPPob 2\n  pane id=1 size=1,1 at=0,0\n",
         "l.txt:3: duplicate 'PPob' 2 (first at l.txt:1)"},
        {"WIND 1 bounds=0,0,10 kind=0 title=\"T\"\n", "l.txt:1: bounds takes 4 values, not 3"},
        {"WIND 1 bounds=0,0,10,10 kind=0\n", "l.txt:1: missing key 'title'"},
        {"WIND 1 bounds=0,0,10,10 kind=0 title=\"T\" position=middle\n", "l.txt:1: position is none"},
        {"RidL 1 900 x\n", "l.txt:1: 'x' is not a pane id"},
        {"Txtr 1 style=1\n", "l.txt:1: missing key 'size'"},
        {"tab# 1\n  tab title=\"A\"\n  item title=\"B\"\n", "l.txt:3: a tab line starts with 'tab'"},
        {"clut 1\n  0 65536 0 0\n", "l.txt:2: '65536' does not fit a channel"},
        {"clut 1\n  0 1 2\n", "l.txt:2: a colour line is"},
    };
    for (const Case& k : cases) {
        rescomp::Compiler c;
        c.CompileSource("l.txt", k.source);
        ASSERT_TRUE(c.Failed()) << k.source;
        // rfind with position 0 can match only at the start, so this is a prefix test. Only the
        // first error is compared; others may follow it.
        EXPECT_EQ(c.Errors()[0].rfind(k.error, 0), 0u) << k.source << "\n got: " << c.Errors()[0];
        // A layout with an error in it must not be stored in part.
        EXPECT_EQ(c.Map().Find(FourCC("PPob"), 1), nullptr) << k.source;
    }
}

TEST(ResourceCompilerLayoutErrorsTest, SmallResourcesBytes) {
    rescomp::Compiler c;
    c.CompileSource("r.txt",
                    "WIND 7 bounds=10,20,110,220 kind=4 title=\"Ab\" position=centre reference=3\n"
                    "Txtr 8 size=9 colour=1,2,3 font=\"Tahoma\"\n"
                    "tab# 9\n"
                    "  tab icon=4 title=\"X\"\n"
                    "RidL 10 'Othe' -1\n");
    ASSERT_FALSE(c.Failed()) << c.Errors()[0];
    // The array parameter takes only literals of four characters and their closing zero, so a type
    // of the wrong length does not compile. The lambda returns a copy of the data and reads
    // through Find's result directly, so the resource has to exist; the Failed check above comes
    // first for that reason.
    auto bytes = [&](const char (&type)[5], int16_t id) { return c.Map().Find(FourCC(type), id)->data; };
    // bounds, kind, visible, close box, reference, "Ab", a pad byte (even title), 0x280A
    EXPECT_EQ(bytes("WIND", 7), (std::vector<uint8_t>{0, 10, 0, 20, 0, 110, 0, 220, 0, 4, 0, 0, 0, 0, 0, 0, 0, 3,
                                                      2, 'A', 'b', 0, 0x28, 0x0A}));
    // Numbers take two bytes, high byte first: 0,9 is the size, and 0,1 0,2 0,3 is the colour
    // after six zero bytes. The font name comes last, behind its length of 6.
    EXPECT_EQ(bytes("Txtr", 8), (std::vector<uint8_t>{0, 9, 0, 0, 0, 0, 0, 0, 0, 1, 0, 2, 0, 3, 0xFF, 0xFF,
                                                      6, 'T', 'a', 'h', 'o', 'm', 'a'}));
    // 0,4 is the icon and 1,'X' the title behind its length.
    EXPECT_EQ(bytes("tab#", 9), (std::vector<uint8_t>{0, 0, 0, 1, 0, 4, 1, 'X', 0, 0, 0, 0, 0, 0}));
    // A two-byte count of 2, then four bytes for each id: 'Othe' is stored as its four characters
    // and -1 as four 0xFF bytes.
    EXPECT_EQ(bytes("RidL", 10), (std::vector<uint8_t>{0, 2, 'O', 't', 'h', 'e', 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(ResourceCompilerLayoutErrorsTest, NumbersTakeOneSignAndOneBasePrefix) {
    struct Case {
        const char* text;
        int64_t value;   // INT64_MIN: refused
    };
    // Cannot clash with an accepted value, since those all fit 32 bits.
    constexpr int64_t kRefused = INT64_MIN;
    // Accepted values run from -2147483648 to 2147483647, and one step past either end is refused.
    // The longer texts overflow 64 bits as well: 0x10000000000000000 is 2 to the power 64, which
    // would wrap round to 0 and look like a valid id if overflow went unnoticed.
    const Case cases[] = {
        {"7", 7},
        {"-7", -7},
        {"0x1F", 31},
        {"-0x10", -16},
        {"0X7fffffff", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"--5", kRefused},
        {"0x-3", kRefused},
        {"-0x-3", kRefused},
        {"0x0x5", kRefused},
        {"+5", kRefused},
        {"-", kRefused},
        {"0x", kRefused},
        {"2147483648", kRefused},
        {"-2147483649", kRefused},
        {"--9223372036854775808", kRefused},
        {"-9223372036854775808", kRefused},
        {"9223372036854775808", kRefused},
        {"0x10000000000000000", kRefused},
        {"99999999999999999999999", kRefused},
    };
    for (const Case& k : cases) {
        rescomp::Compiler c;
        c.CompileSource("n.txt", "# a pane id\n\nRidL 5 " + std::string(k.text) + "\n");
        if (k.value == kRefused) {
            ASSERT_TRUE(c.Failed()) << k.text;
            EXPECT_EQ(c.Errors()[0], "n.txt:3: '" + std::string(k.text) + "' is not a pane id");
            EXPECT_EQ(c.Map().Find(FourCC("RidL"), 5), nullptr) << k.text;
            // A refused number leaves no resource, so there is nothing to read back.
            continue;
        }
        ASSERT_FALSE(c.Failed()) << k.text << ": " << c.Errors()[0];
        std::vector<int32_t> ids;
        ASSERT_TRUE(ParseListenerList(c.Map().Find(FourCC("RidL"), 5)->data, ids)) << k.text;
        // Braces make a list of one element with this value, not a list of that many elements.
        EXPECT_EQ(ids, std::vector<int32_t>{int32_t(k.value)}) << k.text;
    }
}

TEST(ResourceCompilerLayoutErrorsTest, ListenerCountsMustFitTheirField) {
    // Writes the ids 0 to count - 1 on a single line, so the last id also tells whether the list
    // was cut short.
    auto source = [](int count) {
        std::string text = "RidL 4";
        for (int i = 0; i < count; ++i) text += " " + std::to_string(i);
        return text + "\n";
    };
    rescomp::Compiler fits;
    // The count is stored in two bytes and 32767 is the largest signed value they hold; 32768
    // would read back as negative.
    fits.CompileSource("r.txt", source(32767));
    ASSERT_FALSE(fits.Failed()) << fits.Errors()[0];
    std::vector<int32_t> ids;
    ASSERT_TRUE(ParseListenerList(fits.Map().Find(FourCC("RidL"), 4)->data, ids));
    EXPECT_EQ(ids.size(), 32767u);
    EXPECT_EQ(ids.back(), 32766);

    rescomp::Compiler tooMany;
    tooMany.CompileSource("r.txt", source(32768));
    ASSERT_TRUE(tooMany.Failed());
    // The message gives the true count, so it has to be known in full before the list is refused.
    EXPECT_EQ(tooMany.Errors()[0], "r.txt:1: 'RidL' takes at most 32767 pane ids, not 32768");
    EXPECT_EQ(tooMany.Map().Find(FourCC("RidL"), 4), nullptr);
}

}  // namespace
