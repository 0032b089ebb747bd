// The appearance theme on a real window: brushes, fill and text colours as the drawing
// object holds them, metrics, fonts, text boxes and separators read back from pixels,
// cursors, texture strip cells, and the window theme attachment on a pane and a window.
#include "support/win32/window_pixels.h"
#include "framework/controls/appearance_theme.h"
#include "framework/controls/window_theme_attachment.h"
#include "pane_test_support.h"
#include "window_test_fixture.h"
#include "foundation/values/rgb_color.h"
#include <windows.h>

namespace {

// A colour as the drawing object puts it on the screen.
COLORREF Drawn(uint16_t red, uint16_t green, uint16_t blue) {
    // GetPixel returns colours with a zero top byte, so without the mask an equal colour would
    // compare as different.
    return COLORREF(ColorRefFromRGB(TRGBColor(red, green, blue)) & 0x00FFFFFF);   // without the palette flag
}

using pane_test::MakePaneRecord;

// Moves each 8-bit channel into the high byte and leaves the low byte zero: 0xF0 becomes 0xF000,
// not 0xF0F0. Same compares exactly, so the theme has to widen system colours in this same way.
TRGBColor FromSystem(int index) {
    const COLORREF c = GetSysColor(index);
    return TRGBColor(uint16_t(GetRValue(c) << 8), uint16_t(GetGValue(c) << 8), uint16_t(GetBValue(c) << 8));
}

bool Same(const TRGBColor& a, const TRGBColor& b) {
    return a.Red() == b.Red() && a.Green() == b.Green() && a.Blue() == b.Blue();
}

class AppearanceTheme : public pane_test::PaneTest {
protected:
    void SetUp() override {
        PaneTest::SetUp();
        host->RestorePortState();
        // White ground lets the tests count dark pixels as drawn ones and recognise places that
        // nothing touched.
        Paint(RGB(255, 255, 255));
    }
    void Paint(COLORREF colour) {
        caelix_test::PaintWindowArea(host->Window(), RECT{0, 0, 400, 300}, colour);
    }
    COLORREF Pixel(int x, int y) {
        return caelix_test::WindowPixel(host->Window(), x, y);
    }
    // A pixel is dark only if all three channels are below 128, so pale edges of smoothed glyphs
    // are not counted. Right and bottom are exclusive, which makes a rectangle of zero width count
    // nothing.
    int DarkPixelsIn(const QDRect& r) {
        int dark = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                const COLORREF c = Pixel(x, y);
                if (GetRValue(c) < 128 && GetGValue(c) < 128 && GetBValue(c) < 128) ++dark;
            }
        return dark;
    }
};

TEST_F(AppearanceTheme, BackgroundBrushesGiveSystemOrFixedColours) {
    struct Case {
        int16_t brush;
        TRGBColor colour;
        int32_t result;
    };
    const TRGBColor face = FromSystem(COLOR_BTNFACE), window = FromSystem(COLOR_WINDOW);
    const TRGBColor white(0xFFFF, 0xFFFF, 0xFFFF), grey(0xF5F5, 0xF5F5, 0xF5F5);
    // Brushes 3 and 0 report kThemeUnsupported and yet set the button face colour, so a caller
    // that ignores the result still gets a usable background.
    const Case cases[] = {
        {-2, white, 0},  {1, face, 0},   {2, face, 0},   {5, face, 0},  {6, face, 0},
        {15, face, 0},   {51, face, 0},  {52, face, 0},  {7, window, 0}, {8, window, 0},
        {9, grey, 0},    {10, white, 0}, {3, face, kThemeUnsupported}, {0, face, kThemeUnsupported},
    };
    for (const Case& c : cases) {
        // No expected colour has these channels, so a call that leaves the background alone cannot
        // pass on the colour of the case before it.
        const TRGBColor before(0x1234, 0x1234, 0x1234);
        TTavrinGDI::Get().SetBackgroundColor(before);
        EXPECT_EQ(ThemeSetBackground(c.brush, 32, true), c.result) << c.brush;
        TRGBColor now;
        TTavrinGDI::Get().GetBackgroundColor(now);
        EXPECT_TRUE(Same(now, c.colour)) << c.brush << ": " << now.Red() << "," << now.Green() << "," << now.Blue();
    }
}

TEST_F(AppearanceTheme, FillAndTextColours) {
    TRGBColor colour;
    // Fill and text colours both end up in the one draw colour, which is why GetDrawColor reads
    // back either kind and each call replaces the one before.
    ThemeSetFillColour(-3);
    TTavrinGDI::Get().GetDrawColor(colour);
    EXPECT_TRUE(Same(colour, FromSystem(COLOR_HIGHLIGHT)));
    ThemeSetFillColour(4);
    TTavrinGDI::Get().GetDrawColor(colour);
    EXPECT_TRUE(Same(colour, FromSystem(COLOR_BTNFACE)));
    ThemeSetTextColor(2);
    TTavrinGDI::Get().GetDrawColor(colour);
    EXPECT_TRUE(Same(colour, TRGBColor(0x9999, 0x9999, 0x9999)));
    ThemeSetTextColor(3);
    TTavrinGDI::Get().GetDrawColor(colour);
    EXPECT_TRUE(Same(colour, TRGBColor(0, 0, 0)));
}

TEST_F(AppearanceTheme, MetricsAnswerTheirValuesAndLeaveOthersAlone) {
    struct Case {
        int32_t metric;
        int32_t value;
    };
    // -77 is the value preset by the loop. Metrics 7 and 0 still answer 0 as their result but
    // leave the variable untouched, so a caller has to initialise it and cannot rely on the result
    // to detect an unknown metric.
    const Case cases[] = {{6, 1}, {17, 9}, {22, 9}, {20, 21}, {50, 17}, {51, 17}, {7, -77}, {0, -77}};
    for (const Case& c : cases) {
        int32_t value = -77;
        EXPECT_EQ(ThemeGetMetric(c.metric, value), 0);
        EXPECT_EQ(value, c.value) << c.metric;
    }
}

TEST_F(AppearanceTheme, AnUnknownFontChangesNothingAndKeepsTheColours) {
    TTavrinGDI& gdi = TTavrinGDI::Get();
    // Size 31 and style 2 act as markers: font 4 must leave both as they are, while font 0 must
    // replace the size.
    gdi.SetTextSize(31);
    gdi.SetTextStyle(2);
    ThemeSetFont(4);
    EXPECT_EQ(GetCurrentPort()->textSize, 31);
    EXPECT_EQ(GetCurrentPort()->textStyle, 2);
    const TRGBColor red(0xFFFF, 0, 0);
    // Choosing a font must not disturb the draw colour, so red is set before the call and expected
    // after it.
    gdi.SetDrawColor(&red);
    ThemeSetFont(0);
    EXPECT_NE(GetCurrentPort()->textSize, 31);
    TRGBColor after;
    gdi.GetDrawColor(after);
    EXPECT_TRUE(Same(after, red));
}

TEST_F(AppearanceTheme, TextBoxesDrawOnlyIntoARectangleWithWidth) {
    // A Pascal string: the length byte 8, then eight letters. The literal is split because A is a
    // hex digit and would otherwise be taken into the escape as \x8A.
    const unsigned char text[] = "\x08" "Andromed";
    // Rectangles are given as top, left, bottom, right, so left and right are both 100 here. The
    // call still answers 0, and the wider area checked next shows that no text spilled out around
    // that edge.
    const QDRect empty{10, 100, 40, 100};
    EXPECT_EQ(ThemeDrawTextBox(text, empty, 0, 1, 0, true, 0), 0);
    EXPECT_EQ(DarkPixelsIn(QDRect{10, 90, 40, 160}), 0);
    const QDRect box{10, 10, 40, 150};
    ThemeSetTextColor(1);
    EXPECT_EQ(ThemeDrawTextBox(text, box, 0, 1, 0, true, 0), 0);
    // The exact number of glyph pixels depends on the font and its smoothing, so only a lower
    // bound is checked.
    EXPECT_GT(DarkPixelsIn(box), 10);
    int16_t baseline = -1;
    const QDPoint size = ThemeGetTextHeight(text, baseline, 0, 1);
    EXPECT_GT(size.v, 0);
    EXPECT_GT(size.h, 20);
    EXPECT_GE(baseline, 0);
    QDPoint wrapped{0, 30};   // v, h: wrapped to 30 pixels the word takes more lines
    ThemeMeasureText(text, 0, 1, true, wrapped, baseline);
    EXPECT_GE(wrapped.v, size.v);
}

TEST_F(AppearanceTheme, TheSeparatorIsOutlinedInTheColourOfItsState) {
    ThemeDrawSeparator(QDRect{20, 20, 30, 120}, 1);
    // The rectangle covers rows 20 to 29, so y 20 is its top edge and y 25 its inside. The second
    // separator starts at row 40, clear of the first.
    EXPECT_EQ(Pixel(50, 20), Drawn(0x7171, 0x8989, 0xABAB));
    EXPECT_EQ(Pixel(50, 25), RGB(255, 255, 255));   // outlined, not filled
    ThemeDrawSeparator(QDRect{40, 20, 50, 120}, 0);
    EXPECT_EQ(Pixel(50, 40), Drawn(0xBCBC, 0xBCBC, 0xABAB));
}

TEST_F(AppearanceTheme, CursorsOfTheListAndNoOthers) {
    ThemeSetCursor(15);
    // LoadCursorA hands out shared handles for the system cursors, so comparing handles is enough
    // to identify the shape.
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_SIZEWE));
    ThemeSetCursor(299);
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_SIZENS));
    // 42 is not in the list, so the cursor set by 299 has to stay.
    ThemeSetCursor(42);
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_SIZENS));
    ThemeSetCursor(8);   // the closed hand: the program's own cursor 308
    const HCURSOR closedHand = GetCursor();
    EXPECT_NE(closedHand, LoadCursorA(nullptr, IDC_SIZENS));
    ThemeSetCursor(0);
    ASSERT_TRUE(SetResourceCursor(308));
    EXPECT_EQ(GetCursor(), closedHand);
    // 10 gives the standard arrow, which also replaces the program's own cursor set just before.
    ThemeSetCursor(10);
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
}

TEST_F(AppearanceTheme, OperationsWithoutWin32CounterpartAnswerUnsupported) {
    void* state = nullptr;
    EXPECT_EQ(ThemeGetDrawingState(&state), kThemeUnsupported);
    EXPECT_EQ(ThemeSetDrawingState(state, true), kThemeUnsupported);
    EXPECT_EQ(ThemeDrawEditTextFrame(QDRect{0, 0, 10, 10}, 1), kThemeUnsupported);
    EXPECT_EQ(ThemeDrawListBoxFrame(QDRect{0, 0, 10, 10}, 1), kThemeUnsupported);
}

TEST(ThemeTextureStrips, StateGroupsAndCells) {
    struct Group {
        int32_t state, value;
        int16_t group;
    };
    // The groups fit an even base chosen by the state, plus one when the value is 1: state 2 gives
    // 4 and 5. Value 2 adds nothing, as state 8 shows, and state 5 gives 0 for both values.
    const Group groups[] = {{1, 0, 0}, {1, 1, 1}, {0, 0, 2}, {7, 1, 3}, {8, 2, 2}, {2, 0, 4},
                            {2, 1, 5}, {5, 1, 0}, {5, 0, 0}};
    for (const Group& g : groups) EXPECT_EQ(ThemeStateGroup(g.state, g.value), g.group) << g.state << "," << g.value;

    // Exactly 2u wide: both caps, no middle.
    auto cells = ThemeTextureFrameCells(QDRect{0, 10, 20, 20}, 5, true, true, true, 5);
    // Each group has five cells, so group 5 starts at 25. The caps are the first and last of them,
    // 25 and 29, and each takes 5 of the 10 pixels.
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0].cell, 25);
    EXPECT_EQ(cells[0].destination.left, 10);
    EXPECT_EQ(cells[0].destination.right, 15);
    EXPECT_EQ(cells[1].cell, 29);
    EXPECT_EQ(cells[1].destination.left, 15);
    // 2u + 1: a middle of one pixel, and the plain cells without caps.
    cells = ThemeTextureFrameCells(QDRect{0, 10, 20, 21}, 0, true, false, false, 5);
    // The ends come first in the list and the middle last. With 11 pixels and ends of 5, the
    // middle runs from 10 + 5 = 15 to 21 - 5 = 16.
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0].cell, 2);
    EXPECT_EQ(cells[1].cell, 1);
    EXPECT_EQ(cells[2].cell, 3);
    EXPECT_EQ(cells[2].destination.left, 15);
    EXPECT_EQ(cells[2].destination.right, 16);
    EXPECT_EQ(cells[2].destination.top, 0);
    EXPECT_EQ(cells[2].destination.bottom, 20);
    // Vertical strips run along the height.
    cells = ThemeTextureFrameCells(QDRect{0, 0, 30, 13}, 1, false, true, true, 13);
    // The height of 30 less two ends of 13 leaves 4, so the middle covers 13 to 17 and the far end
    // starts at 17.
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[1].destination.top, 17);
    EXPECT_EQ(cells[2].destination.top, 13);
    EXPECT_EQ(cells[2].destination.bottom, 17);
}

TEST_F(AppearanceTheme, TheAttachmentOnAPaneStaysAndFillsItsBackgroundOnEveryDraw) {
    auto* pane = new LPane(MakePaneRecord(0, 20, 20, 60, 40));
    // Brush 9 is the fixed grey from the background cases, so the expected pixel does not depend
    // on the system colours. Brush 7 would give the window colour.
    auto* attachment = new LWindowThemeAttachment(nullptr, 9, 7);
    pane->Attach(attachment);
    pane->CompleteCreation();   // creation complete: the brushes go to the pane
    ASSERT_EQ(pane->GetAttachments()->GetCount(), 1u);
    host->RestorePortState();
    pane->DrawPane(nullptr, true, true);
    EXPECT_EQ(Pixel(30, 30), Drawn(0xF5F5, 0xF5F5, 0xF5F5));
    EXPECT_EQ(Pixel(85, 30), RGB(255, 255, 255));
    // Black replaces the first fill, so the second check passes only if the attachment fills again
    // instead of working once.
    Paint(RGB(0, 0, 0));
    host->RestorePortState();
    pane->DrawPane(nullptr, true, true);
    EXPECT_EQ(Pixel(30, 30), Drawn(0xF5F5, 0xF5F5, 0xF5F5));
}

class WindowThemeAttachment : public window_test::WindowFixture {};

TEST_F(WindowThemeAttachment, OnAWindowItSetsTheBrushesAndIsGone) {
    LWindow* window = Make(window_test::kRegular);
    ASSERT_NE(window, nullptr);
    // No pointer to the attachment is kept, because it is expected to have left the window once
    // the next message has run.
    window->Attach(new LWindowThemeAttachment(nullptr, 9, 10));
    // The creation message is sent by hand, since the attachment takes it as the moment to hand
    // over its brushes.
    window->RunAttachments(msg_FinishCreate, window);
    // The list may be null once its last attachment has gone, so the loop tests for that first.
    // Positions count from 1, and the count itself is the last valid one.
    const auto* left = window->GetAttachments();
    for (ArrayIndexT i = 1; left != nullptr && i <= ArrayIndexT(left->GetCount()); ++i)
        EXPECT_EQ(dynamic_cast<LWindowThemeAttachment*>(left->ItemAt(i)), nullptr);
    // The window's background now comes from its brushes.
    window->RestorePortState();
    // Black is neither of the two accepted results, so a background that was never applied fails.
    TTavrinGDI::Get().SetBackgroundColor(TRGBColor(0, 0, 0));
    window->ApplyBackgroundTheme();
    TRGBColor now;
    TTavrinGDI::Get().GetBackgroundColor(now);
    // Whether the test window is active depends on the desktop, so the state is read and not
    // assumed: brush 9 (grey) applies when it is active, brush 10 (white) when it is not.
    const bool active = window->ActiveAndVisible();
    EXPECT_TRUE(Same(now, active ? TRGBColor(0xF5F5, 0xF5F5, 0xF5F5) : TRGBColor(0xFFFF, 0xFFFF, 0xFFFF)));
}

}  // namespace
