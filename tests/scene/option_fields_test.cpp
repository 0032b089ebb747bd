// The field tables of option sets: defaults, copies, the value-list form with its range
// checks, the stream form by version, and the fields' pane messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "foundation/core/lstring_test_support.h"
#include "foundation/io/memory_streams.h"
#include "foundation/values/value_list.h"
#include "scene/options/option_fields.h"

namespace {

constexpr int16_t kKeys = 10106;   // any suffix list with four items

// Has one field each of bool, long, short and colour, so a single table exercises four storage
// types. The last two exist in streams from version 21 on.
class FieldSet : public TLabelOptions {
public:
    // The member initialisers below differ from the table's defaults for the switch, the count and
    // the colour, so the values 1, 3 and {1, 2, 3} seen after construction can only come from this
    // reset.
    FieldSet() {
        SetIdentity(4242, LStr255("T"));
        ResetOptionFields(*this, Fields());
    }
    // The span merely points at the array, so the array has to be static: a plain local would be
    // gone by the time a caller walked the fields.
    static std::span<const TOptionField<FieldSet>> Fields() {
        // The offset names neither a default nor a range. It therefore resets to 0 and is held to
        // the limits of a short, while the count has its own range of 0 to 100.
        static const std::array<TOptionField<FieldSet>, 4> fields{{
            {&FieldSet::on, {.listID = kKeys, .item = 1, .defaultValue = 1, .paneId = 7001, .pane = TOptionPane::kCheckBox}},
            {&FieldSet::count, {.listID = kKeys, .item = 2, .defaultValue = 3, .low = 0, .high = 100}},
            {&FieldSet::offset, {.listID = kKeys, .item = 3, .versions = FromVersion(21)}},
            {&FieldSet::tint, {.listID = kKeys, .item = 4, .defaultColour = {1, 2, 3},
                               .versions = {.first = 21, .keepWhenAbsent = true}}},
        }};
        return fields;
    }
    bool on = false;
    int32_t count = 0;
    int16_t offset = 0;
    TRGBColor tint{0, 0, 0};
};

// Gives all four fields a value other than their default, so a field that a copy or a round trip
// misses shows up in the comparison.
void Change(FieldSet& set) {
    set.on = false;
    set.count = 42;
    set.offset = -7;
    set.tint = TRGBColor{9, 8, 7};
}

TEST(OptionFields, DefaultsCopiesAndComparison) {
    FieldSet set;
    EXPECT_TRUE(set.on);
    EXPECT_EQ(set.count, 3);
    EXPECT_EQ(set.tint, (TRGBColor{1, 2, 3}));
    FieldSet changed;
    Change(changed);
    // The comparison must tell the sets apart before the copy, otherwise its agreement afterwards
    // would prove nothing.
    EXPECT_FALSE(OptionFieldsEqual(set, changed, FieldSet::Fields()));
    CopyOptionFields(set, changed, FieldSet::Fields());
    EXPECT_TRUE(OptionFieldsEqual(set, changed, FieldSet::Fields()));
}

TEST(OptionFields, ValueListReadsBackAndHoldsValuesToTheirRanges) {
    FieldSet changed;
    Change(changed);
    TValueList list(nullptr);
    WriteOptionFields(changed, list, FieldSet::Fields());
    // Starts from the table's defaults, all of which differ from the written values, so equality
    // after the read means that all four keys were found and converted.
    FieldSet read;
    ReadOptionFields(read, list, FieldSet::Fields());
    EXPECT_TRUE(OptionFieldsEqual(read, changed, FieldSet::Fields()));

    LStr255 key;
    // Replaces three of the entries written above. The key is rebuilt for each one from the set's
    // name and the item's suffix, with the same buffer reused.
    list.SetString(read.MakeKey(kKeys, 2, key), LStr255("1000"), false);    // above the field's range
    list.SetString(read.MakeKey(kKeys, 3, key), LStr255("-99999"), false);  // below a short
    list.SetString(read.MakeKey(kKeys, 4, key), LStr255("1,x,3"), false);   // not a colour
    // The set still holds the values of the first read. That is why the unreadable colour leaves
    // {9, 8, 7} in place and not the default {1, 2, 3}, while the two numbers are readable and get
    // clamped: 1000 to 100, and -99999 to -32768.
    ReadOptionFields(read, list, FieldSet::Fields());
    EXPECT_EQ(read.count, 100);
    EXPECT_EQ(read.offset, INT16_MIN);
    EXPECT_EQ(read.tint, (TRGBColor{9, 8, 7}));
}

TEST(OptionFields, StreamFieldsByVersion) {
    FieldSet changed;
    Change(changed);
    // The sizes follow from the field types: 1 byte for the bool and 4 for the long make 5 at
    // version 20. Version 21 adds 2 for the short and 6 for the colour's three 16-bit parts, 13 in
    // all.
    struct Case {
        int32_t version;
        int32_t size;
        int16_t offset;
        TRGBColor tint;
    } cases[] = {
        {20, 1 + 4, 0, TRGBColor{5, 5, 5}},   // the offset takes its default, the tint is kept
        {21, 1 + 4 + 2 + 6, -7, TRGBColor{9, 8, 7}},
    };
    for (const Case& c : cases) {
        LHandleStream stream;
        WriteOptionFields(changed, stream, c.version, FieldSet::Fields());
        EXPECT_EQ(stream.Size(), c.size) << c.version;
        FieldSet read;
        // Neither 11 nor {5, 5, 5} is a default or a written value, so the three outcomes can be
        // told apart. At version 20 the offset goes from 11 to its default 0, whereas
        // keepWhenAbsent lets the tint stay {5, 5, 5}.
        read.offset = 11;
        read.tint = TRGBColor{5, 5, 5};
        // Writing leaves the position at the end of the stream, so it has to go back before the
        // same bytes can be read.
        stream.Seek(0, kStreamFromStart);
        ReadOptionFields(read, stream, c.version, FieldSet::Fields());
        // The reader must consume exactly what the writer produced for that version. A field read
        // at the wrong version would shift everything stored after it.
        EXPECT_EQ(stream.Tell(), stream.Size()) << c.version;
        EXPECT_FALSE(read.on) << c.version;
        EXPECT_EQ(read.count, 42) << c.version;
        EXPECT_EQ(read.offset, c.offset) << c.version;
        EXPECT_EQ(read.tint, c.tint) << c.version;
    }
}

TEST(OptionFields, PaneMessagesReachTheirFieldOnly) {
    FieldSet set;
    // The switch starts on from the table's default, so value 0 has a visible effect.
    TMessage off(7001, 0);
    EXPECT_TRUE(TakeOptionFieldMessage(set, off, FieldSet::Fields()));
    EXPECT_FALSE(set.on);
    // No field in the table has pane 7002. The result is false, and the value 1 must not turn the
    // switch back on.
    TMessage other(7002, 1);
    EXPECT_FALSE(TakeOptionFieldMessage(set, other, FieldSet::Fields()));
    EXPECT_FALSE(set.on);
}

// A byte field: one byte in the stream, a long in the value list of which the low eight
// bits are kept.
class ByteSet : public TLabelOptions {
public:
    // Does not reset the fields, unlike FieldSet, so the density is 0 until the test applies the
    // table itself.
    ByteSet() { SetIdentity(4243, LStr255("B")); }
    static std::span<const TOptionField<ByteSet>> Fields() {
        // No range is given here, so nothing clamps a number from the list before it is narrowed
        // to the byte.
        static const std::array<TOptionField<ByteSet>, 1> fields{{
            {&ByteSet::density, {.listID = kKeys, .item = 1, .defaultValue = 4}},
        }};
        return fields;
    }
    uint8_t density = 0;
};

TEST(OptionFields, ByteFieldIsOneByteInTheStreamAndItsLowBitsInTheList) {
    ByteSet set;
    ResetOptionFields(set, ByteSet::Fields());
    EXPECT_EQ(set.density, 4);
    // 200 does not fit a signed byte, so getting it back shows that the stream byte is treated as
    // unsigned.
    set.density = 200;
    LHandleStream stream;
    WriteOptionFields(set, stream, 31, ByteSet::Fields());
    EXPECT_EQ(stream.Size(), 1);
    ByteSet read;
    stream.Seek(0, kStreamFromStart);
    ReadOptionFields(read, stream, 31, ByteSet::Fields());
    EXPECT_EQ(read.density, 200);

    TValueList list(nullptr);
    LStr255 key;
    // 261 is 256 + 5. Keeping the low eight bits leaves 5; clamping to the type's maximum would
    // have given 255.
    list.SetString(read.MakeKey(kKeys, 1, key), LStr255("261"), false);
    ReadOptionFields(read, list, ByteSet::Fields());
    EXPECT_EQ(read.density, 5);
}

// Fields under a bare key (the suffix alone) and read by the list's own accessor, which
// takes what a text's number begins with; the value is then held to the field's range.
class PlainSet : public TLabelOptions {
public:
    PlainSet() { SetIdentity(4244, LStr255("P")); }
    static std::span<const TOptionField<PlainSet>> Fields() {
        // The two entries differ in bareKey alone, apart from their ranges: the count is stored
        // under the suffix text by itself, the other field under the set's name followed by the
        // suffix.
        static const std::array<TOptionField<PlainSet>, 2> fields{{
            {&PlainSet::count, {.listID = kKeys, .item = 1, .low = 0, .high = 100, .plainRead = true, .bareKey = true}},
            {&PlainSet::small, {.listID = kKeys, .item = 2, .low = -10, .high = 10, .plainRead = true}},
        }};
        return fields;
    }
    int32_t count = 0;
    int16_t small = 0;
};

TEST(OptionFields, BareKeysAndPlainReadsHeldToTheRange) {
    PlainSet set;
    set.count = 42;
    set.small = -3;
    TValueList list(nullptr);
    WriteOptionFields(set, list, PlainSet::Fields());
    LStr255 value, key;
    // Looks the count up by the list string itself, without MakeKey, which would put the set's
    // name in front.
    ASSERT_TRUE(list.GetString(LStr255(kKeys, 1), value));
    EXPECT_EQ(caelix_test::Text(value), "42");
    ASSERT_TRUE(list.GetString(set.MakeKey(kKeys, 2, key), value));
    EXPECT_EQ(caelix_test::Text(value), "-3");
    // One pair for each field: the bare key replaces the prefixed one and is not written in
    // addition to it.
    EXPECT_EQ(list.CountPairs(), 2u);

    // Leading blanks are skipped and trailing text is ignored, so \" 7\" gives 7 and \"12x\" gives
    // 12. Text with no number at all reads as 0, but an empty text counts as no value and leaves
    // the field alone. Clamping comes after reading: 250 becomes 100 and -99 becomes -10.
    struct Case {
        const char* count;
        const char* small;
        int32_t readCount;
        int16_t readSmall;
    } cases[] = {
        {"250", "-99", 100, -10}, {"-4", "11", 0, 10}, {"12x", " 7", 12, 7}, {"abc", "", 0, 5},
    };
    for (const Case& c : cases) {
        TValueList odd(nullptr);
        odd.SetString(LStr255(kKeys, 1), LStr255(c.count), false);
        odd.SetString(set.MakeKey(kKeys, 2, key), LStr255(c.small), false);
        PlainSet read;
        // Presets that no conversion in the table yields by accident: \"abc\" must overwrite 55
        // with 0, while the empty text must leave 5 standing.
        read.count = 55;
        read.small = 5;
        ReadOptionFields(read, odd, PlainSet::Fields());
        EXPECT_EQ(read.count, c.readCount) << c.count;
        EXPECT_EQ(read.small, c.readSmall) << c.small;
    }
}

// Fields read by the list's own accessors: lenient numbers, a whole number then held to its
// range, a real number as the list reads it.
class PlainReadSet : public TLabelOptions {
public:
    PlainReadSet() { SetIdentity(4244, LStr255("P")); }
    static std::span<const TOptionField<PlainReadSet>> Fields() {
        // The real number has no range, so whatever the list's accessor returns for it is stored,
        // infinity included.
        static const std::array<TOptionField<PlainReadSet>, 3> fields{{
            {&PlainReadSet::count, {.listID = kKeys, .item = 1, .low = 0, .high = 100, .plainRead = true}},
            {&PlainReadSet::style, {.listID = kKeys, .item = 2, .low = 1, .high = 7, .plainRead = true}},
            {&PlainReadSet::scale, {.listID = kKeys, .item = 3, .plainRead = true}},
        }};
        return fields;
    }
    int32_t count = 500;   // outside the range: only a value read is held to it
    int16_t style = -3;
    double scale = 0.5;
};

TEST(OptionFields, PlainReadsTakeWhatTheListReadsAndHoldWholeNumbersToTheirRange) {
    // The expected results combine two steps, reading and then clamping. \"12abc\" reads as 12 and
    // is in range, \"-9\" reads as -9 and rises to 1, \"70000\" falls to 7. \"1e999\" is too large
    // for a double and arrives as infinity.
    struct Case {
        const char* count;
        const char* style;
        const char* scale;
        int32_t wantCount;
        int16_t wantStyle;
        double wantScale;
    } cases[] = {
        {nullptr, nullptr, nullptr, 500, -3, 0.5},   // absent keys keep even values out of range
        {"12abc", "5", "2.25", 12, 5, 2.25},
        {"1000", "-9", "abc", 100, 1, 0.0},           // text that is no real number reads as 0
        {"x", "70000", "1e999", 0, 7, std::numeric_limits<double>::infinity()},
    };
    for (const Case& c : cases) {
        TValueList list(nullptr);
        // A new set for each case, so that absent keys are checked against the member initialisers
        // 500, -3 and 0.5 and not against the previous round's results.
        PlainReadSet set;
        LStr255 key;
        // A null text stands for a key that is left out of the list altogether, which is a
        // different case from a key with unreadable text.
        const std::pair<int16_t, const char*> texts[] = {{1, c.count}, {2, c.style}, {3, c.scale}};
        for (const auto& [item, text] : texts)
            if (text != nullptr) list.SetString(set.MakeKey(kKeys, item, key), LStr255(text), false);
        ReadOptionFields(set, list, PlainReadSet::Fields());
        EXPECT_EQ(set.count, c.wantCount) << c.count;
        EXPECT_EQ(set.style, c.wantStyle) << c.style;
        EXPECT_EQ(set.scale, c.wantScale) << c.scale;
    }
}

TEST(OptionFields, ClampHoldsShortsAndLongsToTheirRangesAndLeavesTheRest) {
    PlainReadSet set;
    // A negative scale would be noticed if clamping touched real numbers. The count and style
    // still hold 500 and -3, both outside their ranges.
    set.scale = -8.0;
    ClampOptionFields(set, PlainReadSet::Fields());
    EXPECT_EQ(set.count, 100);
    EXPECT_EQ(set.style, 1);
    EXPECT_EQ(set.scale, -8.0);
    // Values already in range must come through unchanged; the first half alone would also pass if
    // clamping simply wrote a limit.
    set.count = 42;
    set.style = 6;
    ClampOptionFields(set, PlainReadSet::Fields());
    EXPECT_EQ(set.count, 42);
    EXPECT_EQ(set.style, 6);
}

// Fields whose numbers from documents go through a rule of their set's, and a box that is on
// only at 1.
double RefusedOutsideTen(double read, double kept) { return read >= 0 && read <= 10 ? read : kept; }
// A rule receives the number read and the field's present value, and returns what to store. This
// one ignores the present value: an excess is pulled to the nearer limit, not refused.
double HeldToHundred(double read, double) { return std::clamp(read, 0.0, 100.0); }
// Passes everything through, including infinity and NaN, so the test sees exactly what the reader
// handed to the rule.
double AsRead(double read, double) { return read; }

class RuledSet : public TLabelOptions {
public:
    RuledSet() { SetIdentity(4244, LStr255("R")); }
    static std::span<const TOptionField<RuledSet>> Fields() {
        // The rules work on doubles whatever the field's type, so a number too large for the field
        // reaches its rule whole, before it is narrowed for storage.
        static const std::array<TOptionField<RuledSet>, 4> fields{{
            {&RuledSet::count, {.listID = kKeys, .item = 1, .fromDocument = RefusedOutsideTen}},
            {&RuledSet::level, {.listID = kKeys, .item = 2, .fromDocument = HeldToHundred}},
            {&RuledSet::scale, {.listID = kKeys, .item = 3, .fromDocument = AsRead}},
            {&RuledSet::shown, {.listID = kKeys, .item = 4, .paneId = 7003, .pane = TOptionPane::kCheckBoxAtOne}},
        }};
        return fields;
    }
    int32_t count = 5;
    int16_t level = 50;
    double scale = 1.0;
    bool shown = false;
};

TEST(OptionFields, DocumentRulesTakeTheListsOwnNumbers) {
    // Both ends of a range are accepted: 10 is stored by the first rule and 100 by the second. 11
    // is refused, so the count stays at its initial 5, and -3 is raised to 0.
    struct Case {
        const char *count, *level, *scale;
        int32_t wantCount;
        int16_t wantLevel;
        double wantScale;
    } cases[] = {
        {"7", "70000", "2.5", 7, 100, 2.5},   // a long past a short's range is held, not cut
        {"11", "-3", "nan", 5, 0, 0.0},       // refused: kept; a real number that is none reads as 0
        {"10", "100", "inf", 10, 100, std::numeric_limits<double>::infinity()},
    };
    for (const Case& c : cases) {
        // A refused number falls back on the field's present value, so the set must be new in each
        // round for 5 to be the expected result.
        RuledSet set;
        TValueList list(nullptr);
        LStr255 key;
        list.SetString(set.MakeKey(kKeys, 1, key), LStr255(c.count), false);
        list.SetString(set.MakeKey(kKeys, 2, key), LStr255(c.level), false);
        list.SetString(set.MakeKey(kKeys, 3, key), LStr255(c.scale), false);
        ReadOptionFields(set, list, RuledSet::Fields());
        EXPECT_EQ(set.count, c.wantCount) << c.count;
        EXPECT_EQ(set.level, c.wantLevel) << c.level;
        EXPECT_EQ(set.scale, c.wantScale) << c.scale;
    }
}

TEST(OptionFields, DocumentRulesTakeTheStreamsNumbersAsTheyStand) {
    LHandleStream stream;
    // Written by hand in the table's order and with each field's width: long, short, double,
    // boolean. The read depends on this order, since the stream holds no keys.
    stream.WriteLong(-1);
    stream.WriteShort(300);
    stream.WriteDouble(std::numeric_limits<double>::quiet_NaN());
    stream.WriteBoolean(true);
    RuledSet set;
    stream.Seek(0, kStreamFromStart);
    ReadOptionFields(set, stream, 31, RuledSet::Fields());
    // The refused -1 is still consumed. Stopping short of it would make the later fields read from
    // the wrong position.
    EXPECT_EQ(stream.Tell(), stream.Size());
    EXPECT_EQ(set.count, 5);
    // 300 fits in a short, so it is the rule that brings it down to 100.
    EXPECT_EQ(set.level, 100);
    // The stream delivers NaN as it is, whereas the value list turns the text \"nan\" into 0. NaN
    // compares unequal even to itself, hence isnan.
    EXPECT_TRUE(std::isnan(set.scale));
    EXPECT_TRUE(set.shown);
}

TEST(OptionFields, ABoxOnAtOneIsOffForAMixedValue) {
    RuledSet set;
    TMessage on(7003, 1);
    EXPECT_TRUE(TakeOptionFieldMessage(set, on, RuledSet::Fields()));
    EXPECT_TRUE(set.shown);
    // Value 2 is nonzero, so an ordinary conversion to bool would leave the box on. The message
    // still belongs to this field, so the result is true although the switch goes off.
    TMessage mixed(7003, 2);
    EXPECT_TRUE(TakeOptionFieldMessage(set, mixed, RuledSet::Fields()));
    EXPECT_FALSE(set.shown);
}

}  // namespace
