// The sky window's bars as numbers: the values they show for a view direction, the turn of
// each bar part, the steps that slide the bars out and in, and when the bottom strip's
// displays collapse.
#include <gtest/gtest.h>


#include "foundation/geometry/angle_functions.h"
#include "scene/view/scene_scroller_steps.h"
#include "support/angle_units.h"

namespace {

using caelix_test::kDegree;

TEST(SceneScrollerSteps, BarsShowTheNegatedLatitudeAndThreeSixtyLessTheLongitudeInWholeDegrees) {
    struct Case {
        double latitude, longitude;
        int32_t vertical, horizontal;
    };
    const Case cases[] = {
        {0.0, 0.0, 0, 360},                    // north on the horizon: the thumb at the right end
        {28.6 * kDegree, 10.0 * kDegree, -28, 350},
        {-28.6 * kDegree, 10.9 * kDegree, 28, 350},   // truncated towards zero, both ways
        {kAnglePi / 2, 359.5 * kDegree, -90, 1},
        {-kAnglePi / 2, -10.0 * kDegree, 90, 10},   // a longitude below zero is taken into [0, 360)
        {0.2 * kDegree, 2 * kAnglePi + 90.0 * kDegree, 0, 270},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VerticalBarValue(c.latitude), c.vertical) << c.latitude / kDegree;
        EXPECT_EQ(HorizontalBarValue(c.longitude), c.horizontal) << c.longitude / kDegree;
    }
}

TEST(SceneScrollerSteps, TurningEastMovesTheHorizontalThumbLeft) {
    EXPECT_LT(HorizontalBarValue(100.0 * kDegree), HorizontalBarValue(90.0 * kDegree));
}

TEST(SceneScrollerSteps, AThumbSetToAValueShowsThatValueAgain) {
    // The view set from a thumb position must give the bar back the same position, or
    // the thumb jumps a degree when the view settles.
    for (int32_t v = -90; v <= 90; ++v) EXPECT_EQ(VerticalBarValue(ThumbAngle(v)), v) << v;
    for (int32_t v = 1; v <= 360; ++v) EXPECT_EQ(HorizontalBarValue(ThumbAngle(v)), v) << v;
    EXPECT_EQ(HorizontalBarValue(ThumbAngle(0)), 360);   // the same place as 0
}

TEST(SceneScrollerSteps, ArrowsTurnByAFifteenthOfTheFieldAndPagesByTheWholeField) {
    const double field = 1.2;
    struct Case {
        int16_t part;
        double turn;
    };
    const Case cases[] = {{20, field / 15}, {21, -field / 15}, {22, field}, {23, -field}, {129, 0.0}, {0, 0.0}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(ScrollPartTurn(c.part, field), c.turn) << c.part;
}

TEST(SceneScrollerSteps, BarsSlideInStepsOfTwoThenTheRest) {
    using Steps = std::vector<int16_t>;
    EXPECT_EQ(BarSlideSteps(15), (Steps{2, 2, 2, 2, 2, 2, 2, 1}));
    EXPECT_EQ(BarSlideSteps(16), (Steps{2, 2, 2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(BarSlideSteps(3), (Steps{2, 1}));
    EXPECT_EQ(BarSlideSteps(2), (Steps{2}));
    EXPECT_EQ(BarSlideSteps(1), (Steps{1}));
    EXPECT_TRUE(BarSlideSteps(0).empty());
}

TEST(SceneScrollerSteps, TheDisplaysCollapseBelow415PixelsAndComeBackOnce) {
    struct Case {
        int32_t width, locationWidth, change;
    };
    const Case cases[] = {
        {414, 200, -1}, {414, 21, -1},  // narrow with the displays open: collapse
        {414, 80, -1},  {414, 20, 0},   // collapsed (20 or less): nothing more
        {415, 20, 1},   {2000, 5, 1},   // wide with the displays collapsed: back
        {415, 200, 0},  {415, 21, 0},   // already open
    };
    for (const Case& c : cases)
        EXPECT_EQ(BottomStripChange(c.width, c.locationWidth), c.change) << c.width << " " << c.locationWidth;
}

}  // namespace
