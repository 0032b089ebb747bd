// Grid labels as a person reads them: the text of a line's value in each display format, and
// the drawn text kept whole inside the view, also where the line leaves it at the top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/preferences/display_formats.h"
#include "layers/guides/guide_label_drawer.h"
#include "scene/label_test_port.h"
#include "scene/labels/real_estate.h"
#include "stars/chunks/grid_arcs.h"
#include "support/angle_units.h"

namespace {

using caelix_test::kDegree;

const FRect kView(0, 0, 600, 800);

// One label placed where a line meets the view's edge and drawn as the guide layer draws it.
struct PlacedLabel {
    label_test::TestPort port;
    TRealEstateRegistry registry;
    TGuideLabelDrawer drawer;
    TGridArcContext context;

    PlacedLabel() {
        TLabelFont font;
        font.size = 12;
        port.ApplyFont(font, 1.0);
        context.registry = &registry;
        context.port = &port;
        context.textDrawer = &drawer;
        context.frameRect = kView;
        drawer.SetStyle(font, TRGBColor{});
    }
    // The line runs from p1 to p2 and leaves the view at q.
    label_test::Drawn Place(FPoint p1, FPoint p2, FPoint q, double value, int32_t style) {
        PlaceArcLabel(context, p1, p2, q, value, style);
        EXPECT_EQ(registry.GetCount(), 1);
        TLabelView view;
        view.port = &port;
        view.viewRect = kView;
        registry.DrawPendingLabels(view);
        EXPECT_EQ(port.drawn.size(), size_t(1));
        return port.drawn.empty() ? label_test::Drawn{} : port.drawn.back();
    }
};

class GridLabelText : public ::testing::Test {
protected:
    void TearDown() override { ResetDisplayFormats(); }
};

// A line at a whole degree or hour reads as that unit alone; other values keep their form.
TEST_F(GridLabelText, WholeUnitsReadAloneInEveryFormat) {
    struct Case {
        int32_t format;   // declination and altitude format (styles 2, 3), right ascension (style 1)
        int32_t style;
        double degrees;
        const char* text;
    } cases[] = {
        {2, 2, 90, "90\xB0"},          {2, 2, -30, "-30\xB0"},        {2, 2, 0, "0\xB0"},
        {2, 3, 89.9999999, "90\xB0"}, {2, 2, 12.5, "12\xB0 30'"},     {2, 3, 12.25, "12\xB0 15'"},
        {1, 2, 90, "90\xB0"},          {1, 2, 12.5, "12\xB0 30'"},     {1, 2, -0.5, "-0\xB0 30'"},
        {3, 2, 12.5, "12.5000\xB0"},  {1, 1, 90, "6h"},               {1, 1, 97.5, "6h 30m"},
        {2, 1, 90, "6h"},              {2, 1, 97.5, "6h 30m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "format " << c.format << " style " << c.style << " " << c.degrees);
        SetDeclinationFormat(c.format);
        SetAltitudeFormat(c.format);
        SetRightAscensionFormat(c.format);
        PlacedLabel label;
        // A meridian leaving the view at the top (styles 1-3 allow the top or the bottom).
        const bool top = c.style == 1;
        const FPoint q{top ? 0.0f : 600.0f, 400};
        const label_test::Drawn drawn = label.Place(FPoint{300, 400}, q, q, c.degrees * kDegree, c.style);
        EXPECT_EQ(drawn.text, c.text);
    }
}

// Upright labels stand whole inside the view wherever their line meets its edge.
TEST(GridLabelPlace, TextStaysWholeInsideTheView) {
    struct Case {
        const char* edge;
        FPoint q;
        int32_t style;
    } cases[] = {
        {"top", FPoint{0, 400}, 1},    {"top corner", FPoint{0, 795}, 1}, {"left", FPoint{300, 0}, 1},
        {"bottom", FPoint{600, 400}, 2}, {"right", FPoint{300, 800}, 2}, {"bottom corner", FPoint{600, 2}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        PlacedLabel label;
        const label_test::Drawn drawn = label.Place(FPoint{300, 400}, c.q, c.q, 45 * kDegree, c.style);
        int16_t ascent = 0, descent = 0;
        label.port.GetFontMetrics(ascent, descent);
        const int32_t width = label.port.MeasureText(label_test::Text(drawn.text.c_str()));
        // The pen is on the baseline: the text spans ascent above it and descent below.
        EXPECT_GE(drawn.penV - ascent, int32_t(kView.top));
        EXPECT_LE(drawn.penV + descent, int32_t(kView.bottom));
        EXPECT_GE(drawn.penH, int32_t(kView.left));
        EXPECT_LE(drawn.penH + width, int32_t(kView.right));
    }
}

// The texture font's quad (a third of the ascent above and below the anchor's baseline
// band) stands inside the view at the top edge as the GDI text does.
TEST(GridLabelPlace, TextureTextAtTheTopEdgeStaysInside) {
    PlacedLabel label;
    label.port.openGL = true;
    const label_test::Drawn drawn = label.Place(FPoint{300, 400}, FPoint{0, 400}, FPoint{0, 400}, 45 * kDegree, 1);
    int16_t ascent = 0, descent = 0;
    label.port.GetFontMetrics(ascent, descent);
    EXPECT_EQ(drawn.what, "texture");
    EXPECT_GE(drawn.a.v - float(ascent - ascent / 3), kView.top);
}

// The box a label claims is the one its text covers as drawn (with a little room), at every
// edge: the registry then keeps drawn labels apart.
TEST(GridLabelPlace, TheClaimedBoxIsWhereTheTextIsDrawn) {
    struct Case {
        const char* edge;
        FPoint q;
        int32_t style;
    } cases[] = {
        {"top", FPoint{0, 400}, 1}, {"left", FPoint{300, 0}, 1}, {"bottom", FPoint{600, 400}, 2},
        {"right", FPoint{300, 800}, 2}, {"top corner", FPoint{0, 795}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edge);
        PlacedLabel label;
        const label_test::Drawn drawn = label.Place(FPoint{300, 400}, c.q, c.q, 97.5 * kDegree, c.style);
        ASSERT_EQ(label.registry.GetCount(), 1);
        const FRect& box = label.registry.GetPatch(0).rect;
        int16_t ascent = 0, descent = 0;
        label.port.GetFontMetrics(ascent, descent);
        const int32_t width = label.port.MeasureText(label_test::Text(drawn.text.c_str()));
        // With 2 pixels of room on every side.
        EXPECT_NEAR(box.left, drawn.penH - 2, 1.0);
        EXPECT_NEAR(box.right, drawn.penH + width + 2, 1.0);
        EXPECT_NEAR(box.top, drawn.penV - ascent - 2, 1.0);
        EXPECT_NEAR(box.bottom, drawn.penV + descent + 2, 1.0);
    }
}

// Near a pole the meridians leave the view a few pixels apart: of their labels only those
// whose drawn texts stay apart are kept, with a few pixels between any two.
TEST(GridLabelPlace, LabelsOfMeridiansLeavingCloseTogetherDoNotOverlap) {
    label_test::TestPort port;
    TLabelFont font;
    font.size = 12;
    port.ApplyFont(font, 1.0);
    TRealEstateRegistry registry;
    TGuideLabelDrawer drawer;
    drawer.SetStyle(font, TRGBColor{});
    TGridArcContext context;
    context.registry = &registry;
    context.port = &port;
    context.textDrawer = &drawer;
    context.frameRect = kView;
    for (int i = 0; i < 12; ++i) {
        const FPoint q{0, float(360 + 8 * i)};
        context.labelPlaced = false;
        PlaceArcLabel(context, FPoint{300, 400}, q, q, (15.0 * i + 7.5) * kDegree, 1);   // "0h 30m", "1h 30m", ...
    }
    TLabelView view;
    view.port = &port;
    view.viewRect = kView;
    registry.DrawPendingLabels(view);
    ASSERT_GE(port.drawn.size(), size_t(2));
    EXPECT_LT(port.drawn.size(), size_t(12));
    int16_t ascent = 0, descent = 0;
    port.GetFontMetrics(ascent, descent);
    std::vector<FRect> texts;
    for (const label_test::Drawn& d : port.drawn) {
        const int32_t width = port.MeasureText(label_test::Text(d.text.c_str()));
        texts.emplace_back(float(d.penV - ascent), float(d.penH), float(d.penV + descent), float(d.penH + width));
    }
    for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(texts[i].left < texts[j].right + 3 && texts[j].left < texts[i].right + 3 &&
                         texts[i].top < texts[j].bottom + 3 && texts[j].top < texts[i].bottom + 3)
                << port.drawn[i].text << " against " << port.drawn[j].text;
}

}  // namespace
