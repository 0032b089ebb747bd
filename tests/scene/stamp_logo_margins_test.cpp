// The stamp logo's distance from the picture's corner follows the picture's width: half the
// margins under 330 pixels, larger ones over 644.
#include <gtest/gtest.h>

#include "scene/view/stamp_logo_margins.h"

namespace {

TEST(StampLogoMarginsTest, TheMarginsFollowTheWidth) {
    const struct {
        int32_t width;
        int16_t v, h;
    } cases[] = {{100, 10, 20}, {329, 10, 20}, {330, 20, 40}, {644, 20, 40}, {645, 45, 70}, {1280, 45, 70}};
    for (const auto& c : cases) {
        const QDPoint margin = StampLogoMargins(c.width);
        EXPECT_EQ(margin.v, c.v) << c.width;
        EXPECT_EQ(margin.h, c.h) << c.width;
    }
}

}  // namespace
