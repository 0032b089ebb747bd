/*
 * Checks that a situation's options survive being written and read back, as a value list and as a
 * binary stream, and that time spans convert to and from short text. The round trips fill one
 * object with values unlike a new one's, write it, read into a second object and compare field by
 * field. Damaged input, such as a negative limit, an infinite interval or NaN, must leave usable
 * values behind. The stream tests also pin which fields each format version carries.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "foundation/io/memory_streams.h"
#include "foundation/values/value_list.h"
#include "scene/options/situation_options.h"
#include "foundation/core/lstring_test_support.h"
#include "scene/scene_string_lists.h"

namespace {

using caelix_test::Text;

// The unit depends on the size of the span and the sign is dropped. A span of exactly one day
// still prints as 24 hours, and one minute as 60 seconds, so a boundary value stays in the smaller
// unit. A year counts 365 days: 800 / 365 = 2.1917808.
TEST(SituationOptions, TimeSpanText) {
    struct Case {
        double days;
        const char* text;
    } cases[] = {
        {0.5, "12.0000000h"},  {1.0, "24.0000000h"},    {800.0, "2.1917808y"},
        {-2.0, "2.0000000d"},  {1.0 / 1440, "60.0000000s"}, {0.01, "14.4000000m"},
    };
    for (const Case& c : cases) {
        LStr255 text;
        FormatTimeSpanText(c.days, text);
        EXPECT_EQ(Text(text), c.text) << c.days;
    }
}

// The last character picks the unit. An unknown letter still reads as days, so "4q" gives 4.0,
// while a missing or non-numeric number, "nan" included, is refused.
TEST(SituationOptions, ReadingTimeSpanText) {
    struct Case {
        const char* text;
        bool read;
        double days;
    } cases[] = {
        {"1.5*", true, 1.5 * 0.9972695601851852}, {"12h", true, 0.5},  {"30m", true, 30.0 / 1440},
        {"90s", true, 90.0 / 86400},             {"2y", true, 730.0}, {"3d", true, 3.0},
        {"4q", true, 4.0},                        {"h", false, 0.0},   {"xxh", false, 0.0},
        {"nanh", false, 0.0},
    };
    for (const Case& c : cases) {
        LStr255 text;
        text.AssignRaw(c.text, std::strlen(c.text));
        // A marker no case produces: a refused text must leave the caller's variable untouched.
        double days = -7.0;
        EXPECT_EQ(ParseTimeSpanText(text, days), c.read) << c.text;
        if (c.read) EXPECT_DOUBLE_EQ(days, c.days) << c.text;
        else EXPECT_EQ(days, -7.0) << c.text;
    }
}

TEST(SituationOptions, ValueListRoundTripAndRangeChecks) {
    TSituationOptions source;
    source.HideFeet();
    source.whiteSky = true;
    source.hudShown = false;
    source.nearObjectsShown = false;
    source.nearObjectsLimit = 12;
    source.timeSetting = 4;
    source.timeInterval = 5.0 / 1440;
    source.timeSpan = 0.25;
    source.snapshotPeriod = 42.0;
    source.imageToFile = true;
    // The second argument is the text's length in characters, 9 for this one.
    source.imageUploadAddress.AssignRaw("ftp://sky", 9);
    TValueList list(nullptr);
    source.WriteToValueList(list);

    TSituationOptions copy;
    copy.ReadFromValueList(list);
    EXPECT_FALSE(copy.IsFeetShown());
    EXPECT_TRUE(copy.whiteSky);
    EXPECT_FALSE(copy.hudShown);
    EXPECT_FALSE(copy.nearObjectsShown);
    EXPECT_EQ(copy.nearObjectsLimit, 12);
    EXPECT_EQ(copy.timeSetting, 4);
    EXPECT_NEAR(copy.timeInterval, 5.0 / 1440, 1e-15);
    EXPECT_NEAR(copy.timeSpan, 0.25, 1e-9);
    EXPECT_EQ(copy.snapshotPeriod, 42.0);
    EXPECT_TRUE(copy.imageToFile);
    EXPECT_EQ(Text(copy.imageUploadAddress), "ftp://sky");

    // Values out of range, and NaN, leave the fields as they were or clamp them.
    TValueList bad(nullptr);
    LStr255 key;
    copy.MakeKey(kSituationKeysListID, 6, key);
    // Three bad values, three outcomes: the limit -5 ends at 0, the period -5.0 ends at the 10.0 a
    // new object has, and the infinite interval ends at one minute, 1.0 / 1440.
    bad.SetLong(key, -5, false);
    bad.SetDouble(kSceneKeysListID, 7, -5.0, 'f', 3, false);
    bad.SetDouble(kSituationKeysListID, 8, -std::numeric_limits<double>::infinity(), 'f', 3, false);
    TSituationOptions checked;
    checked.ReadFromValueList(bad);
    EXPECT_EQ(checked.nearObjectsLimit, 0);
    EXPECT_EQ(checked.snapshotPeriod, 10.0);
    EXPECT_EQ(checked.timeInterval, 1.0 / 1440);
}

TEST(SituationOptions, StreamVersions) {
    TSituationOptions source;
    source.HideFeet();
    source.nearObjectsShown = false;
    source.nearObjectsLimit = 8;
    source.snapshotPeriod = 5.0;
    source.hudShown = false;
    // The list has versions on both sides of 28 and 30, where the expectations below change.
    for (int32_t version : {3, 6, 8, 20, 21, 27, 28, 29, 30, 33}) {
        LHandleStream stream;
        source.WriteToStream(stream, version);
        stream.Seek(0, kStreamFromStart);
        EXPECT_EQ(stream.ReadULong(), uint32_t('SiOp'));   // the list's reader takes the class id
        TSituationOptions copy;
        // These differ from what a read below version 28 must give, true and 3, so that result
        // proves the reader assigns them itself and does not just skip the fields.
        copy.nearObjectsShown = false;
        copy.nearObjectsLimit = 99;
        copy.ReadFromStream(stream, version);
        // Reading must use up exactly what was written, or whatever follows in a longer stream
        // would be read from the wrong place.
        EXPECT_EQ(stream.Tell(), stream.Size()) << version;
        EXPECT_FALSE(copy.IsFeetShown()) << version;
        EXPECT_EQ(copy.nearObjectsShown, version < 28) << version;
        EXPECT_EQ(copy.nearObjectsLimit, version < 28 ? 3 : 8) << version;
        // Before version 30 the fifteen later values stay as they were.
        EXPECT_EQ(copy.snapshotPeriod, version >= 30 ? 5.0 : 10.0) << version;
        EXPECT_EQ(copy.hudShown, version < 30) << version;
        EXPECT_EQ(copy.GetId(), kSituationOptionsId) << version;
    }
}

TEST(SituationOptions, NaNInAStreamKeepsTheField) {
    TSituationOptions source;
    source.snapshotPeriod = std::numeric_limits<double>::quiet_NaN();
    source.timeSpan = std::numeric_limits<double>::infinity();
    LHandleStream stream;
    source.WriteToStream(stream, 33);
    // Skips the four bytes of the class id, which ReadFromStream does not expect.
    stream.Seek(4, kStreamFromStart);
    TSituationOptions copy;
    copy.ReadFromStream(stream, 33);
    EXPECT_EQ(copy.snapshotPeriod, 10.0);
    EXPECT_EQ(copy.timeSpan, 10.0);
}

TEST(SituationOptions, CopyAndReset) {
    TSituationOptions a;
    a.HideFeet();
    a.whiteSky = true;
    a.secondUploadAddress.AssignRaw("host", 4);
    // The enabled flag has to travel with CopyFrom and return to on with ResetToDefaults, like the
    // fields declared public.
    a.SetEnabled(false);
    TSituationOptions b;
    b.CopyFrom(a);
    EXPECT_FALSE(b.IsFeetShown());
    EXPECT_TRUE(b.whiteSky);
    EXPECT_FALSE(b.IsEnabled());
    EXPECT_EQ(Text(b.secondUploadAddress), "host");
    b.ResetToDefaults();
    EXPECT_TRUE(b.IsFeetShown());
    EXPECT_FALSE(b.whiteSky);
    EXPECT_TRUE(b.IsEnabled());
    EXPECT_EQ(b.secondUploadAddress.Length(), 0);
    EXPECT_NE(b.imageTempFile.name[0], 0);   // the temporary file is rebuilt
}

}  // namespace
