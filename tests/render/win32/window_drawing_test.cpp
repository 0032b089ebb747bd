// Drawing onto a real window: a pane in a scrolled view draws where it is seen, the surface
// is copied to the window, and the blitter saves and restores window pixels.
#include "support/win32/window_pixels.h"
#include "../../framework/win32/pane_test_support.h"
#include "render/pixels/pixel_formats.h"
#include "render/surface/blitter.h"
#include "render/surface/screen_environment.h"

namespace pane_test {
namespace {

constexpr COLORREF kOlive = RGB(128, 128, 0);

// A pane that draws a black cross of two lines through a local point.
class CrossPane : public LPane {
public:
    CrossPane(const PaneRecord& record, QDPoint centre) : LPane(record), mCentre(centre) {}
    void DrawContent() override {
        const TRGBColor black(0, 0, 0);
        TTavrinGDI::Get().SetDrawColor(&black);
        TTavrinGDI::Get().SetPenSize(FPoint{1, 1});
        MovePenTo(int16_t(mCentre.h - 3), mCentre.v);
        DrawLineTo(int16_t(mCentre.h + 3), mCentre.v);
        MovePenTo(mCentre.h, int16_t(mCentre.v - 3));
        DrawLineTo(mCentre.h, int16_t(mCentre.v + 3));
    }

private:
    QDPoint mCentre;
};

class WindowDrawingTest : public PaneTest {
protected:
    void SetUp() override {
        PaneTest::SetUp();
        Paint(0, 0, 400, 300, kOlive);
    }
    void Paint(int left, int top, int right, int bottom, COLORREF colour) {
        caelix_test::PaintWindowArea(host->Window(), RECT{left, top, right, bottom}, colour);
    }
    COLORREF Pixel(int x, int y) {
        return caelix_test::WindowPixel(host->Window(), x, y);
    }
};

TEST_F(WindowDrawingTest, PaneInAScrolledViewDrawsWhereItIsSeen) {
    ViewRecord image;
    image.imageWidth = 1000;
    image.imageHeight = 1000;
    image.scrollUnits[0] = image.scrollUnits[1] = 1;
    LView* view = AddView("v", 100, 100, 200, 100, image);
    view->ScrollImageBy(40, 20, false);
    // At image (50, 30): window (110, 110). Its local coordinates are image coordinates.
    LPane::SetDefaultSuperView(view);
    auto* pane = new CrossPane(MakePaneRecord(0, 50, 30, 30, 30), QDPoint{45, 65});
    LPane::SetDefaultSuperView(nullptr);
    pane->CompleteCreation();
    host->RestorePortState();
    pane->DrawPane(nullptr, true, true);
    // Local (65, 45) is window (65 - 50 + 110, 45 - 30 + 110) = (125, 125).
    EXPECT_EQ(Pixel(125, 125), RGB(0, 0, 0));
    EXPECT_EQ(Pixel(122, 125), RGB(0, 0, 0));
    EXPECT_EQ(Pixel(125, 128), RGB(0, 0, 0));
    EXPECT_EQ(Pixel(126, 126), kOlive);
    // Where the unscrolled point would have put it, nothing.
    EXPECT_EQ(Pixel(165, 145), kOlive);
}

TEST_F(WindowDrawingTest, SurfaceCopiesToTheWindowInOneBlit) {
    host->RestorePortState();
    TTavrinGDI& gdi = TTavrinGDI::Get();
    GrafPtr windowPort = GetCurrentPort();
    HWND window = gdi.CurrentWindow();
    HDC windowDC = gdi.CurrentDC();
    TScreenEnvironment surface;
    ASSERT_TRUE(surface.Allocate(2, QDRect{20, 30, 60, 90}, QDPoint{}, kPixelFormatBGRA));
    surface.BeginDrawing();
    const TRGBColor red(0xFFFF, 0, 0);
    gdi.SetDrawColor(&red);
    gdi.FillRectNoOutline(FRect(20, 30, 60, 90));   // columns 30..89, rows 20..59
    surface.PlotStarDot(256, 40 * 256 + 128, 50 * 256 + 128, 0);   // a white star at (50, 40)
    surface.FinishDrawing();
    gdi.SelectToolboxPort(windowPort);
    gdi.SetTarget(window, windowDC);
    surface.CopyToWindow();
    EXPECT_EQ(Pixel(30, 20), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(89, 59), RGB(255, 0, 0));
    EXPECT_EQ(Pixel(50, 40), RGB(255, 255, 255));
    EXPECT_EQ(Pixel(90, 59), kOlive);
    EXPECT_EQ(Pixel(29, 20), kOlive);
    // An offset moves the copy up and left.
    const QDPoint offset{10, 20};
    surface.CopyToWindow(&offset);
    EXPECT_EQ(Pixel(10, 10), RGB(255, 0, 0));
}

TEST_F(WindowDrawingTest, BlitterSavesAndRestoresWindowPixels) {
    host->RestorePortState();
    TBlitter blitter;
    blitter.Allocate(0, 50);
    EXPECT_TRUE(blitter.IsEmpty());
    blitter.GrabFromWindow(10, 20);
    EXPECT_TRUE(blitter.GetPlacement().IsEmpty());

    Paint(20, 10, 60, 40, RGB(0, 0, 255));
    blitter.Allocate(40, 30);
    ASSERT_FALSE(blitter.IsEmpty());
    blitter.BlitToWindow();   // nothing saved yet: nothing drawn
    blitter.GrabFromWindow(10, 20);
    EXPECT_EQ(blitter.GetPlacement().top, 10);
    EXPECT_EQ(blitter.GetPlacement().left, 20);
    EXPECT_EQ(blitter.GetPlacement().bottom, 40);
    EXPECT_EQ(blitter.GetPlacement().right, 60);
    Paint(0, 0, 400, 300, RGB(255, 255, 255));   // the overlay
    blitter.BlitToWindow();
    EXPECT_EQ(Pixel(20, 10), RGB(0, 0, 255));
    EXPECT_EQ(Pixel(59, 39), RGB(0, 0, 255));
    EXPECT_EQ(Pixel(60, 39), RGB(255, 255, 255));
}

TEST_F(WindowDrawingTest, BlitterFollowsThePortOrigin) {
    host->RestorePortState();
    SetPortOrigin(7, 5);   // local = window + (7, 5)
    Paint(13, 5, 14, 6, RGB(0, 255, 0));   // window pixel (13, 5) is local (20, 10)
    TBlitter blitter;
    blitter.Allocate(4, 4);
    blitter.GrabFromWindow(10, 20);
    Paint(0, 0, 400, 300, kOlive);
    blitter.BlitToWindow();
    SetPortOrigin(0, 0);
    EXPECT_EQ(Pixel(13, 5), RGB(0, 255, 0));
    EXPECT_EQ(Pixel(14, 5), kOlive);
}

}  // namespace
}  // namespace pane_test
