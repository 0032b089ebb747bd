// A window's frame kept in the work area: a place that fits stays, one that sticks out moves
// in, one larger than the area is cut to it, always measured on the frame, not the content.
#include <gtest/gtest.h>

#include "foundation/os/window_placement.h"

namespace {

// A frame 8 pixels wide at the sides and bottom, 50 at the top (caption and menu bar).
constexpr TFrameBorders kBorders{8, 50, 8, 8};

TEST(WindowFit, TheFrameEndsInsideTheWorkArea) {
    // A 1280 x 1024 screen with a task bar of 40 pixels along the bottom.
    const QDRect area{0, 0, 984, 1280};
    struct Case {
        const char* what;
        QDRect content, fitted;
    } cases[] = {
        {"fits: kept", {100, 200, 500, 800}, {100, 200, 500, 800}},
        {"touching every edge: kept", {50, 8, 976, 1272}, {50, 8, 976, 1272}},
        {"zoomed to the full screen height: cut to the area", {50, 8, 1024, 1272}, {50, 8, 976, 1272}},
        {"the reported fault: 1276 x 1050 frame", {50, 10, 1092, 1278}, {50, 8, 976, 1272}},
        {"past the bottom right: moved in", {900, 1100, 1000, 1300}, {876, 1072, 976, 1272}},
        {"above the top: moved down, the caption shows", {-30, -100, 200, 300}, {50, 8, 280, 408}},
        {"larger on both sides: cut and moved", {-500, -500, 3000, 3000}, {50, 8, 976, 1272}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QDRect got = FitContentInArea(c.content, kBorders, area);
        EXPECT_EQ(got.top, c.fitted.top);
        EXPECT_EQ(got.left, c.fitted.left);
        EXPECT_EQ(got.bottom, c.fitted.bottom);
        EXPECT_EQ(got.right, c.fitted.right);
    }
}

TEST(WindowFit, AWorkAreaOffTheOriginAndASecondDisplay) {
    // A task bar along the top and left; a display to the right of the main one.
    const QDRect shifted{30, 60, 1024, 1280};
    const QDRect fitted = FitContentInArea(QDRect{0, 0, 400, 600}, kBorders, shifted);
    EXPECT_EQ(fitted.top, 30 + 50);
    EXPECT_EQ(fitted.left, 60 + 8);
    EXPECT_EQ(fitted.bottom - fitted.top, 400);
    EXPECT_EQ(fitted.right - fitted.left, 600);
    const QDRect second{0, 1280, 1080, 3200};
    const QDRect there = FitContentInArea(QDRect{100, 2000, 900, 3300}, kBorders, second);
    EXPECT_EQ(there.right + kBorders.right, 3200);
    EXPECT_EQ(there.left - kBorders.left, 3200 - (1300 + 16));
}

TEST(WindowFit, AnAreaSmallerThanTheBordersLeavesAnEmptyContent) {
    const QDRect tiny{0, 0, 40, 10};
    const QDRect fitted = FitContentInArea(QDRect{0, 0, 300, 300}, kBorders, tiny);
    EXPECT_EQ(fitted.bottom - fitted.top, 0);
    EXPECT_EQ(fitted.right - fitted.left, 0);
    EXPECT_GE(fitted.top - kBorders.top, 0);
}

TEST(WindowFit, TheWorkAreaSeamStandsForTheSystemsArea) {
    const QDRect area{0, 0, 700, 900};
    SetWorkAreaForTesting(&area);
    const QDRect got = WorkAreaFor(QDRect{10, 10, 20, 20});
    SetWorkAreaForTesting(nullptr);
    EXPECT_EQ(got.bottom, 700);
    EXPECT_EQ(got.right, 900);
}

// A window that opens over another (the media window over its sky) stands centred on it,
// keeping its size; where it is larger than the other or near the screen's edge, the fit to
// the work area then keeps its frame on the screen (an 800 x 600 screen).
TEST(WindowFit, AWindowCentredOnAnotherKeepsItsSizeAndStaysOnTheScreen) {
    // A 160 x 136 content at the screen's corner, its frame 8 at the sides and bottom, 50 on top.
    const QDRect content{50, 8, 186, 168}, frame{0, 0, 194, 176};
    struct Case {
        const char* what;
        QDRect owner, area, placed;
    } cases[] = {
        {"over a sky on the whole screen", {0, 0, 984, 1280}, {0, 0, 984, 1280}, {445, 560, 581, 720}},
        {"over a sky on a second display", {0, 1280, 1080, 3200}, {0, 1280, 1080, 3200}, {493, 2160, 629, 2320}},
        {"over a sky above the controls of an 800 x 600 screen", {0, 0, 300, 800}, {0, 0, 570, 800},
         {103, 320, 239, 480}},
        {"over a sky shorter than itself at the screen's top", {0, 0, 120, 800}, {0, 0, 570, 800},
         {50, 320, 186, 480}},
        {"over a sky half off the screen's left edge", {100, -600, 500, 200}, {0, 0, 570, 800},
         {253, 8, 389, 168}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QDRect centred = ContentCentredOn(content, frame, c.owner);
        EXPECT_EQ(centred.right - centred.left, 160);
        EXPECT_EQ(centred.bottom - centred.top, 136);
        const QDRect got = FitContentInArea(centred, kBorders, c.area);
        EXPECT_EQ(got.top, c.placed.top);
        EXPECT_EQ(got.left, c.placed.left);
        EXPECT_EQ(got.bottom, c.placed.bottom);
        EXPECT_EQ(got.right, c.placed.right);
    }
}

}  // namespace
