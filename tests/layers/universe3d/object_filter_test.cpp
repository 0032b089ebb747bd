// The universe's object filter: the magnitude window, the highlight by filament, group or
// type, and its saved forms (the highlight colour stays with the reader).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/core/exceptions.h"
#include "foundation/io/memory_streams.h"
#include "foundation/values/value_list.h"
#include "layers/universe3d/object_filter.h"
#include "layers/universe3d/object_record.h"
#include "layers/universe3d/universe_options.h"

namespace object_filter_test {

// The defaults describe an object without filament, group or known type, so a test names just the
// fields it looks at.
T3dObject Object(double magnitude, uint16_t filament = 65535, uint16_t group = 65535, int8_t type = 99) {
    T3dObject o;
    o.absoluteMagnitude = float(magnitude);
    o.filamentId = filament;
    o.groupId = group;
    o.type = type;
    return o;
}

TEST(ObjectFilter, TheMagnitudeWindowHoldsItsBoundsAndANaNPasses) {
    T3dObjectArrayFilter filter;
    EXPECT_FALSE(filter.Passes(nullptr));
    const T3dObject faint = Object(-3.0);
    EXPECT_TRUE(filter.Passes(&faint));   // the window is off
    filter.windowOn = true;
    struct Case {
        double magnitude;
        bool passes;
    };
    // A new filter's window runs from -20 to -15 with both ends inside; both are exact in float,
    // so the narrowing in Object does not move them. A NaN passes because comparisons with it are
    // false, so neither bound rejects it.
    for (const Case& c : {Case{-20.0, true}, Case{-15.0, true}, Case{-20.01, false}, Case{-14.99, false},
                          Case{std::numeric_limits<double>::quiet_NaN(), true}}) {
        const T3dObject o = Object(c.magnitude);
        EXPECT_EQ(filter.Passes(&o), c.passes) << c.magnitude;
    }
    // The smaller magnitude is the brighter one. faintest stays at -15, so the window asks for at
    // least -10 and at most -15 at once; -12 fails both.
    filter.brightest = -10.0;   // bounds the wrong way round pass nothing
    const T3dObject middle = Object(-12.0);
    EXPECT_FALSE(filter.Passes(&middle));
}

TEST(ObjectFilter, HighlightsFollowTheModeAndItsListAndGrowTheDot) {
    T3dObjectArrayFilter filter;
    filter.highlightPixel = 0xABCDEF;
    uint32_t pixel = 1;
    int32_t size = 0;
    const T3dObject none = Object(-20.0);
    EXPECT_FALSE(filter.ApplyHighlight(&none, pixel, size));   // a new list holds no id
    filter.highlightMode = T3dObjectArrayFilter::kByFilamentFamily;
    // The mode picks which list is asked, and all on covers the id 65535 too. The highlight itself
    // is already on in a new filter.
    filter.filaments.SetAllOn();
    EXPECT_TRUE(filter.ApplyHighlight(&none, pixel, size));   // also the id of no filament
    EXPECT_EQ(pixel, 0xABCDEFu);
    EXPECT_EQ(size, 256);
    // The dot grows by 256 instead of being set to it: 0 gave 256 before, and 300 gives 556.
    size = 300;
    filter.ApplyHighlight(&none, pixel, size);
    EXPECT_EQ(size, 556);

    filter.highlightMode = T3dObjectArrayFilter::kByType;
    filter.types.SetState(-6, true);
    filter.types.SetState(99, false);
    const T3dObject elliptical = Object(-20.0, 1, 1, -6), irregular = Object(-20.0, 1, 1, 99), spiral = Object(-20.0, 1, 1, 3);
    EXPECT_TRUE(filter.ApplyHighlight(&elliptical, pixel, size));
    EXPECT_TRUE(filter.ApplyHighlight(&irregular, pixel, size));
    EXPECT_FALSE(filter.ApplyHighlight(&spiral, pixel, size));

    // The member below has filament 1 and group 4; in this mode just the group is looked up.
    filter.highlightMode = T3dObjectArrayFilter::kByGroup;
    filter.groups.SetState(4, true);
    const T3dObject member = Object(-20.0, 1, 4);
    EXPECT_TRUE(filter.ApplyHighlight(&member, pixel, size));
    filter.highlightOn = false;
    EXPECT_FALSE(filter.ApplyHighlight(&member, pixel, size));
    // Switched back on, so that the unknown mode 9 is the sole reason for the next refusal.
    filter.highlightOn = true;
    filter.highlightMode = 9;
    EXPECT_FALSE(filter.ApplyHighlight(&member, pixel, size));
    EXPECT_FALSE(filter.ApplyHighlight(nullptr, pixel, size));
}

TEST(ObjectFilter, CopiesAndStreamsLeaveTheReadersColour) {
    T3dObjectArrayFilter a;
    a.viewDepth = 1e8;
    a.windowOn = true;
    a.brightest = -23.0;
    a.faintest = -18.5;
    a.highlightOn = false;
    a.highlightMode = 4;
    a.groups.SetState(3, true);
    a.types.SetAllOn();
    a.highlightColour = TRGBColor(1, 2, 3);
    T3dObjectArrayFilter copy;
    // Both targets get a colour of their own before the copy or the read, and have to keep it
    // although a carries another.
    copy.highlightColour = TRGBColor(9, 9, 9);
    copy.CopyFrom(a);
    LHandleStream stream;
    a.WriteToStream(stream);
    // Writing leaves the stream at its end, so it goes back to the start before the read.
    stream.Seek(0, kStreamFromStart);
    T3dObjectArrayFilter read;
    read.highlightColour = TRGBColor(7, 7, 7);
    read.ReadFromStream(stream);
    for (const T3dObjectArrayFilter* f : {&copy, &read}) {
        EXPECT_EQ(f->viewDepth, 1e8);
        EXPECT_TRUE(f->windowOn);
        EXPECT_EQ(f->brightest, -23.0);
        EXPECT_EQ(f->faintest, -18.5);
        EXPECT_FALSE(f->highlightOn);
        EXPECT_EQ(f->highlightMode, 4);
        EXPECT_TRUE(f->groups.IsOn(3));
        EXPECT_FALSE(f->groups.IsOn(2));
        EXPECT_TRUE(f->types.IsAllOn());
        EXPECT_EQ(f->filaments.GetState(), TStateList::kNone);
    }
    EXPECT_EQ(copy.highlightColour, TRGBColor(9, 9, 9));
    EXPECT_EQ(read.highlightColour, TRGBColor(7, 7, 7));
}

TEST(ObjectFilter, ValueListsRoundTripAndRefuseValuesOutOfRange) {
    T3dOptions keys(kUniverseLayerKind);
    T3dObjectArrayFilter a;
    a.viewDepth = 3.5e7;
    a.brightest = -21.25;
    a.highlightMode = 5;
    a.types.SetState(-2, true);
    a.highlightColour = TRGBColor(10, 20, 30);
    TValueList list(nullptr);
    // Unlike CopyFrom and the stream, the value list carries the highlight colour too.
    a.WriteToValueList(list, keys);
    T3dObjectArrayFilter b;
    b.ReadFromValueList(list, keys);
    EXPECT_EQ(b.viewDepth, 3.5e7);
    EXPECT_EQ(b.brightest, -21.25);
    EXPECT_EQ(b.highlightMode, 5);
    EXPECT_TRUE(b.types.IsOn(-2));
    EXPECT_EQ(b.highlightColour, TRGBColor(10, 20, 30));

    LStr255 key;
    // Three stored values are out of range: a negative depth, a bound of -1e400 that no double
    // holds, and mode 12. Each gives way to the filter's default, 250000000, -20 and 1, and is not
    // clamped to the nearest limit.
    list.SetString(keys.MakeKey(10130, 5, key), LStr255("-5"), false);
    list.SetString(keys.MakeKey(10130, 19, key), LStr255("-1e400"), false);
    list.SetLong(keys.MakeKey(10130, 17, key), 12, false);
    T3dObjectArrayFilter c;
    c.ReadFromValueList(list, keys);
    EXPECT_EQ(c.viewDepth, 250000000.0);
    EXPECT_EQ(c.brightest, -20.0);
    EXPECT_EQ(c.highlightMode, 1);
}

TEST(ObjectFilter, AStreamWhoseListCountCannotFitIsRefused) {
    T3dObjectArrayFilter a;
    LHandleStream stream;
    a.WriteToStream(stream);
    const int32_t size = stream.Size();
    // The offset fits the lists of a new filter; states switched on in a before the write could
    // lengthen a list and move the count.
    stream.Seek(size - 20, kStreamFromStart);   // the filament list's count, 2 lists before the end
    // A million entries cannot fit in the few bytes left, so the count has to be checked against
    // the stream.
    stream.WriteLong(1000000);
    stream.Seek(0, kStreamFromStart);
    T3dObjectArrayFilter b;
    EXPECT_THROW(b.ReadFromStream(stream), LException);
}

}  // namespace object_filter_test
