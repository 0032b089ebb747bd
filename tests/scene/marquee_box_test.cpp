// The capture marquees' rectangle: the 4-pixel snap towards the anchor in every direction,
// the sizes that capture or record, and the dashes' crawl.
#include <gtest/gtest.h>

#include <cstring>

#include "scene/view/marquee_box.h"

namespace {

TEST(MarqueeBox, TheCornerSnapsTowardsTheAnchor) {
    const QDPoint anchor{100, 200};
    const struct {
        QDPoint point, snapped;
    } cases[] = {
        {{110, 213}, {108, 212}},   // 13 x 10 becomes 12 x 8
        {{90, 187}, {92, 188}},     // up and to the left: it shrinks, never passes the pointer
        {{108, 212}, {108, 212}},   // already on the grid
        {{103, 203}, {100, 200}},   // less than one step: back on the anchor
        {{100, 195}, {100, 196}},
    };
    for (const auto& c : cases) {
        const QDPoint p = SnapMarqueePoint(anchor, c.point);
        EXPECT_EQ(p.v, c.snapped.v) << c.point.v << "," << c.point.h;
        EXPECT_EQ(p.h, c.snapped.h) << c.point.v << "," << c.point.h;
    }
}

TEST(MarqueeBox, WhatIsCapturedAndRecorded) {
    const struct {
        QDRect rect;
        bool captures, records;
    } cases[] = {
        {{0, 0, 5, 50}, false, false},      // a side of 5 pixels captures nothing
        {{0, 0, 6, 6}, true, false},
        {{0, 0, 200, 100}, true, false},    // 100 wide is not wider than 100: a beep
        {{0, 0, 80, 200}, true, false},
        {{0, 0, 81, 101}, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MarqueeCaptures(c.rect), c.captures) << c.rect.bottom << "x" << c.rect.right;
        EXPECT_EQ(MovieMarqueeAccepted(c.rect), c.records) << c.rect.bottom << "x" << c.rect.right;
    }
    const QDRect spanned = MarqueeRectOf(QDPoint{50, 80}, QDPoint{10, 20});
    EXPECT_EQ(spanned.top, 10);
    EXPECT_EQ(spanned.left, 20);
    EXPECT_EQ(spanned.bottom, 50);
    EXPECT_EQ(spanned.right, 80);
}

TEST(MarqueeBox, TheDashesShiftOneRowAStepAndComeBackAfterEight) {
    uint8_t pattern[8] = {0x0F, 0x87, 0xC3, 0xE1, 0xF0, 0x78, 0x3C, 0x1E};
    RotateMarqueePattern(pattern);
    const uint8_t once[8] = {0x87, 0xC3, 0xE1, 0xF0, 0x78, 0x3C, 0x1E, 0x0F};
    EXPECT_EQ(std::memcmp(pattern, once, 8), 0);
    for (int i = 0; i < 7; ++i) RotateMarqueePattern(pattern);
    const uint8_t start[8] = {0x0F, 0x87, 0xC3, 0xE1, 0xF0, 0x78, 0x3C, 0x1E};
    EXPECT_EQ(std::memcmp(pattern, start, 8), 0);
}

}  // namespace
