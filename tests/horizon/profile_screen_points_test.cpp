// A profile's skyline as screen points: the window of angles, nodes on both sides of 0,
// the vertices of a staircase and the bounded refinement.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "foundation/geometry/angle_functions.h"
#include "foundation/time/localizer.h"
#include "horizon/horizon_drawer.h"
#include "horizon/profile_screen_points.h"
#include "location/location.h"
#include "scene/view/projector.h"
#include "support/angle_units.h"
#include "tests/foundation/time/fake_situation.h"

namespace {

using caelix_test::kDegree;

class ProfileScreenPoints : public testing::Test {
protected:
    void SetUp() override {
        localizer = std::make_unique<TLocalizer>(&situation);
        localizer->SetMode(cmd_OrientLocal);
        projector = MakeProjector(kProjectionFlat, VPoint{400, 600}, 0.0, 0.0, 600.0, localizer.get());
        THorizonPass& pass = drawer.Pass();
        pass.projector = projector.get();
        pass.frame = FRect(0, 0, 400, 600);
        pass.elevation = 2.0;
        drawer.bodyScaledRadius = 4.2635232519425197e-05;   // the far horizon at 225 km
    }
    static void ExpectDecreasing(const TProfileScreenPoints& points) {
        for (size_t i = 0; i + 1 < points.size(); ++i) EXPECT_GT(points[i].angle, points[i + 1].angle) << i;
    }
    clock_test::FakeSituation<TLocation> situation;
    std::unique_ptr<TLocalizer> localizer;
    std::unique_ptr<TProjector> projector;
    T3DHorizonDrawer drawer;
};

TEST_F(ProfileScreenPoints, NodesEitherSideOfNorthShareTheWindow) {
    THorizonProfile profile(1000.0, TRGBColor(), TRGBColor(), false);
    for (double azimuth : {355.0, 5.0, 90.0, 180.0}) profile.AddNode(azimuth, 30.0);
    profile.FinishNodes();
    const TProfileScreenPoints points = BuildScreenPoints(20.0 * kDegree, -20.0 * kDegree, profile, drawer);
    ExpectDecreasing(points);
    EXPECT_NEAR(points.front().angle, 20.0 * kDegree, 1e-12);
    EXPECT_NEAR(points.back().angle, -20.0 * kDegree, 1e-12);
    int nodes = 0;
    for (const TProfileScreenPoint& p : points)
        if (p.vertex && (std::fabs(p.angle - 5.0 * kDegree) < 1e-9 || std::fabs(p.angle + 5.0 * kDegree) < 1e-9)) ++nodes;
    EXPECT_EQ(nodes, 2);
}

TEST_F(ProfileScreenPoints, AWideViewStillBuildsAWindowOfHalfATurn) {
    projector->SetScale(60.0, false);   // 600 pixels span 10 radians
    TFarHorizonProfile far;
    const TProfileScreenPoints points = ScreenPointsForView(far, drawer);
    ASSERT_GE(points.size(), 2u);
    EXPECT_NEAR(points.front().angle - points.back().angle, kAnglePi, 1e-9);
    ExpectDecreasing(points);
}

// With no nodes the line is level: the two window edges and the refinement between them,
// never more than the bounded passes can add.
TEST_F(ProfileScreenPoints, AnEmptyProfileIsALevelLineOfBoundedLength) {
    TFarHorizonProfile far;
    const TProfileScreenPoints points = BuildScreenPoints(80.0 * kDegree, -80.0 * kDegree, far, drawer);
    ASSERT_GE(points.size(), 3u);
    EXPECT_TRUE(points.front().vertex);
    EXPECT_TRUE(points.back().vertex);
    for (size_t i = 1; i + 1 < points.size(); ++i) EXPECT_FALSE(points[i].vertex);
    EXPECT_LE(points.size(), 2u + 1u + 13u * 200u);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        if (points[i].vertex && points[i + 1].vertex) continue;
        EXPECT_LE(EstimatedPixelDistance(points[i].point, points[i + 1].point), 100.0) << i;
    }
}

// In a staircase the jump at a node is drawn as a near-vertical step: points gather next
// to the node.
TEST_F(ProfileScreenPoints, StaircaseGathersPointsAtItsSteps) {
    THorizonProfile profile(500.0, TRGBColor(), TRGBColor(), false);
    for (double azimuth : {0.0, 90.0, 180.0, 270.0}) profile.AddNode(azimuth, azimuth == 0.0 ? 200.0 : 0.0);
    profile.FinishNodes();
    const TProfileScreenPoints points = BuildScreenPoints(30.0 * kDegree, -30.0 * kDegree, profile, drawer);
    ExpectDecreasing(points);
    int near = 0;
    for (const TProfileScreenPoint& p : points)
        if (std::fabs(p.angle) < 1.0 * kDegree) ++near;
    EXPECT_GE(near, 3);
}

}  // namespace
