// Labels drawn through the drawing object into a surface and read back at a few pixels.
#include <algorithm>
#include <vector>

#include "scene/labels/label_markers.h"
#include "scene/labels/name_list.h"
#include "scene/labels/win32/port_labels.h"
#include "tests/render/win32/surface_fixture.h"

namespace {

using render_test::kWhite;

LStr255 Text(const char* text) {
    LStr255 s;
    s.AssignRaw(text, std::char_traits<char>::length(text));
    return s;
}

class LabelDrawing : public render_test::DrawingSurfaceTest {};

TEST_F(LabelDrawing, MarkerTriangleAndTextBesideTheObject) {
    Begin(200, 60);
    TPortLabels port;
    TFontFace face;
    face.SetSize(14);
    const TLabelFont font = LabelFontOf(face);
    DrawLabelAtPoint(port, 30, 20, Text("MMMM"), 1, font, TFloatColour{1.0f, 0.0f, 0.0f, 1.0f}, 2.0);
    // The triangle points left at the object: its inside is red, the object point itself not.
    EXPECT_EQ(At(28, 30), 0x00FF0000u);   // COLORREF-style 0x00RRGGBB from the surface
    EXPECT_EQ(At(18, 30), kWhite);
    // The text starts after the marker: ink in the row through its middle, none before it.
    int16_t ascent = 0, descent = 0;
    port.ApplyFont(font, 2.0);
    port.GetFontMetrics(ascent, descent);
    const int16_t textLeft = 33;   // h + g/2 + H + g = 20 + 1.2 + 8.4 + 2.4 at scale 2 (unit 1.2)
    EXPECT_GT(InkInRow(int16_t(30), textLeft, 200), 0);
    EXPECT_EQ(InkInRow(int16_t(std::max(0, 30 - ascent)), 0, 200), 0);   // nothing above the text's top
}

TEST_F(LabelDrawing, PlacedNamesAreDrawnWhereTheyWereLaidOut) {
    Begin(300, 120);
    TPortLabels port;
    TLabelView view;
    view.port = &port;
    view.viewRect = FRect(0, 0, 120, 300);
    TFontFace face;
    face.SetSize(12);
    TNameList list(10, LabelFontOf(face), TRGBColor(0, 0, 0), true, 1, 0);
    list.AddName(40, 20, Text("WWW"), 1, false, 2, 1, 0, true);
    list.AddName(42, 30, Text("WWW"), 2, false, 2, 2, 0, true);   // runs into the first: moves below
    list.LayoutNames(view);
    std::vector<TNameDrawer*> names{list.GetFirst(), list.GetFirst()->next.get()};
    SortNamesByRank(names);
    TRealEstateRegistry registry;
    PlaceNames(registry, names, 1.0);
    ASSERT_TRUE(names[1]->visible);
    ASSERT_GT(names[1]->rect.top, names[0]->rect.bottom);
    list.DrawAll(view, false);
    // Ink in each label's band and none between the object and the moved label's top.
    const FRect first = names[0]->rect, second = names[1]->rect;
    int inFirst = 0, inSecond = 0;
    for (int16_t v = int16_t(first.top); v < int16_t(first.bottom); ++v)
        inFirst += InkInRow(v, int16_t(first.left), int16_t(first.right));
    for (int16_t v = int16_t(second.top); v < int16_t(second.bottom); ++v)
        inSecond += InkInRow(v, int16_t(second.left), int16_t(second.right));
    EXPECT_GT(inFirst, 0);
    EXPECT_GT(inSecond, 0);
    EXPECT_EQ(InkInRow(int16_t(second.bottom + 3), 0, 300), 0);
}

}  // namespace
