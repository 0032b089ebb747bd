// The graphing engine: its ring of samples over the window, the span's limits, slides that
// keep the samples still in view, value ranges per quantity, objects without a value, the
// twelve-object limit and the observer it mirrors.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/geometry/angle_functions.h"
#include "location/planet_location.h"
#include "tests/planner/graph_test_support.h"

using namespace graph_test;

namespace {

constexpr double kCentre = 2460482.0;   // 2024 June 20, 12:00 UT
constexpr double kFiveSeconds = 5.0 / 86400.0;

TEST_F(GraphSky, FollowingASceneGraphsTheSunAndTheMoonWithARowEach) {
    EXPECT_EQ(engine().CountGraphed(), 2);
    ASSERT_EQ(pane->rows.names.size(), 2u);
    EXPECT_EQ(engine().GetCurveIndex(TPlanetSelection(planet_selection_test::kSun)), 1);
    EXPECT_EQ(engine().GetCurveIndex(TPlanetSelection(planet_selection_test::kMoon)), 2);
    // Adding one again makes no second row or copy.
    EXPECT_FALSE(engine().AddSelection(TPlanetSelection(planet_selection_test::kMoon)));
    EXPECT_EQ(engine().CountGraphed(), 2);
    EXPECT_EQ(pane->rows.names.size(), 2u);
}

TEST_F(GraphSky, TheRingCoversTheWindowWithAStepToSpareOnEachSide) {
    struct Case {
        float width;
        double span;
        int32_t count;
        double step;
    };
    const Case cases[] = {
        {300.0f, 2.0, 104, 2.0 / 101.0},
        {0.0f, 2.0, 4, 2.0},
        {1.0f, 0.5, 4, 0.5},
        {-50.0f, 2.0, 4, 2.0},                              // a pane squeezed to nothing
        {std::numeric_limits<float>::quiet_NaN(), 2.0, 4, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        engine().SetTimeSpan(c.span);
        engine().Recompute();
        Sample(kCentre, c.width);
        ASSERT_EQ(engine().GetSampleCount(), c.count);
        EXPECT_DOUBLE_EQ(engine().GetStep(), c.step);
        EXPECT_DOUBLE_EQ(engine().GetFirstInstant(), kCentre - c.span / 2.0 - c.step);
        for (int32_t i = 0; i < c.count; ++i)
            EXPECT_NEAR(engine().GetSample(i)->time, kCentre - c.span / 2.0 + (i - 1) * c.step, 1e-9);
    }
}

TEST_F(GraphSky, TheSpanStaysBetweenFiveSecondsAndAThousandYears) {
    struct Case {
        double asked, kept;
    };
    const Case cases[] = {
        {0.0, kFiveSeconds},
        {-3.0, kFiveSeconds},
        {1e-9, kFiveSeconds},
        {1e6, 365250.0},
        {std::numeric_limits<double>::infinity(), 365250.0},
        {std::numeric_limits<double>::quiet_NaN(), (TGraphingEngine::kShortestSpan + 365250.0) / 2.0},
        {7.0, 7.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        engine().SetTimeSpan(1.0);
        engine().SetTimeSpan(c.asked);
        EXPECT_DOUBLE_EQ(engine().GetSpan(), c.kept);
    }
    // The same span twice keeps the samples.
    engine().SetTimeSpan(3.0);
    Sample(kCentre);
    const int64_t computed = engine().GetComputedSampleCount();
    engine().SetTimeSpan(3.0);
    EXPECT_FALSE(engine().IsDirty());
    EXPECT_EQ(engine().GetSampleCount(), 104);
    Sample(kCentre);
    EXPECT_EQ(engine().GetComputedSampleCount(), computed);
}

// A slide within half the span recomputes only the instants that came into view, however
// short the span; beyond it every sample is new.
TEST_F(GraphSky, ASlideRecomputesOnlyTheSamplesThatEnterTheWindow) {
    struct Case {
        double span, fraction;
        int64_t least, most;
    };
    const Case cases[] = {
        {2.0, 0.4, 40, 42}, {2.0, -0.4, 40, 42}, {2.0, 0.6, 104, 104},
        {kFiveSeconds, 0.4, 40, 42}, {kFiveSeconds, -0.4, 40, 42}, {kFiveSeconds, 0.6, 104, 104},
        {365250.0, 0.4, 40, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.span) + " " + std::to_string(c.fraction));
        engine().SetTimeSpan(c.span);
        engine().Recompute();
        Sample(kCentre);
        const int64_t before = engine().GetComputedSampleCount();
        const double centre = kCentre + c.fraction * c.span;
        Sample(centre);
        const int64_t computed = engine().GetComputedSampleCount() - before;
        EXPECT_GE(computed, c.least);
        EXPECT_LE(computed, c.most);
        // Every position holds its own instant, one step apart, and the window is covered.
        const double step = engine().GetStep();
        for (int32_t i = 0; i < engine().GetSampleCount(); ++i)
            ASSERT_NEAR(engine().GetSample(i)->time, engine().GetFirstInstant() + i * step, step * 0.1) << i;
        EXPECT_LE(engine().GetSample(0)->time, centre - c.span / 2.0 + step * 1e-6);
        EXPECT_GE(engine().GetSample(engine().GetSampleCount() - 1)->time, centre + c.span / 2.0 - step * 1e-6);
    }
}

TEST_F(GraphSky, EachQuantityHasItsValueRange) {
    engine().AddSelection(TPlanetSelection(planet_selection_test::kJupiter));
    for (int32_t quantity = 1; quantity <= 6; ++quantity) {
        SCOPED_TRACE(quantity);
        pane->appearance.quantity = quantity;
        engine().Recompute();
        Sample(kCentre);
        double largestTop = -1e9, smallestTop = 1e9, largestRadius = 0.0;
        for (int32_t i = 0; i < engine().GetSampleCount(); ++i) {
            const GraphSample& s = *engine().GetSample(i);
            largestTop = std::max(largestTop, double(s.top));
            smallestTop = std::min(smallestTop, double(s.top));
            largestRadius = std::max(largestRadius, double(s.topRadius));
        }
        const double low = engine().GetValueMinimum(), high = engine().GetValueMaximum();
        switch (quantity) {
        case kGraphSeparation:   // the Moon and Jupiter from the Sun: tens of degrees
            EXPECT_EQ(low, 0.0);
            EXPECT_FLOAT_EQ(high, largestTop);
            EXPECT_GT(high, 10 * kDegree);
            break;
        case kGraphAltitude:
            EXPECT_EQ(low, 0.0);
            EXPECT_EQ(high, kAngleHalfPi);
            break;
        case kGraphMagnitude:   // the Sun's -26.7, negated
            EXPECT_FLOAT_EQ(high, largestTop);
            EXPECT_NEAR(high, 26.7, 0.2);
            EXPECT_FLOAT_EQ(low, std::min(0.0, smallestTop));
            break;
        case kGraphDistance:   // Jupiter, about 6 AU in June 2024
            EXPECT_EQ(low, 0.0);
            EXPECT_NEAR(high, 6.0, 0.3);
            break;
        case kGraphLongitudeOffset:
            EXPECT_EQ(low, -high);
            EXPECT_GT(high, 0.0);
            break;
        case kGraphApparentSize:   // the Sun's or the Moon's radius, about a quarter degree
            EXPECT_FLOAT_EQ(high, largestRadius);
            EXPECT_NEAR(high, 0.26 * kDegree, 0.02 * kDegree);
            EXPECT_EQ(low, 0.0);
            break;
        }
    }
}

TEST_F(GraphSky, AnEmptyGraphHasAFlatRange) {
    engine().RemoveAllSelections();
    EXPECT_TRUE(pane->rows.names.empty());
    for (int32_t quantity : {1, 3}) {
        pane->appearance.quantity = quantity;
        engine().Recompute();
        Sample(kCentre);
        for (int32_t i = 0; i < engine().GetSampleCount(); ++i)
            EXPECT_EQ(engine().GetSample(i)->top, quantity == 3 ? -35.0f : 0.0f);
    }
    pane->appearance.quantity = 1;
    engine().Recompute();
    Sample(kCentre);
    EXPECT_EQ(engine().GetValueMinimum(), 0.0);
    EXPECT_EQ(engine().GetValueMaximum(), 1e-13);
    EXPECT_EQ(engine().GetValueRange(), 1e-13);
}

// An object with no magnitude or distance leaves a gap, not a value of 9999 or -1 AU.
TEST_F(GraphSky, ObjectsWithoutAValueAreLeftOutOfCurvesAndRange) {
    engine().RemoveAllSelections();
    engine().AddSelection(TPlainObject(1, 1.0, 0.2, 1.5, 2.0 * 1.495978707e11));
    engine().AddSelection(TPlainObject(2, 2.0, 0.3));
    struct Case {
        int32_t quantity;
        float known, top;
    };
    const Case cases[] = {{kGraphMagnitude, -1.5f, -1.5f}, {kGraphDistance, 2.0f, 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity);
        pane->appearance.quantity = c.quantity;
        engine().Recompute();
        Sample(kCentre);
        const GraphSample& s = *engine().GetSample(5);
        EXPECT_NEAR(s.values[0], c.known, 1e-3);
        EXPECT_FALSE(IsKnownGraphValue(s.values[1]));
        EXPECT_NEAR(s.top, c.quantity == kGraphMagnitude ? -1.5f : c.top, 1e-3);
        EXPECT_NEAR(engine().GetValueMaximum(), c.quantity == kGraphMagnitude ? 1e-13 : 2.0, 1e-3);
        // The object without a size reports no radius.
        EXPECT_EQ(s.radii[1], kGraphNoRadius);
    }
}

TEST_F(GraphSky, AThirteenthObjectIsRefusedAndTheUserTold) {
    for (int n = 1; n <= 10; ++n) EXPECT_TRUE(engine().AddSelection(TPlainObject(n, 0.1 * n, 0.0)));
    EXPECT_EQ(engine().CountGraphed(), 12);
    EXPECT_EQ(pane->fullNotes, 0);
    EXPECT_FALSE(engine().AddSelection(TPlainObject(11, 1.5, 0.0)));
    EXPECT_EQ(pane->fullNotes, 1);
    EXPECT_EQ(engine().CountGraphed(), 12);
    EXPECT_EQ(pane->rows.names.size(), 12u);
    // Removing one makes room, and the rows are made again in graph order.
    engine().RemoveSelection(TPlainObject(3, 0.0, 0.0));
    EXPECT_EQ(pane->rows.names.size(), 11u);
    EXPECT_EQ(pane->rows.names[3], "Object 2");
    EXPECT_EQ(pane->rows.names[4], "Object 4");
    EXPECT_TRUE(engine().AddSelection(TPlainObject(11, 1.5, 0.0)));
}

// The graph's observer stands where the scene's does, and moves with it.
TEST_F(GraphSky, TheEngineStandsWhereTheScenesObserverStands) {
    Sample(kCentre);
    const float greenwichSunAtNoon = engine().GetSample(52)->values[0];
    visibility_test::StandOnEarth(*scene, -33.9, 18.4);   // Cape Town: winter, a low Sun
    EXPECT_EQ(engine().GetSampleCount(), 0);
    Sample(kCentre);
    auto* place = dynamic_cast<TPlanetLocation*>(engine().GetSituation().GetLocation());
    ASSERT_NE(place, nullptr);
    EXPECT_NEAR(place->GetLatitude(), -33.9 * kDegree, 1e-9);
    const float capeSunAtNoon = engine().GetSample(52)->values[0];
    EXPECT_NEAR(greenwichSunAtNoon, 61.9 * kDegree, 0.5 * kDegree);
    EXPECT_LT(capeSunAtNoon, 40 * kDegree);
    // The scene's time is its own: sampling never moves it.
    scene->GetTime()->SetJulianDay(kCentre, false);
    Sample(kCentre + 0.3);
    EXPECT_EQ(scene->GetTime()->GetJulianDay(), kCentre);
}

}  // namespace
