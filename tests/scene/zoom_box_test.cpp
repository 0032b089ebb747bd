// The zoom box's arithmetic: which side decides the new scale, and the labels' text.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "foundation/core/lstring.h"
#include "scene/view/zoom_box.h"
#include "support/angle_units.h"

namespace {

using caelix_test::kDegree;

TEST(ZoomBox, TheLongerSideFillsThePaneInItsDirection) {
    const FRect pane(0.0f, 0.0f, 300.0f, 400.0f);
    struct Case {
        FPoint a, b;
        double scale;
    };
    // At 0.001 radians a pixel.
    const Case cases[] = {
        {{100, 100}, {150, 200}, 400.0 / 0.1},   // 100 wide, 50 high
        {{150, 200}, {100, 100}, 400.0 / 0.1},   // spanned from the other corner
        {{10, 10}, {90, 30}, 300.0 / 0.08},      // 20 wide, 80 high
        {{10, 10}, {70, 70}, 300.0 / 0.06},      // square: the height
    };
    for (const Case& c : cases) {
        const FRect box = ZoomBoxOf(c.a, c.b);
        EXPECT_LE(box.top, box.bottom);
        EXPECT_LE(box.left, box.right);
        EXPECT_DOUBLE_EQ(ZoomBoxScale(box, 0.001, pane), c.scale);
    }
}

TEST(ZoomBox, LabelsShowTheLargestWholeUnit) {
    const struct {
        float side;
        double radiansPerPixel;
        const char* number;
    } cases[] = {
        {150.0f, 0.01 * kDegree, "~1"},           // 1 degree 30 minutes
        {101.0f, 0.5 / 60.0 * kDegree, "~50"},    // 50.5 minutes
        {21.0f, 0.5 / 3600.0 * kDegree, "~10"},   // 10.5 seconds
    };
    for (const auto& c : cases) {
        LStr255 text;
        ZoomBoxLabel(c.side, c.radiansPerPixel, text);
        const std::string s(reinterpret_cast<const char*>(text.TextPtr()), text.Length());
        const size_t n = std::string(c.number).size();
        EXPECT_EQ(s.rfind(c.number, 0), 0u) << s;
        EXPECT_TRUE(s.size() > n && !std::isdigit(static_cast<unsigned char>(s[n]))) << s;   // a unit follows
    }
}

}  // namespace
