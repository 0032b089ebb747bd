// The telescope status display's stored angles and the growing panels view's steps.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "foundation/geometry/angle_functions.h"
#include "panels/status/status_angles.h"
#include "panels/tabs/reveal_steps.h"

namespace {


TEST(StatusPaneAngles, FirstNormalisedSecondClampedToThePoles) {
    struct Case {
        double first, second, wantFirst, wantSecond;
    };
    // The first angle is moved by a full turn into 0 .. 2 pi: -0.5 becomes about 5.783 and 7.0
    // about 0.717. The second is cut at a quarter turn: -1.7 becomes about -1.571, where folding
    // over the pole would give about -1.442.
    const Case cases[] = {
        {-0.5, 0.3, 2 * std::numbers::pi - 0.5, 0.3},
        {7.0, -0.2, 7.0 - 2 * std::numbers::pi, -0.2},
        {1.0, kAngleHalfPi, 1.0, kAngleHalfPi},      // a telescope at the pole stays at 90 degrees
        {1.0, -kAngleHalfPi, 1.0, -kAngleHalfPi},
        {1.0, -1.7, 1.0, -kAngleHalfPi},        // beyond the pole: clamped, not folded
        {1.0, 2.0, 1.0, kAngleHalfPi},
    };
    for (const Case& c : cases) {
        const TStatusAngles a = StoredStatusAngles(c.first, c.second);
        EXPECT_NEAR(a.first, c.wantFirst, 1e-12) << c.first;
        EXPECT_NEAR(a.second, c.wantSecond, 1e-12) << c.second;
    }
}

TEST(StatusPaneAngles, NoneMinusOneAndNonNumbersShowNoPosition) {
    const double nan = std::nan("");
    // One unusable angle discards both, whichever of the two it is. A first angle of -1.0 also
    // means no position, although -0.5 in the test above is an ordinary angle that gets
    // normalised.
    const double pairs[][2] = {{kNoStatusAngle, 0.3}, {0.3, kNoStatusAngle}, {-1.0, 0.3},
                               {nan, 0.3},            {0.3, nan},            {INFINITY, 0.3}};
    for (const auto& p : pairs) {
        const TStatusAngles a = StoredStatusAngles(p[0], p[1]);
        EXPECT_EQ(a.first, kNoStatusAngle) << p[0] << " " << p[1];
        EXPECT_EQ(a.second, kNoStatusAngle) << p[0] << " " << p[1];
    }
}

TEST(AnimatedPanelsSteps, StepsMayPassTheTargetThenSettleOnIt) {
    // Steps are added until the target is reached or passed, here at 130, and the target itself
    // always comes last.
    EXPECT_EQ(RevealStepHeights(100, 125, 10), (std::vector<int32_t>{110, 120, 130, 125}));
    EXPECT_EQ(RevealStepHeights(125, 100, 10), (std::vector<int32_t>{115, 105, 95, 100}));
    // The second step lands exactly on 120 and the target is still appended, so it appears twice.
    EXPECT_EQ(RevealStepHeights(100, 120, 10), (std::vector<int32_t>{110, 120, 120}));
    // A step of 0 would never arrive, so the view goes to the target at once.
    EXPECT_EQ(RevealStepHeights(100, 125, 0), (std::vector<int32_t>{125}));
    EXPECT_TRUE(RevealStepHeights(100, 100, 10).empty());
}

}  // namespace
