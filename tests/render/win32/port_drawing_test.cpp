// The drawing object's GDI path drawn into a surface's DIB section and read back.
#include "foundation/core/lstring.h"
#include "render/port/small_drawings.h"
#include "surface_fixture.h"

namespace render_test {
namespace {

using PortDrawingTest = DrawingSurfaceTest;

TEST_F(PortDrawingTest, ColourConversions) {
    EXPECT_EQ(ColorRefFromRGB(TRGBColor(65535, 32768, 0)), 0x020080FFu);
    EXPECT_EQ(RGBFromColorRef(0x00FFFFFF), TRGBColor(65280, 65280, 65280));
}

TEST_F(PortDrawingTest, CopyLinesIncludeTheirEndPixelXorLinesDoNot) {
    Begin(20, 10);
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.MovePenTo(2, 2);
    gdi.DrawLineTo(8, 2);
    EXPECT_EQ(At(2, 2), kBlack);
    EXPECT_EQ(At(8, 2), kBlack);   // the end pixel
    EXPECT_EQ(At(9, 2), kWhite);
    gdi.SetDrawMode(2);   // xor: black inverts
    gdi.MovePenTo(2, 5);
    gdi.DrawLineTo(8, 5);
    EXPECT_EQ(At(2, 5), kBlack);
    EXPECT_EQ(At(7, 5), kBlack);
    EXPECT_EQ(At(8, 5), kWhite);   // left out in xor mode
    EXPECT_EQ(gdi.ReadPenState().location.h, 8);
}

TEST_F(PortDrawingTest, HiddenPenMovesWithoutDrawing) {
    Begin(20, 10);
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.MovePenTo(1, 1);
    gdi.HidePen();
    gdi.DrawLineTo(10, 1);
    gdi.ShowPen();
    EXPECT_EQ(InkInRow(1, 0, 20), 0);
    EXPECT_EQ(gdi.ReadPenState().location.h, 10);
}

TEST_F(PortDrawingTest, FarLineEndsAreClampedAndStillDrawn) {
    Begin(20, 10);
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.MovePenToF(FPoint{3, -40000});
    gdi.DrawLineToF(FPoint{3, 40000});
    EXPECT_EQ(InkInRow(3, 0, 20), 20);   // the line crosses the whole surface
    EXPECT_EQ(gdi.ReadPenState().location.h, 32767);
}

TEST_F(PortDrawingTest, RectanglesCoverTheirDocumentedPixels) {
    Begin(30, 30);
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.FillRectNoOutline(FRect(2, 3, 6, 8));   // columns 3..7, rows 2..5
    EXPECT_EQ(At(3, 2), kBlack);
    EXPECT_EQ(At(7, 5), kBlack);
    EXPECT_EQ(At(8, 5), kWhite);
    EXPECT_EQ(At(7, 6), kWhite);
    EXPECT_EQ(At(2, 2), kWhite);

    gdi.OutlineRect(FRect(10, 10, 15, 20));   // outline of columns 10..19, rows 10..14
    EXPECT_EQ(At(10, 10), kBlack);
    EXPECT_EQ(At(19, 14), kBlack);
    EXPECT_EQ(At(20, 14), kWhite);
    EXPECT_EQ(At(15, 12), kWhite);   // hollow

    gdi.InvertRectArea(FRect(20, 20, 22, 23));   // columns 20..23, rows 20..22
    EXPECT_EQ(At(23, 22), kBlack);
    EXPECT_EQ(At(24, 22), kWhite);
    EXPECT_EQ(At(23, 23), kWhite);
}

TEST_F(PortDrawingTest, PatternsPaintForegroundAndBackground) {
    Begin(20, 20);
    TTavrinGDI& gdi = TTavrinGDI::Get();
    const TRGBColor red(0xFFFF, 0, 0), blue(0, 0, 0xFFFF);
    gdi.SetDrawColor(&red);
    gdi.SetBackgroundColor(blue);
    const uint8_t solid[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    const uint8_t empty[8] = {};
    gdi.FillRectWithPattern(FRect(0, 0, 4, 4), solid);
    gdi.FillRectWithPattern(FRect(0, 10, 4, 14), empty);
    EXPECT_EQ(At(1, 1), 0x00FF0000u);
    EXPECT_EQ(At(11, 1), 0x000000FFu);
    EXPECT_EQ(At(3, 4), 0x00FF0000u);    // the bottom row is included
    EXPECT_EQ(At(4, 1), kWhite);

    // A checkerboard pen pattern fills in both colours; while printing it fills solid grey.
    const uint8_t checker[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
    gdi.SetPenPattern(checker);
    gdi.FillRectNoOutline(FRect(8, 0, 16, 8));
    EXPECT_NE(At(0, 8), At(1, 8));
    gdi.SetSolidFills(true);
    gdi.MarkBrushStale();
    gdi.FillRectNoOutline(FRect(8, 10, 16, 18));
    gdi.SetSolidFills(false);
    EXPECT_EQ(At(10, 8), 0x00C0C0C0u);
    EXPECT_EQ(At(11, 9), 0x00C0C0C0u);
}

TEST_F(PortDrawingTest, ClipKeepsDrawingInside) {
    Begin(20, 20);
    ClipPortToRect(QDRect{5, 5, 10, 10});
    TTavrinGDI::Get().FillRectNoOutline(FRect(0, 0, 19, 19));
    EXPECT_EQ(At(5, 5), kBlack);
    EXPECT_EQ(At(9, 9), kBlack);
    EXPECT_EQ(At(10, 9), kWhite);
    EXPECT_EQ(At(4, 5), kWhite);
    EXPECT_EQ(At(0, 0), kWhite);
}

TEST_F(PortDrawingTest, SurfaceAwayFromTheOriginDrawsInLocalCoordinates) {
    // A surface for local (v 100..120, h 200..230).
    Begin(30, 20, QDRect{100, 200, 120, 230});
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.MovePenTo(205, 110);
    gdi.DrawLineTo(205, 110);   // a line to the pen's own point sets that pixel
    EXPECT_EQ(At(205, 110), kBlack);
    EXPECT_EQ(At(206, 110), kWhite);
    EXPECT_EQ(surface.GetPixelAt(5, 10), 0u);   // coordinates outside the surface read nothing
    EXPECT_EQ(surface.GetBounds().left, 200);
}

TEST_F(PortDrawingTest, TargetChangeMarksEverythingStaleButTheSameTargetNothing) {
    Begin(10, 10);
    TTavrinGDI& gdi = TTavrinGDI::Get();
    const TRGBColor green(0, 0xFFFF, 0);
    // Colour changes without a device context reach the next one through the stale flags.
    HDC dc = gdi.CurrentDC();
    gdi.SetTarget(nullptr, nullptr);
    gdi.SetDrawColor(&green);
    gdi.SetTarget(nullptr, dc);
    gdi.FillRectNoOutline(FRect(0, 0, 3, 3));
    EXPECT_EQ(At(1, 1), 0x0000FF00u);
    TRGBColor background;
    gdi.SetTarget(nullptr, nullptr);
    gdi.GetBackgroundColor(background);
    EXPECT_EQ(background, TRGBColor());   // black without a device context
}

}  // namespace
}  // namespace render_test

namespace render_test {
namespace {

TEST_F(PortDrawingTest, CrossMarkerAndBevelFrame) {
    Begin(120, 120);
    const LStr255 empty("");
    DrawCrossMarker(QDPoint{100, 50}, empty.PStringPtr());
    EXPECT_EQ(At(46, 100), kBlack);
    EXPECT_EQ(At(54, 100), kBlack);
    EXPECT_EQ(At(50, 96), kBlack);
    EXPECT_EQ(At(50, 104), kBlack);
    EXPECT_EQ(At(44, 100), kWhite);
    EXPECT_EQ(GetCurrentPort()->pen.size.h, 1);

    DrawBevelFrame(QDRect{0, 0, 10, 10});
    EXPECT_EQ(At(0, 0), 0x00222222u);   // outer top, h 0 to 9
    EXPECT_EQ(At(9, 0), 0x00222222u);
    EXPECT_EQ(At(5, 9), 0x00111111u);   // bottom on v 9
    EXPECT_EQ(At(5, 1), 0x00555555u);   // inner top
    EXPECT_EQ(At(5, 5), 0x00444444u);   // the panel
    EXPECT_EQ(At(10, 5), kWhite);

    TTavrinGDI::Get().MovePenTo(20, 50);
    DrawEtchedLineTo(60, 50);
    EXPECT_EQ(At(40, 50), 0x00919191u);   // 0x9088 rounds to 0x91
    EXPECT_EQ(At(40, 51), kWhite);
    EXPECT_EQ(TTavrinGDI::Get().ReadPenState().location.v, 51);
}

}  // namespace
}  // namespace render_test
