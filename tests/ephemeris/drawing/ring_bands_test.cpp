// Saturn's bands on the screen through a real projector: the real planet in June 2017
// with its rings wide open, and an observer among the rings who sees only the bands ahead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>

#include "ephemeris/drawing/screen/body_screen_geometry.h"
#include "ephemeris/drawing/screen/ring_bands.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/time/flowing_time.h"
#include "solarsystem/data/built_in_solar_system.h"
#include "scene/situation/situation.h"
#include "scene/view/projector.h"
#include "tests/ephemeris/drawing/body_drawing_test_support.h"
#include "tests/support/test_environment.h"

namespace {

constexpr int32_t kEarth = 4, kSaturn = 17;
constexpr double kScale = 2.0e5;

double Distance(FPoint a, FPoint b) { return std::hypot(double(a.v) - b.v, double(a.h) - b.h); }

// Saturn seen from the Earth on a day, through a flat projector looking straight at it.
class RingBands : public ::testing::Test {
protected:
    void LookAt(double julianDayTT) {
        std::ifstream in(caelix_test::BuiltInPlanetsPath(), std::ios::binary);
        ASSERT_TRUE(system.Load(situation, {std::istreambuf_iterator<char>(in), {}}));
        situation.GetTime()->SetJulianDayTT(julianDayTT, false);
        TCartesian v;
        ASSERT_TRUE(system.GetApparentVector(kSaturn, kEarth, 0.0, v));
        saturn = situation.GetRoot()->FindBodyByCode(kSaturn);
        ASSERT_NE(saturn, nullptr);
        projector = MakeProjector(kProjectionFlat, VPoint{400, 400}, 0.0, 0.0, kScale, situation.GetLocalizer());
        v.Normalize();
        projector->SetGazeDirection(5, v, true);
        view.projector = projector.get();
        view.frameCount = 1;
        view.viewRect = FRect(0, 0, 400, 400);
        UpdateViewGeometry(*saturn, view);
    }

    TSituation situation;
    TBuiltInSolarSystem system;
    TDynamicPlanet* saturn = nullptr;
    std::unique_ptr<TProjector> projector;
    TBodyScreenView view;
};

constexpr double kJune2017 = 2457919.5;          // 2017 June 15, near opposition
constexpr double kQuadrature2023 = 2460270.5;    // 2023 November 17, near the east quadrature

TEST_F(RingBands, OpenRingsAroundSaturn) {
    ASSERT_NO_FATAL_FAILURE(LookAt(kJune2017));
    TCartesian ringView;
    saturn->UpdateRingGeometry(ringView);
    const double opening = ring_geometry::RingOpening(ringView);
    ASSERT_GT(std::fabs(opening), 25.0 * dynamic_test::kDegrees);

    const FPoint centre{saturn->screenV, saturn->screenH};
    const double major = ring_geometry::kBandA.outer / saturn->viewDistance * kScale;
    for (bool towardObserver : {false, true}) {
        const ring_geometry::TRingArc arc = towardObserver ? ring_geometry::ChooseNearArc(saturn->viewDistance)
                                                           : ring_geometry::ChooseFarArc(saturn->viewDistance, ringView.z);
        ASSERT_EQ(arc.segments, 70);
        const std::vector<TRingBandDrawing> bands = MakeRingBands(*saturn, view, ringView, arc, towardObserver);
        ASSERT_EQ(bands.size(), 3u);
        EXPECT_EQ(bands[0].band.code, ring_geometry::kBandA.code);
        EXPECT_EQ(bands[2].band.code, ring_geometry::kBandC.code);
        for (const TRingBandDrawing& band : bands) ASSERT_EQ(band.segments.size(), 70u);
        // Band A's outer edge: an ellipse whose minor axis is the major one times sin(opening);
        // the far arc reaches round the back, the near arc spans the front.
        double farthest = 0.0, nearest = 1e9;
        for (const TRingSegment& s : bands[0].segments) {
            farthest = std::max(farthest, Distance(s.outer0, centre));
            nearest = std::min(nearest, Distance(s.outer0, centre));
            EXPECT_LT(Distance(s.inner0, centre), Distance(s.outer0, centre));
            EXPECT_FALSE(s.inShadow);   // at opposition the shadow hides behind the globe
        }
        if (!towardObserver) {
            EXPECT_NEAR(farthest, major, 0.01 * major);
        }
        EXPECT_NEAR(nearest, major * std::sin(std::fabs(opening)), 0.03 * major);
    }
}

// Near the east quadrature of 2023 the Sun stands 9 degrees from the ring plane: the bands'
// shadow falls on the globe's visible side, fairly dark.
TEST_F(RingBands, ShadowOfTheBandsOnTheGlobe) {
    ASSERT_NO_FATAL_FAILURE(LookAt(kQuadrature2023));
    const TRingShadowOnGlobe shadow = MakeRingShadowOnGlobe(*saturn, view, situation.GetTime()->GetJulianCenturiesTT());
    EXPECT_GT(shadow.opacity, 0.6);
    EXPECT_LT(shadow.opacity, 0.8);
    ASSERT_EQ(shadow.outlines.size(), 3u);
    size_t points = 0;
    const FPoint centre{saturn->screenV, saturn->screenH};
    for (const std::vector<FPoint>& outline : shadow.outlines) {
        points += outline.size();
        for (const FPoint& p : outline) EXPECT_LE(Distance(p, centre), saturn->screenRadius + 0.5);
    }
    EXPECT_GT(points, 20u);
}

double Area(const std::vector<FPoint>& polygon) {
    double twice = 0.0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const FPoint& a = polygon[i];
        const FPoint& b = polygon[(i + 1) % polygon.size()];
        twice += double(a.h) * b.v - double(b.h) * a.v;
    }
    return std::fabs(twice) / 2.0;
}

// Near the east quadrature of 2023 the globe's shadow falls on the far side of the rings:
// segments it crosses are darkened only up to its edge, so the dark area hardly changes
// when the arc is cut ten times finer (whole segments would grow and shrink it by their
// steps along the edge).
TEST_F(RingBands, PlanetShadowFollowsItsEdgeAcrossSegments) {
    ASSERT_NO_FATAL_FAILURE(LookAt(kQuadrature2023));
    TCartesian ringView;
    saturn->UpdateRingGeometry(ringView);
    ring_geometry::TRingArc arc = ring_geometry::ChooseFarArc(saturn->viewDistance, ringView.z);
    auto darkArea = [&](const ring_geometry::TRingArc& a, int& partial) {
        double area = 0.0;
        partial = 0;
        for (const TRingBandDrawing& band : MakeRingBands(*saturn, view, ringView, a, false))
            for (const TRingSegment& s : band.segments) {
                double dark = 0.0;
                for (const std::vector<FPoint>& piece : s.shadow) dark += Area(piece);
                const double whole = Area({s.outer0, s.inner0, s.inner1, s.outer1});
                EXPECT_LE(dark, whole * 1.001 + 1e-6);
                if (!s.shadow.empty() && !s.inShadow) {
                    ++partial;
                    EXPECT_GT(dark, 0.0);
                    EXPECT_LT(dark, whole);
                }
                area += dark;
            }
        return area;
    };
    int partial = 0, finePartial = 0;
    const double coarse = darkArea(arc, partial);
    arc.segments *= 10;
    const double fine = darkArea(arc, finePartial);
    EXPECT_GT(partial, 0) << "the shadow's edge crosses segments";
    ASSERT_GT(fine, 10.0) << "square pixels of the rings in shadow";
    EXPECT_NEAR(coarse, fine, 0.03 * fine);
}

// An observer inside band C's inner edge, in the ring plane, looking along the ring: the
// whole ring is drawn before the globe, and only its half ahead of the observer.
TEST_F(RingBands, ObserverAmongTheRingsSeesOnlyWhatIsAhead) {
    body_drawing_test::Sky sky;
    TDynamicPlanet* planet = sky.Body(sky.root, 17, 0.0004);
    sky.Place(planet, TCartesian(9.0, 0.0, 0.0), TCartesian(1.0, 0.0, 0.0));
    UpdateViewGeometry(*planet, sky.view);
    const TMatrix3x3 m = planet->orientation;
    TCartesian sightBody(0.0004, 0.0, 0.0), sight, along;
    TMatrix3x3::Times(sight, m, sightBody);
    TMatrix3x3::Times(along, m, TCartesian(0.0, 1.0, 0.0));
    sky.Place(planet, TCartesian(9.0, 0.0, 0.0), sight);
    sky.Look(along);
    sky.NextFrame();
    UpdateViewGeometry(*planet, sky.view);
    TCartesian ringView;
    planet->UpdateRingGeometry(ringView);
    const ring_geometry::TRingArc arc = ring_geometry::ChooseFarArc(planet->viewDistance, ringView.z);
    ASSERT_TRUE(arc.complete);
    ASSERT_EQ(arc.segments, 200);
    for (const TRingBandDrawing& band : MakeRingBands(*planet, sky.view, ringView, arc, false)) {
        EXPECT_GT(band.segments.size(), 90u);
        EXPECT_LT(band.segments.size(), 110u);
    }
}

// Every segment of the open rings lies round the ring in order: its ends' angles within a
// step of each other, or a step apart across the seam.
TEST_F(RingBands, SegmentsKnowWhereTheyLieRoundTheRing) {
    ASSERT_NO_FATAL_FAILURE(LookAt(kJune2017));
    TCartesian ringView;
    saturn->UpdateRingGeometry(ringView);
    const ring_geometry::TRingArc arc = ring_geometry::ChooseFarArc(saturn->viewDistance, ringView.z);
    const double step = arc.span / arc.segments;
    int seams = 0;
    const std::vector<TRingBandDrawing> bands = MakeRingBands(*saturn, view, ringView, arc, false);
    ASSERT_EQ(bands.size(), 3u);
    for (const TRingSegment& s : bands[0].segments) {
        EXPECT_GE(s.angle0, 0.0);
        EXPECT_LT(s.angle0, 2.0 * 3.141592653589793);
        const double d = std::fabs(s.angle1 - s.angle0);
        if (d > 3.141592653589793) {
            ++seams;
            EXPECT_NEAR(2.0 * 3.141592653589793 - d, step, 1e-9);
        } else {
            EXPECT_NEAR(d, step, 1e-9);
        }
    }
    EXPECT_LE(seams, 1);
}

}  // namespace
