// Computing at a given instant through a view: the same places as a clock moved there, the
// situation's own instant back afterwards, and neither its clock nor its listeners told.
#include "scene/situation/instant_view.h"

#include <gtest/gtest.h>

#include "foundation/time/localizer.h"
#include "scene/selection/visibility_solver.h"
#include "solarsystem/selection/planet_selection.h"
#include "tests/scene/visibility_test_support.h"
#include "tests/solarsystem/selection/planet_selection_support.h"

using namespace planet_selection_test;
using namespace visibility_test;

namespace {

using InstantView = SolarSystemProgram;

// The Sun's direction in the local horizon frame, which reads the bodies, the observer's
// turning place and the frames at the situation's instant.
TCartesian SunInTheSky(TSituation& situation) {
    TPlanetSelection sun(kSun);
    TCartesian direction, local;
    sun.GetDirection(&situation, direction, 0.0);
    situation.GetLocalizer()->Convert(kFrameJ2000, kFrameLocal, direction, local);
    return local;
}

// To rounding: the two clocks' earth-orientation caches have been to different days before.
void ExpectSame(const TCartesian& a, const TCartesian& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-12) << what;
    EXPECT_NEAR(a.y, b.y, 1e-12) << what;
    EXPECT_NEAR(a.z, b.z, 1e-12) << what;
}

TEST_F(InstantView, ComputesWhatAMovedClockWouldAndGivesTheInstantBack) {
    TSituation viewed, moved;
    StandOnEarth(viewed, 52.0, 13.0);
    viewed.GetTime()->SetJulianDay(kSolsticeDay, false);
    moved.CopyFrom(viewed);
    const TCartesian before = SunInTheSky(viewed);
    const double later = kSolsticeDay + 0.3, earlier = kSolsticeDay - 0.2;
    TQuietWatch watch(viewed);
    {
        TInstantView view(viewed, later);
        EXPECT_EQ(viewed.GetTime()->GetJulianDay(), later);
        moved.GetTime()->SetJulianDay(later, false);
        ExpectSame(SunInTheSky(viewed), SunInTheSky(moved), "at the view's instant");
        {
            // A view within a view, then the outer one's instant again.
            TInstantView inner(viewed, earlier);
            moved.GetTime()->SetJulianDay(earlier, false);
            ExpectSame(SunInTheSky(viewed), SunInTheSky(moved), "at the inner view's instant");
        }
        moved.GetTime()->SetJulianDay(later, false);
        ExpectSame(SunInTheSky(viewed), SunInTheSky(moved), "back at the outer view's instant");
        view.MoveTo(earlier);
        moved.GetTime()->SetJulianDay(earlier, false);
        ExpectSame(SunInTheSky(viewed), SunInTheSky(moved), "after a move of the view");
    }
    // Nothing computed at the view's instants is taken for the situation's own.
    ExpectSame(SunInTheSky(viewed), before, "at the situation's own instant afterwards");
    EXPECT_TRUE(watch.ClockUnmoved());
    EXPECT_TRUE(watch.heard.empty());
}

// The solve and each of its searches evaluate at many instants, and tell nobody.
TEST_F(InstantView, TheSolverMovesNoClockAndTellsNoListener) {
    TSituation situation;
    StandOnEarth(situation, 52.0, 13.0);
    situation.GetTime()->SetJulianDay(kSolsticeDay, false);
    TPlanetSelection sun(kSun);
    TQuietWatch watch(situation);
    double rise = 0.0, transit = 0.0, set = 0.0, lowest = 0.0;
    ASSERT_EQ(sun.SolveVisibilityTimes(&situation, rise, transit, set), kVisibilityAllFound);
    EXPECT_TRUE(sun.FindAltitudeExtremum(&situation, transit, lowest, false));
    double from = transit, below = 0.0;
    EXPECT_TRUE(sun.StepToHorizonCrossing(&situation, from, below, true));
    const double level = sun.GetRiseSetAltitude(&situation);
    const double crossing = sun.BisectHorizonCrossing(&situation, from, below, kVisibilityTolerance, level);
    EXPECT_NEAR(sun.ComputeVisibility(&situation, crossing), level, 1e-5);
    EXPECT_NEAR(crossing, set, 1e-4);
    EXPECT_TRUE(watch.ClockUnmoved());
    EXPECT_TRUE(watch.heard.empty()) << watch.heard.size() << " messages, the first " << watch.heard.front();
    EXPECT_FALSE(situation.HoldsInstant());
}

}  // namespace
