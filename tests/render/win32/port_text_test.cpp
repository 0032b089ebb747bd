// Text through the drawing object: fonts chosen at start-up, the pen's advance, styles,
// alignment and turned text, read back from a surface.
#include "foundation/core/lstring.h"
#include "render/port/font_face.h"
#include "surface_fixture.h"
#include <cstring>
#include <string>
#include <windows.h>

namespace render_test {
namespace {

class PortTextTest : public DrawingSurfaceTest {
protected:
    // Ink bounds of everything not white: {top, left, bottom, right}, exclusive ends.
    QDRect InkBounds(int16_t width, int16_t height) {
        QDRect box{32767, 32767, -32768, -32768};
        for (int16_t v = 0; v < height; ++v)
            for (int16_t h = 0; h < width; ++h)
                if (At(h, v) != kWhite) {
                    box.top = std::min(box.top, v);
                    box.left = std::min(box.left, h);
                    box.bottom = std::max<int16_t>(box.bottom, int16_t(v + 1));
                    box.right = std::max<int16_t>(box.right, int16_t(h + 1));
                }
        return box;
    }
    int Ink(int16_t width, int16_t height) {
        int count = 0;
        for (int16_t v = 0; v < height; ++v) count += InkInRow(v, 0, width);
        return count;
    }
    void UseFont(int16_t size, int16_t style) {
        TTavrinGDI& gdi = TTavrinGDI::Get();
        gdi.SetFontName(DefaultFamilyName());
        gdi.SetTextSize(size);
        gdi.SetTextStyle(style);
    }
};

TEST_F(PortTextTest, StartUpFamiliesAreInstalledFaces) {
    EXPECT_GT(DefaultFamilyName().Length(), 0);
    EXPECT_TRUE(IsFontInstalled(DefaultFamilyName())) << std::string(reinterpret_cast<const char*>(
                                                              DefaultFamilyName().TextPtr()), DefaultFamilyName().Length());
    EXPECT_EQ(SystemFamilyName().Length(), DefaultFamilyName().Length());
    EXPECT_FALSE(IsFontInstalled(LStr255("No Such Family Here")));
    TFontFace face;
    EXPECT_EQ(face.GetKind(), TFontFace::kDefaultFamily);
    EXPECT_EQ(face.GetSize(), 9);
    face.SetName(LStr255(""));
    EXPECT_EQ(face.GetKind(), TFontFace::kDefaultFamily);
    face.SetName(LStr255("Verdana"));
    EXPECT_EQ(face.GetKind(), TFontFace::kNamedFamily);
}

TEST_F(PortTextTest, FaceSizesAreScaledAndTruncated) {
    Begin(10, 10);
    TFontFace face;
    face.ApplyToPort(1.5);
    EXPECT_EQ(GetCurrentPort()->textSize, 13);
}

TEST_F(PortTextTest, DrawingAdvancesThePenByTheMeasuredWidth) {
    Begin(200, 40);
    UseFont(14, 0);
    TTavrinGDI& gdi = TTavrinGDI::Get();
    const LStr255 text("Sirius");
    const int32_t width = gdi.MeasurePString(text.PStringPtr());
    ASSERT_GT(width, 10);
    gdi.MovePenTo(10, 25);
    gdi.DrawPString(text.PStringPtr());
    EXPECT_EQ(gdi.ReadPenState().location.h, 10 + width);
    EXPECT_EQ(gdi.ReadPenState().location.v, 25);
    const QDRect ink = InkBounds(200, 40);
    EXPECT_GE(ink.left, 10);
    EXPECT_LE(ink.right, 10 + width + 1);
    EXPECT_LE(ink.bottom, 25 + 5);   // the baseline is on the pen: only descenders below
    // A second string follows the first.
    gdi.DrawPString(text.PStringPtr());
    EXPECT_GT(InkBounds(200, 40).right, 10 + width + 2);
}

// Bayer letters are drawn in the symbol family: the port must get a face that has the Greek
// letter, the symbol font itself or, where it is not installed, a stand-in in its Greek set
// (asked for in the default set, the mapper gave a Latin face that drew "h" for eta).
TEST_F(PortTextTest, TheSymbolFamilyDrawsGreekLetters) {
    Begin(40, 40);
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.SetFontName(SymbolFamilyName());
    gdi.SetTextSize(14);
    gdi.RealizeFont();
    HDC dc = gdi.CurrentDC();
    const std::string eta = SymbolFamilyText("h");
    WCHAR wide[2] = {};
    ASSERT_EQ(MultiByteToWideChar(GetTextCharset(dc) == GREEK_CHARSET ? 1253 : CP_ACP, 0, eta.data(), 1, wide, 2), 1);
    if (GetTextCharset(dc) != SYMBOL_CHARSET) EXPECT_EQ(wide[0], 0x03B7) << "the eta drawn is not an eta";
    WORD glyph = 0;
    ASSERT_EQ(GetGlyphIndicesA(dc, eta.data(), 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS), 1u);
    EXPECT_NE(glyph, 0xFFFF) << "the face has no glyph for the letter";
    // Text in other families is left as it is.
    EXPECT_EQ(RequestForFamily("Verdana").charSet, ANSI_CHARSET);
    EXPECT_EQ(RequestForFamily("Verdana").face, "Verdana");
}

TEST_F(PortTextTest, BoldStyleDrawsHeavierText) {
    Begin(200, 40);
    TTavrinGDI& gdi = TTavrinGDI::Get();
    const LStr255 text("Betelgeuse");
    UseFont(16, 0);
    gdi.MovePenTo(5, 25);
    gdi.DrawPString(text.PStringPtr());
    const int plain = Ink(200, 40);
    Begin(200, 40);
    UseFont(16, 1);
    gdi.MovePenTo(5, 25);
    gdi.DrawPString(text.PStringPtr());
    EXPECT_GT(Ink(200, 40), plain + plain / 10);
}

TEST_F(PortTextTest, AlignmentMovesTheStart) {
    Begin(300, 40);
    UseFont(14, 0);
    TTavrinGDI& gdi = TTavrinGDI::Get();
    const LStr255 text("Vega");
    const int32_t width = gdi.MeasurePString(text.PStringPtr());
    gdi.DrawPStringAligned(FPoint{25, 150}, text.PStringPtr(), 2);
    QDRect ink = InkBounds(300, 40);
    EXPECT_NEAR(ink.left, 150 - width / 2, 2);
    Begin(300, 40);
    UseFont(14, 0);
    gdi.DrawPStringAligned(FPoint{25, 150}, text.PStringPtr(), 7);   // left-aligned
    ink = InkBounds(300, 40);
    EXPECT_NEAR(ink.left, 150, 2);
    Begin(300, 40);
    UseFont(14, 0);
    gdi.DrawPStringAligned(FPoint{25, 150}, text.PStringPtr(), 1);
    ink = InkBounds(300, 40);
    EXPECT_NEAR(ink.right, 150, 2);
}

TEST_F(PortTextTest, TurnedTextRunsAcrossAndLeavesThePen) {
    Begin(120, 120);
    UseFont(14, 0);
    TTavrinGDI& gdi = TTavrinGDI::Get();
    gdi.MovePenTo(3, 3);
    const LStr255 text("Aldebaran");
    EXPECT_EQ(gdi.DrawPStringRotated(FPoint{10, 40}, text.PStringPtr(), 90.0), 0);
    const QDRect ink = InkBounds(120, 120);
    // Turned a quarter: taller than wide, starting 12 pixels right of the point.
    EXPECT_GT(ink.bottom - ink.top, 2 * (ink.right - ink.left));
    // Turned clockwise the text runs down from 12 pixels right of the point, its glyphs
    // reaching back to the left of that.
    EXPECT_LE(ink.right, 54);
    EXPECT_GE(ink.left, 30);
    EXPECT_EQ(gdi.ReadPenState().location.h, 3);
}

}  // namespace
}  // namespace render_test
