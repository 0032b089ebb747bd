// An orbit drawn into a real window through the drawing port: its line and its markers show
// where the drawer put them, and its inside stays untouched.
#include <cmath>
#include <vector>

#include "../../framework/win32/pane_test_support.h"
#include "../orbit_test_support.h"
#include "render/port/line_pen.h"
#include "solarsystem/orbits/orbit_drawer.h"
#include "solarsystem/orbits/win32/scene_orbit_canvas.h"
#include "support/win32/window_pixels.h"

namespace pane_test {
namespace {

constexpr COLORREF kOlive = RGB(128, 128, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

// The window canvas, noting the filled triangles it is asked for.
class NotingCanvas final : public TOrbitCanvas {
public:
    void SetPenSize(int16_t w, int16_t h) override { window.SetPenSize(w, h); }
    void SetColour(const TRGBColor& c) override { window.SetColour(c); }
    void DrawSegment(FPoint a, const TRGBColor& ca, FPoint b, const TRGBColor& cb) override {
        window.DrawSegment(a, ca, b, cb);
    }
    void FillTriangle(FPoint a, FPoint b, FPoint c) override {
        filled.push_back({a, b, c});
        window.FillTriangle(a, b, c);
    }
    void FrameTriangle(FPoint a, FPoint b, FPoint c) override { window.FrameTriangle(a, b, c); }
    void DrawStroke(FPoint a, FPoint b) override { window.DrawStroke(a, b); }
    void DrawTrailLine(FPoint a, FPoint b, const TRGBColor& c) override { window.DrawTrailLine(a, b, c); }
    void DrawTrailDot(FPoint p, const TRGBColor& c, int32_t size) override { window.DrawTrailDot(p, c, size); }
    bool Contains(FPoint p) const override { return window.Contains(p); }

    TSceneOrbitCanvas window;
    std::vector<std::vector<FPoint>> filled;
};

class OrbitWindowTest : public PaneTest {
protected:
    void SetUp() override {
        PaneTest::SetUp();
        caelix_test::PaintWindowArea(host->Window(), RECT{0, 0, 400, 300}, kOlive);
        host->RestorePortState();
        mSavedPen = gLinePen;
        gLinePen.SetClipRect(VRect(0, 0, 300, 400));
        TTavrinGDI::Get().SetPenSize(FPoint{1, 1});
    }
    void TearDown() override {
        gLinePen = mSavedPen;   // the pen's clip rectangle is global
        PaneTest::TearDown();
    }
    TLinePen mSavedPen;
    COLORREF Pixel(int x, int y) { return caelix_test::WindowPixel(host->Window(), x, y); }
    // Whether the orbit colour lies on the pixel or one of its neighbours.
    bool RedNear(FPoint p) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (Pixel(int(p.h) + dx, int(p.v) + dy) == kRed) return true;
        return false;
    }
};

TEST_F(OrbitWindowTest, EllipseAndMarkersShowWhereTheDrawerPutThem) {
    using namespace orbit_test;
    const TCartesian parent(0.1, 0.05, 3);
    OrbitScene scene(parent, 180);
    scene.projector->SetPaneSize(VPoint{300, 400}, 0.0);
    scene.projector->SetGazeDirection(kFrameEquatorOfDate, parent, true);
    scene.view.frameRect = VRect(0, 0, 300, 400);
    NotingCanvas canvas;
    scene.view.canvas = &canvas;
    TOrbitShape shape = OrbitScene::Shape(1.0, 0.3, parent, 25 * kDegree, 40 * kDegree, 70 * kDegree);
    shape.colour = TRGBColor(0xFFFF, 0, 0);
    // Inverted: no depth shading, so every pixel of the orbit is the plain colour.
    TOrbitDrawer drawer(shape, scene.view, true, 7, true);
    ASSERT_FALSE(drawer.IsFailed());
    drawer.DrawPart(kOrbitFarPart);
    drawer.DrawPart(kOrbitNearPart);

    int checked = 0;
    TOrbitPoint* p = drawer.FirstPoint();
    do {
        const FPoint a = p->screenPoint, b = p->next->screenPoint;
        const FPoint middle{(a.v + b.v) / 2, (a.h + b.h) / 2};
        if (middle.h > 10 && middle.h < 380 && middle.v > 10 && middle.v < 270) {
            EXPECT_TRUE(RedNear(middle)) << middle.h << ", " << middle.v;
            ++checked;
        }
        p = p->next;
    } while (p != drawer.FirstPoint());
    EXPECT_GT(checked, 20);
    // The focus, inside the ellipse, is left alone.
    FPoint focus;
    TCartesian direction = parent;
    direction.Normalize();
    scene.projector->ProjectFromFrame(kFrameEquatorOfDate, direction, focus);
    EXPECT_EQ(Pixel(int(focus.h), int(focus.v)), kOlive);
    // The ascending node's filled triangle is painted inside, not only on its outline.
    ASSERT_EQ(canvas.filled.size(), 1u);
    const std::vector<FPoint>& t = canvas.filled[0];
    const FPoint centroid{(t[0].v + t[1].v + t[2].v) / 3, (t[0].h + t[1].h + t[2].h) / 3};
    EXPECT_EQ(Pixel(int(std::lround(centroid.h)), int(std::lround(centroid.v))), kRed);
}

}  // namespace
}  // namespace pane_test
