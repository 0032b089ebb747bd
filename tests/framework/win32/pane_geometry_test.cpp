// The arithmetic behind panes and views, without windows.
#include "framework/panes/pane_geometry.h"
#include <gtest/gtest.h>

namespace {

TEST(PaneGeometry, FrameFitsOnlyStrictlyInside16Bits) {
    struct Case {
        int32_t left, top, width, height;
        bool fits;
    } cases[] = {
        {0, 0, 100, 100, true},         {32666, 0, 100, 10, true},  // right edge 32766
        {32667, 0, 100, 10, false},     // right edge reaches 32767
        {0, 32667, 10, 100, false},     {-32768, 0, 10, 10, false},
        {-32767, -32767, 10, 10, true}, {0, -32768, 10, 10, false},
        {2000000000, 0, 2000000000, 1, false},   // no overflow into a fitting value
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrameFits16(c.left, c.top, c.width, c.height), c.fits) << c.left << "," << c.top;
}

TEST(PaneGeometry, AnchorsMoveOrStretchOnlyWithTheFarEdge) {
    struct Case {
        uint8_t anchors[4];   // left, top, right, bottom
        AnchorFollow expected;
    } cases[] = {
        {{0, 0, 1, 0}, {10, 0, 0, 0}},   // right only: moves
        {{1, 0, 1, 0}, {0, 0, 10, 0}},   // left and right: stretches
        {{1, 0, 0, 0}, {0, 0, 0, 0}},    // left only: stays
        {{0, 0, 0, 0}, {0, 0, 0, 0}},    // none: stays
        {{0, 0, 0, 1}, {0, 20, 0, 0}},   // bottom only: moves down
        {{0, 1, 0, 1}, {0, 0, 0, 20}},   // top and bottom: stretches
        {{1, 1, 1, 1}, {0, 0, 10, 20}},
    };
    for (const Case& c : cases) {
        AnchorFollow f = FollowResize(c.anchors, 10, 20);
        EXPECT_EQ(f.moveH, c.expected.moveH);
        EXPECT_EQ(f.moveV, c.expected.moveV);
        EXPECT_EQ(f.growH, c.expected.growH);
        EXPECT_EQ(f.growV, c.expected.growV);
    }
}

TEST(PaneGeometry, UnanchoredAxesMoveWithTheScrolledImage) {
    const uint8_t none[4] = {0, 0, 0, 0};
    const uint8_t leftOnly[4] = {1, 0, 0, 0};
    const uint8_t bottomOnly[4] = {0, 0, 0, 1};
    VPoint m = FollowScroll(none, 7, -3);
    EXPECT_EQ(m.h, -7);
    EXPECT_EQ(m.v, 3);
    m = FollowScroll(leftOnly, 7, -3);
    EXPECT_EQ(m.h, 0);
    EXPECT_EQ(m.v, 3);
    m = FollowScroll(bottomOnly, 7, -3);
    EXPECT_EQ(m.h, -7);
    EXPECT_EQ(m.v, 0);
}

TEST(PaneGeometry, PortOriginKeepsLargeImagesInside16Bits) {
    struct Case {
        int32_t imagePosition;
        int16_t origin;
    } cases[] = {
        {0, 0}, {-100, 100}, {-16384, 16384}, {-16385, 1}, {-20000, 3616}, {-2000000, 2000000 & 0x3FFF},
        {100, -100}, {32768, -32768}, {40000, -32768}, {INT32_MIN, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(PortOriginFromImage(c.imagePosition), c.origin) << c.imagePosition;
}

TEST(PaneGeometry, PinnedScrollStopsAtTheImageEdges) {
    // Frame 100 wide at 0; image 300 wide; image start = -(scroll position).
    EXPECT_EQ(PinScrollDelta(250, 0, 300, 0, 100), 200);     // from 0 only to the far edge
    EXPECT_EQ(PinScrollDelta(50, -200, 300, 0, 100), 0);     // already at the far edge
    EXPECT_EQ(PinScrollDelta(-50, -200, 300, 0, 100), -50);
    EXPECT_EQ(PinScrollDelta(-80, -50, 300, 0, 100), -50);   // back to the near edge only
    EXPECT_EQ(PinScrollDelta(30, -50, 300, 0, 100), 30);
    // An image narrower than the frame refuses both ways from position 0.
    EXPECT_EQ(PinScrollDelta(10, 0, 50, 0, 100), 0);
    EXPECT_EQ(PinScrollDelta(-10, 0, 50, 0, 100), 0);
    // An image starting right of the frame's edge keeps a forward step.
    EXPECT_EQ(PinScrollDelta(10, 20, 300, 0, 100), 10);
    EXPECT_EQ(PinScrollDelta(-10, 20, 300, 0, 100), 0);
}

TEST(PaneGeometry, ReconcilingClosesOnlyTheGapAtTheFarEdge) {
    EXPECT_EQ(ReconciledPosition(200, -200, 250, 0, 100), 150);   // shrunk image of a view at its far edge
    EXPECT_EQ(ReconciledPosition(20, -20, 300, 0, 100), 20);      // no gap
    EXPECT_EQ(ReconciledPosition(0, 0, 50, 0, 100), 0);           // narrower image: 0, never below
    EXPECT_EQ(ReconciledPosition(30, -30, 50, 0, 100), 0);
}

TEST(PaneGeometry, PrintPanelsCoverTheImage) {
    EXPECT_EQ(PrintPanelsNeeded(1000, 400), 3u);
    EXPECT_EQ(PrintPanelsNeeded(1500, 500), 3u);
    EXPECT_EQ(PrintPanelsNeeded(800, 400), 2u);
    EXPECT_EQ(PrintPanelsNeeded(801, 400), 3u);
    EXPECT_EQ(PrintPanelsNeeded(0, 400), 1u);
    EXPECT_EQ(PrintPanelsNeeded(800, 0), 1u);
}

TEST(PaneGeometry, ClicksAreNearWithinFourPixelsAndTimeWraps) {
    EXPECT_TRUE(PointsAreNear(QDPoint{10, 10}, QDPoint{14, 6}));
    EXPECT_FALSE(PointsAreNear(QDPoint{10, 10}, QDPoint{10, 15}));
    EXPECT_FALSE(PointsAreNear(QDPoint{10, 10}, QDPoint{5, 10}));
    EXPECT_TRUE(TimeIsWithin(100, 90, 10));
    EXPECT_FALSE(TimeIsWithin(101, 90, 10));
    EXPECT_TRUE(TimeIsWithin(5, 0xFFFFFFFBu, 10));   // across the tick counter's wrap
    EXPECT_FALSE(TimeIsWithin(89, 90, 10));          // an earlier time is far away
}

}  // namespace
