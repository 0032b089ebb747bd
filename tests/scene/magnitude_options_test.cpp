/*
 * Checks how a set of magnitude options turns a frame's limit into a range, takes values from its
 * panes, and is saved to and read from a stream or a value list. Magnitudes are whole hundredths,
 * so 650 means 6.50. The range is remembered for a frame's serial number, so a changed option
 * takes effect only with a new serial. Values read back are held to 10000 either way, but a value
 * set directly is not.
 */
#include <gtest/gtest.h>

#include "foundation/io/memory_streams.h"
#include "foundation/values/value_list.h"
#include "scene/options/magnitude_options.h"

namespace {

// The fields are public so that a test can change one input at a time; the serial tells one frame
// from the next.
class Frame : public TMagnitudeFrame {
public:
    int32_t GetSceneSerial() const override { return serial; }
    int16_t GetLimitingMagnitude() const override { return limit; }
    double GetStarBrightness() const override { return brightness; }
    int32_t serial = 10001;
    int16_t limit = 650;
    double brightness = 0.5;
};

// The faint end is the frame's limit plus the offset: 650 - 150 = 500. The faint limit can only
// lower it, so 850 becomes 600, but 650 stays under a limit of 900. In these rows adjusted equals
// 550 + 500 * brightness, truncated: 0.3333 gives 716.
TEST(MagnitudeOptions, RangeOfAFrame) {
    struct Case {
        const char* what;
        int32_t offset;
        bool limitsOn;
        int32_t faintLimit;
        double brightness;
        int16_t faint, lesser, adjusted;
    } cases[] = {
        {"defaults", 0, false, 600, 0.5, 650, 650, 800},
        {"brighter offset", -150, false, 600, 0.5, 500, 500, 800},
        {"limits clamp both", 200, true, 600, 0.5, 600, 600, 800},
        {"limits above the range", 0, true, 900, 0.5, 650, 650, 800},
        {"dim stars", 0, false, 600, 0.1, 650, 650, 600},
        {"odd brightness truncates", 0, false, 600, 0.3333, 650, 650, 716},
    };
    for (const Case& c : cases) {
        // Options and frame are new for each case, because all frames here share one serial and a
        // remembered result would hide the next case.
        TMagnitudeOptions options;
        options.magnitudeOffset = c.offset;
        options.limitsOn = c.limitsOn;
        options.faintLimit = c.faintLimit;
        Frame frame;
        frame.brightness = c.brightness;
        int16_t adjusted = 0;
        int16_t lesser = 0;
        EXPECT_EQ(options.GetMagnitudeRange(frame, adjusted, lesser), c.faint) << c.what;
        EXPECT_EQ(lesser, c.lesser) << c.what;
        EXPECT_EQ(adjusted, c.adjusted) << c.what;
    }
}

TEST(MagnitudeOptions, OneResultPerFrame) {
    TMagnitudeOptions options;
    Frame frame;
    int16_t adjusted = 0;
    int16_t lesser = 0;
    options.GetMagnitudeRange(frame, adjusted, lesser);
    options.magnitudeOffset = -300;
    // The serial is unchanged, so the new offset is not seen yet; after the increment the result
    // is 650 - 300 = 350.
    EXPECT_EQ(options.GetMagnitudeRange(frame, adjusted, lesser), 650);
    ++frame.serial;
    EXPECT_EQ(options.GetMagnitudeRange(frame, adjusted, lesser), 350);
}

TEST(MagnitudeOptions, Panes) {
    TMagnitudeOptions options;
    options.TakeOffsetSlider(30.0, true);
    EXPECT_EQ(options.magnitudeOffset, 130);
    // Limits arrive in magnitudes and are truncated towards zero after scaling: -1.257 gives -125,
    // where rounding would give -126.
    options.TakeLimitsSlider(-1.257, 7.999);
    EXPECT_EQ(options.brightLimit, -125);
    EXPECT_EQ(options.faintLimit, 799);
    options.TakeLimitsSwitch(1);
    EXPECT_TRUE(options.limitsOn);
    options.SetDefaults();
    EXPECT_EQ(options.magnitudeOffset, 0);
    EXPECT_FALSE(options.limitsOn);
}

TEST(MagnitudeOptions, StreamFromVersion21On) {
    TMagnitudeOptions source;
    source.magnitudeOffset = 40;
    source.limitsOn = true;
    source.brightLimit = 100;
    source.faintLimit = 900;
    // 20 is the last version without these fields, 21 the first with them.
    for (int32_t version : {20, 21, 33}) {
        LHandleStream stream;
        source.WriteToStream(stream, version);
        stream.Seek(4, kStreamFromStart);   // past the class id
        TMagnitudeOptions copy;
        // A value that is neither stored nor the default shows that reading version 20 resets the
        // field instead of leaving it.
        copy.magnitudeOffset = 77;
        copy.ReadFromStream(stream, version);
        // Reading must use up exactly what was written, or whatever follows in a stream would be
        // misread.
        EXPECT_EQ(stream.Tell(), stream.Size()) << version;
        EXPECT_EQ(copy.magnitudeOffset, version >= 21 ? 40 : 0) << version;
        EXPECT_EQ(copy.limitsOn, version >= 21) << version;
        EXPECT_EQ(copy.brightLimit, version >= 21 ? 100 : -200) << version;
        EXPECT_EQ(copy.faintLimit, version >= 21 ? 900 : 600) << version;
    }
}

TEST(MagnitudeOptions, ValueListRoundTripWithRangeChecks) {
    TMagnitudeOptions source;
    LStr255 name;
    name.AssignRaw("Stars", 5);
    source.SetIdentity(9000, name);
    source.magnitudeOffset = -70;
    source.limitsOn = true;
    source.faintLimit = 1200;
    TValueList list(nullptr);
    source.WriteToValueList(list);
    TMagnitudeOptions copy;
    // The set makes its own keys, so the copy needs the same identity to find the source's values.
    copy.SetIdentity(9000, name);
    copy.ReadFromValueList(list);
    EXPECT_EQ(copy.magnitudeOffset, -70);
    EXPECT_TRUE(copy.limitsOn);
    EXPECT_EQ(copy.faintLimit, 1200);
    // Out-of-range values from a document are clamped.
    LStr255 key;
    // Entry 1 is the key of the offset.
    copy.MakeKey(kMagnitudeKeysListID, 1, key);
    list.SetLong(key, 2000000000, false);
    copy.ReadFromValueList(list);
    EXPECT_EQ(copy.magnitudeOffset, 10000);
}

TEST(MagnitudeOptions, StreamValuesBeyondAHundredMagnitudesAreHeldThere) {
    TMagnitudeOptions source;
    source.magnitudeOffset = 20000;
    source.brightLimit = -30000;
    // One step past the range, to test the edge itself.
    source.faintLimit = 10001;
    LHandleStream stream;
    source.WriteToStream(stream, 33);
    stream.Seek(4, kStreamFromStart);   // past the class id
    TMagnitudeOptions copy;
    copy.ReadFromStream(stream, 33);
    EXPECT_EQ(copy.magnitudeOffset, 10000);
    EXPECT_EQ(copy.brightLimit, -10000);
    EXPECT_EQ(copy.faintLimit, 10000);
}

// Only a value the list gives is held to the range; the list's number reading is lenient.
TEST(MagnitudeOptions, ValueListHoldsOnlyTheValuesItGives) {
    LStr255 name("Stars");
    TMagnitudeOptions set;
    set.SetIdentity(9000, name);
    set.magnitudeOffset = 10100;   // the offset slider with Shift can go past the range
    set.brightLimit = 5;
    TValueList list(nullptr);
    LStr255 key;
    // Only the bright limit is in the list, and "-250 mag" is read as -250 with the rest ignored.
    // The offset has no entry, so it keeps 10100; clamping all fields after reading would cut it
    // to 10000.
    list.SetString(set.MakeKey(kMagnitudeKeysListID, 3, key), LStr255("-250 mag"), false);
    set.ReadFromValueList(list);
    EXPECT_EQ(set.magnitudeOffset, 10100);
    EXPECT_EQ(set.brightLimit, -250);
}

}  // namespace
