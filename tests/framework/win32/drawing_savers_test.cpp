// Stack savers, the device loop and text on a real window's port.
#include "framework/drawing/device_loop.h"
#include "framework/drawing/savers.h"
#include "framework/drawing/text_drawing.h"
#include "pane_test_support.h"
#include <cstring>

namespace pane_test {
namespace {

// Changes drawing state on a real window's port inside a nested block, lets the savers'
// destructors run at the closing brace, and then reads the port, the shared drawing object or the
// pixels themselves to see what came back. The fixture makes the host window's port current before
// a test body runs and keeps it in port, so calls that name no port act on that one. State set
// ahead of the inner block is the value expected after it. The text tests measure with the real
// font and compare against those measurements, not fixed widths. The conversion test at the end
// uses no window.
class DrawingPortTest : public PaneTest {
protected:
    // The base set-up comes first because host is used right after it. If the port cannot be
    // restored, the fatal assertion ends SetUp and the test body does not run with a null port.
    void SetUp() override {
        PaneTest::SetUp();
        ASSERT_TRUE(host->RestorePortState());
        port = GetCurrentPort();
    }
    GrafPtr port = nullptr;
};

TEST_F(DrawingPortTest, NestedTextStateSaversRestoreTheOuterStateLast) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.SetTextSize(12);
    gdi.SetFontName(LStr255("Outer"));
    {
        StTextStateSaver outer;
        gdi.SetTextSize(20);
        gdi.SetTextStyle(1);
        gdi.SetFontName(LStr255("Middle"));
        {
            StTextStateSaver inner;
            gdi.SetTextSize(30);
            gdi.SetFontName(LStr255("Inner"));
        }
        // The inner saver was built after size 20 and "Middle" were set, so its end gives back
        // those values, not the outermost 12 and "Outer".
        EXPECT_EQ(port->textSize, 20);
        // The name carries its length in byte 0, so index 1 is its first character.
        EXPECT_EQ(gdi.GetFontName()[1], 'M');
    }
    EXPECT_EQ(port->textSize, 12);
    // The test sets no style before the outer saver, so this also relies on the port starting with
    // style 0.
    EXPECT_EQ(port->textStyle, 0);
    EXPECT_EQ(gdi.GetFontName()[1], 'O');
    // The first size and name were set before either saver existed, so no saver undoes them; they
    // are replaced by hand once both scopes have closed.
    gdi.SetFontName(LStr255(""));
    gdi.SetTextSize(0);
}

TEST_F(DrawingPortTest, ColourPenClipAndOriginComeBack) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    TRGBColor blue(0, 0, 0xFFFF);
    gdi.SetDrawColor(&blue);
    gdi.MovePenTo(3, 4);
    ClipPortToRect(QDRect{0, 0, 50, 50});
    SetPortOrigin(0, 0);
    {
        // Destructors run in reverse order: origin, then clip, then pen. The clip is therefore put
        // back when the origin is again 0, 0, the one it was recorded under.
        StPenColorSaver pen;
        StClipRegionSaver clip;
        StPortOriginSaver origin(port);
        pen.SetBlackOnWhite();
        gdi.MovePenTo(40, 40);
        // Rectangles are given as top, left, bottom, right. The recorded clip spans 0 to 50 and
        // this one 10 to 100, so what remains is 10 to 50 both ways.
        clip.ClipToIntersection(QDRect{10, 10, 100, 100});
        SetPortOrigin(25, 35);
        TRGBColor now;
        gdi.GetDrawColor(now);
        EXPECT_EQ(now, TRGBColor(0, 0, 0));
        StRegion current;
        GetPortClip(current);
        // The origin has moved to 25, 35 by now, yet the bounds still read 10 and 50: moving the
        // origin does not shift the clip's coordinates.
        EXPECT_EQ(GetRegionBounds(current).right, 50);   // within the recorded clip
        EXPECT_EQ(GetRegionBounds(current).left, 10);
    }
    TRGBColor after;
    gdi.GetDrawColor(after);
    EXPECT_EQ(after, blue);
    EXPECT_EQ(port->pen.location.h, 3);
    EXPECT_EQ(port->pen.location.v, 4);
    EXPECT_EQ(port->origin.h, 0);
    EXPECT_EQ(port->origin.v, 0);
    StRegion clip;
    GetPortClip(clip);
    EXPECT_EQ(GetRegionBounds(clip).left, 0);
    EXPECT_EQ(GetRegionBounds(clip).right, 50);
}

TEST_F(DrawingPortTest, HiddenPenDrawsNothingUntilItsScopeEnds) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    TRGBColor black(0, 0, 0);
    gdi.SetDrawColor(&black);
    HDC dc = static_cast<HDC>(port->dc);
    RECT white{0, 0, 100, 100};
    // Plain GDI paints the background, so the pixel read later has a known colour whatever the
    // window showed before.
    FillRect(dc, &white, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    {
        StHiddenPen hidden;
        gdi.MovePenTo(10, 20);
        gdi.DrawLineTo(60, 20);
    }
    // GDI may hold a thread's drawing calls in a batch; flushing carries them out before the pixel
    // is read.
    GdiFlush();
    EXPECT_EQ(GetPixel(dc, 30, 20), RGB(255, 255, 255));
    // The same line is drawn again with the saver gone. It shows that the pixel stayed white
    // because of the hidden pen and not because the line misses it.
    gdi.MovePenTo(10, 20);
    gdi.DrawLineTo(60, 20);
    GdiFlush();
    EXPECT_EQ(GetPixel(dc, 30, 20), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(dc, 60, 20), RGB(0, 0, 0));   // the end point is part of the line
}

TEST_F(DrawingPortTest, DeviceLoopVisitsTheScreenAndRestoresTheClip) {
    // The clip is made wider than the loop's rectangle, so a right edge of 200 at the end can be
    // told from the 50 in force during a pass.
    ClipPortToRect(QDRect{0, 0, 200, 200});
    int passes = 0;
    {
        StDeviceLoop loop(QDRect{10, 10, 50, 50});
        int16_t depth = 0;
        // NextDepth both moves to the next pass and fills depth, so depth means something only
        // after it has returned true.
        while (loop.NextDepth(depth)) {
            ++passes;
            EXPECT_GT(depth, 0);
            StRegion clip;
            GetPortClip(clip);
            QDRect bounds = GetRegionBounds(clip);
            EXPECT_EQ(bounds.left, 10);
            EXPECT_EQ(bounds.bottom, 50);
        }
    }
    // Without this check a loop that made no pass would succeed, since the expectations inside it
    // would not run. The number of passes may differ with the screens present.
    EXPECT_GE(passes, 1);
    StRegion clip;
    GetPortClip(clip);
    EXPECT_EQ(GetRegionBounds(clip).right, 200);
    GDHandle device = GetFirstDevice();
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(IsActiveScreenDevice(device));
    EXPECT_TRUE(IsColorPort(port));
    EXPECT_EQ(GetPortPixelDepth(port), port->pixelDepth);
    EXPECT_EQ(GetPortPixelDepth(nullptr), 1);
}

TEST_F(DrawingPortTest, PortSaverAndTargetSaverPutTheTargetBack) {
    HWND before = TTavrinGDI::Get().CurrentWindow();
    {
        // The target saver is built first and so destroyed last: the port comes back before the
        // target does.
        StGraphicsTargetSaver target;
        StPortSaver saver(nullptr);
        EXPECT_EQ(GetCurrentPort(), nullptr);
        TTavrinGDI::Get().SetTarget(nullptr, nullptr);
    }
    EXPECT_EQ(GetCurrentPort(), port);
    EXPECT_EQ(TTavrinGDI::Get().CurrentWindow(), before);
}

TEST_F(DrawingPortTest, RealFontBreaksAndDrawsText) {
    const char* text = "Betelgeuse Rigel";
    int16_t whole = TTavrinGDI::Get().MeasureText(text, 16);
    int16_t firstWord = TTavrinGDI::Get().MeasureText(text, 11);   // with its blank
    ASSERT_GT(firstWord, 0);
    int32_t lineLength = 0;
    // A text must be narrower than the width to fit, hence the extra pixel; at exactly whole it
    // would be broken.
    EXPECT_EQ(BreakTextLine(text, 16, whole + 1, lineLength), kWholeTextFits);
    EXPECT_EQ(BreakTextLine(text, 16, firstWord, lineLength), kBrokenAtBlank);
    EXPECT_EQ(lineLength, 11);
    FontMetricsRecord metrics;
    TTavrinGDI::Get().GetFontMetrics(metrics);
    int16_t lineHeight = int16_t(metrics.ascent + metrics.descent + metrics.leading);
    // The height is one ascent and leading plus a full line height for each of the two lines,
    // "Betelgeuse " and "Rigel". With metrics 9, 3 and 2 that would be 11 + 28 = 39.
    EXPECT_EQ(MeasureTextHeight(text, 16, firstWord), metrics.ascent + metrics.leading + 2 * lineHeight);

    HDC dc = static_cast<HDC>(port->dc);
    RECT area{0, 0, 300, 200};
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    TRGBColor black(0, 0, 0);
    TTavrinGDI::Get().SetDrawColor(&black);
    DrawTextJustified(text, 16, QDRect{0, 0, 200, firstWord}, teFlushLeft);
    GdiFlush();
    int dark = 0;
    // Glyph shapes depend on the installed font, so the pixels of both lines are searched for
    // anything that is not white.
    for (int y = 0; y < 2 * lineHeight; ++y)
        for (int x = 0; x < firstWord; ++x) dark += GetPixel(dc, x, y) != RGB(255, 255, 255);
    EXPECT_GT(dark, 0);

    // Byte 0 is the length, 16, and the text follows without a terminator.
    unsigned char name[256] = {16};
    std::memcpy(name + 1, text, 16);
    EXPECT_EQ(FitStringToWidth(whole + 1, name), kStringFits);
    EXPECT_EQ(FitStringToWidth(firstWord, name), kStringShortened);
    // The string is shortened in place and its length byte updated, so name[0] now indexes the
    // last character, a dot of the ellipsis.
    EXPECT_EQ(name[name[0]], '.');
    EXPECT_LE(TTavrinGDI::Get().MeasurePString(name), firstWord);
}

TEST(TextConversion, AnsiAndWideRoundTrip) {
    const char text[] = "Sirius A";
    int32_t count = 0;
    auto wide = AnsiToWideAlloc(text, 8, count);
    ASSERT_EQ(count, 8);
    EXPECT_EQ(wide[7], L'A');
    int32_t bytes = 0;
    auto back = WideToAnsiAlloc(wide.get(), count, bytes);
    ASSERT_EQ(bytes, 8);
    EXPECT_EQ(std::string(back.get(), size_t(bytes)), "Sirius A");
    // count still holds 8 here, so the zero below must have been written by this call.
    AnsiToWideAlloc(text, 0, count);
    EXPECT_EQ(count, 0);
}

}  // namespace
}  // namespace pane_test
