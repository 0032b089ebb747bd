// The heads-up box's size and place: below the point with the titles ending at it, above
// the pointer where there is no room below, moved back into the pane at the right and left,
// never above 10 when moved up and then off the pointer, and off the described object's disc.
#include "scene/selection/hover_box_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const FRect kPane{0.0f, 0.0f, 400.0f, 600.0f};   // top, left, bottom, right

TEST(HoverBoxLayout, ColumnsArePaddedAndSeparated) {
    const THoverBoxSize empty = MeasureHoverBox(14, 0, 0, 0, 0);
    EXPECT_EQ(empty.Width(), 15);
    EXPECT_EQ(empty.height, 0);
    const THoverBoxSize rows = MeasureHoverBox(14, 60, 420, 3, 90);
    EXPECT_EQ(rows.titleColumn, 65);
    EXPECT_EQ(rows.Width(), 65 + 5 + 425);
    EXPECT_EQ(rows.height, 14 * 3 + 90);
}

TEST(HoverBoxLayout, PlacedNearThePointAndMovedIntoThePane) {
    const THoverBoxSize size = MeasureHoverBox(14, 55, 95, 4, 0);   // 165 x 56
    struct Case {
        const char* what;
        FRect bounds;
        float v, h;
        THoverBoxRect box;
    } cases[] = {
        {"inside", kPane, 100.5f, 200.9f, {124, 140, 180, 305}},
        {"no room below: above the pointer", kPane, 380.0f, 200.0f, {314, 140, 370, 305}},
        {"bottom right corner: above and left", kPane, 390.0f, 595.0f, {324, 435, 380, 600}},
        {"right", kPane, 100.0f, 590.0f, {124, 435, 180, 600}},
        {"left", kPane, 100.0f, 20.0f, {124, 0, 180, 165}},
        // No room above or below: the box moves up (its top not above 10) and off the pointer.
        {"short pane: left of the pointer", FRect{0.0f, 0.0f, 40.0f, 600.0f}, 30.0f, 200.0f, {10, 9, 66, 174}},
        {"short pane: right of the pointer", FRect{0.0f, 0.0f, 40.0f, 600.0f}, 30.0f, 100.0f, {10, 100, 66, 265}},
        {"short narrow pane: no side has room", FRect{0.0f, 0.0f, 40.0f, 300.0f}, 30.0f, 150.0f, {10, 90, 66, 255}},
        {"room above", kPane, 366.0f, 200.0f, {300, 140, 356, 305}},
        {"pane not at the origin", FRect{50.0f, 30.0f, 400.0f, 600.0f}, 100.0f, 40.0f, {124, 30, 180, 195}},
        {"narrower than the box", FRect{0.0f, 20.0f, 400.0f, 100.0f}, 100.0f, 90.0f, {124, 20, 180, 185}},
    };
    for (const Case& c : cases) {
        THoverBoxRect box;
        ASSERT_TRUE(PlaceHoverBox(size, c.bounds, c.v, c.h, false, box)) << c.what;
        EXPECT_EQ(box.top, c.box.top) << c.what;
        EXPECT_EQ(box.left, c.box.left) << c.what;
        EXPECT_EQ(box.bottom, c.box.bottom) << c.what;
        EXPECT_EQ(box.right, c.box.right) << c.what;
    }
}

TEST(HoverBoxLayout, TheCornerLayoutIgnoresThePointAndThePane) {
    const THoverBoxSize size = MeasureHoverBox(14, 55, 95, 40, 0);
    THoverBoxRect box;
    ASSERT_TRUE(PlaceHoverBox(size, kPane, std::nanf(""), 590.0f, true, box));
    EXPECT_EQ(box.top, 14);
    EXPECT_EQ(box.left, 10);
    EXPECT_EQ(box.bottom, 14 + 560);   // past the pane: clipped when drawn
}

// The pointer on the Sun's centre: the box goes beside the disc, to the right where the pane
// has room, else to the left, else below; a disc that leaves no side keeps the box where it was.
TEST(HoverBoxLayout, TheBoxLeavesTheObjectsDiscUncovered) {
    const THoverBoxSize size = MeasureHoverBox(14, 55, 95, 4, 0);   // 165 x 56
    const FRect narrow{0.0f, 0.0f, 400.0f, 300.0f};
    struct Case {
        const char* what;
        FRect bounds;
        float v, h;
        THoverDisc disc;
        THoverBoxRect box;
    } cases[] = {
        {"right of the disc", kPane, 200.0f, 300.0f, {200.0f, 300.0f, 100.0f}, {224, 410, 280, 575}},
        {"left of a disc by the right edge", kPane, 200.0f, 480.0f, {200.0f, 480.0f, 100.0f}, {224, 205, 280, 370}},
        {"below a disc as wide as the pane", narrow, 100.0f, 150.0f, {100.0f, 150.0f, 80.0f}, {190, 90, 246, 255}},
        {"above a disc low in a narrow pane", narrow, 330.0f, 150.0f, {330.0f, 150.0f, 60.0f}, {204, 90, 260, 255}},
        {"a disc filling the pane", kPane, 200.0f, 300.0f, {200.0f, 300.0f, 250.0f}, {224, 240, 280, 405}},
        {"a disc the box misses", kPane, 200.0f, 300.0f, {50.0f, 50.0f, 10.0f}, {224, 240, 280, 405}},
        {"a point with no size", kPane, 200.0f, 300.0f, {200.0f, 300.0f, 0.0f}, {224, 240, 280, 405}},
        {"a disc not on the screen", kPane, 200.0f, 300.0f, {std::nanf(""), 300.0f, 100.0f}, {224, 240, 280, 405}},
        {"a disc beyond any pane", kPane, 200.0f, 300.0f, {200.0f, 300.0f, 3e30f}, {224, 240, 280, 405}},
    };
    for (const Case& c : cases) {
        THoverBoxRect box;
        ASSERT_TRUE(PlaceHoverBox(size, c.bounds, c.v, c.h, false, box, c.disc)) << c.what;
        EXPECT_EQ(box.top, c.box.top) << c.what;
        EXPECT_EQ(box.left, c.box.left) << c.what;
        EXPECT_EQ(box.bottom, c.box.bottom) << c.what;
        EXPECT_EQ(box.right, c.box.right) << c.what;
        if (c.box.left != 240) {
            EXPECT_FALSE(BoxMeetsDisc(box, c.disc)) << c.what;
        }
    }
    // The corner layout stays in its corner.
    THoverBoxRect corner;
    ASSERT_TRUE(PlaceHoverBox(size, kPane, 20.0f, 20.0f, true, corner, THoverDisc{20.0f, 20.0f, 50.0f}));
    EXPECT_EQ(corner.top, 14);
    EXPECT_EQ(corner.left, 10);
}

TEST(HoverBoxLayout, APointThatIsNoPixelGivesNoBox) {
    const THoverBoxSize size = MeasureHoverBox(14, 55, 95, 4, 0);
    const float bad[] = {std::nanf(""), std::numeric_limits<float>::infinity(), 3e9f, -3e9f};
    for (float value : bad) {
        THoverBoxRect box;
        EXPECT_FALSE(PlaceHoverBox(size, kPane, value, 100.0f, false, box)) << value;
        EXPECT_FALSE(PlaceHoverBox(size, kPane, 100.0f, value, false, box)) << value;
    }
}

}  // namespace
