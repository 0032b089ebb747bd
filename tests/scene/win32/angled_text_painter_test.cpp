// Turned text on the software frame, through a GDI font and through the texture font, read
// back from real DIB sections and an OpenGL frame.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "render/pixels/pixel_formats.h"
#include "render/port/font_face.h"
#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"
#include "scene/labels/win32/angled_text_painter.h"
#include "scene/layers/sky_background.h"
#include "tests/render/win32/opengl_fixture.h"

namespace {

// Angles are in radians, and a positive one turns the text clockwise on the screen, where v grows
// downward.
constexpr double kQuarterTurn = std::numbers::pi / 2;
constexpr int16_t kSide = 200;

// A sky of one colour that notes where it was asked.
class FlatSky : public TSkyBackground {
public:
    int16_t GetSkyMagnitude() const override { return 600; }
    void PaintBackground(TScene*) override {}
    void GetSkyColour(TScene*, TRGBColor& out, FPoint point) override {
        out = colour;
        askedAt = point;
        // The count tells the paths apart: the bitmap path asks for the sky colour once for a
        // text, while the upright fallback and the OpenGL path do not ask at all.
        ++asked;
    }
    void NoteSunDrawn() override {}
    bool IsSunDrawn() const override { return false; }

    TRGBColor colour{0, 0, 0};
    FPoint askedAt{-1, -1};
    int asked = 0;
};

LStr255 Name(const char* text) { return LStr255(text); }

// Two frames of the screen's format, black, with the drawing object's target and port put
// back afterwards.
class AngledTextPainterTest : public testing::Test {
protected:
    void SetUp() override {
        // The drawing object is one for the whole program and BeginDrawing redirects it, so its
        // port, target and font are noted before anything else.
        savedPort = GetCurrentPort();
        savedWindow = TTavrinGDI::Get().CurrentWindow();
        savedDC = TTavrinGDI::Get().CurrentDC();
        savedFont = TTavrinGDI::Get().GetFontName();
        // Both frames are allocated with the same arguments, so that they share one pixel format
        // and can be compared pixel by pixel.
        for (TScreenEnvironment* s : {&frame, &reference}) {
            ASSERT_TRUE(s->Allocate(2, QDRect{0, 0, kSide, kSide}, QDPoint{}, 0));
            Fill(*s, TRGBColor(0, 0, 0));
        }
        // The frame stays open for drawing while the test body runs. A test that draws elsewhere
        // has to close it or begin it again itself.
        frame.BeginDrawing();
    }
    void TearDown() override {
        // The frames are finished first, so that the saved port, target and font are the last
        // thing set on the shared drawing object.
        frame.FinishDrawing();
        reference.FinishDrawing();
        TTavrinGDI::Get().SelectToolboxPort(savedPort);
        TTavrinGDI::Get().SetTarget(savedWindow, savedDC);
        TTavrinGDI::Get().SetFontName(savedFont);
    }
    static void Fill(TScreenEnvironment& s, const TRGBColor& colour) {
        // The colour is converted once, by the frame's own format, which lets the same loop fill
        // frames of 16 and 32 bits.
        const uint32_t pixel = s.ColorToPixel(colour);
        for (int16_t v = 0; v < kSide; ++v)
            for (int16_t h = 0; h < kSide; ++h) s.SetPixelAt(h, v, pixel);
    }
    static uint32_t At(TScreenEnvironment& s, int h, int v) {
        // GDI may hold drawing calls back in a batch. They have to be flushed before the memory of
        // a DIB section is read directly, or the latest text could be absent.
        GdiFlush();
        TRGBColor c;
        s.GetColorAt(int16_t(h), int16_t(v), c);
        // Packs the high byte of each 16-bit component as 0xRRGGBB, whatever the frame's depth: a
        // blue of 0x4000 alone reads as 0x000040.
        return uint32_t(c.Red() >> 8) << 16 | uint32_t(c.Green() >> 8) << 8 | uint32_t(c.Blue() >> 8);
    }
    // Text pixels: red or green well above the dark skies used here.
    static bool IsInk(uint32_t p) { return std::max(p >> 16 & 0xFF, p >> 8 & 0xFF) > 0x40; }
    // Ink pixels of the rectangle (exclusive ends).
    static int Ink(TScreenEnvironment& s, int top, int left, int bottom, int right) {
        int count = 0;
        // The rectangle is clipped to the frame, so callers may pass bounds computed from font
        // metrics that run past an edge; one wholly outside counts as no ink.
        for (int v = std::max(top, 0); v < std::min<int>(bottom, kSide); ++v)
            for (int h = std::max(left, 0); h < std::min<int>(right, kSide); ++h) count += IsInk(At(s, h, v));
        return count;
    }
    // Ink bounds {top, left, bottom, right}, exclusive ends.
    static QDRect InkBounds(TScreenEnvironment& s) {
        // The box starts inside out so that the first ink pixel sets all four sides: one pixel at
        // v 7, h 5 gives {7, 5, 8, 6}. Without ink it stays {200, 200, 0, 0}, whose bottom of 0
        // fails the baseline checks.
        QDRect box{kSide, kSide, 0, 0};
        for (int16_t v = 0; v < kSide; ++v)
            for (int16_t h = 0; h < kSide; ++h)
                if (IsInk(At(s, h, v))) {
                    box.top = std::min(box.top, v);
                    box.left = std::min(box.left, h);
                    // The sum v + 1 is an int, so it is cast back to the type of the box's fields
                    // before the two are compared.
                    box.bottom = std::max<int16_t>(box.bottom, int16_t(v + 1));
                    box.right = std::max<int16_t>(box.right, int16_t(h + 1));
                }
        return box;
    }
    void UsePainter(double scale, bool gdiMode) {
        // Attach comes first because it settles the path, bitmap or GDI font, and whether the
        // painter is ready; the font is then set at the same scale. White text matters to IsInk,
        // which looks only at red and green.
        painter.Attach(nullptr, &sky, scale, gdiMode);
        painter.SetFont(DefaultFamilyName(), 16, white, scale, 0);
    }
    void DrawText(const char* text, FPoint point, double angle) {
        FontMetricsRecord info;
        const int16_t width = painter.MeasureText(Name(text), info);
        painter.Draw(Name(text), point, angle, width, info, &frame);
    }

    const TRGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
    TScreenEnvironment frame, reference;
    FlatSky sky;
    // The painter keeps a pointer to the sky it is attached to. Declared after the sky, it is
    // destroyed before it.
    TAngledTextPainter painter;
    GrafPtr savedPort = nullptr;
    HWND savedWindow = nullptr;
    HDC savedDC = nullptr;
    LStr255 savedFont;
};

TEST_F(AngledTextPainterTest, AngleZeroOnTheBitmapPathIsTheUprightTextAtItsBaselineStart) {
    UsePainter(1.0, false);
    ASSERT_TRUE(painter.IsReady());
    ASSERT_TRUE(painter.HasOffscreen());
    // An FPoint is given as v, then h: this is 60 down and 30 across. MovePenTo below takes the
    // same place the other way round, as 30, 60.
    const FPoint point{60, 30};
    FontMetricsRecord info;
    const int16_t width = painter.MeasureText(Name("Hello 42"), info);
    ASSERT_GT(width, 20);
    ASSERT_GT(info.ascent, 8);
    painter.Draw(Name("Hello 42"), point, 0.0, width, info, &frame);
    // The drawing object draws where it drew before, in its own font.
    EXPECT_EQ(TTavrinGDI::Get().CurrentDC(), frame.GetDC());
    EXPECT_EQ(GetCurrentPort(), frame.GetPort());

    // The same text is now drawn by the drawing object itself, as the model for the comparison.
    // That object serves one frame at a time, so the reference takes it over here and the frame is
    // begun again afterwards.
    reference.BeginDrawing();
    TTavrinGDI& gdi = TTavrinGDI::Get();
    TFontFace face;
    face.SetName(DefaultFamilyName());
    face.SetSize(16);
    face.ApplyToPort(1.0);
    gdi.SetDrawColor(&white);
    gdi.MovePenTo(30, 60);
    // DrawPString wants a Pascal string, whose length byte lies just before the first character;
    // hence the step back from TextPtr. The temporary string lives until the call returns.
    gdi.DrawPString(Name("Hello 42").TextPtr() - 1);
    reference.FinishDrawing();
    frame.BeginDrawing();

    // Guards the comparison below, since two frames that both stayed black would also show no
    // differing pixel.
    ASSERT_GT(Ink(reference, 0, 0, kSide, kSide), 40);
    int differing = 0;
    for (int v = 0; v < kSide; ++v)
        for (int h = 0; h < kSide; ++h) differing += At(frame, h, v) != At(reference, h, v);
    EXPECT_EQ(differing, 0);
    const QDRect ink = InkBounds(frame);
    EXPECT_EQ(ink.bottom, 60) << "no descender in the text: its ink ends on the baseline";
    EXPECT_GE(ink.left, 30);
    // The few pixels of slack leave room for the left bearing of the H.
    EXPECT_LE(ink.left, 33);
}

TEST_F(AngledTextPainterTest, TheTextBoxLiesOnTheSkyColourAtThePoint) {
    // A dark blue sky makes the text's box visible against the black frame, yet does not count as
    // ink.
    sky.colour = TRGBColor(0, 0, 0x4000);
    UsePainter(1.0, false);
    const FPoint point{60, 30};
    FontMetricsRecord info;
    const int16_t width = painter.MeasureText(Name("ab"), info);
    painter.Draw(Name("ab"), point, 0.0, width, info, &frame);
    EXPECT_EQ(sky.asked, 1);
    EXPECT_EQ(sky.askedAt.v, 60);
    EXPECT_EQ(sky.askedAt.h, 30);
    const uint32_t blue = 0x40;
    // The box runs from ascent + 1 above the baseline to descent + 1 below it, width + 1 wide.
    EXPECT_EQ(At(frame, 30, 60 - info.ascent - 1), blue);
    EXPECT_EQ(At(frame, 30 + width, 60 + info.descent), blue);
    // With an ascent of 15, a descent of 4 and a width of 20, the box covers rows 44 to 64 and
    // columns 30 to 50, both ends included. The four black pixels lie one step outside it, at
    // column 51, column 29, row 43 and row 65.
    EXPECT_EQ(At(frame, 30 + width + 1, 60), 0u);
    EXPECT_EQ(At(frame, 29, 60), 0u);
    EXPECT_EQ(At(frame, 30, 60 - info.ascent - 2), 0u);
    EXPECT_EQ(At(frame, 30, 60 + info.descent + 1), 0u);
}

// The text turned a quarter clockwise runs down the screen from the point, its letters'
// tops to the right of the baseline.
class QuarterTurn : public AngledTextPainterTest, public testing::WithParamInterface<bool> {};

TEST_P(QuarterTurn, RunsDownwardFromThePoint) {
    // The parameter is the painter's GDI mode, so both paths must meet the same bounds, which
    // leave a few pixels for their different rasterising.
    UsePainter(1.0, GetParam());
    ASSERT_TRUE(painter.IsReady());
    const FPoint point{30, 100};
    FontMetricsRecord info;
    const int16_t width = painter.MeasureText(Name("HHHHHH"), info);
    ASSERT_GT(width, 40);
    painter.Draw(Name("HHHHHH"), point, kQuarterTurn, width, info, &frame);
    const QDRect ink = InkBounds(frame);
    EXPECT_GE(ink.top, 28);
    EXPECT_LE(ink.top, 34);
    EXPECT_GE(ink.bottom, 30 + width - 8);   // the last letter's right bearing
    EXPECT_LE(ink.bottom, 30 + width + 2);
    // The baseline now runs down column 100 and the letters rise to its right, so the ink spans
    // about one ascent from there, with a pixel allowed on the left.
    EXPECT_GE(ink.left, 99);
    EXPECT_LE(ink.right, 100 + info.ascent + 2);
    // For example, ink 60 high and 12 wide passes, as 60 exceeds 36; the same text upright would
    // fail.
    EXPECT_GT(ink.bottom - ink.top, 3 * (ink.right - ink.left)) << "a column, not a row";
    // The upright text would have stood right of the point, above the baseline.
    EXPECT_EQ(Ink(frame, 30 - info.ascent, 110 + info.ascent, 30, 100 + width), 0);
}

INSTANTIATE_TEST_SUITE_P(Paths, QuarterTurn, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "GDIFont" : "Bitmap"; });

TEST_F(AngledTextPainterTest, APainterWhoseOffscreenFailedDrawsEveryTextUpright) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // One painter is attached again for each scale, so every failed attempt must also leave it
    // unready whatever went before. The frame is cleared each time, or ink of the last round would
    // satisfy the checks.
    for (const double scale : {0.0, nan, 1000.0, -1.0}) {
        Fill(frame, TRGBColor(0, 0, 0));
        painter.Attach(nullptr, &sky, scale, false);
        EXPECT_FALSE(painter.IsReady()) << scale;
        EXPECT_FALSE(painter.HasOffscreen()) << scale;
        painter.SetFont(DefaultFamilyName(), 16, white, scale, 0);
        FontMetricsRecord info;
        // An unready painter measures nothing, which is why Draw is handed a width of 60 below
        // instead of this result.
        EXPECT_EQ(painter.MeasureText(Name("HHHHHH"), info), 0) << scale;
        TTavrinGDI& gdi = TTavrinGDI::Get();
        // The fallback draws through the drawing object, so its face, size and colour are set here
        // directly and do not depend on the painter that failed.
        gdi.SetFontName(DefaultFamilyName());
        gdi.SetTextSize(16);
        gdi.SetDrawColor(&white);
        painter.Draw(Name("HHHHHH"), FPoint{60, 30}, kQuarterTurn, 60, info, &frame);
        const QDRect ink = InkBounds(frame);
        EXPECT_EQ(ink.bottom, 60) << scale;
        EXPECT_GE(ink.left, 30) << scale;
        EXPECT_GT(ink.right - ink.left, 2 * (ink.bottom - ink.top)) << scale << ": upright, not turned";
    }
    // The upright fallback lays no box of sky colour under the text, so after all four scales the
    // sky has not been asked once.
    EXPECT_EQ(sky.asked, 0);
}

// The rasteriser maps only between frames of one depth: a frame of another depth gets the
// text upright rather than nothing.
TEST_F(AngledTextPainterTest, AFrameOfAnotherDepthStillShowsTheTextUpright) {
    UsePainter(1.0, false);
    ASSERT_TRUE(painter.HasOffscreen());
    // Hands the shared drawing object over: the frame is finished before another one begins
    // drawing.
    frame.FinishDrawing();
    TScreenEnvironment other;
    // Picks the depth the frame does not have, 32 bits beside a 16-bit frame and 16 bits
    // otherwise, so that the test works on a screen of either depth. The check after Allocate
    // confirms that they differ.
    const uint32_t format = frame.GetBitsPerPixel() == 16 ? kPixelFormatBGRA : kPixelFormatL565;
    ASSERT_TRUE(other.Allocate(2, QDRect{0, 0, kSide, kSide}, QDPoint{}, format));
    ASSERT_NE(other.GetBitsPerPixel(), frame.GetBitsPerPixel());
    Fill(other, TRGBColor(0, 0, 0));
    other.BeginDrawing();
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.SetFontName(DefaultFamilyName());
    gdi.SetTextSize(16);
    gdi.SetDrawColor(&white);
    FontMetricsRecord info;
    const int16_t width = painter.MeasureText(Name("HHHHHH"), info);
    painter.Draw(Name("HHHHHH"), FPoint{60, 30}, kQuarterTurn, width, info, &other);
    other.FinishDrawing();
    const QDRect ink = InkBounds(other);
    EXPECT_EQ(ink.bottom, 60);
    EXPECT_GT(ink.right - ink.left, 2 * (ink.bottom - ink.top));
}

TEST_F(AngledTextPainterTest, TheGDIFontPathLeavesTheDrawingObjectsFontAndColourInForce) {
    UsePainter(1.0, true);
    EXPECT_FALSE(painter.HasOffscreen());
    TTavrinGDI& gdi = TTavrinGDI::Get();
    HDC dc = gdi.CurrentDC();
    gdi.MovePenTo(10, 190);
    gdi.DrawPString(Name("x").TextPtr() - 1);   // the drawing object's font is now selected
    // To draw turned text the painter needs a font of its own in the device context. Comparing the
    // handle and the alignment before and after shows that it put both back.
    HGDIOBJ fontBefore = GetCurrentObject(dc, OBJ_FONT);
    const UINT alignBefore = GetTextAlign(dc);
    const TRGBColor red(0xFFFF, 0, 0);
    // Setting the painter's font also sets the drawing object's colour, so red is what must be in
    // force after Draw, not the white used before.
    painter.SetFont(DefaultFamilyName(), 16, red, 1.0, 0);
    painter.Draw(Name("HHHHHH"), FPoint{30, 100}, kQuarterTurn, 60, FontMetricsRecord{}, &frame);
    EXPECT_EQ(GetCurrentObject(dc, OBJ_FONT), fontBefore);
    EXPECT_EQ(GetTextAlign(dc), alignBefore);
    TRGBColor colour;
    gdi.GetDrawColor(colour);
    EXPECT_EQ(colour, red);

    // Upright text afterwards is upright, in the painter's face and colour.
    Fill(frame, TRGBColor(0, 0, 0));
    // No font or colour is set before this text; it shows what the painter has left behind.
    gdi.MovePenTo(20, 150);
    gdi.DrawPString(Name("HHHHHH").TextPtr() - 1);
    const QDRect ink = InkBounds(frame);
    EXPECT_EQ(ink.bottom, 150);
    EXPECT_GT(ink.right - ink.left, 2 * (ink.bottom - ink.top));
    // Red text on black has no green or blue even where its edges are smoothed, so a single pixel
    // with either would mean a wrong colour.
    int reddish = 0, other = 0;
    for (int v = ink.top; v < ink.bottom; ++v)
        for (int h = ink.left; h < ink.right; ++h) {
            const uint32_t p = At(frame, h, v);
            reddish += (p >> 16 & 0xFF) > 0xC0;
            other += (p >> 8 & 0xFF) > 0x40 || (p & 0xFF) > 0x40;
        }
    EXPECT_GT(reddish, 10);
    EXPECT_EQ(other, 0);
}

// On the OpenGL path the same angle turns the texture-font text the same way.
class AngledTextPainterGLTest : public gl_test::OpenGLTest {
protected:
    // The order is left, top, right, bottom, unlike Ink above, which takes top and left first. Any
    // pixel that is not black counts as lit.
    int LitIn(int left, int top, int right, int bottom) {
        int lit = 0;
        for (int v = top; v < bottom; ++v)
            for (int h = left; h < right; ++h) lit += Pixel(h, v) != 0;
        return lit;
    }
};

TEST_F(AngledTextPainterGLTest, AQuarterTurnRunsDownwardThroughTheTextureFont) {
    // The OpenGL frame must be open before Attach, which makes no offscreen while OpenGL is
    // drawing.
    BeginBlackFrame();
    TAngledTextPainter painter;
    FlatSky sky;
    painter.Attach(nullptr, &sky, 1.0, false);
    ASSERT_TRUE(painter.IsReady());
    EXPECT_FALSE(painter.HasOffscreen()) << "no offscreen while OpenGL draws";
    painter.SetFont(Name("Arial"), 20, TRGBColor(0xFFFF, 0xFFFF, 0xFFFF), 1.0, 0);
    FontMetricsRecord info;
    const int16_t width = painter.MeasureText(Name("IIIIIIII"), info);
    ASSERT_GT(width, 20);
    // No software frame is passed, as the letters go straight to the OpenGL frame.
    painter.Draw(Name("IIIIIIII"), FPoint{10, 100}, kQuarterTurn, width, info, nullptr);
    // The strip reaches 25 pixels to either side of the baseline at column 100, so the check fixes
    // the direction of the text rather than its exact place.
    EXPECT_GT(LitIn(75, 12, 125, 10 + width), 20);
    EXPECT_EQ(LitIn(75, 0, 125, 8), 0) << "nothing above the point";
    EXPECT_EQ(LitIn(130, 0, 200, 100), 0) << "nothing right of the column";
    drawer->EndFrame();
    EXPECT_EQ(sky.asked, 0);
}

}  // namespace
