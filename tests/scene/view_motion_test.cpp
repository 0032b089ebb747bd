// The arithmetic of glides, move steps and the horizon limit.
#include "scene/view/view_motion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include "support/angle_units.h"

namespace {

using caelix_test::kDegree;

TEST(ViewMotion, AGlideTakesTheShorterWayRoundAndAlwaysChangesItsLatitude) {
    // 350 degrees ahead is 10 degrees back.
    TGlidePath path = PlanGlide(TSpherical(5.0 * kDegree, 0.2, 1.0), TSpherical(355.0 * kDegree, 0.4, 1.0));
    // The plain difference is 355 - 5 = 350 degrees, more than half a turn, so a whole turn is
    // taken off: 350 - 360 = -10.
    EXPECT_NEAR(path.dLon, -10.0 * kDegree, 1e-12);
    path = PlanGlide(TSpherical(355.0 * kDegree, 0.2, 1.0), TSpherical(5.0 * kDegree, 0.4, 1.0));
    EXPECT_NEAR(path.dLon, 10.0 * kDegree, 1e-12);
    // The same latitude: the start is nudged down so that the glide has a latitude to cross.
    path = PlanGlide(TSpherical(0.0, 0.3, 1.0), TSpherical(1.0, 0.3, 1.0));
    EXPECT_NEAR(path.dLat, 1e-7, 1e-12);
    EXPECT_NEAR(path.current.latitude, 0.3 - 1e-7, 1e-15);
}

TEST(ViewMotion, AGlideEndsOnTheFrameThatPassesTheTargetLatitude) {
    // The target lies once above and once below the start, since passing a latitude means a
    // different comparison in each direction.
    for (double sign : {1.0, -1.0}) {
        TGlidePath path = PlanGlide(TSpherical(0.0, 0.0, 1.0), TSpherical(0.5, sign * 0.4, 1.0));
        int frames = 0;
        while (!AdvanceGlide(path, 0.3)) ASSERT_LT(++frames, 10);
        // Only calls that return false are counted, so 3 means that the fourth call ended the
        // glide.
        EXPECT_EQ(frames, 3);   // 0.3, 0.6, 0.9 short; 1.2 passes
    }
}

TEST(ViewMotion, AGlideWhoseLatitudeCannotPassStillEndsWhenTheWayIsGone) {
    // Built by hand because PlanGlide would nudge the start and give it a latitude to cross. Here
    // only the share of the way already covered can end the glide.
    TGlidePath level;   // no latitude to cross
    level.target = TSpherical(1.0, 0.3, 1.0);
    level.current = TSpherical(0.0, 0.3, 1.0);
    level.dLon = 1.0;
    int frames = 0;
    while (!AdvanceGlide(level, 0.3)) ASSERT_LT(++frames, 10);
    EXPECT_EQ(frames, 3);
    TGlidePath broken = PlanGlide(TSpherical(0.0, 0.0, 1.0), TSpherical(0.5, 0.4, 1.0));
    // Comparisons with a not-a-number are false, so a glide that merely waited to pass its target
    // would run for ever.
    EXPECT_TRUE(AdvanceGlide(broken, std::nan("")));   // a not-a-number step ends it at once
}

TEST(ViewMotion, FramesAreTimedAtLeastATwelfthOfASecond) {
    // Speed times frame time over distance: 600 x 0.5 / 3000 = 0.1. In the next case 0.001 s is
    // raised to 1/12 s, which gives 50 / 3000, so very quick frames cannot stall the glide.
    EXPECT_DOUBLE_EQ(GlideFraction(600.0, 0.5, 3000.0), 0.1);
    EXPECT_DOUBLE_EQ(GlideFraction(600.0, 0.001, 3000.0), 600.0 / 12.0 / 3000.0);
}

TEST(ViewMotion, OnlyFarTargetsZoomOutToThePaneScaleFirst) {
    // 3000 pixels away at the smaller scale: no zoom out beyond that scale.
    EXPECT_DOUBLE_EQ(GlideZoomOutLimit(3000.0 / 2000.0, 4000.0, 2000.0, 300.0), 2000.0);
    // The same two scales, but now 3 radians x 2000 = 6000 pixels to go, which is far enough to
    // zoom out to 300.
    EXPECT_DOUBLE_EQ(GlideZoomOutLimit(6000.0 / 2000.0, 4000.0, 2000.0, 300.0), 300.0);
}

TEST(ViewMotion, MoveStepsAreShareOfTheFieldClampedToTwice) {
    struct Case {
        int32_t command;
        int32_t percent;
        bool control;
        double dLat;
        double dLon;
    } cases[] = {
        {6107, 6, false, 0.06 * 0.5, 0.0},   {6108, 6, false, -0.06 * 0.5, 0.0},
        {6109, 6, false, 0.0, -0.06 * 0.8},  {6110, 6, false, 0.0, 0.06 * 0.8},
        {6107, 300, false, 2.0 * 0.5, 0.0},  {6110, -20, false, 0.0, 0.0},
        {6110, 50, true, 0.0, 0.5 * 0.8 * 0.2}, {6105, 50, false, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        // 0.8 scales the longitude steps and 0.5 the latitude steps. A percentage of 300 counts as
        // 200 and -20 as 0, Control cuts the step to a fifth (0.5 x 0.8 x 0.2 = 0.08), and 6105,
        // which is no move command, gives no step.
        const TMoveDelta d = MoveStepDelta(c.command, c.percent, 0.8, 0.5, c.control);
        EXPECT_NEAR(d.dLat, c.dLat, 1e-12) << c.command << " " << c.percent;
        EXPECT_NEAR(d.dLon, c.dLon, 1e-12) << c.command << " " << c.percent;
    }
}

TEST(ViewMotion, TheHorizonLimitRisesNearTheGroundAndFadesWithElevation) {
    THorizonLimitInput input;
    input.horizonAltitude = 0.0;
    input.onBody = true;
    input.panoramaLowerEdge = -0.1;
    input.halfViewWidth = 0.3;   // raise = -0.1 - (0 - 0.3) = 0.2
    EXPECT_NEAR(ComputeHorizonLimit(input), 0.2, 1e-12);
    // Halfway to 4000 half of the raise is left, 0.2 x (1 - 2000 / 4000) = 0.1, and at 4000 it is
    // gone.
    input.elevation = 2000.0;
    EXPECT_NEAR(ComputeHorizonLimit(input), 0.1, 1e-12);
    input.elevation = 4000.0;
    EXPECT_NEAR(ComputeHorizonLimit(input), 0.0, 1e-12);
    // The input carries over from check to check, so the elevation must go back to 0 for the full
    // raise to count again.
    input.elevation = 0.0;
    input.halfViewWidth = 1.2;   // a raise of 1.1 is cut to half a radian
    EXPECT_NEAR(ComputeHorizonLimit(input), 0.5, 1e-12);
    // A small body overrides the raise, which would still be 0.5 with these inputs: the view may
    // go straight down.
    input.smallBody = true;
    EXPECT_EQ(ComputeHorizonLimit(input), -std::numbers::pi / 2.0);
    input.smallBody = false;
    // Off a body the horizon's own altitude comes back unchanged, although the panorama edge and
    // the view width are still set.
    input.onBody = false;
    input.horizonAltitude = -0.2;
    EXPECT_EQ(ComputeHorizonLimit(input), -0.2);
}

}  // namespace
