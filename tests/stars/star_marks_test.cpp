// What the star layer draws around and instead of star discs: proper-motion vectors, the
// rings of variable stars, the bars of double stars, black stars on a white sky, and the
// statistics lines of a frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>
#include <optional>

#include "scene/pane/scene_frame_parts.h"
#include "stars/chunks/chunked_di.h"
#include "stars/layer/star_handler.h"
#include "stars/layer/star_layer.h"
#include "stars/star_test_support.h"
#include "scene/scene_services.h"
#include "toolbox/hook_list.h"

namespace {

using namespace star_test;

// A star at the view's centre bright enough for a disc of about 1.6 pixels.
constexpr int32_t kReference = 650;
// Levels are hundredths of a magnitude, so 250 is four magnitudes brighter than the reference. The
// marks need that margin: at level 600 the disc is under one pixel and carries none.
constexpr int32_t kBrightLevel = 250;

// Draws single stars by calling the layer's drawing methods directly, with no catalogue behind the
// handler, so every recorded disc and line comes from a call the test made.
class StarMarks : public testing::Test {
protected:
    void SetUp() override {
        frame.projection = &projection;
        frame.canvas = &canvas;
        frame.view = projection.View();
        frame.levelLimit = kReference;
        frame.sizeReference = kReference;
        // The single-star calls take neither canvas nor projection, so the layer must be given the
        // filled-in frame before the first of them.
        layer.PrepareFrame(frame);
        centre = Direction(100, 10);
        projection.ProjectFromFrame(4, centre, point);
    }
    TStarOptions& Options() { return layer.Options(); }
    // Returns the size of the star's own disc. That is the last one recorded, because ring dots
    // are drawn before it; 0 means that no disc has been recorded on the canvas at all.
    float DrawStar(int32_t pmRA, int32_t pmDec, int32_t variableClass = 1, bool binary = false,
                   int32_t level = kBrightLevel) {
        bool atMinimum = false;
        layer.DrawStarGDI(point.h, point.v, level, 0, atMinimum, pmRA, pmDec, variableClass, binary, centre);
        return canvas.discs.empty() ? 0.0f : canvas.discs.back().size;
    }

    TTestProjection projection{100, 10, 30, 800, 600};
    TRecordingCanvas canvas;
    TStarFrame frame;
    TStarLH handler;
    // The layer keeps working with the handler it is given here, so the handler is declared first
    // and destroyed after it.
    TStarLayer layer{nullptr, &handler};
    TCartesian centre;
    FPoint point;
};

TEST_F(StarMarks, AProperMotionVectorPointsWhereTheStarMovesScaledByTheOptions) {
    Options().properMotionVectorsOn = true;
    Options().vectorScale = 0.03;
    // 1000 record units north: 400 mas a year, drawn 12 pixels long beyond the disc.
    const float size = DrawStar(0, 1000);
    ASSERT_EQ(canvas.lines.size(), 1u);
    const TDrawnLine& line = canvas.lines[0];
    EXPECT_FLOAT_EQ(line.from.h, point.h);
    EXPECT_FLOAT_EQ(line.from.v, point.v);
    EXPECT_NEAR(line.to.h, point.h, 0.05);
    // The vertical coordinate grows downwards, so a star moving north ends at a smaller v. The
    // disc's size is added to the 12 pixels, which keeps the vector's visible part from shrinking
    // on bright stars.
    EXPECT_NEAR(point.v - line.to.v, 12.0 + size, 0.2);   // north is up
    EXPECT_NEAR(line.colour.red, 0x6666 / 65535.0, 1e-6);
    EXPECT_NEAR(line.colour.blue, 0x4444 / 65535.0, 1e-6);
    // The disc is drawn after its vector, as the star's own.
    EXPECT_EQ(canvas.discs.size(), 1u);
}

struct ShortVectorCase {
    const char* name;
    int32_t pmRA, pmDec;
    bool hideShort;
    bool drawn;
};

class StarVectorLengths : public StarMarks, public testing::WithParamInterface<ShortVectorCase> {};

// Two limits apply. A very short vector is dropped even with hideShortVectors off; shortestVector
// counts only when it is on. At 0.4 mas a unit and a scale of 0.03, 300 units give 3.6 pixels,
// under the 5 set here. Minus 300 on both axes gives about 424 units or 5.1 pixels, and is drawn
// although neither axis alone would reach 5.
TEST_P(StarVectorLengths, ShortVectorsAreLeftOut) {
    Options().properMotionVectorsOn = true;
    Options().vectorScale = 0.03;
    Options().hideShortVectors = GetParam().hideShort;
    Options().shortestVector = 5;
    DrawStar(GetParam().pmRA, GetParam().pmDec);
    EXPECT_EQ(canvas.lines.size(), GetParam().drawn ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, StarVectorLengths,
                         testing::Values(ShortVectorCase{"NoMotion", 0, 0, false, false},
                                         ShortVectorCase{"UnderTwoPixels", 100, 58, false, false},   // 1.9 px
                                         ShortVectorCase{"UnderTheShortestShown", 0, 300, true, false},
                                         ShortVectorCase{"ShortButShown", 0, 300, false, true},
                                         ShortVectorCase{"WestAndSouth", -300, -300, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct VariableCase {
    int32_t variableClass;
    size_t dots;
};

class StarVariableRings : public StarMarks, public testing::WithParamInterface<VariableCase> {};

TEST_P(StarVariableRings, TheClassSetsTheDotsOfTheRing) {
    Options().markVariables = true;
    DrawStar(0, 0, GetParam().variableClass);
    // The ring's dots, then the star's own disc.
    ASSERT_EQ(canvas.discs.size(), GetParam().dots + 1);
    // The star's own disc comes last, so the indices below the dot count are all ring dots.
    const float size = canvas.discs.back().size;
    for (size_t i = 0; i < GetParam().dots; ++i) {
        const TDrawnDisc& dot = canvas.discs[i];
        // With a disc of about 1.6 pixels both lower bounds are in force: the radius is raised to
        // 3 pixels, and a dot of 1.6 x 0.25 = 0.4 is raised to 0.5.
        EXPECT_NEAR(std::hypot(dot.point.h - point.h, dot.point.v - point.v), std::max(size, 3.0f), 1e-3);
        EXPECT_FLOAT_EQ(dot.size, std::max(size * 0.25f, 0.5f));
    }
    // For a class without a ring, disc 0 is the star itself, at the centre, and the position
    // checks would fail.
    if (GetParam().dots > 0) {
        EXPECT_NEAR(canvas.discs[0].point.v, point.v + std::max(size, 3.0f), 1e-3);   // the first below
        EXPECT_NEAR(canvas.discs[0].point.h, point.h, 1e-3);
    }
}

// Classes 1, 5 and 8 have no ring. DrawStar defaults to class 1, so the other tests see no stray
// dots.
INSTANTIATE_TEST_SUITE_P(Classes, StarVariableRings,
                         testing::Values(VariableCase{1, 0}, VariableCase{2, 8}, VariableCase{3, 12},
                                         VariableCase{4, 24}, VariableCase{5, 0}, VariableCase{6, 12},
                                         VariableCase{7, 8}, VariableCase{8, 0}));

TEST_F(StarMarks, SmallStarsCarryNoMarks) {
    Options().markVariables = true;
    Options().markBinaries = true;
    // Class 2 would add eight dots and the binary flag a bar, so a single disc and no line show
    // that both marks were held back by size.
    DrawStar(0, 0, 2, true, 600);   // a disc under one pixel
    EXPECT_EQ(canvas.discs.size(), 1u);
    EXPECT_TRUE(canvas.lines.empty());
}

TEST_F(StarMarks, APortRingIsOfBlackDiscsWithoutTheDotCap) {
    // The last argument selects the port. A quarter of the size 8 gives dots of 2 pixels, above
    // the 1.3 cap, so the two calls must differ.
    DrawVariableMark(canvas, point, 8.0f, 0xFF0000, 2, false, true);
    EXPECT_TRUE(canvas.discs.empty());
    ASSERT_EQ(canvas.blackDiscs.size(), 8u);
    EXPECT_FLOAT_EQ(canvas.blackDiscs[0].size, 2.0f);
    // Away from the port, the same ring's dots stop at 1.3 pixels and take the star's colour.
    DrawVariableMark(canvas, point, 8.0f, 0xFF0000, 2, false, false);
    ASSERT_EQ(canvas.discs.size(), 8u);
    EXPECT_FLOAT_EQ(canvas.discs[0].size, 1.3f);
    EXPECT_EQ(canvas.discs[0].colour, 0xFF0000u);
}

TEST_F(StarMarks, ADoubleStarGetsAVerticalBarInItsColour) {
    Options().markBinaries = true;
    const float size = DrawStar(0, 0, 1, true);
    ASSERT_EQ(canvas.lines.size(), 1u);
    const TDrawnLine& bar = canvas.lines[0];
    // The bar outgrows the disc: a size of 1.6 gives 1.6 x 1.8 + 4 = 6.88 pixels, or 3.44 to each
    // side of the star.
    const float half = (size * 1.8f + 4.0f) * 0.5f;
    EXPECT_FLOAT_EQ(bar.from.v, point.v - half);
    EXPECT_FLOAT_EQ(bar.to.v, point.v + half);
    EXPECT_FLOAT_EQ(bar.from.h, point.h);
    EXPECT_NEAR(bar.colour.red, 0xBBBB / 65535.0, 1e-6);
    // Without a colour the bar is white; inverted it is black.
    canvas.lines.clear();
    DrawBinaryMark(canvas, point, 4.0f, size, nullptr, false);
    DrawBinaryMark(canvas, point, 4.0f, size, nullptr, true);
    EXPECT_FLOAT_EQ(canvas.lines[0].colour.green, 1.0f);
    EXPECT_FLOAT_EQ(canvas.lines[1].colour.green, 0.0f);
}

TEST_F(StarMarks, OnAWhiteSkyStarsAreBlackDiscsSizedByBrightness) {
    FPoint at;
    bool inView = false;
    // Unlike DrawStarGDI, this takes a direction, projects it itself and reports through inView
    // whether the star fell in the view.
    layer.DrawStarWhiteSky(centre, 100, at, inView, 0, 0, 1, false);
    EXPECT_TRUE(inView);
    EXPECT_TRUE(canvas.discs.empty());
    ASSERT_EQ(canvas.blackDiscs.size(), 1u);
    EXPECT_FLOAT_EQ(canvas.blackDiscs[0].point.h, point.h);
    const float bright = canvas.blackDiscs[0].size;
    EXPECT_FLOAT_EQ(bright, layer.GetStarSize(100));
    layer.DrawStarWhiteSky(centre, 600, at, inView, 0, 0, 1, false);
    EXPECT_GT(bright, canvas.blackDiscs[1].size);
    EXPECT_GE(canvas.blackDiscs[1].size, 1.0f);
    // Behind the viewer: not drawn, counted outside.
    const int32_t outside = layer.GetStarsOutside();
    // (280, -10) is the exact opposite of the view's centre at (100, 10).
    layer.DrawStarWhiteSky(Direction(280, -10), 100, at, inView, 0, 0, 1, false);
    EXPECT_FALSE(inView);
    EXPECT_EQ(layer.GetStarsOutside(), outside + 1);
    EXPECT_EQ(canvas.blackDiscs.size(), 2u);
}

// Runs whole frames over a small catalogue. Three of its stars lie in the 30° view and above the
// 6.50 limit; the one at (280, 40) is far outside, so each frame draws three.
class StarFrameOutputs : public testing::Test {
protected:
    void SetUp() override {
        SetAllCataloguesMapped(true);
        const std::vector<TTestStar> stars = {{100, 10, 100}, {101, 11, 300}, {99, 9, 500}, {280, 40, 50}};
        // The false has the catalogue read chunk by chunk instead of mapped; a mapped one would
        // load no chunks, and the statistics test needs a count of loaded ones.
        handler.AddDI(OpenCatalogue(WriteTestFile(MakeTestCatalogue(stars), "marks"), false));
        layer = std::make_unique<TStarLayer>(nullptr, &handler);
        frame.projection = &projection;
        frame.canvas = &canvas;
        frame.view = projection.View();
        frame.levelLimit = kReference;
        frame.sizeReference = kReference;
    }

    TTestProjection projection{100, 10, 30, 800, 600};
    TRecordingCanvas canvas;
    TStarFrame frame;
    TStarLH handler;
    std::unique_ptr<TStarLayer> layer;
};

TEST_F(StarFrameOutputs, AWhiteSkyFrameDrawsEveryStarBlackAndFlushesOnce) {
    frame.whiteSky = true;
    layer->DrawFrame(frame, false);
    EXPECT_TRUE(canvas.discs.empty());
    EXPECT_EQ(canvas.blackDiscs.size(), 3u);
    EXPECT_EQ(layer->GetStarsDrawn(), 3);
    EXPECT_EQ(canvas.flushes, 1);
    frame.whiteSky = false;
    layer->DrawFrame(frame, false);
    EXPECT_EQ(canvas.discs.size(), 3u);
    // The canvas keeps counting across frames, so 2 means one flush for each frame, whatever the
    // sky's colour.
    EXPECT_EQ(canvas.flushes, 2);
}

struct StatisticsLine {
    std::string title, value;
    bool boxed;
    bool red;
};

// Keeps the lines in the order reported. The "text:" prefix and the "?" value mark which call a
// line came through, so a number sent by AddValueLine cannot pass for an expected text.
class RecordingStatistics : public TFrameStatistics {
public:
    void AddFrameRate(double) override {}
    void AddTextLine(const char* text) override { lines.push_back({std::string("text:") + text, "", false, false}); }
    void AddValueLine(const char* title, double, bool boxed) override { lines.push_back({title, "?", boxed, false}); }
    void AddValueText(const char* title, const char* value, bool boxed, const TRGBColor& colour) override {
        lines.push_back({title, value, boxed, colour.Red() == 0xFFFF && colour.Green() == 0});
    }
    std::vector<StatisticsLine> lines;
};

TEST_F(StarFrameOutputs, TheStatisticsLinesShowTheLastFrame) {
    RecordingStatistics statistics;
    // Just one frame is drawn: a second would find its chunks in memory, and the loaded count
    // would fall to 0.
    layer->DrawFrame(frame, false);
    layer->DebugReportStatistics();   // no statistics window: nothing, and no failure
    std::optional<TScopedField<TSceneServices, TFrameStatistics*>> shown;
    // Declared after the statistics it points to, so it is destroyed before them even when an
    // ASSERT leaves the test early.
    shown.emplace(SceneServices, InstallSceneServices, &TSceneServices::frameStatistics, &statistics);
    layer->DebugReportStatistics();
    std::vector<std::string> titles;
    for (const StatisticsLine& line : statistics.lines) titles.push_back(line.title);
    const std::vector<std::string> expected = {"text:",        "# Loaded",        "# Drawn",          "# Drawn (outside)",
                                               "Picker",       "Draw",            "Memory used",      "\rMeta (loaded)",
                                               "\rMeta (reused)", "Total ->"};
    ASSERT_EQ(titles.size(), expected.size());
    // Starts at 1 because the first line's text is not fixed; only its kind is checked, by the
    // prefix.
    for (size_t i = 1; i < expected.size(); ++i) EXPECT_EQ(titles[i], expected[i]) << i;
    EXPECT_EQ(titles[0].rfind("text:", 0), 0u);
    EXPECT_EQ(statistics.lines[2].value, "3");
    EXPECT_EQ(statistics.lines[3].value, std::to_string(layer->GetStarsOutside()));
    // Loaded stars are the three drawn plus those that fell outside the view.
    EXPECT_EQ(statistics.lines[1].value, std::to_string(3 + layer->GetStarsOutside()));
    // The chunks were read from the file in this frame: the count shows in red.
    EXPECT_EQ(statistics.lines[7].value, std::to_string(layer->GetChunksLoaded()));
    EXPECT_TRUE(statistics.lines[7].red);
    EXPECT_FALSE(statistics.lines[8].red);
    EXPECT_TRUE(statistics.lines[9].boxed);
    EXPECT_EQ(statistics.lines[6].value, "0K");
    // A disabled layer reports nothing.
    statistics.lines.clear();
    // The statistics window is still installed here, so the silence comes from the disabled layer
    // alone.
    layer->Options().SetEnabled(false);
    layer->DebugReportStatistics();
    EXPECT_TRUE(statistics.lines.empty());
    shown.reset();
}

}  // namespace
