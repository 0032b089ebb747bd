// The theme's texture-drawn shapes on a real window (GDI) and through an OpenGL drawer:
// each button kind in its states, the arrow the right way up at its own size, and nothing
// at all for unknown kinds or missing pictures.
#include "support/win32/window_pixels.h"
#include "theme_texture_folder.h"
#include "framework/controls/theme_textures.h"
#include "framework/tables/gray_table_view.h"
#include "pane_test_support.h"
#include "render/opengl/texture.h"
#include <windows.h>

namespace {

using theme_test::AsColorRef;
using theme_test::CellColour;

// Untouched window: a dark grey no picture uses.
constexpr uint32_t kBack = 0x404040;
constexpr uint32_t kClosed = 0xE04020, kOpen = 0x20C040, kMark = 0x4060E0, kMarkAlt = 0xC0C020;
constexpr uint32_t kArrow = 0x2050D0, kArrowDim = 0x909090, kPaper = 0xFFFFFF;

// Six state groups of five cells, 5 pixels each; twenty rows so that nothing is scaled
// across a 20-pixel button.
void WriteStrips(const theme_test::TextureFolder& folder) {
    // Thirty cells are six groups of five, 150 pixels wide in all. The check box strip has a
    // single 13-pixel cell per state group, so there the group number is the cell number.
    folder.Write(kThemePushButtonItem, theme_test::Strip(30, 5, 20));
    folder.Write(kThemeBarItem, theme_test::Strip(30, 5, 20));
    folder.Write(kThemeCheckBoxItem, theme_test::Strip(6, 13, 13));
}

class ThemeButtonParts : public pane_test::PaneTest {
protected:
    // The base fixture has to make the host before its port can be restored and its window
    // painted.
    void SetUp() override {
        PaneTest::SetUp();
        folder = std::make_unique<theme_test::TextureFolder>();
        host->RestorePortState();
        Paint();
    }
    void TearDown() override {
        // The folder goes first: its destructor releases the shared theme textures and then
        // removes its services, all while the host window still exists.
        folder.reset();
        PaneTest::TearDown();
    }
    // Tests call this again before each case, so a pixel left by the previous case can't pass for
    // a new one.
    void Paint() { caelix_test::PaintWindowArea(host->Window(), RECT{0, 0, 400, 300}, AsColorRef(kBack)); }
    // The window pixel as 0x00RRGGBB.
    uint32_t Pixel(int x, int y) {
        // A COLORREF keeps red in its low byte, so the channels are reassembled to compare with
        // the 0x00RRGGBB constants.
        const COLORREF c = caelix_test::WindowPixel(host->Window(), x, y);
        return uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c);
    }
    // Blending an opaque picture may round each channel by a level.
    static ::testing::AssertionResult Near(uint32_t actual, uint32_t expected) {
        return gl_test::ColourNear(actual, expected, 2);
    }

    std::unique_ptr<theme_test::TextureFolder> folder;
};

// Expected group for a state and value. States 1, 0 and 2 own the pairs 0/1, 2/3 and 4/5, with the
// odd group for on; 7 and 8 share the pair of state 0. For example {2, 1} gives group 5, which is
// cells 25 to 29 of a five-cell strip.
struct StateCase {
    int32_t state;
    uint16_t value;
    int group;
};
// Values other than exactly 1 count as off; unknown states take the first group.
constexpr StateCase kStates[] = {{1, 0, 0}, {1, 1, 1}, {0, 0, 2}, {7, 1, 3}, {8, 2, 2},
                                 {2, 0, 4}, {2, 1, 5}, {5, 1, 0}};

TEST_F(ThemeButtonParts, PushButtonsDrawTheirStateGroupOneRowLower) {
    WriteStrips(*folder);
    for (uint16_t kind : {kThemePushButton, kThemeBevelPushButton})
        for (const StateCase& c : kStates) {
            Paint();
            // QDRect lists top, left, bottom, right, so this button covers x 10 to 39 and y 20 to
            // 39. Drawn a row lower it fills y 21 to 40, which is why row 20 below stays
            // background and row 40 is painted.
            EXPECT_EQ(ThemeDrawButtonPart(QDRect{20, 10, 40, 40}, kind, {c.state, c.value, 0}), 0);
            // Within a group, cell 0 is the start cap, cell 3 the repeated middle and cell 4 the
            // end cap. With 5-pixel caps they lie at x 10 to 14, 15 to 34 and 35 to 39, and each
            // sample sits well inside its part.
            const int first = 5 * c.group;
            EXPECT_TRUE(Near(Pixel(12, 30), (CellColour(first)))) << "start cap, state " << c.state << " kind " << kind;
            EXPECT_TRUE(Near(Pixel(25, 30), (CellColour(first + 3)))) << "middle, state " << c.state;
            EXPECT_TRUE(Near(Pixel(37, 30), (CellColour(first + 4)))) << "end cap, state " << c.state;
            EXPECT_TRUE(Near(Pixel(25, 20), kBack)) << "moved down a row";
            EXPECT_TRUE(Near(Pixel(25, 40), (CellColour(first + 3))));
            EXPECT_TRUE(Near(Pixel(40, 30), kBack));
        }
}

TEST_F(ThemeButtonParts, BarButtonsShowTheirMarkOnlyWhenOn) {
    WriteStrips(*folder);
    folder->Write(kThemeMarkItem, theme_test::Solid(6, 6, kMark));
    folder->Write(kThemeMarkAltItem, theme_test::Solid(6, 6, kMarkAlt));
    struct Case {
        uint16_t value, adornment;
        int group;
        uint32_t atMark;
    };
    // The mark's top-left lies 20 pixels left of the right edge, 8 below the top: (50, 68).
    for (const Case& c : {Case{0, 0, 0, (CellColour(3))}, Case{1, 0, 1, (kMark)},
                          Case{1, kThemeAdornmentAltMark, 1, (kMarkAlt)},
                          Case{2, kThemeAdornmentAltMark, 0, (CellColour(3))}}) {
        Paint();
        // The rectangle runs from x 10 to 69 and y 60 to 79, and the 6 by 6 mark covers x 50 to 55
        // and y 68 to 73. So (52, 70) hits the mark, while (57, 75) must still show the middle
        // cell.
        ThemeDrawButtonPart(QDRect{60, 10, 80, 70}, kThemeBarButton, {1, c.value, c.adornment});
        EXPECT_TRUE(Near(Pixel(52, 70), c.atMark)) << "value " << c.value << " adornment " << c.adornment;
        EXPECT_TRUE(Near(Pixel(12, 70), (CellColour(5 * c.group)))) << "not moved: " << c.value;
        // Row 60 is the rectangle's own top row; finding the start cap there proves that bar
        // buttons, unlike push buttons, are not shifted down.
        EXPECT_TRUE(Near(Pixel(12, 60), (CellColour(5 * c.group))));
        EXPECT_TRUE(Near(Pixel(57, 75), (CellColour(5 * c.group + 3)))) << "the mark keeps its own size";
    }
}

TEST_F(ThemeButtonParts, DisclosureTrianglesAtTheirOwnSize) {
    folder->Write(kThemeTriangleClosedItem, theme_test::Solid(12, 10, kClosed));
    folder->Write(kThemeTriangleOpenItem, theme_test::Solid(12, 10, kOpen));
    for (uint16_t value : {0, 1}) {
        Paint();
        // The 40 by 40 rectangle is larger than the 12 by 10 picture on purpose. Drawn unscaled
        // from the top left, the picture ends at x 21 and y 109, so the next column and the next
        // row must keep the background.
        ThemeDrawButtonPart(QDRect{100, 10, 140, 50}, kThemeDisclosureButton, {1, value, 0});
        const uint32_t expected = (value == 0 ? kClosed : kOpen);
        EXPECT_TRUE(Near(Pixel(10, 100), expected)) << value;
        EXPECT_TRUE(Near(Pixel(21, 109), expected)) << value;
        EXPECT_TRUE(Near(Pixel(22, 105), kBack)) << "twelve wide, not stretched to the rectangle";
        EXPECT_TRUE(Near(Pixel(15, 110), kBack)) << "ten high";
    }
}

TEST_F(ThemeButtonParts, OutlineRowsDrawTheTriangleOfTheirState) {
    folder->Write(kThemeTriangleClosedItem, theme_test::Solid(12, 10, kClosed));
    folder->Write(kThemeTriangleOpenItem, theme_test::Solid(12, 10, kOpen));
    for (bool expanded : {false, true}) {
        Paint();
        // The two pictures differ in nothing but colour, so one pixel inside the triangle tells
        // which of them was chosen.
        DrawDisclosureTriangle(QDRect{100, 10, 140, 50}, expanded, true, nullptr, nullptr);
        EXPECT_TRUE(Near(Pixel(15, 104), expanded ? kOpen : kClosed)) << expanded;
    }
}

TEST_F(ThemeButtonParts, CheckBoxesDrawOneStateCellAtTheLeft) {
    WriteStrips(*folder);
    for (const StateCase& c : kStates) {
        Paint();
        // The cell starts at x 10, y 151 and is 13 by 13, so its last pixel is (22, 163). The
        // samples check both opposite corners and then one pixel beyond on the top, bottom and
        // right.
        ThemeDrawButtonPart(QDRect{150, 10, 170, 100}, kThemeCheckBox, {c.state, c.value, 0});
        EXPECT_TRUE(Near(Pixel(10, 151), (CellColour(c.group)))) << "state " << c.state << " value " << c.value;
        EXPECT_TRUE(Near(Pixel(22, 163), (CellColour(c.group))));
        EXPECT_TRUE(Near(Pixel(16, 150), kBack)) << "a pixel below the top";
        EXPECT_TRUE(Near(Pixel(16, 164), kBack)) << "13 high";
        EXPECT_TRUE(Near(Pixel(23, 157), kBack)) << "13 wide";
    }
}

TEST_F(ThemeButtonParts, OtherKindsAndMissingPicturesDrawNothing) {
    const QDRect rect{20, 10, 60, 90};
    // The window isn't repainted between the calls of this test, so the pixel checks at the end
    // catch a stray mark from any of them.
    for (uint16_t kind : {kThemePushButton, kThemeBarButton, kThemeDisclosureButton, kThemeCheckBox})
        EXPECT_EQ(ThemeDrawButtonPart(rect, kind, {1, 1, kThemeAdornmentAltMark}), 0) << "no pictures yet";
    WriteStrips(*folder);
    // The strips exist by now, so a blank window here means the kind was refused and not that its
    // picture was absent. The arrow drawn next still has no picture of its own.
    for (uint16_t kind : {0, 4, 9, 14, 0xFFFF}) EXPECT_EQ(ThemeDrawButtonPart(rect, kind, {1, 1, 0}), 0);
    ThemeDrawArrow(rect, 1);
    for (const POINT p : {POINT{12, 30}, POINT{50, 40}, POINT{15, 22}})
        EXPECT_TRUE(Near(Pixel(p.x, p.y), kBack)) << p.x << "," << p.y;
}

// A column of cells with neither cap, and one cell of a row at the picture's own height.
TEST_F(ThemeButtonParts, VerticalStripsAndSingleCells) {
    // The cells are stacked downwards here, 30 cells of 5 rows each, so the cell index comes from
    // v and not from h.
    folder->WriteNamed("Column.png", theme_test::Picture(20, 150, [](int, int v) { return CellColour(v / 5); }));
    folder->WriteNamed("Row.png", theme_test::Strip(10, 5, 12));
    // These textures are local to the test and are destroyed when the body ends, before TearDown
    // removes the folder.
    TTexture column, row;
    // Pressed and off: group 4, plain start 22, plain end 21, middle 23.
    EXPECT_EQ(DrawThemeTextureFrame(column, "Column.png", QDRect{100, 200, 130, 220}, kThemeBlendMode, 2, 0, false,
                                    false, false, 5),
              0);
    // The frame covers y 100 to 129 and x 200 to 219, so the 5-pixel start cell ends at y 104 and
    // the end cell begins at y 125.
    EXPECT_TRUE(Near(Pixel(210, 102), CellColour(22)));
    EXPECT_TRUE(Near(Pixel(210, 115), CellColour(23)));
    EXPECT_TRUE(Near(Pixel(210, 127), CellColour(21)));
    EXPECT_TRUE(Near(Pixel(219, 115), CellColour(23))) << "the cross axis spans the picture";
    EXPECT_TRUE(Near(Pixel(220, 115), kBack));
    // Cell 7 is cut from picture columns 35 to 39 and lands unscaled at x 250 to 254, y 100 to
    // 111, although the rectangle is 50 wide and 40 high.
    DrawThemeTextureCell(row, "Row.png", QDRect{100, 250, 140, 300}, kThemeBlendMode, 7, 5);
    EXPECT_TRUE(Near(Pixel(250, 100), CellColour(7)));
    EXPECT_TRUE(Near(Pixel(254, 111), CellColour(7)));
    EXPECT_TRUE(Near(Pixel(255, 105), kBack)) << "one cell wide";
    EXPECT_TRUE(Near(Pixel(252, 112), kBack)) << "as high as the picture";
}

// A downward arrow: full width on the top row, narrowing by a pixel each side per row.
PictPixels DownArrow(uint32_t colour) {
    // Row v is coloured from column v to column 10 - v: all eleven pixels on row 0, the single
    // column 5 on row 5. An arrow drawn upside down would therefore swap the colours sampled at
    // its top-left and bottom-left corners.
    return theme_test::Picture(11, 6, [colour](int h, int v) { return h >= v && h <= 10 - v ? colour : kPaper; });
}

TEST_F(ThemeButtonParts, TheArrowPointsDownAtItsOwnSize) {
    folder->Write(kThemeArrowActiveItem, DownArrow(kArrow));
    folder->Write(kThemeArrowInactiveItem, DownArrow(kArrowDim));
    // State 1 takes the active picture; 0 and 2 both take the inactive one.
    for (int32_t state : {1, 0, 2}) {
        Paint();
        EXPECT_EQ(ThemeDrawArrow(QDRect{200, 100, 240, 160}, state), 0);
        const uint32_t colour = (state == 1 ? kArrow : kArrowDim);
        EXPECT_TRUE(Near(Pixel(100, 200), colour)) << "top row spans the width, state " << state;
        EXPECT_TRUE(Near(Pixel(110, 200), colour));
        EXPECT_TRUE(Near(Pixel(100, 205), kPaper)) << "the tip is at the bottom";
        EXPECT_TRUE(Near(Pixel(105, 205), colour));
        EXPECT_TRUE(Near(Pixel(111, 200), kBack)) << "eleven wide";
        EXPECT_TRUE(Near(Pixel(105, 206), kBack)) << "six high";
    }
    EXPECT_EQ(GetThemeArrowTexture(true).GetScaledExtent().h, 11);
}

// The same push button through an OpenGL drawer, in the view's own coordinates.
class ThemeButtonPartsGL : public gl_test::OpenGLTest {
protected:
    void SetUp() override {
        OpenGLTest::SetUp();
        // The folder writes into the fixture's own services, so the base SetUp must run first and
        // no second set of services is installed.
        folder = std::make_unique<theme_test::TextureFolder>(&services);
    }
    void TearDown() override {
        // Releasing the shared textures has to come before the base class takes down the OpenGL
        // side they were loaded through.
        folder.reset();
        OpenGLTest::TearDown();
    }
    std::unique_ptr<theme_test::TextureFolder> folder;
};

TEST_F(ThemeButtonPartsGL, PushButtonCellsLandWhereGDIPutsThem) {
    WriteStrips(*folder);
    BeginBlackFrame();
    // State 2 with value 1 is group 5, hence cells 25, 28 and 29 below. The check box has state 0
    // with value 1, which is group 3, and covers x 10 to 22, so x 30 stays black.
    ThemeDrawButtonPart(QDRect{20, 10, 40, 40}, kThemePushButton, {2, 1, 0});
    ThemeDrawButtonPart(QDRect{50, 10, 70, 40}, kThemeCheckBox, {0, 1, 0});
    EXPECT_TRUE(gl_test::ColourNear(Pixel(12, 30), CellColour(25)));
    EXPECT_TRUE(gl_test::ColourNear(Pixel(25, 30), CellColour(28)));
    EXPECT_TRUE(gl_test::ColourNear(Pixel(37, 30), CellColour(29)));
    EXPECT_TRUE(gl_test::ColourNear(Pixel(25, 19), 0)) << "moved down a row";
    EXPECT_TRUE(gl_test::ColourNear(Pixel(15, 57), CellColour(3)));
    EXPECT_TRUE(gl_test::ColourNear(Pixel(30, 57), 0));
    drawer->EndFrame();
}

}  // namespace
