// Polygons recorded from line drawing, the line pen's clipping and the curves, on the GDI
// path into a surface; the same shapes through the OpenGL drawer.
#include "opengl_fixture.h"
#include "render/port/line_pen.h"
#include "render/port/polygon.h"
#include "surface_fixture.h"

namespace render_test {
namespace {

using PolygonTest = DrawingSurfaceTest;

// Draws lines, polygons and curves and checks single pixels, first in a surface, then on the
// OpenGL drawer. A new TPolygon becomes the port's recorder at once: until StopRecording, lines
// add points to it instead of drawing, so tests create it before the lines and stop it before
// Paint or Frame. Coordinates change order between calls: FPoint, FRect and AddPoint put the
// vertical first, while MovePenTo, DrawLineTo, At and Pixel put the horizontal first.
TEST_F(PolygonTest, RecordingKeepsRepeatedPointsOnceAndDrawsNothing) {
    Begin(40, 40);
    TTavrinGDI& port = TTavrinGDI::Get();
    TPolygon polygon;
    port.MovePenTo(10, 10);
    port.DrawLineTo(10, 10);
    port.DrawLineTo(30, 10);
    port.DrawLine(FPoint{20, 30}, FPoint{30, 30}, TFloatColour(0, 0, 0, 1), 1.0f, 0);
    // The recorded points, as (h, v), are (10, 10), (30, 10), (30, 20) and (30, 30). The line of
    // no length adds one point, and the next line starts at the unmoved pen, again (10, 10), which
    // is not repeated.
    EXPECT_EQ(polygon.PointCount(), 4u);
    EXPECT_EQ(InkInRow(10, 0, 40), 0);
    EXPECT_EQ(port.ReadPenState().location.h, 10) << "a recorded line does not move the pen";
}

TEST_F(PolygonTest, ASecondPolygonStopsTheFirstForGood) {
    Begin(40, 40);
    TPolygon first;
    {
        // Takes over recording from first. Its end leaves the port without a recorder rather than
        // handing back to first, so the line below is really drawn.
        TPolygon second;
        EXPECT_EQ(TTavrinGDI::Get().GetRecordingPolygon(), &second);
    }
    EXPECT_EQ(TTavrinGDI::Get().GetRecordingPolygon(), nullptr);
    TTavrinGDI::Get().MovePenTo(2, 20);
    TTavrinGDI::Get().DrawLineTo(30, 20);
    EXPECT_EQ(first.PointCount(), 0u);
    EXPECT_GT(InkInRow(20, 0, 40), 20);
}

TEST_F(PolygonTest, PaintFillsTheInsideInTheColourAndNeedsThreePoints) {
    Begin(60, 60);
    TPolygon triangle;
    // The long side runs where v + h = 60: (15, 15) lies inside it and (50, 50) beyond.
    for (auto [v, h] : {std::pair{5.0f, 5.0f}, {5, 55}, {55, 5}}) triangle.AddPoint(v, h);
    triangle.StopRecording();
    triangle.Paint(TFloatColour(1, 0, 0, 1));
    EXPECT_EQ(At(15, 15), 0x00FF0000u);
    EXPECT_EQ(At(50, 50), kWhite);
    TPolygon two;
    two.AddPoint(40, 40);
    two.AddPoint(40, 58);
    two.StopRecording();
    // Two points enclose no area, so Paint leaves the surface alone; Frame with the same points
    // draws the line.
    two.Paint(TFloatColour(0, 0, 1, 1));
    EXPECT_EQ(At(50, 40), kWhite);
    two.Frame(TFloatColour(0, 0, 1, 1), 1.0f);
    EXPECT_EQ(At(50, 40), 0x000000FFu);
}

TEST(PolygonVertices, ReverseRecordsRunBackwardsWithTheirIndices) {
    TPolygon polygon;
    polygon.AddPoint(1, 10);
    polygon.AddPoint(2, 20);
    polygon.AddPoint(3, 30);
    polygon.StopRecording();
    // With false the records come out last point first. Each keeps its 1-based place in the
    // polygon, so the point v 3, h 30 leads with index 3, x 30 and y 3.
    ASSERT_TRUE(polygon.BuildTessVertices(false));
    const auto& records = polygon.TessVertices();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].index, 3);
    EXPECT_EQ(records[0].x, 30.0);
    EXPECT_EQ(records[0].y, 3.0);
    EXPECT_EQ(records[2].index, 1);
    EXPECT_EQ(records[2].owner, &polygon);
}

TEST(CurveCounts, SegmentsFollowTheRadius) {
    // Circle counts stay between 16 and 120 at the radii tried, and a negative radius gets the
    // minimum.
    EXPECT_EQ(CircleSegments(4), 16);
    EXPECT_EQ(CircleSegments(400), 80);
    EXPECT_EQ(CircleSegments(10000), 120);
    EXPECT_EQ(CircleSegments(-3), 16);
    EXPECT_EQ(ArcSegments(3.14159265 / 2, 100), 17);
    EXPECT_EQ(InscribedPasses(150), 4);
    EXPECT_EQ(InscribedPasses(6), 0);
    EXPECT_EQ(InscribedPasses(200), 5);
}

// The pen's clip rectangle is global: each test puts back the one it found.
class LinePenTest : public DrawingSurfaceTest {
protected:
    void TearDown() override {
        gLinePen = mSavedPen;
        DrawingSurfaceTest::TearDown();
    }
    // Copied when the fixture is constructed, before a test body sets its own clip rectangle.
    TLinePen mSavedPen = gLinePen;
};

TEST_F(LinePenTest, ClippedLineStopsAtTheBorderOnWholePixels) {
    Begin(60, 60);
    gLinePen.SetClipRect(VRect(0, 0, 40, 40));
    DrawClippedLine(FPoint{20, 10}, FPoint{20, 5000}, TFloatColour(0, 0, 0, 1), 1.0f, 0);
    EXPECT_EQ(At(40, 20), kBlack);
    EXPECT_EQ(At(45, 20), kWhite);
    // The pen keeps the true end of the line, not the clipped one, so a following segment would
    // start from 5000.
    EXPECT_EQ(gLinePen.current.h, 5000.0f);
    DrawClippedLine(FPoint{50, 50}, FPoint{55, 58}, TFloatColour(0, 0, 0, 1), 1.0f, 0);   // wholly outside
    EXPECT_EQ(At(52, 52), kWhite);
}

TEST_F(LinePenTest, PolylineOutsideRunsAlongTheBorder) {
    Begin(60, 60);
    gLinePen.SetClipRect(VRect(0, 0, 40, 40));
    // Both ends lie right of column 40, so the segment is drawn as its projection on the border,
    // in column 40 across row 20.
    gLinePen.MoveTo(FPoint{10, 50});
    DrawClippedPolyline(FPoint{30, 55});   // beyond the right edge the whole way
    EXPECT_EQ(At(40, 20), kBlack);
    EXPECT_EQ(At(50, 20), kWhite);
    gLinePen.MoveTo(FPoint{5, 20});
    DrawClippedPolyline(FPoint{5, 500});   // in, then out: the rest lies on the border
    EXPECT_EQ(At(30, 5), kBlack);
    EXPECT_EQ(At(40, 5), kBlack);
    EXPECT_EQ(At(45, 5), kWhite);
}

TEST_F(LinePenTest, RecordedCircleIsClosedAndFills) {
    Begin(80, 80);
    gLinePen.SetClipRect(VRect(0, 0, 80, 80));
    // Has to exist before DrawCircle, since only then are the circle's lines recorded. The clip
    // rectangle above covers the whole circle, which reaches from 10 to 70.
    TPolygon disc;
    TTavrinGDI::Get().DrawCircle(FPoint{40, 40}, 30.0, TFloatColour(0, 0, 0, 1), 1.0f, true);
    disc.StopRecording();
    EXPECT_GE(disc.PointCount(), 16u);
    EXPECT_EQ(disc.Points().front(), (FPoint{70, 40})) << "the first point lies straight below the centre";
    disc.Paint(TFloatColour(0, 1, 0, 1));
    EXPECT_EQ(At(40, 40), 0x0000FF00u);
    EXPECT_EQ(At(3, 3), kWhite);
}

TEST_F(LinePenTest, ArcsAcrossZeroDrawNothingAndRingsKeepAMinimumWidth) {
    Begin(80, 80);
    gLinePen.SetClipRect(VRect(0, 0, 80, 80));
    // An end angle below the start is not carried round past zero: the arc is left out.
    TTavrinGDI::Get().DrawArc(FPoint{40, 40}, 350, 10, 20, false);
    EXPECT_EQ(InkInRow(40, 0, 80), 0);
    // The outer radius is below the inner one, so the ring is drawn 1 wide. Rows 45 and 53 are 5
    // and 13 from the centre, in the hole and outside.
    TTavrinGDI::Get().FillRing(FPoint{40, 40}, 10, 5, TFloatColour(1, 0, 0, 1));
    EXPECT_EQ(At(40, 50), 0x00FF0000u);   // between 10 and 11 below the centre
    EXPECT_EQ(At(40, 45), kWhite);
    EXPECT_EQ(At(40, 53), kWhite);
}

TEST_F(LinePenTest, InscribedCurveOfASmallSquareIsTheSquare) {
    Begin(80, 80);
    gLinePen.SetClipRect(VRect(0, 0, 80, 80));
    const TRGBColor red(0xFFFF, 0, 0);
    DrawInscribedEllipse(false, nullptr, true, &red, FPoint{10, 10}, FPoint{10, 70}, FPoint{70, 70}, FPoint{70, 10},
                         FPoint{40, 40});
    EXPECT_EQ(At(40, 40), 0x00FF0000u);
    // This pixel lies 28 * 1.41, about 40, from the centre, while the curve touches the sides at
    // 30.
    EXPECT_EQ(At(12, 12), kWhite) << "the corners are cut off by the curve";
}

}  // namespace
}  // namespace render_test

namespace gl_test {
namespace {

using OpenGLShapesTest = OpenGLTest;

TEST_F(OpenGLShapesTest, PortShapesDrawThroughTheDrawer) {
    BeginBlackFrame();
    TTavrinGDI& port = TTavrinGDI::Get();
    QDRect frame;
    view->GetFrameRectLocal(frame);
    // The view's local frame need not start at zero, so shapes are shifted by its corner, while
    // Pixel counts from that corner.
    const float top = frame.top, left = frame.left;
    const TRGBColor green(0, 0xFFFF, 0);
    port.SetDrawColor(&green);
    port.FillEllipse(FRect(top + 10, left + 10, top + 50, left + 50));
    // The circle has its centre at (30, 30) and a radius of 20; (12, 12) is about 25 away.
    EXPECT_TRUE(ColourNear(Pixel(30, 30), 0x00FF00));
    EXPECT_TRUE(ColourNear(Pixel(12, 12), 0));   // outside the circle
    port.FillRing(FPoint{top + 50, left + 150}, 10, 20, TFloatColour(1, 0, 0, 1));
    EXPECT_TRUE(ColourNear(Pixel(150, 65), 0xFF0000));
    EXPECT_TRUE(ColourNear(Pixel(150, 50), 0));
    port.FillQuad(FPoint{top + 70, left + 10}, FPoint{top + 90, left + 10}, FPoint{top + 90, left + 40},
                  FPoint{top + 70, left + 40}, 5, TFloatColour(0, 0, 1, 1));
    EXPECT_TRUE(ColourNear(Pixel(25, 80), 0x0000FF));
    drawer->EndFrame();
}

TEST_F(OpenGLShapesTest, TrianglesFillOrOutlineAndLinesDrawThroughTheDrawerLeavingThePen) {
    BeginBlackFrame();
    TTavrinGDI& port = TTavrinGDI::Get();
    QDRect frame;
    view->GetFrameRectLocal(frame);
    const float top = frame.top, left = frame.left;
    port.DrawTriangle(FPoint{top + 10, left + 10}, FPoint{top + 50, left + 10}, FPoint{top + 10, left + 50}, 5,
                      TFloatColour(1, 0, 0, 1), false, 1.0f);
    EXPECT_TRUE(ColourNear(Pixel(18, 18), 0xFF0000));
    EXPECT_TRUE(ColourNear(Pixel(45, 45), 0));   // beyond the long side
    // Outlined 5 pixels wide: the sides are drawn, the inside is not, and the width goes back.
    port.DrawTriangle(FPoint{top + 10, left + 100}, FPoint{top + 70, left + 100}, FPoint{top + 10, left + 160}, 5,
                      TFloatColour(0, 0, 1, 1), true, 5.0f);
    EXPECT_TRUE(ColourNear(Pixel(102, 40), 0x0000FF));   // two pixels inside the left side
    EXPECT_TRUE(ColourNear(Pixel(115, 25), 0));
    // The line width is OpenGL state that outlives the call; left at 5 it would thicken later
    // lines.
    GLfloat width = 0;
    glGetFloatv(GL_LINE_WIDTH, &width);
    EXPECT_EQ(width, 1.0f);
    port.MovePenTo(int16_t(left + 5), int16_t(top + 5));
    port.DrawLine(FPoint{top + 90, left + 10}, FPoint{top + 90, left + 60}, TFloatColour(0, 1, 0, 1), 1.0f, 0);
    EXPECT_TRUE(ColourNear(Pixel(35, 90), 0x00FF00));
    port.DrawLineToF(FPoint{top + 95, left + 60});
    EXPECT_EQ(port.ReadPenState().location.h, left + 5) << "on the drawer a line moves no pen";
    EXPECT_EQ(port.ReadPenState().location.v, top + 5);
    drawer->EndFrame();
}

TEST_F(OpenGLShapesTest, WhileAPolygonRecordsTheDrawersLinesOnlyAddPoints) {
    BeginBlackFrame();
    TTavrinGDI& port = TTavrinGDI::Get();
    QDRect frame;
    view->GetFrameRectLocal(frame);
    const float top = frame.top, left = frame.left;
    const TRGBColor white(0xFFFF, 0xFFFF, 0xFFFF);
    port.SetDrawColor(&white);
    TPolygon polygon;
    port.MovePenToF(FPoint{top + 20, left + 20});
    port.DrawLineToF(FPoint{top + 20, left + 80});
    port.DrawLine(FPoint{top + 80, left + 80}, FPoint{top + 80, left + 20}, TFloatColour(1, 1, 1, 1), 3.0f, 0);
    polygon.StopRecording();
    // Two opposite sides of a square give its four corners in order round it, so Paint can fill it
    // though the left and right sides were never drawn.
    EXPECT_EQ(polygon.PointCount(), 4u);
    EXPECT_EQ(port.ReadPenState().location.h, left + 20) << "the move still moves the pen";
    EXPECT_TRUE(ColourNear(Pixel(50, 20), 0));
    EXPECT_TRUE(ColourNear(Pixel(50, 80), 0));
    polygon.Paint(TFloatColour(1, 1, 0, 1));
    EXPECT_TRUE(ColourNear(Pixel(50, 50), 0xFFFF00));
    EXPECT_TRUE(ColourNear(Pixel(90, 50), 0));
    drawer->EndFrame();
}

}  // namespace
}  // namespace gl_test
