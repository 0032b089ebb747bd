// The constellation layer's frame on a recording canvas, looking at Orion through a small
// projection: which boundaries, figures and names it draws with which switches, their colours
// and pens when printing, the zodiac set's filter, and the centre's name fading in.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "foundation/os/memory_margin.h"
#include "layers/asterisms/asterism.h"
#include "layers/constellations/constellation_di.h"
#include "layers/constellations/constellation_geometry.h"
#include "layers/constellations/constellation_layer.h"
#include "stars/chunks/bitmap_chunker.h"
#include "scene/view/grid_projection.h"
#include "tests/layers/constellations/constellation_test_projection.h"
#include "tests/support/test_environment.h"

namespace {

using constellation_test::Direction;
using constellation_test::TestProjection;
using constellation_test::kDegree;

struct Segment {
    FPoint from, to;
    TRGBColor colour;
    float width;
};
struct Label {
    std::string text;
    TRGBColor colour;
};

// Keeps what the layer sends, in order, for the tests to count. The picture calls are not
// overridden and go to the base class.
class RecordingCanvas : public TConstellationCanvas {
public:
    void DrawSegment(FPoint from, FPoint to, const TRGBColor& colour, float width) override {
        segments.push_back({from, to, colour, width});
    }
    void DrawLabel(FPoint, const LString& text, const TRGBColor& colour) override {
        // Copies the text by its length, so the label outlives the string passed in and needs no
        // terminating zero.
        labels.push_back({std::string(reinterpret_cast<const char*>(text.TextPtr()), text.Length()), colour});
    }
    // Lines are told apart by exact colour alone. That works while boundaries and figures have
    // different colours; the monochrome test has to use pen widths instead.
    int Count(const TRGBColor& colour) const {
        int n = 0;
        for (const Segment& s : segments) n += s.colour == colour;
        return n;
    }
    bool Named(const std::string& text) const {
        for (const Label& l : labels)
            if (l.text == text) return true;
        return false;
    }
    std::vector<Segment> segments;
    std::vector<Label> labels;
};

class ConstellationFrame : public testing::Test {
protected:
    // The figure sets are loaded once and shared by the suite. They have to be there before SetUp
    // asks for the default set, and marks left by one test are still there in the next.
    static void SetUpTestSuite() {
        auto di = std::make_unique<TConstellationDI>();
        di->LoadAsterismGroupFolder(caelix_test::ProgramFolder() + "Figures");
        SetConstellationDI(std::move(di));
    }
    static void TearDownTestSuite() { SetConstellationDI(nullptr); }
    void SetUp() override {
        layer = std::make_unique<TConstellationLayer>(nullptr, &handler, GetConstellationDI());
        o().SetFigureSet(GetConstellationDI()->GetDefaultFigureSet());
        view.projection = &projection;
        view.canvas = &canvas;
        view.viewRect = FRect(0, 0, 600, 800);
        // The highlight belongs to the whole program, not to the layer, so it is saved here and
        // put back in TearDown, which GoogleTest also runs after a failed ASSERT.
        saved = ConstellationHighlight();
    }
    void TearDown() override { ConstellationHighlight() = saved; }
    TConstellationOptions& o() { return layer->Options(); }
    // Draws one frame and drops the request for another; the fading test calls DrawFrame itself
    // because it needs that answer.
    void Draw() {
        bool redraw = false;
        layer->DrawFrame(view, redraw);
    }

    // Orion at the centre, 60 degrees across.
    TestProjection projection{84.0, 2.0, 700.0};
    RecordingCanvas canvas;
    TConstellationView view;
    TConstellationLH handler;
    std::unique_ptr<TConstellationLayer> layer;
    TConstellationHighlight saved;
};

TEST_F(ConstellationFrame, DrawsBoundariesFiguresAndNamesInTheirColours) {
    o().SetBoundariesShown(true);
    o().SetFiguresShown(true);
    o().SetLabelsShown(true);
    Draw();
    // Lower bounds, not exact counts, so the test doesn't depend on how many pieces each line is
    // cut into.
    EXPECT_GT(canvas.Count(TConstellationOptions::kBoundaryColour), 50);
    EXPECT_GT(canvas.Count(TConstellationOptions::kFigureColour), 10);
    EXPECT_TRUE(canvas.Named("Orion"));
    EXPECT_TRUE(canvas.Named("Taurus"));
    EXPECT_FALSE(canvas.Named("Ursa Major")) << "behind the box of the view";
    for (const Label& l : canvas.labels) EXPECT_EQ(l.colour, TConstellationOptions::kLabelColour);
    // Marks are indexed by constellation: 59 is Orion and 84 the Little Bear.
    EXPECT_TRUE(GetConstellationDI()->Marks()[59]) << "Orion's cells are wanted";
    EXPECT_FALSE(GetConstellationDI()->Marks()[84]) << "the Little Bear's are not";
}

TEST_F(ConstellationFrame, WithoutBoundariesNoGridWalkRunsButFiguresAndNamesDraw) {
    // The marks outlive a test, so they are filled with a recognisable value first; otherwise a
    // leftover mark could hide whether the walk had run.
    GetConstellationDI()->Marks().fill(7);
    o().SetFiguresShown(true);
    o().SetLabelsShown(true);
    Draw();
    EXPECT_EQ(GetConstellationDI()->Marks()[59], 7) << "the marks are left as they were";
    EXPECT_EQ(canvas.Count(TConstellationOptions::kBoundaryColour), 0);
    EXPECT_GT(canvas.Count(TConstellationOptions::kFigureColour), 10);
    EXPECT_TRUE(canvas.Named("Orion"));
}

TEST_F(ConstellationFrame, TheZodiacSetDrawsOnlyTheZodiac) {
    o().SetBoundariesShown(true);
    o().SetFiguresShown(true);
    o().SetLabelsShown(true);
    Draw();
    // The full count from the same view serves as the yardstick, so the limit of half follows the
    // boundary data instead of a fixed number. The canvas is then replaced, or the second frame
    // would add to the first.
    const int allBoundaries = canvas.Count(TConstellationOptions::kBoundaryColour);
    canvas = RecordingCanvas();
    o().SetFigureSet(GetConstellationDI()->GetZodiacFigureSet());
    Draw();
    EXPECT_TRUE(canvas.Named("Taurus") && canvas.Named("Gemini"));
    EXPECT_FALSE(canvas.Named("Orion"));
    EXPECT_GT(canvas.Count(TConstellationOptions::kBoundaryColour), 0);
    EXPECT_LT(canvas.Count(TConstellationOptions::kBoundaryColour), allBoundaries / 2);
}

TEST_F(ConstellationFrame, AMonochromePrintIsBlackWithPensOfThePrintScale) {
    o().SetBoundariesShown(true);
    o().SetFiguresShown(true);
    o().SetLabelsShown(true);
    view.printing = true;
    view.colourPort = false;
    view.printScale = 3.0;
    Draw();
    // Without segments the loop below would check nothing, so the test stops here.
    ASSERT_FALSE(canvas.segments.empty());
    int boundaries = 0, figures = 0;
    for (const Segment& s : canvas.segments) {
        EXPECT_EQ(s.colour, TRGBColor(0, 0, 0));
        // With everything black, the pen width tells the lines apart: at print scale 3.0,
        // boundaries are 0.6 x 3 = 1.8 wide and figures 0.5 x 3 = 1.5. The tolerance absorbs float
        // rounding.
        boundaries += std::fabs(s.width - 1.8f) < 1e-5;
        figures += std::fabs(s.width - 1.5f) < 1e-5;
    }
    EXPECT_GT(boundaries, 50);
    EXPECT_GT(figures, 10);
    // The two widths have to account for all the segments, so a line with a third width would
    // fail.
    EXPECT_EQ(boundaries + figures, int(canvas.segments.size()));
    for (const Label& l : canvas.labels) EXPECT_EQ(l.colour, TRGBColor(0, 0, 0));
}

TEST_F(ConstellationFrame, TheCentresNameFadesInOverFiveFrames) {
    o().SetAutoIdentify(true);
    // Only the first flag, the name, is on, which is why each frame must give one label and no
    // segments.
    ConstellationHighlight() = TConstellationHighlight{true, false, false, false, TRGBColor(50000, 0, 0)};
    const double expected[] = {0.2, 0.4, 0.6, 0.8, 1.0};
    for (int frame = 0; frame < 5; ++frame) {
        canvas = RecordingCanvas();
        bool redraw = false;
        // The same layer draws all five frames and carries the fade from one to the next, so the
        // order of the frames matters.
        layer->DrawFrame(view, redraw);
        ASSERT_EQ(canvas.labels.size(), 1u) << frame;
        EXPECT_EQ(canvas.labels[0].text, "Orion");
        // Red rises through 10000, 20000, 30000 and 40000 to 50000.
        EXPECT_EQ(canvas.labels[0].colour.Red(), uint16_t(50000 * expected[frame])) << frame;
        // Another frame is requested up to 0.8 and no longer at 1.0; comparing with 0.9, midway
        // between, keeps rounding out of it.
        EXPECT_EQ(redraw, expected[frame] < 0.9) << frame;
        EXPECT_TRUE(canvas.segments.empty()) << "only the name is highlighted";
    }
    EXPECT_EQ(ConstellationHighlight().colour, TRGBColor(50000, 0, 0)) << "the colour comes back";
    EXPECT_FALSE(o().AreLabelsShown()) << "and so do the options";
}

// A selected constellation is drawn in the highlight colour with the parts the highlight
// preferences ask for, named, except in a scene that never becomes current (layout kind 4).
TEST_F(ConstellationFrame, AHighlightIsNamedUnlessTheSceneIsOfKindFour) {
    const TRGBColor red(50000, 0, 0);
    // The name and boundary flags are on, the figure and picture flags off. The layer's own
    // options stay off throughout, so what is drawn comes from the highlight.
    ConstellationHighlight() = TConstellationHighlight{true, true, false, false, red};
    const TAsterism* orion = layer->FigureOfConstellation(59);
    ASSERT_NE(orion, nullptr);
    for (uint8_t kind : {0, 4}) {
        canvas = RecordingCanvas();
        // The layout kind reaches the layer only as this flag, which suppresses the name but not
        // the boundary.
        view.unnamedHighlight = kind == 4;
        layer->DrawHighlighted(view, orion, 59, TConstellationLayer::kHighlightColours, LStr255("Orion"));
        EXPECT_GT(canvas.Count(red), 10) << "the boundary, kind " << int(kind);
        EXPECT_EQ(canvas.Count(red), int(canvas.segments.size())) << "no figure, kind " << int(kind);
        EXPECT_EQ(canvas.Named("Orion"), kind != 4) << "kind " << int(kind);
    }
    EXPECT_FALSE(o().AreLabelsShown()) << "the options come back";
    EXPECT_FALSE(o().AreBoundariesShown());
}

// An asterism names itself through the layer's labels: the given text when there is one,
// else its own name; nothing without a layer or with the labels off.
TEST_F(ConstellationFrame, AnAsterismIsLabelledThroughTheLayer) {
    const TAsterism* orion = layer->FigureOfConstellation(59);
    ASSERT_NE(orion, nullptr);
    o().SetLabelsShown(true);
    const LStr255 empty(""), hunter("Hunter");
    orion->DrawLabel(layer.get(), view, nullptr);
    orion->DrawLabel(layer.get(), view, &empty);
    orion->DrawLabel(layer.get(), view, &hunter);
    orion->DrawLabel(nullptr, view, &hunter);
    // Four calls give three labels, because the one without a layer draws nothing.
    ASSERT_EQ(canvas.labels.size(), 3u);
    EXPECT_EQ(canvas.labels[0].text, "Orion");
    EXPECT_EQ(canvas.labels[1].text, "Orion");
    EXPECT_EQ(canvas.labels[2].text, "Hunter");
    o().SetLabelsShown(false);
    orion->DrawLabel(layer.get(), view, nullptr);
    // The canvas was not cleared, so the count staying at 3 shows that the last call added
    // nothing.
    EXPECT_EQ(canvas.labels.size(), 3u);
}

// A view over more than 180 lookup cells is crowded (its pictures load a level lower) on a
// machine of less than 24,000,000 bytes; the cells' constellations are marked either way.
TEST_F(ConstellationFrame, ManyCellsOnASmallMachineAreCrowded) {
    struct Restore {
        // Taken when the object is made, before the loop changes the recorded memory, and put back
        // on leaving the test.
        uint64_t memory = GetRecordedPhysicalMemory();
        ~Restore() { RecordPhysicalMemory(memory); }
    } restore;
    struct Case {
        int32_t cells;
        uint64_t memory;
        bool crowded;
    };
    // Both conditions must hold, and each limit is tried on either side: 181 cells with 23999999
    // bytes is crowded, but one cell fewer or one byte more is not.
    const Case cases[] = {{181, 23999999, true},  {180, 23999999, false}, {181, 24000000, false},
                          {2700, 16000000, true}, {2700, 2000000000, false}};
    TChunker& chunker = *layer->GetChunker(0);
    for (const Case& c : cases) {
        RecordPhysicalMemory(c.memory);
        chunker.ClearWanted();
        // Fills column by column, 45 cells to each: 180 cells are columns 0 to 3, the 181st is
        // cell (4, 0), and 2700 fill 60 columns.
        for (int32_t k = 0; k < c.cells; ++k) chunker.MarkCell(k / 45, k % 45);
        // Starts as the opposite of the expected answer, so the call has to write the flag in both
        // directions.
        bool crowded = !c.crowded;
        layer->MarkVisibleConstellations(chunker, crowded);
        EXPECT_EQ(crowded, c.crowded) << c.cells << " cells, " << c.memory << " bytes";
        EXPECT_TRUE(GetConstellationDI()->Marks()[84]) << "the first column's pole";
    }
}

TEST(ConstellationHistory, ShareCountsAnIndexOnceAtItsNewestPlace) {
    // Position 0 is the newest. 59 fills three of five places, so it gets 0.6 there and 0 at its
    // repeat in position 1; 78 and 100 get 0.2 each, and the shares add up to 1.
    const std::array<uint8_t, 5> history{59, 59, 78, 59, 100};
    EXPECT_DOUBLE_EQ(TConstellationLayer::HistoryShare(history, 0), 0.6);
    EXPECT_DOUBLE_EQ(TConstellationLayer::HistoryShare(history, 1), 0.0);
    EXPECT_DOUBLE_EQ(TConstellationLayer::HistoryShare(history, 2), 0.2);
    EXPECT_DOUBLE_EQ(TConstellationLayer::HistoryShare(history, 4), 0.2);
}

struct EdgeCase {
    double fromRa, toRa;
    std::vector<double> ras;   // the points' right ascensions, degrees
};

// The walk starts at the western end whichever end is given first, and crosses 0 when that way is
// shorter. A step that would leave a short remainder is dropped: 10 to 22 gives 10, 15, 22, not
// 20, so the last piece is 7 degrees long.
TEST(ConstellationEdges, ParallelsAreWalkedEastwardInFiveDegreeSteps) {
    const EdgeCase cases[] = {
        {10, 22, {10, 15, 22}}, {10, 17, {10, 17}}, {27, 10, {10, 15, 20, 27}}, {355, 7, {355, 0, 7}}, {7, 355, {355, 0, 7}}};
    for (const EdgeCase& c : cases) {
        const auto points = constellation_geometry::ParallelEdgePoints(Direction(c.fromRa, 30), Direction(c.toRa, 30));
        ASSERT_EQ(points.size(), c.ras.size()) << c.fromRa << " to " << c.toRa;
        for (size_t k = 0; k < points.size(); ++k) {
            double ra = std::atan2(points[k].y, points[k].x) / kDegree;
            // atan2 gives -180 to 180 degrees, so negative angles move up by a turn. A point meant
            // for 0 may then come out just under 360, and the next line brings it back beside 0.
            if (ra < 0) ra += 360;
            if (ra > 359.9) ra -= 360;
            EXPECT_NEAR(ra, c.ras[k], 1e-7) << c.fromRa << " to " << c.toRa << " point " << k;
            // The height stays at sin 30 = 0.5 at each point, so the edge follows the parallel; a
            // great circle between the ends would bulge north of it.
            EXPECT_NEAR(points[k].z, std::sin(30 * kDegree), 1e-12);
        }
    }
}

}  // namespace
