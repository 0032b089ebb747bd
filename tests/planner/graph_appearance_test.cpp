// The graph's appearance record through a value list, hostile values included, and the
// nice numbers of its grid and time axis.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "foundation/values/value_list.h"
#include "planner/graphs/graph_appearance.h"
#include "planner/graphs/graph_scale.h"

namespace {

// Compares the records field by field, so a field added to SGraphAppearance must be added here
// too, or the tests below cannot notice that it was lost.
bool SameRecord(const SGraphAppearance& a, const SGraphAppearance& b) {
    for (int k = 0; k < kGraphCurveCount; ++k)
        if (!(a.curveColours[k] == b.curveColours[k])) return false;
    // Both names become strings built from pointer and length, so the comparison covers exactly
    // Length() bytes and needs no terminator.
    return std::string(reinterpret_cast<const char*>(a.fontName.TextPtr()), a.fontName.Length()) == std::string(reinterpret_cast<const char*>(b.fontName.TextPtr()), b.fontName.Length()) && a.fontSize == b.fontSize &&
           a.brightness == b.brightness && a.valueLabels == b.valueLabels && a.dimGrid == b.dimGrid &&
           a.dimFactor == b.dimFactor && a.gridLines == b.gridLines && a.darkBackground == b.darkBackground &&
           a.gridColour == b.gridColour && a.fillColour == b.fillColour && a.radiusCurves == b.radiusCurves &&
           a.fillArea == b.fillArea && a.skyBackground == b.skyBackground && a.quantity == b.quantity &&
           a.scale == b.scale;
}

// The expected values are written out as literals, so a changed default fails here. Other tests
// lean on these defaults as the result for a missing or rejected value.
TEST(GraphAppearance, DefaultsAreTheDocumentedLook) {
    const SGraphAppearance a;
    EXPECT_EQ(a.fontSize, 12);
    EXPECT_EQ(a.quantity, kGraphAltitude);
    EXPECT_EQ(a.scale, kGraphScaleLinear);
    EXPECT_EQ(a.dimFactor, 0.5);
    EXPECT_TRUE(a.darkBackground && a.skyBackground && a.fillArea && a.radiusCurves && a.valueLabels);
    EXPECT_EQ(a.curveColours[4], TRGBColor(0, 0xFFFF, 0xFFFF));   // the fifth curve is cyan
    EXPECT_EQ(a.curveColours[11], TRGBColor(0x2EE0, 0x2EE0, 0x2EE0));
}

// Numbers, choices and switches are set away from their defaults where those are known, since a
// field left out of writing or reading would otherwise still compare equal in the fresh record.
TEST(GraphAppearance, AWrittenRecordReadsBackWholeButForTheCurveColours) {
    SGraphAppearance written;
    written.fontName = LStr255("Tahoma");
    written.fontSize = 9;
    written.brightness = 250;
    written.valueLabels = false;
    written.dimGrid = true;
    written.dimFactor = 0.25;
    written.gridLines = false;
    written.darkBackground = false;
    written.gridColour = TRGBColor(1, 2, 3);
    written.fillColour = TRGBColor(4, 5, 6);
    written.radiusCurves = false;
    written.fillArea = false;
    written.skyBackground = false;
    written.quantity = kGraphLongitudeOffset;
    written.scale = kGraphScaleSquareRoot;
    // Changed before writing, so the test can tell that this colour does not travel through the
    // list.
    written.curveColours[0] = TRGBColor(7, 7, 7);
    TValueList list(nullptr);
    written.WriteToValueList(list);
    SGraphAppearance read;
    read.ReadFromValueList(list);
    // The expectation goes back to the default colour: had the list carried 7, 7, 7 into the fresh
    // record, the comparison would fail.
    written.curveColours[0] = SGraphAppearance().curveColours[0];
    EXPECT_TRUE(SameRecord(read, written));
    // The dim factor goes out in fixed notation with 18 decimals.
    LStr255 text;
    // 0.25 is exact in binary, so its 18 decimals end in plain zeros; a factor such as 0.1 would
    // show its rounding error in the last digit.
    ASSERT_TRUE(list.GetString(kGraphKeysListID, 6, text));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(text.TextPtr()), text.Length()), "0.250000000000000000");
}

// Two fields are moved off their defaults first, because a reader that reset missing keys to
// defaults would otherwise pass unseen.
TEST(GraphAppearance, AnEmptyListChangesNothing) {
    SGraphAppearance a;
    a.fontName = LStr255("Tahoma");
    a.quantity = kGraphDistance;
    const SGraphAppearance before = a;
    a.ReadFromValueList(TValueList(nullptr));
    EXPECT_TRUE(SameRecord(a, before));
}

// Values a drawing cannot use are brought into range or ignored.
TEST(GraphAppearance, HostileValuesAreClamped) {
    // The first four members go into the list and the kept ones are expected back. A negative
    // keptDim marks a case where any factor from 0 to 1 will do.
    struct Case {
        int32_t quantity, scale, size;
        double dimFactor;
        int32_t keptQuantity, keptScale, keptSize;
        double keptDim;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Size and dim factor are clamped, while an unknown quantity or scale falls back to the
    // default. In the second row size 100000 becomes 72 and factor 40 becomes 1, but quantity 7
    // becomes altitude, not the nearest valid quantity 6.
    const Case cases[] = {
        {0, 3, 0, -1.0, kGraphAltitude, kGraphScaleLinear, 4, 0.0},
        {7, -1, 100000, 40.0, kGraphAltitude, kGraphScaleLinear, 72, 1.0},
        {-2147483647, 2, -5, nan, kGraphAltitude, kGraphScaleSquareRoot, 4, -1.0},
        {6, 1, 18, 0.75, kGraphApparentSize, kGraphScaleLinear, 18, 0.75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity);
        TValueList list(nullptr);
        list.SetLong(kGraphKeysListID, 14, c.quantity, false);
        list.SetLong(kGraphKeysListID, 15, c.scale, false);
        list.SetLong(kGraphKeysListID, 2, c.size, false);
        list.SetDouble(kGraphKeysListID, 6, c.dimFactor, 1, 18, false);
        // A new record for each case, so a rejected value shows the default and not what the
        // previous case left.
        SGraphAppearance a;
        a.ReadFromValueList(list);
        EXPECT_EQ(a.quantity, c.keptQuantity);
        EXPECT_EQ(a.scale, c.keptScale);
        EXPECT_EQ(a.fontSize, c.keptSize);
        // A factor that is no number may read as nothing or as 0: either way an intensity.
        if (c.keptDim < 0.0) EXPECT_TRUE(a.dimFactor >= 0.0 && a.dimFactor <= 1.0) << a.dimFactor;
        else EXPECT_EQ(a.dimFactor, c.keptDim);
    }
}

TEST(GraphScale, NiceNumbersFallOnOneTwoAndFive) {
    struct Case {
        double x;
        bool nearest;
        double nice;
    };
    // With nearest false the magnitude goes down to 1, 2 or 5 times a power of ten and the sign is
    // kept: -37 is 3.7 tens, giving -20. With nearest true the leading figure moves up at 1.5 and
    // at 7, so 6.9 gives 5 and 7.0 gives 10.
    const Case cases[] = {
        {0.0, false, 0.0},    {1.9, false, 1.0},    {2.0, false, 2.0},   {4.99, false, 2.0},
        {7.5, false, 5.0},    {-37.0, false, -20.0}, {0.0034, false, 0.002}, {1000.0, false, 1000.0},
        {1.49, true, 1.0},    {1.5, true, 2.0},     {2.9, true, 2.0},    {6.9, true, 5.0},
        {7.0, true, 10.0},    {-0.7, true, -1.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(RoundToSignificant(c.x, c.nearest), c.nice) << c.x;
}

TEST(GraphScale, TheTimeAxisNamesTheUnitOfOneLabelStep) {
    struct Case {
        double stepDays;
        double unitsPerDay;
        int16_t item;
    };
    // The last two rows enclose the change from years to centuries. It comes at 100 years of 365
    // days, 36500 days, although the century unit itself is 36525 days, so a step there is
    // slightly under one unit.
    const Case cases[] = {
        {30.0 / 86400.0, 86400.0, 6}, {30.0 / 1440.0, 1440.0, 7},   {9.0 / 24.0, 24.0, 8},
        {150.0, 1.0, 10},             {365.0 * 99, 1.0 / 365.0, 13}, {365.0 * 100, 1.0 / 36525.0, 50},
    };
    for (const Case& c : cases) {
        const GraphTimeUnit unit = ChooseGraphTimeUnit(c.stepDays);
        EXPECT_DOUBLE_EQ(unit.unitsPerDay, c.unitsPerDay) << c.stepDays;
        EXPECT_EQ(unit.nameItem, c.item) << c.stepDays;
    }
    // A step gets one decimal more than its leading digit needs: 0.005 needs three and gets four.
    // From 50 upwards the count stays at 0 and never turns negative. Zero has no leading digit and
    // gets 1.
    EXPECT_EQ(GraphOffsetDecimals(0.0), 1);
    EXPECT_EQ(GraphOffsetDecimals(0.005), 4);
    EXPECT_EQ(GraphOffsetDecimals(0.05), 3);
    EXPECT_EQ(GraphOffsetDecimals(0.5), 2);
    EXPECT_EQ(GraphOffsetDecimals(5.0), 1);
    EXPECT_EQ(GraphOffsetDecimals(50.0), 0);
    EXPECT_EQ(GraphOffsetDecimals(500.0), 0);
}

// One axis, one format: the decimals follow the step as the axis rounds it, so every label
// of an axis whose step is 5 (time, nearest rule) or 0.4 (distance, floor rule) reads alike.
TEST(GraphScale, AnAxisTakesItsDecimalsFromItsStep) {
    struct Case {
        double step;
        bool nearest;
        int16_t decimals;
    };
    // The step is rounded before its decimals are counted. 0.97 becomes 1 under the nearest rule
    // and takes one decimal, but 0.5 under the floor rule and takes two. The sign has no effect:
    // -4.2 rounds to -5 and takes one decimal, as 4.2 does.
    const Case cases[] = {
        {4.2, true, 1},  {0.97, true, 1}, {0.97, false, 2}, {12.0, true, 0},
        {0.4, false, 2}, {0.0, true, 1},  {0.004, true, 4}, {-4.2, true, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(GraphAxisDecimals(c.step, c.nearest), c.decimals) << c.step;
}

}  // namespace
