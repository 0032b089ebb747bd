// The three-dimensional line drawer over a flat test view: splitting, rejection, fading,
// ticks and labels.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "scene/view/line_drawer_3d.h"
#include "tests/layers/space_test_support.h"

namespace {

using space_test::TFlatProjection;
using space_test::TRecording3dCanvas;

struct Fixture {
    TFlatProjection projection;
    TRecording3dCanvas canvas;
    T3dLineDrawer Drawer(bool fade = false) {
        return T3dLineDrawer(projection, canvas, FRect(0, 0, 600, 800), 1, TCartesian(0, 0, 0),
                             TRGBColor{0xFFFF, 0xFFFF, 0xFFFF}, fade, 10, 20, 10, true);
    }
};

// A horizontal segment at distance 10 whose screen length is the given number of pixels.
TEST(LineDrawer3d, SplitsAtAHundredCityBlockPixels) {
    struct {
        double pixels;
        size_t pieces;
    } cases[] = {{99, 1}, {100, 2}, {250, 4}};
    for (const auto& c : cases) {
        Fixture f;
        T3dLineDrawer drawer = f.Drawer();
        drawer.DrawLine(TCartesian(10, 0, 0), TCartesian(10, c.pixels / 100, 0), nullptr);
        EXPECT_EQ(f.canvas.pieces.size(), c.pieces) << c.pixels;
    }
}

TEST(LineDrawer3d, RejectsLongSegmentsOffOneSideOfTheView) {
    Fixture f;
    T3dLineDrawer drawer = f.Drawer();
    // 200 pixels above the view, 300 long: both codes "above".
    drawer.DrawLine(TCartesian(10, 0, 5), TCartesian(10, 3, 5), nullptr);
    EXPECT_TRUE(f.canvas.pieces.empty());
    // Above-left to above: the codes differ, so it is split and its pieces drawn.
    drawer.DrawLine(TCartesian(10, -6, 5), TCartesian(10, 0, 5), nullptr);
    EXPECT_FALSE(f.canvas.pieces.empty());
    // Short pieces are drawn off the view too, left to the port's clipping.
    f.canvas.pieces.clear();
    drawer.DrawLine(TCartesian(10, 0, 5), TCartesian(10, 0.5, 5), nullptr);
    EXPECT_EQ(f.canvas.pieces.size(), 1u);
}

TEST(LineDrawer3d, FadesBetweenNearAndFar) {
    Fixture f;
    T3dLineDrawer drawer = f.Drawer(true);
    EXPECT_DOUBLE_EQ(drawer.FadeFactor(5), 1.0);
    EXPECT_DOUBLE_EQ(drawer.FadeFactor(15), 0.5);
    EXPECT_DOUBLE_EQ(drawer.FadeFactor(25), 0.0);
    drawer.DrawLine(TCartesian(15, 0, 0), TCartesian(15, 0.01, 0), nullptr);
    ASSERT_EQ(f.canvas.pieces.size(), 1u);
    EXPECT_NEAR(f.canvas.pieces[0].ca.red, 0.5, 0.01);
    f.canvas.openGL = true;
    drawer.DrawLine(TCartesian(12, 0, 0), TCartesian(18, 0, 0.01), nullptr);
    ASSERT_EQ(f.canvas.pieces.size(), 2u);
    EXPECT_NEAR(f.canvas.pieces[1].ca.red, 0.8, 0.01);
    EXPECT_NEAR(f.canvas.pieces[1].cb.red, 0.2, 0.01);
}

TEST(LineDrawer3d, APointAtTheEyeIsBehind) {
    Fixture f;
    T3dLineDrawer drawer = f.Drawer();
    T3dLinePoint eye(TCartesian(0, 0, 0));
    eye.Project(f.projection, TCartesian(0, 0, 0), 1);
    EXPECT_FALSE(eye.inFront);
    EXPECT_FALSE(std::isnan(eye.screen.h));
    drawer.DrawLine(TCartesian(0, 0, 0), TCartesian(0, 0, 0), nullptr);
    EXPECT_TRUE(f.canvas.pieces.empty());
}

TEST(LineDrawer3d, TickCrossesTheEndAndTheLabelStandsBesideIt) {
    Fixture f;
    T3dLineDrawer drawer = f.Drawer();
    LStr255 label;
    label.AssignRaw("1 AU", 4);
    // Drawn rightwards: the tick is vertical and the label sits 5 pixels above the end.
    drawer.DrawLine(TCartesian(10, 0, 0), TCartesian(10, 0.5, 0), &label);
    ASSERT_EQ(f.canvas.ticks.size(), 1u);
    EXPECT_FLOAT_EQ(f.canvas.ticks[0].first.h, 450);
    EXPECT_FLOAT_EQ(f.canvas.ticks[0].second.h, 450);
    EXPECT_FLOAT_EQ(std::fabs(f.canvas.ticks[0].first.v - f.canvas.ticks[0].second.v), 10);
    ASSERT_EQ(f.canvas.labels.size(), 1u);
    EXPECT_EQ(f.canvas.labels[0].second, "1 AU");
    EXPECT_FLOAT_EQ(f.canvas.labels[0].first.v, 295);   // on its baseline 5 pixels above the end
    EXPECT_FLOAT_EQ(f.canvas.labels[0].first.h, 452);
    // An end more than 100 pixels outside the view gets neither.
    drawer.DrawLine(TCartesian(10, 0, 0), TCartesian(10, 5.5, 0), &label);
    EXPECT_EQ(f.canvas.ticks.size(), 1u);
}

// Through the label registry the label is queued at the tick's end, not drawn, in the
// faded colour, inverted while the scene is busy.
TEST(LineDrawer3d, RegistryLabelsAreQueuedInTheFadedColour) {
    for (bool busy : {false, true}) {
        Fixture f;
        T3dLineDrawer drawer(f.projection, f.canvas, FRect(0, 0, 600, 800), 1, TCartesian(0, 0, 0),
                             TRGBColor{0xFFFF, 0x8000, 0}, true, 10, 20, 10, true, true, busy);
        LStr255 label;
        label.AssignRaw("2 AU", 4);
        drawer.DrawLine(TCartesian(15, 0, 0), TCartesian(15, 0.5, 0), &label);
        EXPECT_TRUE(f.canvas.labels.empty());
        ASSERT_EQ(f.canvas.queued.size(), 1u);
        EXPECT_EQ(f.canvas.queued[0].second, "2 AU");
        EXPECT_FLOAT_EQ(f.canvas.queued[0].first.h, 400 + 1000 * 0.5 / 15);
        const TRGBColor half(0x7FFF, 0x4000, 0);
        EXPECT_EQ(f.canvas.queuedColours[0], busy ? TRGBColor(0x8000, 0xBFFF, 0xFFFF) : half) << busy;
    }
}

}  // namespace
