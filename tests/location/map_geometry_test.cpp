// The map of a body: projection and its inverse at the centre, edges and rows, zoomed
// frames, the night strips across the seam, and the panel's scroll steps.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "foundation/geometry/angle_functions.h"
#include "location/map_geometry.h"
#include "support/angle_units.h"

namespace {

using caelix_test::kDegree;

MapFrame Frame(double zoom = 1.0, double u = 0.5, double v = 0.5) {
    MapFrame f;
    f.left = 10.0, f.top = 20.0, f.width = 360.0, f.height = 180.0;
    f.zoom = zoom, f.centreU = u, f.centreV = v;
    return f;
}

TEST(MapProjectionTest, ClicksOnAnUnzoomedMapGiveTheirLongitudeAndLatitude) {
    struct Case {
        double x, y, longitude, latitude;
    } cases[] = {
        {190.0, 110.0, 0.0, 0.0},      // the centre
        {10.0, 110.0, -kAnglePi, 0.0},      // the left edge: -180°
        {370.0, 110.0, -kAnglePi, 0.0},     // the right edge is the same meridian
        {190.0, 20.0, 0.0, kAnglePi / 2},   // top row
        {190.0, 200.0, 0.0, -kAnglePi / 2}, // bottom row
        {280.0, 65.0, kAnglePi / 2, kAnglePi / 4},
    };
    for (const Case& c : cases) {
        double longitude = 0.0, latitude = 0.0;
        ViewPointToLonLat(Frame(), {c.x, c.y}, longitude, latitude);
        EXPECT_NEAR(longitude, c.longitude, 1e-12) << c.x;
        EXPECT_NEAR(latitude, c.latitude, 1e-12) << c.y;
    }
}

TEST(MapProjectionTest, APointGoesThereAndBackAtAnyZoomAndCentre) {
    for (const MapFrame& frame : {Frame(), Frame(2.0, 0.3, 0.6), Frame(20.0, 0.975, 0.025)}) {
        for (double lon : {-179.5, -90.0, 0.0, 33.3, 179.9})
            for (double lat : {-89.0, -10.0, 0.0, 45.0, 89.0}) {
                const MapPoint p = LonLatToViewPoint(frame, lon * kDegree, lat * kDegree);
                double longitude = 0.0, latitude = 0.0;
                ViewPointToLonLat(frame, p, longitude, latitude);
                EXPECT_NEAR(longitude, lon * kDegree, 1e-9);
                EXPECT_NEAR(latitude, lat * kDegree, 1e-9);
            }
    }
    // At zoom 2 about the centre, 90° east lies at the right edge.
    EXPECT_NEAR(LonLatToViewPoint(Frame(2.0), kAnglePi / 2, 0.0).x, 370.0, 1e-9);
}

TEST(NightStripsTest, ASegmentAcrossTheSeamIsDrawnOnBothSidesNotAcrossTheMap) {
    MapFrame frame = Frame();
    frame.left = 0.0;
    // A terminator once around the body: only 350 → 5 crosses the seam.
    const std::vector<MapPoint> points = {{100.0, 80.0}, {200.0, 70.0}, {300.0, 60.0}, {350.0, 50.0}, {5.0, 60.0}};
    const std::vector<NightStrip> strips = NightStrips(frame, points, 180.0);
    ASSERT_EQ(strips.size(), 6u);
    // To 365 past the right edge, and from -10 past the left one.
    EXPECT_DOUBLE_EQ(strips[3].a.x, 350.0);
    EXPECT_DOUBLE_EQ(strips[3].b.x, 365.0);
    EXPECT_DOUBLE_EQ(strips[4].a.x, -10.0);
    EXPECT_DOUBLE_EQ(strips[4].b.x, 5.0);
    for (const NightStrip& s : strips) {
        EXPECT_LE(std::fabs(s.a.x - s.b.x), 180.0);
        EXPECT_DOUBLE_EQ(s.poleY, 180.0);
    }
}

TEST(NightStripsTest, FewerThanTwoPointsShadeNothingAndStripsOutsideAreLeftOut) {
    EXPECT_TRUE(NightStrips(Frame(), {}, 0.0).empty());
    EXPECT_TRUE(NightStrips(Frame(), {{100.0, 50.0}}, 0.0).empty());
    // Zoomed in, a segment wholly left of the frame is skipped.
    MapFrame frame = Frame(4.0);
    frame.left = 0.0;
    const std::vector<NightStrip> strips = NightStrips(frame, {{-300.0, 10.0}, {-200.0, 10.0}, {50.0, 10.0}}, 0.0);
    ASSERT_EQ(strips.size(), 2u);
    EXPECT_DOUBLE_EQ(strips[0].a.x, -200.0);
    EXPECT_DOUBLE_EQ(strips[1].a.x, 50.0);
}

TEST(MapScrollTest, StepsAtZoomTwoAndTheirCentres) {
    EXPECT_DOUBLE_EQ(ScrollStep(2.0, kScrollArrowOn), 0.005);
    EXPECT_DOUBLE_EQ(ScrollStep(2.0, kScrollArrowBack), -0.005);
    EXPECT_DOUBLE_EQ(ScrollStep(2.0, kScrollPageOn), 0.375);
    EXPECT_DOUBLE_EQ(ScrollStep(2.0, 129), 0.0);
    // The centre moves by half as much at zoom 2.
    EXPECT_NEAR(ScrollToCentre(0.5 + 0.375, 2.0) - ScrollToCentre(0.5, 2.0), 0.1875, 1e-12);
    EXPECT_NEAR(CentreToScroll(ScrollToCentre(0.8, 2.0), 2.0), 0.8, 1e-12);
    EXPECT_DOUBLE_EQ(CentreToScroll(0.3, 1.0), 0.5);
    EXPECT_DOUBLE_EQ(ScrollToCentre(1.7, 2.0), 0.75);   // clamped to the end
}

TEST(MapScrollTest, ABarWithMaximumZeroStandsInTheMiddle) {
    EXPECT_DOUBLE_EQ(ScrollBarFraction(0, 0), 0.5);
    EXPECT_DOUBLE_EQ(ScrollBarFraction(25, 100), 0.25);
    EXPECT_DOUBLE_EQ(ScrollBarFraction(120, 100), 1.0);
}

}  // namespace
