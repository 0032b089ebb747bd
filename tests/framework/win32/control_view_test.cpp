// Control panes with implementations: the grey ramp, the disclosure triangle's pictures and
// choices, triangles from a compiled layout clicked and read back from the window's pixels,
// part data, and a control view passing on its subpane's announcements.
#include "support/win32/window_pixels.h"
#include "control_test_support.h"
#include "framework/controls/control_imp.h"
#include "framework/controls/control_pane.h"
#include "framework/controls/control_view.h"
#include "framework/controls/disclosure_triangle_imp.h"
#include "framework/controls/gray_ramp.h"
#include "foundation/io/memory_streams.h"
#include "foundation/values/rgb_color.h"
#include <windows.h>

namespace {

// A colour as the drawing object puts it on the screen.
COLORREF Drawn(uint16_t red, uint16_t green, uint16_t blue) {
    return COLORREF(ColorRefFromRGB(TRGBColor(red, green, blue)) & 0x00FFFFFF);   // without the palette flag
}

using control_test::Heard;
using control_test::Recorder;

constexpr int16_t kTrianglesLayout = 29971;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Keeps the high byte of each 16-bit channel, so 0x9999 becomes 0x99.
COLORREF Ref(const TRGBColor& c) { return RGB(c.Red() >> 8, c.Green() >> 8, c.Blue() >> 8); }

TEST(GrayRamp, EntriesAndColourArithmetic) {
    struct Case {
        int8_t index;
        COLORREF colour;
    };
    // The indexes don't run evenly from light to dark: 12 is 0x22, 13 is black and 15 is 0x11
    // again. Entries 16 and 19 are tinted blue. The triangle pictures refer to colours by these
    // indexes, so a moved entry would recolour them.
    const Case cases[] = {{0, kWhite}, {6, RGB(0x99, 0x99, 0x99)}, {12, RGB(0x22, 0x22, 0x22)}, {13, kBlack},
                          {15, RGB(0x11, 0x11, 0x11)}, {16, RGB(0xCC, 0xCC, 0xFF)}, {19, RGB(0x33, 0x33, 0x99)}};
    for (const Case& c : cases) {
        TRGBColor colour;
        GetGrayRampColour(colour, c.index);
        EXPECT_EQ(Ref(colour), c.colour) << int(c.index);
    }
    TRGBColor out;
    // Each channel is halved and rounded down: 0xFFFF gives 0x7FFF, 0x8001 gives 0x4000 and 1
    // gives 0.
    DarkenColourByHalf(out, TRGBColor(0xFFFF, 0x8001, 1));
    EXPECT_EQ(out.Red(), 0x7FFF);
    EXPECT_EQ(out.Green(), 0x4000);
    EXPECT_EQ(out.Blue(), 0);
    // Each channel moves halfway to 0xFFFF, rounded down: 1 gives (1 + 0xFFFF) / 2 = 0x8000. That
    // sum needs more than 16 bits, and white has to stay white.
    LightenColour(out, TRGBColor(0, 0xFFFF, 1));
    EXPECT_EQ(out.Red(), 0x7FFF);
    EXPECT_EQ(out.Green(), 0xFFFF);
    EXPECT_EQ(out.Blue(), 0x8000);
}

TEST(TrianglePictures, ShapesAndTheirOutlines) {
    // The closed dark triangle: row 5 runs from column 4 to 9, outlined at both ends.
    TrianglePicture p = GetTrianglePicture(1);
    // A picture is indexed by row, then column. A cell holds a gray ramp index, here 13 for the
    // black outline and 19 for the dark blue fill, or -1 where the shape has no cell.
    EXPECT_EQ(p[5][3], -1);
    EXPECT_EQ(p[5][4], 13);
    EXPECT_EQ(p[5][5], 19);
    EXPECT_EQ(p[5][9], 13);
    EXPECT_EQ(p[5][10], -1);
    EXPECT_EQ(p[11][4], -1);
    // Open: row 3 is all outline from column 0 to 10, row 8 only columns 5 (outline).
    p = GetTrianglePicture(15);
    for (int c = 0; c <= 10; ++c) EXPECT_EQ(p[3][c], 13) << c;
    // Index 0 is the ramp's white, so this picture has a white inside, which isn't the same as the
    // -1 of an empty cell.
    EXPECT_EQ(p[4][5], 0);
    EXPECT_EQ(p[8][5], 13);
    EXPECT_EQ(p[8][4], -1);
    // Half-open from the left: column 2 and row 9 are outline.
    p = GetTrianglePicture(7);
    EXPECT_EQ(p[1][2], 13);
    EXPECT_EQ(p[1][3], -1);
    EXPECT_EQ(p[9][6], 13);
    EXPECT_EQ(p[5][4], 19);
    // The shaded looks, cell by cell where they differ from the plain shapes.
    p = GetTrianglePicture(0);
    EXPECT_EQ(p[6][10], 4);
    EXPECT_EQ(p[11][5], 4);
    p = GetTrianglePicture(4);
    EXPECT_EQ(p[4][11], 4);
    EXPECT_EQ(p[9][6], 4);
    p = GetTrianglePicture(5);
    EXPECT_EQ(p[5][2], 13);
    EXPECT_EQ(p[11][8], 7);
}

TEST(TrianglePictures, ChoiceByStateAndDepth) {
    struct Case {
        int16_t depth;
        bool hilited, normal, on, left;
        int16_t choice;
    };
    // Depths 1 and 2 take pictures from 11 to 17 in these rows, and depths 4 and 32 pictures from
    // 1 to 10. The same state therefore appears with two answers: dimmed, closed and pointing
    // right is 8 at depth 4 and 12 at depth 1.
    const Case cases[] = {
        {32, true, true, true, false, 3},   {1, true, true, true, false, 14},  {32, true, true, false, false, 1},
        {1, true, true, false, true, 17},   {32, false, true, true, false, 4}, {2, false, true, false, false, 11},
        {32, false, true, false, true, 5},  {2, false, true, false, true, 16}, {32, false, false, true, false, 9},
        {1, false, false, false, false, 12}, {32, false, false, false, true, 10}, {4, false, false, false, false, 8},
    };
    // A failure prints the depth and the four flags run together, so "321110" is depth 32,
    // hilited, normal, on and not left.
    for (const Case& c : cases)
        EXPECT_EQ(ChooseTrianglePicture(c.depth, c.hilited, c.normal, c.on, c.left), c.choice)
            << c.depth << c.hilited << c.normal << c.on << c.left;
}

class TriangleTest : public control_test::ControlLayoutTest {
protected:
    TriangleTest() : ControlLayoutTest(kTrianglesLayout) {}
    void SetUp() override {
        RegisterFrameworkClasses();   // implementations come from the program's registry
        ControlLayoutTest::SetUp();
        // The host exists only once the base SetUp has run, so this and the painting have to
        // follow it.
        LPane::SetDefaultSuperView(host.get());
        // A white ground lets the pixel tests tell cells that are drawn from cells that are left
        // empty or erased.
        Paint(kWhite);
    }
    void Paint(COLORREF colour) {
        caelix_test::PaintWindowArea(host->Window(), RECT{0, 0, 400, 300}, colour);
    }
    COLORREF Pixel(int x, int y) {
        return caelix_test::WindowPixel(host->Window(), x, y);
    }
    void Draw(LPane* pane) {
        host->RestorePortState();
        pane->DrawPane(nullptr, true, true);
    }
    LDisclosureTriangle* Triangle(const char (&id)[5]) { return Find<LDisclosureTriangle>(id); }
    // Gives null when the control's implementation is of another class. The kinds test checks for
    // that; the other tests use the result directly.
    static LGADisclosureTriangleImp* Imp(LDisclosureTriangle* t) {
        return dynamic_cast<LGADisclosureTriangleImp*>(t->GetControlImp());
    }
    Recorder recorder;
};

// The pane "five" keeps its maximum of 5, while the other three must report 1. A triangle with a
// maximum of 0 could never be opened.
TEST_F(TriangleTest, KindsChooseTheDirectionAndTheMaximumBecomesAtLeastOne) {
    struct Case {
        uint32_t id;
        bool left;
        int32_t maximum;
    };
    const Case cases[] = {
        {FourCC("rgt "), false, 1}, {FourCC("lft "), true, 1}, {FourCC("five"), false, 5}, {FourCC("tiny"), true, 1}};
    for (const Case& c : cases) {
        // Find takes a four-character literal, and the ids here come from a table, so the lookup
        // and the cast are written out.
        auto* t = dynamic_cast<LDisclosureTriangle*>(root->FindPaneWithId(PaneIDT(c.id)));
        ASSERT_NE(t, nullptr) << c.id;
        ASSERT_NE(Imp(t), nullptr);
        EXPECT_EQ(Imp(t)->PointsLeft(), c.left) << c.id;
        EXPECT_EQ(t->GetMaxValue(), c.maximum) << c.id;
        EXPECT_TRUE(Imp(t)->TracksHilite());
    }
}

TEST_F(TriangleTest, TheSquareIsCentredAndTruncatesInASmallPane) {
    QDRect square;
    Imp(Triangle("rgt "))->GetTriangleRect(square);
    QDRect frame;
    Triangle("rgt ")->GetFrameRectLocal(frame);
    // The square has 12 pixels a side, and an offset of 4 is what a frame of 20 gives: (20 - 12) /
    // 2.
    EXPECT_EQ(square.left - frame.left, 4);
    EXPECT_EQ(square.top - frame.top, 4);
    EXPECT_EQ(square.right - square.left, 12);
    Imp(Triangle("tiny"))->GetTriangleRect(square);
    Triangle("tiny")->GetFrameRectLocal(frame);
    EXPECT_EQ(square.left, frame.left);
    // The square keeps its 12 pixels and hangs out by one. A frame 11 high gives (11 - 12) / 2,
    // which truncates to 0 and not to -1, so the top stays on the frame and the bottom passes it.
    EXPECT_EQ(square.bottom, frame.bottom + 1);
}

TEST_F(TriangleTest, ClickingFlipsDrawsTheOpenLookAndAnnouncesEachTime) {
    LDisclosureTriangle* t = Triangle("rgt ");
    t->AttachListener(&recorder);
    Draw(t);
    // Closed, pointing right: the tip column's top cell is black, the fill blue-grey.
    EXPECT_EQ(Pixel(24 + 4, 24 + 0), kBlack);
    // The square of this pane starts at 24,24 in the window, so x is 24 plus the picture's column
    // and y is 24 plus its row. The colour is ramp entry 16.
    EXPECT_EQ(Pixel(24 + 5, 24 + 3), Drawn(0xCCCC, 0xCCCC, 0xFFFF));
    EXPECT_EQ(Pixel(24 + 0, 24 + 3), kWhite);
    // Draw isn't called after the click: the control has to redraw by itself before
    // FakeClickOnPart returns, or the pixels below would still show the closed look.
    t->FakeClickOnPart(1);
    EXPECT_EQ(t->GetNumericValue(), 1);
    EXPECT_EQ(Pixel(24 + 0, 24 + 3), kBlack);    // open: the top row is a black line
    EXPECT_EQ(Pixel(24 + 2, 24 + 4), Drawn(0xCCCC, 0xCCCC, 0xFFFF));
    EXPECT_EQ(Pixel(24 + 4, 24 + 0), kWhite);    // the closed tip is erased
    t->FakeClickOnPart(1);
    EXPECT_EQ(t->GetNumericValue(), 0);
    EXPECT_EQ(Pixel(24 + 4, 24 + 0), kBlack);
    // The announcement carries the address of the LControl part of the object. The cast yields
    // that address even if it differs from that of the derived object.
    const intptr_t self = reinterpret_cast<intptr_t>(static_cast<LControl*>(t));
    EXPECT_EQ(recorder.heard, (std::vector<Heard>{{6201, 1, self}, {6201, 0, self}}));
}

TEST_F(TriangleTest, ADimmedTriangleIsDrawnInMidGrey) {
    LDisclosureTriangle* t = Triangle("lft ");
    t->DisablePane();
    Draw(t);
    // Closed pointing left, dimmed: column 7 is outline in ramp grey 5.
    EXPECT_EQ(Pixel(64 + 7, 24 + 0), Drawn(0xAAAA, 0xAAAA, 0xAAAA));
    // Column 6 lies inside the shape, next to the outline in column 7, so when dimmed the fill
    // takes the same grey as the outline.
    EXPECT_EQ(Pixel(64 + 6, 24 + 5), Drawn(0xAAAA, 0xAAAA, 0xAAAA));
}

TEST_F(TriangleTest, PartDataOfTheLastValue) {
    LDisclosureTriangle* t = Triangle("rgt ");
    const int16_t one = 1;
    // The tag "last" stands for the control's value as a 16-bit number, so setting it changes the
    // value itself.
    t->SetPartData(0, FourCC("last"), 2, &one);
    EXPECT_EQ(t->GetNumericValue(), 1);
    // The -5 and the size 0 are marks: the later checks find them again only if a call left both
    // untouched.
    int16_t buffer = -5;
    int32_t size = 0;
    t->GetPartData(0, FourCC("last"), 2, &buffer, size);
    EXPECT_EQ(size, 2);
    EXPECT_EQ(buffer, 1);
    buffer = -5;
    size = 0;
    // An unknown tag is passed over quietly here, while a plain LControl throws
    // kErrControlPartData for part data it doesn't have.
    EXPECT_NO_THROW(t->GetPartData(0, FourCC("othr"), 2, &buffer, size));
    EXPECT_EQ(buffer, -5);
    EXPECT_EQ(size, 0);
    const int16_t zero = 0;
    t->SetPartData(0, FourCC("othr"), 2, &zero);
    EXPECT_EQ(t->GetNumericValue(), 1);
}

TEST_F(TriangleTest, AControlViewPassesItsSubpanesAnnouncementsOn) {
    LHandleStream stream;
    // Pane record, view record, control record, then the triangle's kind, traits and title.
    stream.WriteLong(FourCC("cvew"));
    stream.WriteShort(40);
    stream.WriteShort(30);
    stream.WriteUByte(1);
    stream.WriteUByte(1);
    for (int i = 0; i < 4; ++i) stream.WriteUByte(0);
    stream.WriteLong(200);
    stream.WriteLong(200);
    stream.WriteLong(0);
    stream.WriteLong(-1);
    for (int32_t v : {40, 30, 0, 0, 1, 1}) stream.WriteLong(v);
    stream.WriteShort(0);
    // The message number is 6301, and the value and both bounds are 0. The maximum of 1 found
    // below can therefore not come from the record.
    for (int32_t v : {6301, 0, 0, 0}) stream.WriteLong(v);
    stream.WriteShort(64);
    stream.WriteShort(0);
    // The first byte is the length, 1. The escape ends before T because T is no hex digit; a title
    // starting with a letter from A to F would be swallowed by it.
    const unsigned char title[] = "\x01T";
    stream.WritePascalString(title);
    // Writing leaves the position at the end, and the view has to read from the first byte.
    stream.Seek(0, kStreamFromStart);
    auto* view = new LControlView(&stream, FourCC("idtr"));
    LAttachable::SetDefaultHost(nullptr);
    view->CompleteCreation();
    view->AttachListener(&recorder);
    LControlSubPane* sub = view->GetControlSubPane();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->GetPaneID(), -2);
    EXPECT_EQ(sub->GetMaxValue(), 1);   // the triangle's implementation raised it
    int16_t w = 0, h = 0;
    sub->CopyFrameSize(w, h);
    EXPECT_EQ(w, 40);
    EXPECT_EQ(h, 30);
    view->SetNumericValue(1);
    EXPECT_EQ(view->GetNumericValue(), 1);
    // The recorder is attached to the view alone, yet it must hear the subpane's address: the view
    // hands the announcement on without putting itself in as the sender.
    const intptr_t subSelf = reinterpret_cast<intptr_t>(static_cast<LControl*>(sub));
    EXPECT_EQ(recorder.heard, (std::vector<Heard>{{6301, 1, subSelf}}));
    delete view;
}

}  // namespace
