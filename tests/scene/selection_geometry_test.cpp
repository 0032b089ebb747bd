#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "scene/find/search_query.h"
#include "scene/selection/selection_geometry.h"
#include "scene/selection/selection_list.h"
#include "scene/view/projector.h"
#include "tests/scene/scene_test_support.h"

using namespace scene_test;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(SelectionGeometry, VectorToPointPacksAndClampsTheDirection) {
    struct Case {
        TCartesian v;
        int16_t h;
        int16_t v16;
    } cases[] = {
        {{1.0, 0.0, 0.0}, 32767, 0},
        {{0.0, -1.0, 0.0}, 0, -32768},
        {{0.5, 0.25, 0.8}, 16383, 8191},
        // Out of range and NaN components: taken at the end, or as 0, never an undefined cast.
        {{3.0, -7.0, 0.0}, 32767, -32768},
        {{kNaN, 1e300, 0.0}, 0, 32767},
        {{-std::numeric_limits<double>::infinity(), kNaN, 0.0}, -32768, 0},
    };
    for (const Case& c : cases) {
        const QDPoint point = VectorToPoint(c.v);
        EXPECT_EQ(point.h, c.h) << c.v.x << " " << c.v.y;
        EXPECT_EQ(point.v, c.v16) << c.v.x << " " << c.v.y;
    }
    EXPECT_EQ(PointKey(QDPoint{-1, 2}), 0x0002FFFFu);
    const QDPoint pair = FixedPairToPoint(int32_t(0x7FFF0000), int32_t(0x80000000));
    EXPECT_EQ(pair.h, 32767);
    EXPECT_EQ(pair.v, -32768);
}

TEST(SelectionGeometry, ZoomScaleForMagnitude) {
    const double pane = 100.0;
    const int32_t width = 600;
    struct Case {
        double magnitude;
        double scale;
    } cases[] = {
        {3.4, pane},                          // bright: the view stays as it is
        {kNaN, pane},
        {3.5, width / 1.0},                   // one radian across
        {15.0, width / 0.008726646259971648},  // half a degree
        {14.0, width / 0.008726646259971648},  // under half a degree: half a degree
        {20.0, width / 0.0391343802},          // the field grows again beyond 15
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ZoomScaleForMagnitude(c.magnitude, pane, width), c.scale, c.scale * 1e-6) << c.magnitude;
    // A frame scale under the pane's: the view never zooms out for an object.
    EXPECT_EQ(ZoomScaleForMagnitude(3.6, 5000.0, width), 5000.0);
}

TEST(SelectionGeometry, ThePickComparisonWeighsDistanceAgainstBrightness) {
    TSituation situation;
    auto projector = MakeProjector(kProjectionFlat, VPoint{300, 400}, 0.0, 0.0, 1000.0, situation.GetLocalizer());
    const double pixel = projector->GetRadiansPerPixel();
    ASSERT_NEAR(pixel, 0.001, 1e-12);
    struct Case {
        double a;
        int16_t ra;
        double b;
        int16_t rb;
        bool wins;
    } cases[] = {
        {2.0, 100, 1.9, 900, true},              // nothing picked yet: the nearer wins
        {2.0, 100, 2.1, -900, false},
        {0.01, 500, 0.01 + 1.5 * pixel, 400, true},    // brighter, a pixel and a half farther
        {0.01, 500, 0.01 + 1.5 * pixel, 500, false},   // as bright: farther loses
        {0.01, 500, 0.01 + 2.5 * pixel, 100, false},   // brighter but too far
        {0.01, 500, 0.01 - 1.5 * pixel, 600, false},   // fainter, not far enough nearer
        {0.01, 500, 0.01 - 2.5 * pixel, 600, true},    // fainter, clearly nearer
    };
    for (const Case& c : cases)
        EXPECT_EQ(CompareValueAndRank(c.a, c.ra, c.b, c.rb, *projector), c.wins) << c.a << " " << c.b << " " << c.rb;
}

// A layer that answers a search whether or not it says it is searchable.
class NamedLayer : public TestLayer {
public:
    NamedLayer(TSituation* situation, TLayerHandler* handler, bool searchable, int32_t id)
        : TestLayer(situation, handler, 0, 0, handler->GetKindId()), mSearchable(searchable), mId(id) {}
    void SearchByName(const TSearchQuery& query, TSelectionList& results) override {
        LStr255 name;
        name.AssignRaw("VEGA", 4);
        if (query.Matches(name)) results.Append(std::make_unique<TestSelection>(mId, "Vega"));
    }
    bool IsSearchable() const override { return mSearchable; }

private:
    bool mSearchable;
    int32_t mId;
};

template <bool Searchable, int Id>
class NamedLH : public TestLH {
public:
    explicit NamedLH(int32_t kind) : TestLH(kind, kind) {}
    std::unique_ptr<TLayer> CreateLayer(TSituation* situation) override {
        return std::make_unique<NamedLayer>(situation, this, Searchable, Id);
    }
};

TEST(SelectionGeometry, FindByNameTakesTheFirstSearchableLayer) {
    ProgramHandlerList program;
    program.list.AddHandler(std::make_unique<NamedLH<false, 1>>(1000), false);
    program.list.AddHandler(std::make_unique<NamedLH<true, 2>>(2000), false);
    program.list.AddHandler(std::make_unique<NamedLH<true, 3>>(9000), false);   // the sky needs stars
    TSituation situation;
    LStr255 name;
    name.AssignRaw("Vega", 4);
    std::unique_ptr<TSelection> found = FindSelectionByName(name, &situation);
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(found->IsSameObject(TestSelection(2, "Vega")));
    name.AssignRaw("Deneb", 5);
    EXPECT_EQ(FindSelectionByName(name, &situation), nullptr);
    EXPECT_EQ(FindSelectionByName(name, nullptr), nullptr);
}

// Directions given by the object: a zero one stays zero, a position wins over a direction.
class Pointing : public TestSelection {
public:
    Pointing(TCartesian direction, bool positioned) : TestSelection(0, "p"), mDirection(direction), mPositioned(positioned) {}
    void GetDirection(TSituation*, TCartesian& out, double) const override { out = mDirection; }
    bool GetPosition(TCartesian& out, TSituation*) const override {
        out = TCartesian(0.0, 0.0, -4.0);
        return mPositioned;
    }

private:
    TCartesian mDirection;
    bool mPositioned;
};

TEST(SelectionGeometry, TheUnitVector) {
    TCartesian out;
    Pointing(TCartesian(0.0, 0.0, 0.0), false).GetUnitVector(out, nullptr);
    EXPECT_EQ(out.x, 0.0);
    EXPECT_EQ(out.y, 0.0);
    EXPECT_EQ(out.z, 0.0);
    Pointing(TCartesian(3.0, 0.0, 4.0), false).GetUnitVector(out, nullptr);
    EXPECT_DOUBLE_EQ(out.x, 0.6);
    EXPECT_DOUBLE_EQ(out.z, 0.8);
    Pointing(TCartesian(3.0, 0.0, 4.0), true).GetUnitVector(out, nullptr);
    EXPECT_DOUBLE_EQ(out.z, -1.0);
}

}  // namespace
