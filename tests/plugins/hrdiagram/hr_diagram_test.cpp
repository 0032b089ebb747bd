// The colour-magnitude diagram's data set, settings and plot geometry, checked against
// published figures of real stars and against the rules a user sees on the axes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/values/value_list.h"
#include "plugins/hrdiagram/hr_data_set.h"
#include "plugins/hrdiagram/hr_plot_layout.h"
#include "plugins/hrdiagram/hr_settings.h"

namespace {

// A drawn Hipparcos-Tycho star as the star layer hands it to the hooks.
PluginHookRecord Star(int32_t magnitudeHundredths, int32_t bvThousandths, int32_t rawParallax, bool usable,
                      int16_t v = 0, int16_t h = 0) {
    // Fields not set below stay zero.
    PluginHookRecord r{};
    r.catalogue = kHTHookKind;
    r.magnitude = magnitudeHundredths;
    r.secondPhotometry = bvThousandths;
    // The raw parallax travels in the catalogue number's field, in twentieths of a milliarcsecond:
    // 379.21 mas is 7584.
    r.catalogueNumber = rawParallax;
    r.layerFlag = usable ? 1 : 0;
    r.v = v;
    r.h = h;
    return r;
}

// The settings are one shared object, so a test that changes them holds this guard; the destructor
// puts them back even when an ASSERT leaves the test early.
struct SettingsGuard {
    HRDiagramSettings saved = GetHRDiagramSettings();
    ~SettingsGuard() { GetHRDiagramSettings() = saved; }
};

TEST(HRDataSet, AbsoluteMagnitudesOfRealStarsMatchPublishedValues) {
    // Hipparcos: Sirius V -1.46, parallax 379.21 mas; Vega V 0.03, parallax 130.23 mas.
    THRDataSet set;
    set.BeginGathering();
    // Magnitudes come in hundredths and B-V in thousandths: -146 is -1.46 and 9 is 0.009.
    set.AddDataPoint(Star(-146, 9, 7584, true), true);
    set.AddDataPoint(Star(3, 1, 2605, true), true);
    // A separate step after the gathering. With the parallax p in arcseconds, M = V + 5 + 5 log10
    // p: for Sirius -1.46 + 5 - 2.11 = 1.43, for Vega 0.03 + 5 - 4.43 = 0.60.
    set.ComputeAbsoluteMagnitudes();
    ASSERT_EQ(set.Points().size(), 2u);
    EXPECT_NEAR(set.Points()[0].absoluteMagnitude, 1.42, 0.05);
    EXPECT_NEAR(set.Points()[1].absoluteMagnitude, 0.58, 0.05);
    // Smallest and largest go by number, not by brightness, so the brighter Vega is the smallest.
    EXPECT_NEAR(set.SmallestAbsolute(), set.Points()[1].absoluteMagnitude, 1e-6);
    EXPECT_NEAR(set.LargestAbsolute(), set.Points()[0].absoluteMagnitude, 1e-6);
}

TEST(HRDataSet, WhichStarsAreKept) {
    struct Case {
        const char* what;
        PluginHookRecord star;
        // The mode decides at gathering whether a star is kept; whether it has an absolute
        // magnitude shows only after the computation. A zero parallax passes the first and fails
        // the second, since its logarithm does not exist.
        bool absoluteMode, kept, hasAbsolute;
    };
    const Case cases[] = {
        {"no colour index", Star(100, kNoColourIndex, 100, true), false, false, false},
        {"apparent mode keeps an unusable parallax", Star(100, 500, 100, false), false, true, false},
        {"absolute mode drops an unusable parallax", Star(100, 500, 100, false), true, false, false},
        {"usable but zero parallax is kept, not plotted", Star(100, 500, 0, true), true, true, false},
        {"usable parallax", Star(100, 500, 100, true), true, true, true},
    };
    for (const Case& c : cases) {
        // A new set for each case, so that its star, if kept, is point 0.
        THRDataSet set;
        set.BeginGathering();
        set.AddDataPoint(c.star, c.absoluteMode);
        ASSERT_EQ(set.Points().size(), c.kept ? 1u : 0u) << c.what;
        set.ComputeAbsoluteMagnitudes();
        // A dropped star leaves no point 0 to read.
        if (c.kept) {
            EXPECT_EQ(set.Points()[0].hasAbsoluteMagnitude, c.hasAbsolute) << c.what;
        }
    }
}

TEST(HRDataSet, AFrameKeepsTheFirst70000StarsAndANewFrameStartsAfresh) {
    THRDataSet set;
    set.BeginGathering();
    // The loop offers 70001 stars, one too many. The mask keeps the position within a positive
    // int16_t.
    for (int32_t i = 0; i <= 70000; ++i) set.AddDataPoint(Star(i % 1000, 500, 1, true, 0, int16_t(i & 0x7FFF)), false);
    ASSERT_EQ(set.Points().size(), 70000u);
    // 69999 masked is 4463; the star left out would have given 4464, so this tells the last one
    // kept from it.
    EXPECT_EQ(set.Points().back().skyH, int16_t(69999 & 0x7FFF));
    // The apparent range is in hundredths as gathered: 999 is magnitude 9.99.
    EXPECT_EQ(set.LargestApparent(), 999);
    EXPECT_EQ(set.SmallestApparent(), 0);
    set.SetMarkStamp(1.5);
    set.BeginGathering();
    EXPECT_TRUE(set.Points().empty());
    EXPECT_EQ(set.GetMarkStamp(), kNoMarkStamp);
    // The lowest integer, so that the new frame's first star replaces it whatever its magnitude.
    EXPECT_EQ(set.LargestApparent(), std::numeric_limits<int32_t>::min());
}

TEST(HRDataSet, AClickTakesTheNearestPlacedPointWithinFivePixels) {
    THRDataSet set;
    set.BeginGathering();
    for (int i = 0; i < 4; ++i) set.AddDataPoint(Star(100, 500, 1, true), false);
    // Does what a drawing of the diagram leaves behind: a position and the placed flag, without
    // which a point cannot be clicked.
    auto place = [&](int i, int16_t v, int16_t h) {
        set.Points()[size_t(i)].diagramV = v;
        set.Points()[size_t(i)].diagramH = h;
        set.Points()[size_t(i)].placed = true;
    };
    place(1, 10, 10);
    place(2, 10, 14);   // as far from (10, 12) as point 1
    set.Points()[0].diagramV = 10;   // never placed: skipped though it lies on the click
    set.Points()[0].diagramH = 12;
    EXPECT_EQ(set.FindClickedPoint(10, 12), 1);   // a tie goes to the earlier point
    // Point 2 is 1 away and point 1 is 5.
    EXPECT_EQ(set.FindClickedPoint(10, 15), 2);
    EXPECT_EQ(set.FindClickedPoint(14, 14), 2);   // Manhattan 4
    EXPECT_EQ(set.FindClickedPoint(15, 14), -1);  // Manhattan 5: too far
    // -1 also stands for a set without points.
    EXPECT_EQ(THRDataSet().FindClickedPoint(0, 0), -1);
}

TEST(HRSettings, DistanceSliderAndParallaxBounds) {
    // 100 light-years are 30.66 parsecs, a parallax of 32.62 mas, and twenty units to each make
    // 652.
    EXPECT_EQ(LightYearsToParallaxBound(100.0), 652);   // about 32.6 milliarcseconds
    EXPECT_NEAR(ParallaxBoundToLightYears(652), 100.0, 0.1);
    // No division by zero and no infinity turned into an integer.
    EXPECT_EQ(LightYearsToParallaxBound(0.0), LightYearsToParallaxBound(0.1));
    EXPECT_EQ(LightYearsToParallaxBound(-3.0), LightYearsToParallaxBound(0.1));
    // NaN fails every ordered comparison, so a plain "less than the minimum" test would let it
    // through.
    EXPECT_EQ(LightYearsToParallaxBound(std::nan("")), LightYearsToParallaxBound(0.1));
    // The nearest distance gives the largest bound, about 652,000, which still fits an int32_t.
    EXPECT_GT(LightYearsToParallaxBound(0.1), 600000);
    EXPECT_TRUE(std::isfinite(ParallaxBoundToLightYears(0)));
    // Bounds below one unit count as one, some 65,000 light-years.
    EXPECT_EQ(ParallaxBoundToLightYears(0), ParallaxBoundToLightYears(1));
    EXPECT_EQ(ParallaxBoundToLightYears(-7), ParallaxBoundToLightYears(1));
}

TEST(HRSettings, ResetWriteAndReadBack) {
    SettingsGuard guard;
    ResetHRDiagramSettings();
    // A reference to the shared settings, so s shows what each later reset and read does.
    HRDiagramSettings& s = GetHRDiagramSettings();
    EXPECT_EQ(s.axisMode, 3);
    EXPECT_TRUE(s.absoluteMagnitudes && s.axesAndLabels && s.grid);
    EXPECT_FALSE(s.mainSequence || s.regionLabels || s.automaticRange);
    EXPECT_EQ(s.topMagnitude, -11.0);
    EXPECT_EQ(s.bottomMagnitude, 15.0);
    EXPECT_EQ(s.windowFrame.top, 100);
    EXPECT_EQ(s.windowFrame.left, 100);
    EXPECT_EQ(s.windowFrame.bottom, 380);
    EXPECT_EQ(s.windowFrame.right, 350);
    EXPECT_EQ(s.fontSize, 12);

    s.dimFactor = 0.25;
    // Fifteen decimals, to show that the list does not shorten a double.
    s.leftColourIndex = -0.123456789012345;
    s.axisMode = 2;
    s.labelColour = TRGBColor(1, 2, 3);
    s.fontName = LStr255("Arial");
    TValueList list(nullptr);
    WriteHRDiagramSettings(list);
    // Puts the defaults back in between, so that the values checked below can only have come from
    // the list.
    ResetHRDiagramSettings();
    ReadHRDiagramSettings(list);
    EXPECT_EQ(s.dimFactor, 0.25);
    EXPECT_DOUBLE_EQ(s.leftColourIndex, -0.123456789012345);
    EXPECT_EQ(s.axisMode, 2);
    EXPECT_EQ(s.labelColour, TRGBColor(1, 2, 3));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(s.fontName.TextPtr()), s.fontName.Length()), "Arial");
}

TEST(HRSettings, DamagedOrMissingValuesKeepTheCurrentOnes) {
    SettingsGuard guard;
    ResetHRDiagramSettings();
    HRDiagramSettings& s = GetHRDiagramSettings();
    s.dimFactor = 0.3;
    struct Case {
        int16_t key;
        const char* text;
    };
    const Case damaged[] = {{14, "abc"}, {14, "5"}, {14, "-1"}, {14, "nan"}, {11, "-4"}, {21, "100000"}, {5, "0"}};
    // Each list holds a single key, so every pass checks a damaged value and the absence of all
    // the others at once.
    for (const Case& c : damaged) {
        TValueList list(nullptr);
        list.SetString(kHRSettingsKeysID, c.key, LStr255(c.text), false);
        // A refused value must neither be stored nor pulled to the nearest limit: "5" and "-1"
        // both leave 0.3.
        ReadHRDiagramSettings(list);
        EXPECT_EQ(s.dimFactor, 0.3) << c.key << " " << c.text;
        EXPECT_EQ(s.dotSize, 400) << c.key << " " << c.text;
        EXPECT_EQ(s.markSize, 6) << c.key << " " << c.text;
        EXPECT_EQ(s.fontSize, 12) << c.key << " " << c.text;
    }
    TValueList empty(nullptr);
    ReadHRDiagramSettings(empty);
    EXPECT_EQ(s.dimFactor, 0.3);
}

TEST(HRPlotLayout, MagnitudeTicksFollowTheScale) {
    SettingsGuard guard;
    ResetHRDiagramSettings();
    HRDiagramSettings& s = GetHRDiagramSettings();
    THRDataSet set;
    THRPlotLayout layout;
    // The rectangle is top, left, bottom, right. The default axis runs from -11 to 15, 26
    // magnitudes, so a height of 260 gives 10 pixels to each.
    layout.LayoutPlot(QDRect{0, 0, 260, 320}, s, set);   // 10 pixels per magnitude
    const int32_t step = layout.MagnitudeStep();
    EXPECT_EQ(step, 5);
    std::vector<int32_t> ticks;
    // The end is exclusive: -11 + 26 = 15 would be a tick on the lower edge and is left out.
    for (int32_t v = layout.FirstTick(step); v < layout.YOrigin() + layout.YRange(); v += step) ticks.push_back(v);
    EXPECT_EQ(ticks, (std::vector<int32_t>{-10, -5, 0, 5, 10}));

    layout.LayoutPlot(QDRect{0, 0, 2080, 320}, s, set);   // 80 pixels per magnitude
    EXPECT_EQ(layout.MagnitudeStep(), 1);
    layout.LayoutPlot(QDRect{0, 0, 1040, 320}, s, set);   // 40
    EXPECT_EQ(layout.MagnitudeStep(), 2);

    // The automatic apparent range: the brightest star at 3.2 puts the top at 2.2.
    s.automaticRange = true;
    // With apparent magnitudes the automatic range comes from the gathered stars, so the set must
    // be filled before the layout.
    s.absoluteMagnitudes = false;
    set.BeginGathering();
    set.AddDataPoint(Star(320, 500, 1, true), false);
    set.AddDataPoint(Star(900, 500, 1, true), false);
    layout.LayoutPlot(QDRect{0, 0, 90, 320}, s, set);
    EXPECT_NEAR(layout.YOrigin(), 2.2, 1e-9);
    EXPECT_EQ(layout.FirstTick(5), 4);
    EXPECT_EQ(layout.FirstTick(2), 2);
    s.topMagnitude = 7.0;   // kept as the axis has always labelled it: 7 starts at 9 with step 5
    // With the automatic range off the axis starts at topMagnitude again instead of at the
    // brightest star.
    s.automaticRange = false;
    layout.LayoutPlot(QDRect{0, 0, 90, 320}, s, set);
    EXPECT_EQ(layout.FirstTick(5), 9);
}

TEST(HRPlotLayout, PositionsAndColourLabels) {
    SettingsGuard guard;
    ResetHRDiagramSettings();
    THRDataSet set;
    THRPlotLayout layout;
    layout.LayoutPlot(QDRect{10, 20, 270, 340}, GetHRDiagramSettings(), set);   // 100 px per colour unit
    // The Sun: B-V 0.62, absolute magnitude 4.83.
    const THRPanePoint sun = layout.DiagramToPane(0.62, 4.83);
    // 0.62 lies 1.22 colour units right of the left edge at -0.6, so 122 pixels; one pixel is
    // allowed for rounding.
    EXPECT_NEAR(sun.h, 20 + 122, 1);
    // 4.83 lies 15.83 magnitudes below the top at -11, which is 158.3 pixels, cut to 158.
    EXPECT_EQ(sun.v, 10 + 158);
    // fineV is the same height in 1/256 pixel, so it keeps the .3 that v loses, and shifting it by
    // 8 gives v back.
    EXPECT_EQ(sun.fineV >> 8, sun.v);
    EXPECT_NEAR(sun.fineV, (10 + 158.3) * 256, 1.0);
    EXPECT_LT(layout.DiagramToPane(0.0, 10.0).v - layout.DiagramToPane(0.0, 0.0).v, 101);
    EXPECT_GT(layout.DiagramToPane(0.0, 10.0).v, layout.DiagramToPane(0.0, 0.0).v);   // fainter lies lower

    EXPECT_EQ(ColourLabelsForMode(1).size(), 7u);
    EXPECT_EQ(ColourLabelsForMode(2).size(), 8u);
    EXPECT_EQ(ColourLabelsForMode(3).size(), 7u);
    // An unknown mode falls back to mode 1; equal data pointers show that it is the same table and
    // not a copy.
    EXPECT_EQ(ColourLabelsForMode(99).data(), ColourLabelsForMode(1).data());
    const QDRect plot{0, 10, 100, 160};
    // A label is centred on its position but kept one pixel inside the plot: 12 - 10 = 2 becomes
    // 10 + 1.
    EXPECT_EQ(ColourLabelLeft(plot, 12, 20), 11);    // would start left of the plot
    // 155 - 10 + 20 = 165 passes the right edge, so the label starts at 160 - 20 - 1.
    EXPECT_EQ(ColourLabelLeft(plot, 155, 20), 139);  // would end past the right
    EXPECT_EQ(ColourLabelLeft(plot, 80, 21), 70);
}

}  // namespace
