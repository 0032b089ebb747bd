// The surface grid of a body: which cell holds a surface point, the seed of the visible set
// with the body's centre off screen and for an observer standing on the body, the wanted
// set and the axis stubs, over a real projector.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ephemeris/drawing/screen/body_screen_geometry.h"
#include "foundation/core/exceptions.h"
#include "location/planet_location.h"
#include "solarsystem/surface/planet_surface_chunker.h"
#include "tests/ephemeris/drawing/body_drawing_test_support.h"

namespace {

using body_drawing_test::Sky;

constexpr int32_t kMoonSurfaceCode = 301;
constexpr double kRadius = 1.1e-5;   // AU

TEST(PlanetSurfaceChunkerCells, SurfacePointsFallIntoTheirCells) {
    TPlanetSurfaceChunker chunker(72, 32, nullptr, nullptr);
    const double justWest = -1e-9;
    struct Case {
        const char* what;
        TCartesian point;
        int32_t column, row;
    } cases[] = {
        {"longitude 0 on the equator", {1, 0, 0}, 36, 16},
        {"just west of longitude 0", {std::cos(justWest), std::sin(justWest), 0}, 35, 16},
        {"longitude 180°", {-1, 0, 0.3}, 0, 12},
        {"longitude 90° east", {0, 1, -0.1}, 54, 17},
        {"the south pole (longitude 0 by atan2)", {0, 0, -1}, 36, 31},
        {"marginally above the north pole", {0, 0, 1.0000001}, 36, 0},
    };
    for (const Case& c : cases) {
        GridCell cell;
        chunker.SurfacePointToCell(c.point, cell);
        EXPECT_EQ(cell.column, c.column) << c.what;
        EXPECT_EQ(cell.row, c.row) << c.what;
    }
}

class PlanetSurfaceChunkerView : public ::testing::Test {
protected:
    void SetUp() override {
        // A Moon-sized body 0.0026 AU away along +x of the frame of the date, lit from -y.
        body = sky.Body(sky.root, kMoonSurfaceCode, kRadius);
        Place(TCartesian(0.0026, 0.0, 0.0));
    }
    void Place(const TCartesian& viewVector) {
        sky.Place(body, TCartesian(1.0, 0.0, 0.0), viewVector);
        body->orientationTime = 0.0;   // the body-fixed frame is the frame of the date
        body->orientation = TMatrix3x3{1, 0, 0, 0, 1, 0, 0, 0, 1};
        body->lightDirection = TCartesian(0, 1, 0);
        sky.NextFrame();
        UpdateViewGeometry(*body, sky.view);
        body->orientation = TMatrix3x3{1, 0, 0, 0, 1, 0, 0, 0, 1};
        body->lightDirection = TCartesian(0, 1, 0);
    }
    std::unique_ptr<TPlanetSurfaceChunker> Chunker(const FRect& bounds) {
        auto chunker = std::make_unique<TPlanetSurfaceChunker>(72, 32, &bounds, body);
        chunker->SetView(sky.view);
        return chunker;
    }

    Sky sky{400000.0};
    TDynamicPlanet* body = nullptr;
};

TEST_F(PlanetSurfaceChunkerView, TheCornerOfTheLastColumnIsThatOfColumnZero) {
    TPlanetSurfaceChunker chunker(72, 32, &sky.view.viewRect, body);
    chunker.SetView(sky.view);
    for (int32_t row : {4, 16, 27}) {
        const TSurfaceCorner a = chunker.GetCorner(72, row), b = chunker.GetCorner(0, row);
        EXPECT_EQ(a.point.h, b.point.h);
        EXPECT_EQ(a.point.v, b.point.v);
        EXPECT_EQ(a.flags, b.flags);
    }
}

TEST_F(PlanetSurfaceChunkerView, CornersFacingTheObserverAreLitOnTheSunwardSide) {
    TPlanetSurfaceChunker chunker(72, 32, &sky.view.viewRect, body);
    chunker.SetView(sky.view);
    // Longitude 180° faces the observer (who looks along +x); 0° is the far side.
    const TSurfaceCorner near = chunker.GetCorner(0, 16), far = chunker.GetCorner(36, 16);
    EXPECT_EQ(near.flags & (kCornerFacing | kCornerVisibleInBounds | kCornerComputed),
              kCornerFacing | kCornerVisibleInBounds | kCornerComputed);
    EXPECT_EQ(far.flags & kCornerFacing, 0u);
    EXPECT_NEAR(near.point.h, 300.0, 1.0) << "the sub-observer point lies on the disc's centre";
    // Sunlight travels along +y: the corner at longitude -90° (column 18) faces the Sun.
    EXPECT_LT(chunker.GetCorner(18, 16).sunCosine, -0.99f);
    EXPECT_GT(chunker.GetCorner(54, 16).sunCosine, 0.99f);
    EXPECT_NEAR(near.distance, 0.0026 - kRadius, 1e-9);
    const double n = std::hypot(near.normal[0], near.normal[1], near.normal[2]);
    EXPECT_NEAR(n, 1.0, 1e-6);
}

TEST_F(PlanetSurfaceChunkerView, TheWantedSetIsTheVisibleHemisphere) {
    const auto owned = Chunker(sky.view.viewRect);
    TPlanetSurfaceChunker& chunker = *owned;
    chunker.UpdateWantedCells(nullptr, VRect(0, 0, 400, 600), true);
    ASSERT_TRUE(chunker.HasCornerCache());
    const TWantedRange range = chunker.GetWantedRange();
    EXPECT_FALSE(range.IsEmpty());
    // Column 0 (longitude 180°) is in view, column 36 (longitude 0°) on the far side.
    bool nearWanted = false, farWanted = false;
    for (int32_t copy = 0; copy < 3; ++copy) {
        nearWanted |= chunker.IsWanted(copy * 72, 16);
        farWanted |= chunker.IsWanted(copy * 72 + 36, 16);
    }
    EXPECT_TRUE(nearWanted);
    EXPECT_FALSE(farWanted);
    EXPECT_FALSE(chunker.IsWantedWithPoles(0, 0)) << "the poles lie beyond this narrow view";
}

TEST_F(PlanetSurfaceChunkerView, WithTheCentreOffScreenTheSeedIsTheNearestPointOfTheView) {
    // The gaze passes 0.004 rad beside the centre: the disc (1,692 pixels in radius) covers
    // one side of the view while its centre lies 1,600 pixels away.
    TCartesian gaze(1.0, 0.004, 0.0);
    gaze.Normalize();
    sky.Look(gaze);
    sky.NextFrame();
    UpdateViewGeometry(*body, sky.view);
    ASSERT_TRUE(body->screenH < 0.0f || body->screenH > 600.0f);
    ASSERT_TRUE(body->screenV > 1.0f && body->screenV < 399.0f);
    const auto owned = Chunker(sky.view.viewRect);
    TPlanetSurfaceChunker& chunker = *owned;
    GridCell seed, expected;
    ASSERT_TRUE(chunker.FindSeedCell(VRect(0, 0, 400, 600), seed));
    const float edge = body->screenH < 0.0f ? 1.0f : 599.0f;
    ASSERT_TRUE(chunker.PointToCell(FPoint{float(int32_t(body->screenV)), edge}, expected));
    EXPECT_EQ(seed.row, expected.row);
    EXPECT_EQ(seed.column, expected.column + 72) << "the seed's column lies in the middle copy";
    chunker.UpdateWantedCells(nullptr, VRect(0, 0, 400, 600), true);
    EXPECT_FALSE(chunker.GetWantedRange().IsEmpty());
}

TEST(PlanetSurfaceChunkerSeenPlace, AViewNarrowerThanTheObserversTiltStillHoldsTheDisc) {
    // A Jupiter-sized body 4.6 AU away, seen 20 arcseconds from its geometric place as the
    // observer's motion tilts it; the view (600 pixels, 12 arcseconds) is centred on the seen
    // place, well inside the disc of 42 arcseconds.
    Sky sky{1.0e7};
    TDynamicPlanet* body = sky.Body(sky.root, kMoonSurfaceCode, 4.78e-4);
    sky.Place(body, TCartesian(5.6, 0.0, 0.0), TCartesian(4.6, 0.0, 0.0));
    TCartesian seen(4.6, 4.6e-4, 0.0);
    body->viewVector = seen;
    body->viewDirection = seen;
    body->viewDirection.Normalize();
    body->orientationTime = 0.0;
    body->orientation = TMatrix3x3{1, 0, 0, 0, 1, 0, 0, 0, 1};
    sky.Look(body->viewDirection);
    sky.NextFrame();
    UpdateViewGeometry(*body, sky.view);
    body->orientation = TMatrix3x3{1, 0, 0, 0, 1, 0, 0, 0, 1};
    body->lightDirection = TCartesian(1, 0, 0);
    ASSERT_NEAR(body->screenH, 300.0f, 1.0f);
    ASSERT_NEAR(body->screenV, 200.0f, 1.0f);
    TPlanetSurfaceChunker chunker(72, 32, &sky.view.viewRect, body);
    chunker.SetView(sky.view);
    // The view's centre shows the point facing the observer: longitude 180°, on the equator.
    GridCell centre;
    ASSERT_TRUE(chunker.PointToCell(FPoint{200.0f, 300.0f}, centre));
    EXPECT_TRUE(centre.column % 72 == 0 || centre.column % 72 == 71) << "column " << centre.column;
    EXPECT_TRUE(centre.row == 15 || centre.row == 16) << "row " << centre.row;
    chunker.UpdateWantedCells(nullptr, VRect(0, 0, 400, 600), true);
    bool wanted = false;
    for (int32_t copy = 0; copy < 3; ++copy) wanted |= chunker.IsWanted(copy * 72 + centre.column % 72, centre.row);
    EXPECT_TRUE(wanted) << "the cell at the view's centre is not drawn";
}

TEST_F(PlanetSurfaceChunkerView, AnObserverOnTheBodyLookingAwayIsSeededUnderfoot) {
    // Standing on the surface at longitude 180°, looking away from the body.
    Place(TCartesian(kRadius * 1.0001, 0.0, 0.0));
    sky.Look(TCartesian(-1.0, 0.0, 0.0));
    sky.NextFrame();
    const auto owned = Chunker(sky.view.viewRect);
    TPlanetSurfaceChunker& chunker = *owned;
    GridCell seed;
    EXPECT_FALSE(chunker.FindSeedCell(VRect(0, 0, 400, 600), seed)) << "not standing on it: no seed";
    sky.situation.SetLocation(std::make_unique<TPlanetLocation>(kMoonSurfaceCode));
    ASSERT_TRUE(body->IsObserverBody());
    Place(TCartesian(kRadius * 1.0001, 0.0, 0.0));
    sky.NextFrame();
    ASSERT_TRUE(chunker.FindSeedCell(VRect(0, 0, 400, 600), seed));
    EXPECT_EQ(seed.row, 16);
    EXPECT_EQ(seed.column, 72 + 0) << "the cell under the observer, in the middle copy";
}

TEST_F(PlanetSurfaceChunkerView, AxisStubsLeaveOutAPoleThatFacesAway) {
    const auto owned = Chunker(sky.view.viewRect);
    TPlanetSurfaceChunker& chunker = *owned;
    sky.NextFrame();
    std::vector<TAxisStub> all = chunker.AxisStubs(false);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_TRUE(all[0].north);
    EXPECT_LT(all[0].to.v, all[0].from.v) << "the north stub points up the screen";
    EXPECT_GT(all[1].to.v, all[1].from.v);
    // Tilt the axis toward the observer's side: the south pole turns to the far side.
    const double t = 0.5;
    body->orientation = TMatrix3x3{std::cos(t), 0, -std::sin(t), 0, 1, 0, std::sin(t), 0, std::cos(t)};
    const std::vector<TAxisStub> front = chunker.AxisStubs(true);
    ASSERT_EQ(front.size(), 1u);
    EXPECT_TRUE(front[0].north);
}

TEST_F(PlanetSurfaceChunkerView, AFailedCacheAllocationThrowsNilPointer) {
    const auto owned = Chunker(sky.view.viewRect);
    TPlanetSurfaceChunker& chunker = *owned;
    TPlanetSurfaceChunker::FailCacheAllocationForTesting(true);
    try {
        chunker.BuildCornerCache();
        ADD_FAILURE() << "no exception";
    } catch (const LException& e) {
        EXPECT_EQ(e.GetErrorCode(), kNilPointerCode);
    }
    TPlanetSurfaceChunker::FailCacheAllocationForTesting(false);
    EXPECT_FALSE(chunker.HasCornerCache());
    chunker.BuildCornerCache();
    EXPECT_TRUE(chunker.HasCornerCache());
}

}  // namespace
