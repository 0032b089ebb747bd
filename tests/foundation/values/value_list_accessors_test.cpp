// The typed accessors of value lists: the text each setter stores, what each getter makes
// of a text, and defaults kept when a key is absent.
#include "foundation/foundation_string_lists.h"
#include "foundation/values/refused_values.h"
#include "foundation/values/value_list.h"
#include "foundation/io/stream.h"
#include "tests/foundation/containers/container_test_support.h"
#include "tests/support/test_environment.h"
#include "tests/foundation/core/lstring_test_support.h"
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using caelix_test::Bytes;

class ValueAccessorTest : public caelix_test::MediaLayerRunning {};

using S = LStr255;

// A missing key gives "<absent>", so it cannot be mistaken for a key that holds an empty text.
std::string Stored(const TValueList& list, const char* key) {
    LStr255 value;
    return list.GetString(S(key), value) ? Bytes(value) : "<absent>";
}

TEST_F(ValueAccessorTest, IntegerSettersStoreDecimalText) {
    TValueList list(nullptr);
    // The smallest value is built by subtraction because 2147483648 does not fit an int. The casts
    // in this test choose the overload: signed and unsigned setters share a name.
    list.SetLong(S("long"), int32_t(-2147483647 - 1), false);
    list.SetLong(S("ulong"), uint32_t(0xFFFFFFFFu), false);
    list.SetShort(S("short"), int16_t(-1), false);
    list.SetShort(S("ushort"), uint16_t(65535), false);
    list.SetChar(S("uchar"), uint8_t(255), false);
    list.SetChar(S("schar"), int8_t(-128), false);
    EXPECT_EQ(Stored(list, "long"), "-2147483648");
    EXPECT_EQ(Stored(list, "ulong"), "-1");   // the same 32 bits, as signed
    EXPECT_EQ(Stored(list, "short"), "-1");
    // Unlike the 32-bit case above, 65535 keeps its sign, because an unsigned 16-bit value fits a
    // signed 32-bit number.
    EXPECT_EQ(Stored(list, "ushort"), "65535");
    EXPECT_EQ(Stored(list, "uchar"), "255");
    EXPECT_EQ(Stored(list, "schar"), "-128");
}

// While a file is read, a number that reads as none is named once for the reader to tell;
// the getters still store what they always stored (0, or the leading number).
TEST_F(ValueAccessorTest, NumbersThatDoNotReadAreNamedWhileAFileIsRead) {
    TValueList list(nullptr);
    const struct {
        const char* key;
        const char* text;
        bool refused;
    } cases[] = {{"whole", " -12 ", false}, {"trailing", "12x", true}, {"word", "abc", true},
                 {"real", "1.5e3", false}, {"realWord", "x1.5", true}};
    for (const auto& c : cases) list.SetString(S(c.key), S(c.text), false);
    // Refusals are gathered while this object lives, so it is made before the first getter runs.
    StRefusedValues refused;
    int32_t whole = 7;
    EXPECT_TRUE(list.GetLong(S("whole"), whole));
    EXPECT_EQ(whole, -12);
    // True means that the key exists, not that its text is a clean number: "12x" answers true and
    // stores the leading 12.
    EXPECT_TRUE(list.GetLong(S("trailing"), whole));
    EXPECT_EQ(whole, 12);
    EXPECT_TRUE(list.GetLong(S("word"), whole));
    EXPECT_TRUE(list.GetLong(S("word"), whole));   // named once
    double real = 7.0;
    EXPECT_TRUE(list.GetDouble(S("real"), real));
    EXPECT_EQ(real, 1500.0);
    EXPECT_TRUE(list.GetDouble(S("realWord"), real));
    EXPECT_EQ(real, 0.0);
    // The names come in the order of the reads, each with its text in quotes. "word" was read
    // twice but is listed once; " -12 " and "1.5e3" read as whole numbers or reals and are not
    // listed.
    EXPECT_EQ(refused.Take(), (std::vector<std::string>{"trailing \"12x\"", "word \"abc\"", "realWord \"x1.5\""}));
}

TEST_F(ValueAccessorTest, IntegerGettersKeepTheLowBits) {
    TValueList list(nullptr);
    list.SetString(S("a"), S("65535"), false);
    list.SetString(S("b"), S("-1"), false);
    list.SetString(S("c"), S("300"), false);
    list.SetString(S("d"), S("abc"), false);
    list.SetString(S("e"), S(" +17xyz"), false);
    int16_t s = 0;
    uint16_t us = 0;
    int8_t sc = 0;
    uint8_t uc = 0;
    int32_t l = 5;
    uint32_t ul = 0;
    ASSERT_TRUE(list.GetShort(S("a"), s));
    // 65535 does not fit a signed short; the low 16 bits are kept, so the same text gives -1 here
    // and 65535 through the unsigned getter.
    EXPECT_EQ(uint16_t(s), 0xFFFF);
    ASSERT_TRUE(list.GetShort(S("a"), us));
    EXPECT_EQ(us, 65535);
    ASSERT_TRUE(list.GetLong(S("b"), ul));
    EXPECT_EQ(ul, 0xFFFFFFFFu);
    ASSERT_TRUE(list.GetChar(S("c"), uc));
    // 300 is 0x12C, and its low byte 0x2C is 44.
    EXPECT_EQ(uc, 44);   // 300 mod 256
    ASSERT_TRUE(list.GetChar(S("b"), sc));
    EXPECT_EQ(sc, -1);
    ASSERT_TRUE(list.GetLong(S("d"), l));   // not a number: what the text's reading gives
    EXPECT_EQ(l, 0);
    ASSERT_TRUE(list.GetLong(S("e"), l));
    // Leading blanks and a plus sign are accepted, and reading stops at the first character that
    // is not a digit.
    EXPECT_EQ(l, 17);
}

TEST_F(ValueAccessorTest, AbsentKeysLeaveEveryDestinationAlone) {
    TValueList list(nullptr);
    int32_t l = 1;
    uint32_t ul = 2;
    int16_t s = 3;
    uint16_t us = 4;
    int8_t sc = 5;
    uint8_t uc = 6;
    bool b = true;
    double d = 7.5;
    TRGBColor colour(1, 2, 3);
    FSSpec spec;
    spec.parID = 99;
    EXPECT_FALSE(list.GetLong(S("x"), l));
    EXPECT_FALSE(list.GetLong(S("x"), ul));
    EXPECT_FALSE(list.GetShort(S("x"), s));
    EXPECT_FALSE(list.GetShort(S("x"), us));
    EXPECT_FALSE(list.GetChar(S("x"), sc));
    EXPECT_FALSE(list.GetChar(S("x"), uc));
    EXPECT_FALSE(list.GetBoolean(S("x"), b));
    EXPECT_FALSE(list.GetDouble(S("x"), d));
    EXPECT_FALSE(list.GetRGBColor(S("x"), colour));
    EXPECT_FALSE(list.GetFileSpec(S("x"), spec));
    // The six integers start as 1 to 6, so one sum checks them together: 1+2+3+4+5+6 = 21. The
    // unsigned long is widened to 64 bits to keep the sum signed.
    EXPECT_EQ(l + int64_t(ul) + s + us + sc + uc, 21);
    EXPECT_TRUE(b);
    EXPECT_EQ(d, 7.5);
    EXPECT_EQ(colour, TRGBColor(1, 2, 3));
    EXPECT_EQ(spec.parID, 99);
}

TEST_F(ValueAccessorTest, BooleansAreExactlyYes) {
    TValueList list(nullptr);
    list.SetBoolean(S("t"), true, false);
    list.SetBoolean(S("f"), false, false);
    EXPECT_EQ(Stored(list, "t"), "Yes");
    EXPECT_EQ(Stored(list, "f"), "No");
    struct Case {
        const char* text;
        bool expected;
    } cases[] = {{"Yes", true}, {"yes", false}, {"YES", false}, {"Yes ", false}, {"1", false}, {"No", false}};
    for (const Case& c : cases) {
        list.SetString(S("b"), S(c.text), false);
        // Starts as the opposite of what is expected, so a getter that answers true without
        // writing fails the check.
        bool value = !c.expected;
        ASSERT_TRUE(list.GetBoolean(S("b"), value)) << c.text;
        EXPECT_EQ(value, c.expected) << c.text;
    }
}

TEST_F(ValueAccessorTest, ColoursAreThreeCommaFields) {
    TValueList list(nullptr);
    list.SetRGBColor(S("c"), TRGBColor(65535, 0, 32768), false);
    EXPECT_EQ(Stored(list, "c"), "65535, 0, 32768");
    struct Case {
        const char* text;
        bool ok;
        TRGBColor expected;   // starting from 9, 9, 9
    } cases[] = {
        {"1,2,3", true, {1, 2, 3}},
        {" 1 , 2 , 3 ", true, {1, 2, 3}},
        {"1,2,3,4", true, {1, 2, 3}},
        {"70000,-1,0", true, {70000 - 65536, 65535, 0}},
        {"7", false, {7, 9, 9}},            // the channels read before the failure stay
        {"7,8", false, {7, 8, 9}},
        {"7,8,", false, {7, 8, 9}},
    };
    for (const Case& c : cases) {
        list.SetString(S("c"), S(c.text), false);
        TRGBColor colour(9, 9, 9);
        EXPECT_EQ(list.GetRGBColor(S("c"), colour), c.ok) << c.text;
        // The colour is compared after failures too, which pins the partial result: "7,8," sets
        // red and green, then fails on the empty third field and leaves blue at 9. Channels keep
        // their low 16 bits, so 70000 becomes 4464 and -1 becomes 65535.
        EXPECT_EQ(colour, c.expected) << c.text;
    }
}

TEST_F(ValueAccessorTest, DoublesInFixedOrExponentForm) {
    TValueList list(nullptr);
    struct Case {
        double value;
        int8_t style;
        int16_t precision;
        const char* text;
    } cases[] = {
        {0.5, 1, 18, "0.500000000000000000"},
        {1e-10, 1, 18, "0.000000000100000000"},
        {-2.25, 1, 5, "-2.25000"},
        {1.5, 0, 3, "1.500e+00"},
        {2.5, 7, 1, "2.5"},          // any style but 0 is fixed
        {2.25, 1, -4, "2"},          // a negative precision counts as 0
    };
    for (const Case& c : cases) {
        // Style 0 selects the exponent form, and the precision is the number of digits after the
        // point: 1.5 with style 0 and precision 3 gives "1.500e+00".
        list.SetDouble(S("d"), c.value, c.style, c.precision, false);
        EXPECT_EQ(Stored(list, "d"), c.text);
    }
    list.SetDouble(S("big"), 1e300, 1, 18, false);
    // In fixed form 1e300 needs 301 digits, a point and 18 decimals, 320 characters in all, so
    // only the first 255 are stored.
    EXPECT_EQ(Stored(list, "big").size(), 255u);   // cut to the string's capacity

    struct Read {
        const char* text;
        double expected;
    } reads[] = {{"0.500000000000000000", 0.5}, {"abc", 0.0}, {"-1e3", -1000.0}, {" 42.5x", 42.5}};
    for (const Read& r : reads) {
        list.SetString(S("r"), S(r.text), false);
        // -9.0 is none of the expected results, so "abc" giving 0.0 shows that the getter wrote a
        // zero and did not just leave the value alone.
        double value = -9.0;
        ASSERT_TRUE(list.GetDouble(S("r"), value)) << r.text;
        EXPECT_EQ(value, r.expected) << r.text;
    }
    list.SetString(S("r"), S("inf"), false);
    double value = 0;
    ASSERT_TRUE(list.GetDouble(S("r"), value));
    EXPECT_TRUE(std::isinf(value));
    list.SetString(S("r"), S("nan"), false);
    ASSERT_TRUE(list.GetDouble(S("r"), value));
    // "nan" is stored as 0, while "inf" is passed on as infinity, so a caller that needs a finite
    // number has to check for it.
    EXPECT_EQ(value, 0.0);
}

TEST_F(ValueAccessorTest, FileSpecsRoundTripWithCommasInTheName) {
    TValueList list(nullptr);
    // The comma in the file name is the point of the test: the text holds two numbers and then the
    // path, and whatever follows the second separator must be read as one piece.
    const std::string path = caelix_test::MakeScratchFolder("value-spec") + "Sky, saved.txt";
    FSSpec spec;
    MakeFileSpecFromPath(path.c_str(), &spec);
    list.SetFileSpec(S("f"), spec, false);
    EXPECT_EQ(Stored(list, "f"), "0, 0, " + path);

    FSSpec back;
    ASSERT_TRUE(list.GetFileSpec(S("f"), back));
    EXPECT_EQ(FileSpecPath(back), path);

    for (const char* shortText : {"1", "1, 2", "1, 2,"}) {
        list.SetString(S("f"), S(shortText), false);
        FSSpec untouched;
        untouched.parID = 77;
        EXPECT_FALSE(list.GetFileSpec(S("f"), untouched)) << shortText;
        // Unlike a colour, a file spec is not filled in part: "1, 2" has readable numbers, yet
        // parID keeps its 77.
        EXPECT_EQ(untouched.parID, 77);
    }
}

TEST_F(ValueAccessorTest, ListItemKeysAreTheItemsText) {
    TValueList list(nullptr);
    const int16_t id = kValueListWordsListID, item = 9;
    const LStr255 key(id, item);
    // Stops the test if the list item has no text; the checks below would otherwise run on an
    // empty key.
    ASSERT_GT(key.Length(), 0);
    const std::string keyText = Bytes(key);
    // The setter's result tells whether the key was already there: false for this first store,
    // true for the SetShort below, which replaces it.
    EXPECT_FALSE(list.SetLong(id, item, 12, false));
    int32_t l = 0;
    ASSERT_TRUE(list.GetLong(key, l));
    // The value stored by list id and item is found under the item's text, so both ways of naming
    // the key reach the same pair.
    EXPECT_EQ(l, 12);
    ASSERT_TRUE(list.GetLong(id, item, l));

    EXPECT_TRUE(list.SetShort(id, item, int16_t(-3), false));
    int16_t s = 0;
    uint16_t us = 0;
    ASSERT_TRUE(list.GetShort(id, item, s));
    ASSERT_TRUE(list.GetShort(id, item, us));
    EXPECT_EQ(s, -3);
    // -3 read as unsigned 16 bits is 65536 - 3 = 65533.
    EXPECT_EQ(us, 65533);
    list.SetChar(id, item, uint8_t(200), false);
    uint8_t c = 0;
    ASSERT_TRUE(list.GetChar(id, item, c));
    EXPECT_EQ(c, 200);
    list.SetBoolean(id, item, true, false);
    bool b = false;
    ASSERT_TRUE(list.GetBoolean(id, item, b));
    EXPECT_TRUE(b);
    list.SetRGBColor(id, item, TRGBColor(4, 5, 6), false);
    TRGBColor colour;
    ASSERT_TRUE(list.GetRGBColor(id, item, colour));
    EXPECT_EQ(colour, TRGBColor(4, 5, 6));
    list.SetDouble(id, item, 0.25, 1, 2, false);
    double d = 0;
    ASSERT_TRUE(list.GetDouble(id, item, d));
    EXPECT_EQ(d, 0.25);
    list.SetString(id, item, S("text"), false);
    LStr255 out;
    ASSERT_TRUE(list.GetString(id, item, out));
    EXPECT_EQ(Bytes(out), "text");
    // Each setter above used the same key and replaced the text before it, so a single pair
    // remains. This is also why each value is read back before the next one is set.
    EXPECT_EQ(list.CountPairs(), 1u);

    // A missing item is an empty key: absent, never matched by a real key.
    EXPECT_FALSE(list.GetString(id, 30000, out));
}

}  // namespace
