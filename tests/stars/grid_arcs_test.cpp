// Coordinate grids over chunk grids, drawn into a recording canvas through a plate carrée
// projection, on which edge lengths on the screen are exact.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <string>

#include "scene/labels/real_estate.h"
#include "scene/view/grid_projection.h"
#include "scene/label_test_port.h"
#include "stars/chunks/coordinate_grid.h"
#include "stars/chunks/grid_arcs.h"
#include "stars/chunks/sparse_chunker.h"
#include "support/angle_units.h"

namespace {

using caelix_test::kDegree;

// x = 400 + k x longitude (degrees, -180..180), y = 300 - k x latitude; directions south of
// the cut-off latitude lie behind the viewer.
class TPlateProjection : public TGridProjection {
public:
    // The default cut-off of -91 lies below every latitude, so nothing counts as behind the viewer
    // unless a test passes a cut of its own.
    explicit TPlateProjection(double pixelsPerDegree, double behindBelow = -91) : k(pixelsPerDegree), cut(behindBelow) {}
    // The point is written even for a direction behind the viewer; only the result tells the two
    // apart. The clamp keeps a z that rounding has pushed past 1 from turning the arcsine into
    // NaN. FPoint holds v before h, as the screen centre {300, 400} shows.
    bool ProjectFromFrame(int32_t, const TCartesian& v, FPoint& p) override {
        const double lon = std::atan2(v.y, v.x) / kDegree, lat = std::asin(std::clamp(v.z, -1.0, 1.0)) / kDegree;
        p.h = float(400 + k * lon);
        p.v = float(300 - k * lat);
        return lat >= cut;
    }
    // Undoes ProjectFromFrame and always succeeds. With k = 4 the top left corner (0, 0) gives
    // longitude -100 and latitude 75. A longitude past 180 degrees wraps round through the sine
    // and cosine.
    bool UnprojectFPointToFrame(int32_t, float x, float y, TCartesian& d) override {
        const double lon = (x - 400) / k * kDegree, lat = (300 - y) / k * kDegree;
        d.Set(std::cos(lat) * std::cos(lon), std::cos(lat) * std::sin(lon), std::sin(lat));
        return true;
    }
    bool IsWithinSkyArea(float, float) const override { return true; }
    FPoint GetScreenCentre() const override { return FPoint{300, 400}; }
    // kDegree is one degree in radians, so this scale and the pixel angle below are reciprocals.
    double GetPixelsPerRadian() const override { return k / kDegree; }
    double GetPixelAngle() const override { return kDegree / k; }
    FRect GetViewRect() const override { return FRect(0, 0, 600, 800); }
    double k, cut;
};

struct Segment {
    FPoint from, to;
    TFloatColour colour;
};

// Calls are kept in drawing order and pile up until a test clears the vectors. The last argument
// of a segment and the colour of a text are dropped, so tests cannot check them here.
class TRecordingGridCanvas : public TGridCanvas {
public:
    void DrawSegment(FPoint from, FPoint to, const TFloatColour& colour, float) override {
        segments.push_back({from, to, colour});
    }
    void DrawText(FPoint pen, const LString& text, const TFloatColour&) override {
        texts.push_back({pen, std::string(reinterpret_cast<const char*>(text.TextPtr()), text.Length())});
    }
    std::vector<Segment> segments;
    std::vector<std::pair<FPoint, std::string>> texts;
};

// The chunker and the context are given pointers to members of the same fixture, so a copied
// fixture would still refer to the first one. The projection is declared before the chunker and is
// therefore destroyed after it. 36 columns by 18 rows make cells of 10 degrees.
struct ArcFixture {
    explicit ArcFixture(double k, double cut = -91) : projection(k, cut), chunker(5, 36, 18, nullptr) {
        chunker.SetProjection(&projection);
        context.canvas = &canvas;
        context.frameRect = FRect(0, 0, 600, 800);
    }
    TPlateProjection projection;
    TSparseChunker chunker;
    TRecordingGridCanvas canvas;
    TGridArcContext context;
};

struct PieceCase {
    const char* name;
    double pixelsPerDegree;
    bool meridian;
    TGridCorner from, to;   // degrees
    double behindBelow;
    // Counts the segments that reach the canvas, which are fewer than the pieces of the edge when
    // a piece lies behind the viewer.
    size_t pieces;
};

class ArcPieces : public testing::TestWithParam<PieceCase> {};

TEST_P(ArcPieces, FollowTheEdgeLengthOnTheScreen) {
    const PieceCase c = GetParam();
    ArcFixture f(c.pixelsPerDegree, c.behindBelow);
    const TGridCorner from{c.from.longitude * kDegree, c.from.latitude * kDegree};
    const TGridCorner to{c.to.longitude * kDegree, c.to.latitude * kDegree};
    if (c.meridian) DrawMeridianArc(f.chunker, f.context, 0, true, from, to);
    else DrawParallelArc(f.chunker, f.context, 0, from, to);
    EXPECT_EQ(f.canvas.segments.size(), c.pieces) << c.name;
    // The pieces join end to end along the edge.
    for (size_t i = 1; i < f.canvas.segments.size(); ++i) {
        // At 1e7 pixels per degree latitude 10 lies near v = -1e8, where neighbouring floats are 8
        // apart, so there the tolerance passes only ends that are the same float.
        EXPECT_NEAR(f.canvas.segments[i].from.h, f.canvas.segments[i - 1].to.h, 1e-3);
        EXPECT_NEAR(f.canvas.segments[i].from.v, f.canvas.segments[i - 1].to.v, 1e-3);
    }
}

// Lengths are degrees times scale: 10 x 14 = 140 px, 10 x 6.9 = 69 px. In the case with one end
// behind, equal thirds of the edge end at latitudes -43.3 and -46.7; with the cut at -46 only the
// last third has both ends behind, which leaves 2. A parallel at the pole is a single point of the
// sphere, so nothing is drawn. The prefix Edges gives these cases a suite name of their own, apart
// from the plain ArcPieces test below.
INSTANTIATE_TEST_SUITE_P(
    Edges, ArcPieces,
    testing::Values(PieceCase{"meridian 140 px", 14, true, {30, 10}, {30, 0}, -91, 3},
                    PieceCase{"meridian 69 px", 6.9, true, {30, 10}, {30, 0}, -91, 1},
                    PieceCase{"parallel 20 px over 10 degrees", 2, false, {30, 20}, {40, 20}, -91, 2},
                    // Three pieces; the one whose both ends lie behind is not drawn.
                    PieceCase{"meridian with one end behind", 14, true, {30, -40}, {30, -50}, -46, 2},
                    PieceCase{"far projection", 1e7, true, {30, 10}, {30, 0}, -91, size_t(kMaxArcPieces)},
                    PieceCase{"zero-length parallel", 14, false, {30, 10}, {30, 10}, -91, 0},
                    PieceCase{"zero-length meridian", 14, true, {30, 10}, {30, 10}, -91, 0},
                    PieceCase{"parallel at the pole", 14, false, {30, 90}, {40, 90}, -91, 0}));

TEST(ArcPieces, CountsOfPiecesAsTheirEndsProject) {
    // The points are {v, h}, so this edge runs 140 px down the screen. One end that does not
    // project leaves the count at 3, which the table's case with one end behind relies on.
    EXPECT_EQ(MeridianPieceCount({0, 0}, true, {140, 0}, false), 3);
    // The same 20 px made 2 pieces over 10 degrees in the table and make 3 over 15, so the angle
    // counts for a parallel as well as the length on the screen.
    EXPECT_EQ(ParallelPieceCount({0, 0}, true, {0, 20}, true, 15 * kDegree), 3);
    // Every ordered comparison with NaN is false, and converting NaN to an integer is undefined,
    // so an unusable length has to end at the cap.
    EXPECT_EQ(MeridianPieceCount({0, 0}, true, {std::nanf(""), 0}, true), kMaxArcPieces);
}

TEST(ArcLabels, StylesAllowTheirEdgesOnly) {
    // 0 top, 1 bottom, 2 left, 3 right.
    const bool expected[6][4] = {{false, false, false, false}, {true, false, true, false}, {false, true, false, true},
                                 {false, true, false, true},   {true, false, true, false}, {true, true, true, false}};
    // Styles 1 and 4 allow the same edges, as do 2 and 3; style 0 allows none and style 5 all but
    // the right. The drawing tests below choose their styles by this table.
    for (int32_t style = 0; style < 6; ++style)
        for (int edge = 0; edge < 4; ++edge) EXPECT_EQ(LabelStyleAllowsEdge(style, edge), expected[style][edge]);
    const FRect frame(0, 0, 600, 800);
    EXPECT_EQ(NearestViewEdge(frame, FPoint{300, 0}), 2);
    EXPECT_EQ(NearestViewEdge(frame, FPoint{0, 0}), 2);      // tie of top and left: left
    EXPECT_EQ(NearestViewEdge(frame, FPoint{600, 800}), 1);  // tie of bottom and right: bottom
    EXPECT_EQ(NearestViewEdge(frame, FPoint{5, 400}), 0);
}

// Labels of a whole view's grid: at most one per line, each at an edge its style allows.
struct LabelRun {
    label_test::TestPort port;
    TRealEstateRegistry registry;
    ArcFixture f{4.0};
    LabelRun() {
        f.context.registry = &registry;
        f.context.port = &port;
        // At 4 px per degree the view reaches from longitude -100 to 100 and from latitude -75 to
        // 75, so the cells wanted here cover only a part of the sphere.
        f.chunker.UpdateWantedCells(&f.projection, VRect(0, 0, 600, 800), false);
    }
};

TEST(ArcLabels, EachMeridianGetsOneLabelAtTheTopOrLeft) {
    LabelRun run;
    // The four styles alternate between meridians and parallels: 1, 0, 1, 0 labels meridians only,
    // and the next test turns it round with 0, 2, 0, 2.
    DrawGridArcs(run.f.chunker, run.f.context, true, 1, 0, 1, 0, false, false);
    ASSERT_GT(run.registry.GetCount(), 3);
    std::set<int32_t> columns;
    for (int32_t i = 0; i < run.registry.GetCount(); ++i) {
        const FRect& box = run.registry.GetPatch(i).rect;
        EXPECT_TRUE(box.top < 30 || box.left < 30) << box.top << "," << box.left;
        // Meridians are 10 degrees = 40 px apart: the box's column names its line.
        columns.insert(int32_t(std::lround((box.left + box.right) / 2 / 40.0)));
    }
    // Two labels on one meridian would fall into the same column and make the set smaller than the
    // registry. Longitude 10 lies at h = 440 and gives column 11; a box may be centred up to 20 px
    // off its line and still round to it.
    EXPECT_EQ(int32_t(columns.size()), run.registry.GetCount());
}

TEST(ArcLabels, ParallelsLabelAtTheBottomOrRightOnly) {
    LabelRun run;
    DrawGridArcs(run.f.chunker, run.f.context, true, 0, 2, 0, 2, false, false);
    ASSERT_GT(run.registry.GetCount(), 3);
    for (int32_t i = 0; i < run.registry.GetCount(); ++i) {
        const FRect& box = run.registry.GetPatch(i).rect;
        // The limits lie 30 px inside the frame, whose bottom is 600 and whose right is 800.
        EXPECT_TRUE(box.bottom > 570 || box.right > 770) << box.bottom << "," << box.right;
    }
}

TEST(ArcLabels, ALineWhoseLabelIsRefusedTriesAgainAtItsNextPiece) {
    LabelRun run;
    // Claim the whole left edge: parallels (style 5) then label at the bottom... or not at all.
    std::unique_ptr<TRealEstatePatch> wall = std::make_unique<TRealEstatePatch>(FRect(-50, -50, 650, 60));
    FRect blocking;
    // The rectangle runs top, left, bottom, right: it fills the strip left of h = 60 over the full
    // height of the view. Without this claim nothing would refuse a label there, so a failure ends
    // the test.
    ASSERT_TRUE(run.registry.TryClaim(wall, blocking));
    // The constructor of LabelRun has already marked the cells of the whole view; left in place,
    // their lines would ask for labels too.
    run.f.chunker.ClearWanted();
    // One parallel, entering at the left edge and leaving at the right, two cells long.
    run.f.chunker.MarkCell(36 + 13, 7);
    run.f.chunker.MarkCell(36 + 14, 7);
    run.f.chunker.MarkCell(36 + 15, 7);
    DrawGridArcs(run.f.chunker, run.f.context, true, 0, 5, 0, 5, false, false);
    EXPECT_EQ(run.registry.GetCount(), 1);
}

TEST(ArcGrid, MainMeridianAndEquatorAreLeftToTheirOwnDrawingWhenSeparate) {
    ArcFixture f(4.0);
    f.chunker.UpdateWantedCells(&f.projection, VRect(0, 0, 600, 800), false);
    DrawGridArcs(f.chunker, f.context, true, 0, 0, 0, 0, true, true);
    for (const Segment& s : f.canvas.segments) {
        // Both ends must lie on the line to count, since a parallel's piece may well begin or end
        // at longitude 0.
        EXPECT_FALSE(std::fabs(s.from.h - 400) < 0.01 && std::fabs(s.to.h - 400) < 0.01);   // longitude 0
        EXPECT_FALSE(std::fabs(s.from.v - 300) < 0.01 && std::fabs(s.to.v - 300) < 0.01);   // equator
    }
    // The canvas still holds the whole grid, which would fail the checks on the main meridian
    // alone.
    f.canvas.segments.clear();
    DrawMainMeridianArcs(f.chunker, f.context, 0);
    ASSERT_FALSE(f.canvas.segments.empty());
    for (const Segment& s : f.canvas.segments) EXPECT_NEAR(s.from.h, 400, 0.01);   // 180 lies off the view
    f.canvas.segments.clear();
    DrawEquatorArcs(f.chunker, f.context, 0);
    ASSERT_FALSE(f.canvas.segments.empty());
    for (const Segment& s : f.canvas.segments) EXPECT_NEAR(s.from.v, 300, 0.01);
}

// The 5-degree grid of grid code 7 over the whole sphere.
struct WholeGrid {
    // At 2 px per degree the whole sphere fits the view: h runs from 40 to 760 and v from 120 to
    // 480. WantAll then marks the cells without regard to any view.
    TPlateProjection projection{2.0};
    TSparseChunker chunker{5, 72, 36, nullptr};
    TRecordingGridCanvas canvas;
    // The plain lines are pure green and the accents pure red, so the green channel alone tells
    // them apart.
    TRGBColor line{0, 0xFFFF, 0}, accent{0xFFFF, 0, 0};
    WholeGrid() {
        chunker.SetProjection(&projection);
        chunker.WantAll();
    }
};

TEST(CoordinateGrid, DrawsParallelsEveryFourRowsAndTheEquatorRow) {
    WholeGrid g;
    TCoordinateGridStyle style;
    style.lineColour = &g.line;
    style.accentColour = &g.accent;
    style.equator = true;
    DrawCoordinateGrid(g.chunker, g.canvas, style);
    std::map<int32_t, int32_t> parallels;   // latitude -> accented pieces (-1: plain)
    for (const Segment& s : g.canvas.segments) {
        if (std::fabs(s.from.v - s.to.v) > 0.01) continue;
        const int32_t lat = int32_t(std::lround((300 - s.from.v) / 2));
        // The last piece drawn at a latitude decides its entry, so a parallel of mixed colours
        // would show only its final one.
        parallels[lat] = s.colour.green > 0.5f ? -1 : 1;
    }
    // Four rows of 5 degrees make steps of 20, counted from 90 down to -70. The equator is not in
    // that series and appears only because the style asks for it.
    std::map<int32_t, int32_t> expected{{90, -1}, {70, -1}, {50, -1}, {30, -1}, {10, -1}, {0, 1},
                                        {-10, -1}, {-30, -1}, {-50, -1}, {-70, -1}};
    EXPECT_EQ(parallels, expected);
}

TEST(CoordinateGrid, ThinsMeridiansNearThePolesAndLabelsHoursFromZero) {
    WholeGrid g;
    TCoordinateGridStyle style;
    style.lineColour = &g.line;
    style.labels = true;
    DrawCoordinateGrid(g.chunker, g.canvas, style);
    std::set<int32_t> nearPole, middle;
    for (const Segment& s : g.canvas.segments) {
        if (std::fabs(s.from.h - s.to.h) > 0.01) continue;
        const int32_t lon = int32_t(std::lround((s.from.h - 400) / 2));
        // The middle of the piece is measured, because a piece that ends exactly at latitude 70
        // could round to either side.
        const double lat = (300 - (s.from.v + s.to.v) / 2) / 2;
        (std::fabs(lat) > 70 ? nearPole : middle).insert(((lon % 360) + 360) % 360);
    }
    EXPECT_EQ(middle.size(), 12u);
    EXPECT_EQ(nearPole, (std::set<int32_t>{0, 60, 120, 180, 240, 300}));
    std::set<int32_t> hours;
    for (const auto& [pen, text] : g.canvas.texts) {
        // The pen is expected 3 px below its parallel, and taking that off gives the latitude
        // back.
        const int32_t lat = int32_t(std::lround((300 - (pen.v - 3)) / 2));
        EXPECT_NE(std::abs(lat), 90);
        EXPECT_EQ(std::abs(lat) % 20, 10);
        // Only labels on the 30 degree meridians are read, and 30 degrees are 2 hours, hence the
        // even hours expected below.
        if (int32_t(std::lround((pen.h - 400) / 2)) % 30 == 0) hours.insert(std::stoi(text));
    }
    std::set<int32_t> every2h;
    for (int32_t h = 0; h < 24; h += 2) every2h.insert(h);
    EXPECT_EQ(hours, every2h);
    EXPECT_EQ(GridHourLabel(0, 72, true), 0);
    // Column 6 of 72 is 30 degrees or 2 hours; with the flag false the hours run the other way, 24
    // - 2 = 22. Column 0 must still give 0 and not 24.
    EXPECT_EQ(GridHourLabel(6, 72, false), 22);
    EXPECT_EQ(GridHourLabel(0, 72, false), 0);
}

TEST(CoordinateGrid, AccentOnlyDrawsTheCentralMeridianAndPoleMarks) {
    WholeGrid g;
    TCoordinateGridStyle style;
    style.allLines = false;
    style.centralMeridian = true;
    style.accentColour = &g.accent;
    DrawCoordinateGrid(g.chunker, g.canvas, style);
    ASSERT_FALSE(g.canvas.segments.empty());
    int32_t marks = 0;
    for (const Segment& s : g.canvas.segments) {
        EXPECT_FLOAT_EQ(s.colour.red, 1.0f);
        EXPECT_FLOAT_EQ(s.colour.green, 0.0f);
        // Column 36 is longitude 180; every other piece belongs to a pole mark.
        const bool meridian = std::fabs(std::fabs(s.from.h - 400) - 360) < 0.01 &&
                              std::fabs(std::fabs(s.to.h - 400) - 360) < 0.01;
        if (!meridian) {
            ++marks;
            // 180 px from the equator is a pole, and the tolerance of 2 px is one degree.
            EXPECT_NEAR(std::fabs(s.from.v - 300), 180, 2);
        }
    }
    EXPECT_EQ(marks, 6);
}

TEST(CoordinateGrid, NullColoursDrawWhite) {
    WholeGrid g;
    DrawCoordinateGrid(g.chunker, g.canvas, TCoordinateGridStyle{});
    ASSERT_FALSE(g.canvas.segments.empty());
    EXPECT_FLOAT_EQ(g.canvas.segments[0].colour.red, 1.0f);
    EXPECT_FLOAT_EQ(g.canvas.segments[0].colour.blue, 1.0f);
}

}  // namespace
