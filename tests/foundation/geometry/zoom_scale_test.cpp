// The zoom control's logarithmic scale between the widest and the smallest field.
#include <gtest/gtest.h>

#include <numbers>

#include "foundation/geometry/zoom_scale.h"
#include "support/angle_units.h"

namespace {

using caelix_test::kDegree;

TEST(ZoomScale, FractionsAndFieldsOnTheLogarithmicTrack) {
    const double widest = 100 * kDegree, smallest = 0.1 * kDegree;
    struct Case {
        double fraction, degrees;
    };
    // The track is geometric: field = widest * (smallest / widest)^fraction. The ratio here is
    // 0.001, so 0.5 gives 100 * 0.0316 = 3.162 degrees and 1/3 gives 100 * 0.1 = 10. Each pair is
    // checked in both directions.
    for (const Case c : {Case{0, 100}, Case{1, 0.1}, Case{0.5, 3.16227766}, Case{1.0 / 3, 10}, Case{2.0 / 3, 1}}) {
        EXPECT_NEAR(ZoomFieldFromFraction(c.fraction, widest, smallest) / kDegree, c.degrees, 1e-6) << c.fraction;
        EXPECT_NEAR(ZoomFractionFromField(c.degrees * kDegree, widest, smallest), c.fraction, 1e-9) << c.degrees;
    }
    // Outside the track: the ends.
    EXPECT_NEAR(ZoomFieldFromFraction(1.4, widest, smallest) / kDegree, 0.1, 1e-9);
    EXPECT_NEAR(ZoomFieldFromFraction(-2, widest, smallest) / kDegree, 100, 1e-9);
    EXPECT_EQ(ZoomFractionFromField(0.05 * kDegree, widest, smallest), 1.0);
    EXPECT_EQ(ZoomFractionFromField(180 * kDegree, widest, smallest), 0.0);
}

TEST(ZoomScale, EqualBoundsGiveTheFieldAndTheMiddle) {
    EXPECT_EQ(ZoomFieldFromFraction(0.2, 0.5, 0.5), 0.5);
    // Equal bounds have a ratio of 1 and a logarithm of 0, which leaves nothing to divide by, so
    // the result is the middle even for 0.1, outside the bounds.
    EXPECT_EQ(ZoomFractionFromField(0.1, 0.5, 0.5), 0.5);
}

}  // namespace
