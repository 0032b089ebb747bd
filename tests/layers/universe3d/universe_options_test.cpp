// The universe's option set: defaults, its saved forms with their range checks, copies
// without the name style, and the picture factor.
#include <gtest/gtest.h>

#include "foundation/io/memory_streams.h"
#include "foundation/values/value_list.h"
#include "layers/universe3d/universe_options.h"
#include "scene/options/options.h"

namespace universe_options_test {

// Each value differs from the default wherever this file shows one, for example 12 labels become
// 40 and brightness 5.0 becomes 7.5. A field lost by a save or a copy therefore falls back
// visibly. Any field added here needs its partner line in ExpectChanged, or its loss goes unseen.
void Change(T3dOptions& o) {
    o.brightness = 7.5;
    o.greatestLabelCount = 40;
    o.imageSwitch = false;
    o.sizeScale = 2.5;
    o.magnitudeOffset = 1.25;
    o.originCube = true;
    o.cellAxes = true;
    o.attributeNames = false;
    o.attributeBoxes = true;
    o.distanceFont = false;
    o.tintSaturation = 0.25;
    o.nameStyle = kShowCatalogueNumber;
    o.GetFilter().viewDepth = 1e9;
    o.GetFilter().groups.SetState(8, true);
}

void ExpectChanged(const T3dOptions& o) {
    EXPECT_EQ(o.brightness, 7.5);
    EXPECT_EQ(o.greatestLabelCount, 40);
    EXPECT_FALSE(o.imageSwitch);
    EXPECT_EQ(o.sizeScale, 2.5);
    EXPECT_EQ(o.magnitudeOffset, 1.25);
    EXPECT_TRUE(o.originCube);
    EXPECT_TRUE(o.cellAxes);
    EXPECT_FALSE(o.attributeNames);
    EXPECT_TRUE(o.attributeBoxes);
    EXPECT_FALSE(o.distanceFont);
    EXPECT_EQ(o.tintSaturation, 0.25);
    EXPECT_EQ(o.GetFilter().viewDepth, 1e9);
    EXPECT_TRUE(o.GetFilter().groups.IsOn(8));
    EXPECT_EQ(o.nameStyle, kShowCommonName);   // never copied or saved
}

TEST(UniverseOptions, AFreshSetStartsAtItsDefaultsUnderItsKindsName) {
    T3dOptions o(kUniverseLayerKind);
    EXPECT_EQ(o.GetClassId(), uint32_t('3dOp'));
    EXPECT_EQ(o.GetId(), 2500);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(o.GetName().TextPtr()), o.GetName().Length()), "Universe2500");
    EXPECT_EQ(o.greatestLabelCount, 12);
    EXPECT_EQ(o.sizeScale, 1.0);
    EXPECT_EQ(o.magnitudeOffset, -1.5);
    EXPECT_EQ(o.nameStyle, kShowCommonName);
    // The default offset of -1.5 is the neutral point, where pictures keep a factor of exactly 1.
    EXPECT_EQ(o.GetMagnitudeOffsetFactor(), 1.0);
    // Moving the fields off their defaults first makes the reset prove itself; on a fresh set, a
    // reset that did nothing would pass as well.
    Change(o);
    o.ResetToDefaults();
    EXPECT_EQ(o.brightness, 5.0);
    EXPECT_EQ(o.tintSaturation, 1.0);
    EXPECT_EQ(o.GetFilter().viewDepth, 250000000.0);
    EXPECT_FALSE(o.AreLabelsShown());
    EXPECT_EQ(o.GetTextStyle().size, 14);
    EXPECT_EQ(o.GetTextStyle().style, 2);
    EXPECT_EQ(o.GetLabelColour(), TRGBColor(0xDEDE, 0x8D8D, 0));
}

TEST(UniverseOptions, StreamsValueListsAndCopiesKeepEveryFieldButTheNameStyle) {
    T3dOptions source(kUniverseLayerKind);
    Change(source);
    LHandleStream stream;
    source.WriteToStream(stream, kOptionsFileVersion);
    stream.Seek(0, kStreamFromStart);
    ASSERT_EQ(stream.ReadULong(), uint32_t('3dOp'));   // the class id the list's reader takes
    // The odd id 1234 shows that the id comes out of the stream: 2500 can only appear below if
    // reading replaces it.
    T3dOptions read(1234);
    read.ReadFromStream(stream, kOptionsFileVersion);
    EXPECT_EQ(read.GetId(), 2500);
    ExpectChanged(read);

    TValueList list(nullptr);
    source.WriteToValueList(list);
    T3dOptions fromList(kUniverseLayerKind);
    fromList.ReadFromValueList(list);
    ExpectChanged(fromList);

    T3dOptions copy(kUniverseLayerKind);
    copy.CopyFrom(source);
    ExpectChanged(copy);
}

TEST(UniverseOptions, ReadValuesOutOfRangeKeepTheFieldAndAMissingKeyToo) {
    T3dOptions source(kUniverseLayerKind);
    TValueList list(nullptr);   // holds no key of the tint saturation
    LStr255 key;
    // A size scale of 0 is a readable number but lies outside the accepted range, so the reader
    // must leave the default 1.0 standing.
    list.SetString(source.MakeKey(10130, 3, key), LStr255("0"), false);       // size scale
    // 1e300 still fits in a double, so it is the range check that has to turn it away, not a
    // failed conversion.
    list.SetString(source.MakeKey(10130, 4, key), LStr255("1e300"), false);   // magnitude offset
    list.SetLong(source.MakeKey(10130, 2, key), -5, false);                   // label count
    T3dOptions read(kUniverseLayerKind);
    // 0.5 is neither the default 1.0 nor in the list, so a reader that reset fields with missing
    // keys would be caught.
    read.tintSaturation = 0.5;
    read.ReadFromValueList(list);
    EXPECT_EQ(read.sizeScale, 1.0);
    EXPECT_EQ(read.magnitudeOffset, -1.5);
    EXPECT_EQ(read.greatestLabelCount, 12);
    EXPECT_EQ(read.tintSaturation, 0.5);
}

TEST(UniverseOptions, ThePictureFactorFollowsTheOffsetWithinZeroToThree) {
    T3dOptions o(kUniverseLayerKind);
    struct Case {
        double offset, factor;
    };
    // The expected values fit 1 + (offset + 1.5) / 9, held between 0 and 3. Offset 4 gives 1 + 5.5
    // / 9 = 1.6111; offset 20 would give 3.39 and is cut to 3; offset -20 would give -1.06 and is
    // raised to 0.
    for (const Case& c : {Case{-5.0, 0.6111111111111112}, Case{4.0, 1.6111111111111112}, Case{20.0, 3.0},
                          Case{-20.0, 0.0}}) {
        o.magnitudeOffset = c.offset;
        EXPECT_DOUBLE_EQ(o.GetMagnitudeOffsetFactor(), c.factor) << c.offset;
    }
}

TEST(UniverseOptions, WithoutAUniverseHandlerEveryCommandIsOffAndUnhandled) {
    T3dOptions o(kUniverseLayerKind);
    // All four outputs start at the opposite of what is expected, so the call has to write each
    // one even when it has nothing to offer.
    bool enabled = true, usesMark = true;
    uint16_t mark = 1;
    LStr255 name("x");
    o.GetCommandStatus(nullptr, 5220, enabled, usesMark, mark, name);
    EXPECT_FALSE(enabled);
    EXPECT_FALSE(usesMark);
    EXPECT_EQ(mark, 0);
    EXPECT_EQ(name.Length(), 0);
    EXPECT_FALSE(o.HandleCommand(nullptr, 5220));
}

}  // namespace universe_options_test
