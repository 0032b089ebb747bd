/*
 * Checks label markers in two stages: the geometry worked out from style and text scale, then the
 * drawing calls that use it. TestPort records the calls in order, so a test can tell whether a
 * marker comes before or after its text. The record grows with each call and is cleared between
 * cases, because the checks index it from zero. Points are given as v, then h, with v growing
 * downward.
 */
#include "scene/labels/label_markers.h"

#include <gtest/gtest.h>

#include "tests/scene/label_test_port.h"

namespace {

using label_test::Drawn;
using label_test::TestPort;
using label_test::Text;

void ExpectPoint(FPoint p, double v, double h) {
    EXPECT_NEAR(p.v, v, 1e-4);
    EXPECT_NEAR(p.h, h, 1e-4);
}

// In these cases the unit equals the scale up to 1 and is 0.6 of it at 2.5 and 3, so markers grow
// more slowly than large text. The width without markers is twice the scale: 2.5 gives 5.
TEST(LabelMarkers, UnitAndWidthGrowWithTheTextScale) {
    struct Case {
        double scale, unit;
        int32_t withMarkers, without;
    } cases[] = {{1.0, 1.0, 10, 2}, {0.5, 0.5, 4, 1}, {3.0, 1.8, 21, 6}, {2.5, 1.5, 17, 5}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(LabelMarkerUnit(c.scale), c.unit) << c.scale;
        EXPECT_EQ(LabelMarkerWidth(true, c.scale), c.withMarkers) << c.scale;
        EXPECT_EQ(LabelMarkerWidth(false, c.scale), c.without) << c.scale;
    }
}

// Style 1 shows the sums: the tip is 1 right of the object at 201, the base H further at 208, and
// the text g beyond that at 210. Styles 4 and 5 are styles 2 and 3 mirrored about the object's v:
// 98.25 becomes 101.75.
TEST(LabelMarkers, TrianglesAndTextAnchorsOfTheStyles) {
    // An object at (100, 200) at scale 1: g 2, L 5, H 7, W 2.5.
    struct Case {
        int32_t style;
        bool triangle;
        FPoint a, b, c, anchor;
    } cases[] = {
        {0, false, {}, {}, {}, {100, 202}},
        {1, true, {100, 201}, {97.5, 208}, {102.5, 208}, {100, 210}},
        {2, true, {98.25, 201}, {99.585, 208.312}, {102.085, 203.982}, {100, 209}},
        {3, true, {96.5, 200}, {102.1, 202.5}, {102.1, 197.5}, {100, 207}},
        {4, true, {101.75, 201}, {100.415, 208.312}, {97.915, 203.982}, {100, 209}},
        {5, true, {103.5, 200}, {97.9, 202.5}, {97.9, 197.5}, {100, 207}},
        {6, false, {}, {}, {}, {100, 200}},
    };
    for (const Case& c : cases) {
        TLabelTriangle t;
        // Starts as true so that styles 0 and 6 pass only if the call itself writes false.
        bool hasTriangle = true;
        FPoint anchor;
        ASSERT_TRUE(ComputeLabelMarker(100, 200, c.style, 1.0, t, hasTriangle, anchor));
        EXPECT_EQ(hasTriangle, c.triangle) << c.style;
        ExpectPoint(anchor, c.anchor.v, c.anchor.h);
        if (!c.triangle) continue;
        ExpectPoint(t.a, c.a.v, c.a.h);
        ExpectPoint(t.b, c.b.v, c.b.h);
        ExpectPoint(t.c, c.c.v, c.c.h);
    }
    // A style above 6 draws nothing and leaves the anchor.
    TLabelTriangle t;
    bool hasTriangle = true;
    FPoint anchor{-1, -1};
    EXPECT_FALSE(ComputeLabelMarker(100, 200, 7, 1.0, t, hasTriangle, anchor));
    // The anchor still holds its starting value, so a caller must look at the result before using
    // it.
    ExpectPoint(anchor, -1, -1);
    TestPort port;
    DrawLabelAtPoint(port, 100, 200, Text("Vega"), 7, TLabelFont{}, TFloatColour{}, 1.0);
    ASSERT_EQ(port.drawn.size(), 1u);   // the text at the object point, no marker
    EXPECT_EQ(port.drawn[0].what, "text");
}

TEST(LabelMarkers, LabelsDrawnThroughThePort) {
    TestPort port;
    const TFloatColour colour{1.0f, 0.5f, 0.25f, 1.0f};
    TLabelFont font;
    font.size = 12;
    // Style 1: the marker, then the text with its pen a third of the ascent below.
    DrawLabelAtPoint(port, 100, 200, Text("Deneb"), 1, font, colour, 1.0);
    ASSERT_EQ(port.drawn.size(), 2u);
    EXPECT_EQ(port.drawn[0].what, "triangle");
    EXPECT_FALSE(port.drawn[0].outline);
    EXPECT_EQ(port.drawn[0].lineWidth, 0.5);
    EXPECT_EQ(port.drawn[1].text, "Deneb");
    // The pen is 4 below the object's v and 10 to its right, the same 10 that LabelMarkerWidth
    // gives with markers at scale 1.
    EXPECT_EQ(port.drawn[1].penV, 104);
    EXPECT_EQ(port.drawn[1].penH, 210);

    // Style 6: the text at the object, the marker after it pointing right.
    port.drawn.clear();
    // The marker's place depends on the width of the text, which ComputeLabelMarker is not given;
    // for style 6 it therefore reports no triangle, and the marker is placed when the label is
    // drawn.
    DrawLabelAtPoint(port, 100, 200, Text("Deneb"), 6, font, colour, 1.0);
    ASSERT_EQ(port.drawn.size(), 2u);
    EXPECT_EQ(port.drawn[0].penH, 200);
    const Drawn& trailing = port.drawn[1];
    EXPECT_EQ(trailing.what, "triangle");
    ExpectPoint(trailing.a, 102.5, 200 + 40 + 2);   // five characters of 8 pixels
    ExpectPoint(trailing.b, 100, 242 + 7);
    ExpectPoint(trailing.c, 97.5, 242);

    // Larger text scales outline the marker; an empty text draws nothing.
    port.drawn.clear();
    DrawLabelAtPoint(port, 100, 200, Text("A"), 3, font, colour, 2.0);
    EXPECT_FALSE(port.drawn[0].outline);
    port.drawn.clear();
    // Scale 2.0 is still filled and 2.5 is outlined. The line width is half the scale, here 1.25.
    DrawLabelAtPoint(port, 100, 200, Text("A"), 3, font, colour, 2.5);
    EXPECT_TRUE(port.drawn[0].outline);
    EXPECT_EQ(port.drawn[0].lineWidth, 1.25);
    port.drawn.clear();
    // Style 1 would normally draw a triangle, so the empty record shows that the marker is left
    // out as well.
    DrawLabelAtPoint(port, 100, 200, Text(""), 1, font, colour, 1.0);
    EXPECT_TRUE(port.drawn.empty());
}

TEST(LabelMarkers, SymbolLabelsAndTheOpenGLPath) {
    TestPort port;
    TLabelFont font;
    font.size = 12;
    DrawSymbolLabelAtPoint(port, 100, 200, Text("a"), 0, font, TFloatColour{}, 1.0);
    ASSERT_EQ(port.drawn.size(), 1u);
    EXPECT_EQ(port.drawn[0].what, "symbol text");
    port.drawn.clear();
    // Only the first character is drawn as a symbol; the rest follows as ordinary text, starting 8
    // pixels after the anchor at 202.
    DrawSymbolLabelAtPoint(port, 100, 200, Text("aCen"), 0, font, TFloatColour{}, 1.0);
    ASSERT_EQ(port.drawn.size(), 2u);
    EXPECT_EQ(port.drawn[0].text, "a");
    EXPECT_EQ(port.drawn[1].what, "text");
    EXPECT_EQ(port.drawn[1].text, "Cen");
    EXPECT_EQ(port.drawn[1].penH, 202 + 8);   // after the symbol

    // Through OpenGL the marker's box is kept opaque and the text goes to the texture font.
    port.drawn.clear();
    port.openGL = true;
    DrawLabelAtPoint(port, 100, 200, Text("Mira"), 1, font, TFloatColour{}, 1.0);
    ASSERT_EQ(port.drawn.size(), 3u);
    EXPECT_EQ(port.drawn[0].what, "blend");
    // The box is the extent of the style 1 triangle: 2.5 above and below the object, and from the
    // tip at 201 to the base at 208.
    EXPECT_EQ(port.drawn[0].rect.top, 97.5f);
    EXPECT_EQ(port.drawn[0].rect.left, 201.0f);
    EXPECT_EQ(port.drawn[0].rect.bottom, 102.5f);
    EXPECT_EQ(port.drawn[0].rect.right, 208.0f);
    EXPECT_EQ(port.drawn[2].what, "texture");
    // The texture font gets the anchor itself, without the 4 pixels by which the pen is lowered on
    // the other path.
    ExpectPoint(port.drawn[2].a, 100, 210);
}

}  // namespace
