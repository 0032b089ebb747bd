// Ring-plane geometry: the view from above a pole, which face is lit, the arcs drawn behind
// and in front of the globe, textures, arc directions, angles across the seam, and the
// planet's and the rings' shadows.
#include "ephemeris/geometry/ring_geometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "ephemeris/kepler/rotations.h"
#include "foundation/geometry/angle_functions.h"

namespace {

using namespace ring_geometry;

constexpr double kSaturnRadius = 0.0004028666967925943;   // 60,268 km

TEST(RingGeometry, ViewFromAbovePoleIsNudgedOffTheAxis) {
    const TMatrix3x3 tilt = ActiveRotationX(0.3);
    TCartesian view;
    TMatrix3x3::Times(view, tilt, TCartesian(0, 0, -8.0));   // observer over the north pole
    const TRingView ring = MakeRingView(tilt, view, TCartesian(9.5, 0.0, 0.0));
    EXPECT_EQ(ring.lineOfSight.x, 4e-08);
    EXPECT_EQ(ring.lineOfSight.y, 4e-08);
    EXPECT_NEAR(RingOpening(ring.lineOfSight), kAnglePi / 2, 1e-8);
}

// The lit face is seen when observer and Sun are on the same side of the ring plane.
TEST(RingGeometry, LitFaceSeenFromTheSunsSide) {
    const TMatrix3x3 identity(1, 0, 0, 0, 1, 0, 0, 0, 1);
    struct Case {
        double observerZ;   // the observer's side (positive north)
        double sunZ;
        bool lit;
    };
    for (const Case& c : {Case{1, 1, true}, Case{-1, -1, true}, Case{1, -1, false}, Case{-1, 1, false}}) {
        const TCartesian view(3.0, 1.0, -0.1 * c.observerZ);      // observer to planet
        const TCartesian sunToBody(9.0, 0.0, -0.2 * c.sunZ);
        const TRingView ring = MakeRingView(identity, view, sunToBody);
        EXPECT_EQ(ring.litSideVisible, c.lit) << c.observerZ << " " << c.sunZ;
        EXPECT_EQ(ring.sunDirection.z, 0.0);
        EXPECT_NEAR(ring.sunDirection.Length(), 1.0, 1e-15);
        EXPECT_NEAR(RingOpening(ring.lineOfSight), std::asin(0.1 * c.observerZ / view.Length()), 1e-15);
    }
}

TEST(RingGeometry, ArcsBehindAndInFront) {
    struct Case {
        double distance;
        double viewZ;
        double farDegrees;
        int32_t farSegments;
        bool complete;
        double nearDegrees;
        int32_t nearSegments;
    };
    const double inner = kBandC.inner, near = kNearRings, outer = kBandA.outer;
    for (const Case& c : {Case{0.99 * inner, 0.0, 360, 200, true, 0, 0},
                          Case{0.99 * near, 0.9 * near, 360, 200, true, 60, 100},
                          Case{0.99 * near, 0.5 * near, 300, 150, false, 60, 100},
                          Case{0.99 * outer, 0.9 * outer, 300, 100, false, 60, 100},
                          Case{outer, 0.0, 250, 70, false, 110, 70}}) {
        const TRingArc far = ChooseFarArc(c.distance, c.viewZ);
        const TRingArc nearArc = ChooseNearArc(c.distance);
        EXPECT_NEAR(far.span, c.farDegrees * kAnglePi / 180, 1e-12) << c.distance;
        EXPECT_EQ(far.segments, c.farSegments) << c.distance;
        EXPECT_EQ(far.complete, c.complete) << c.distance;
        EXPECT_NEAR(nearArc.span, c.nearDegrees * kAnglePi / 180, 1e-12) << c.distance;
        EXPECT_EQ(nearArc.segments, c.nearSegments) << c.distance;
        if (!far.complete) {
            EXPECT_NEAR(far.span + nearArc.span, 2 * kAnglePi, 1e-12);
        }
    }
}

TEST(RingGeometry, TexturesForDiscsOfTwoPixelsUp) {
    EXPECT_FALSE(WantsRingTextures(false, 1.99));
    EXPECT_TRUE(WantsRingTextures(false, 2.0));
    EXPECT_TRUE(WantsRingTextures(false, 800000.9));
    EXPECT_FALSE(WantsRingTextures(false, 800001.0));
    EXPECT_FALSE(WantsRingTextures(false, 1e300));
    EXPECT_FALSE(WantsRingTextures(false, std::nan("")));
    EXPECT_FALSE(WantsRingTextures(true, 100.0));
}

// The arc runs clockwise from +span/2 to −span/2 about its centre direction.
TEST(RingGeometry, ArcDirections) {
    const auto d = MakeArcDirections(TCartesian(0.0, 2.0, 0.7), kAnglePi / 2, 4);
    ASSERT_EQ(d.size(), 5u);
    EXPECT_NEAR(d[0].x, -std::sqrt(0.5), 1e-15);   // +45° counterclockwise from +y
    EXPECT_NEAR(d[2].y, 1.0, 1e-15);
    EXPECT_NEAR(d[4].x, std::sqrt(0.5), 1e-15);
    for (const TCartesian& v : d) EXPECT_EQ(v.z, 0.0);
}

TEST(RingGeometry, AnglesFromPlusYTowardPlusX) {
    EXPECT_EQ(RingAngle(TCartesian(0, 1, 0)), 0.0);
    EXPECT_NEAR(RingAngle(TCartesian(1, 0, 0)), kAnglePi / 2, 1e-15);
    EXPECT_NEAR(RingAngle(TCartesian(0, -1, 0)), kAnglePi, 1e-15);
    EXPECT_NEAR(RingAngle(TCartesian(-1, 0, 0)), 1.5 * kAnglePi, 1e-15);
    const double a = RingAngle(TCartesian(-1e-300, 1, 0));
    EXPECT_GE(a, 0.0);
    EXPECT_LT(a, 2 * kAnglePi);
}

// A segment across the seam is cut where its angle wraps; its texture runs to 2π and on
// from 0.
TEST(RingGeometry, SegmentsSplitAtTheSeam) {
    TRingQuad quad;
    quad.outer0 = {0.0f, 0.0f};
    quad.inner0 = {10.0f, 0.0f};
    quad.inner1 = {10.0f, 30.0f};
    quad.outer1 = {0.0f, 30.0f};
    TRingQuad parts[2];
    quad.a0 = 1.0;
    quad.a1 = 1.2;
    ASSERT_EQ(SplitAtSeam(quad, parts), 1);
    EXPECT_EQ(parts[0].a1, 1.2);
    // From 2π − 0.1 to 0.2: a third of the way is the seam.
    quad.a0 = 2 * kAnglePi - 0.1;
    quad.a1 = 0.2;
    ASSERT_EQ(SplitAtSeam(quad, parts), 2);
    EXPECT_EQ(parts[0].a1, 2 * kAnglePi);
    EXPECT_EQ(parts[1].a0, 0.0);
    EXPECT_NEAR(parts[0].outer1.h, 10.0f, 1e-4);
    EXPECT_NEAR(parts[0].inner1.h, 10.0f, 1e-4);
    EXPECT_EQ(parts[1].outer0, parts[0].outer1);
    EXPECT_EQ(parts[1].outer1, quad.outer1);
    // The other way round: from 0.1 back to 2π − 0.2.
    quad.a0 = 0.1;
    quad.a1 = 2 * kAnglePi - 0.2;
    ASSERT_EQ(SplitAtSeam(quad, parts), 2);
    EXPECT_EQ(parts[0].a1, 0.0);
    EXPECT_EQ(parts[1].a0, 2 * kAnglePi);
    EXPECT_NEAR(parts[0].outer1.h, 10.0f, 1e-4);
}

body_figure::TBodyFigure Saturn() {
    body_figure::TBodyFigure planet;
    planet.centre = TCartesian(9.5, 0.0, 0.0);   // the Sun on −x; the pole along z
    planet.radius = kSaturnRadius;
    planet.flattening = 0.098;
    return planet;
}

// With the Sun in the ring plane's direction −x, ring points straight behind the globe are
// in its shadow; points beside it or toward the Sun are not.
TEST(RingGeometry, PlanetShadowOnTheRings) {
    const body_figure::TBodyFigure planet = Saturn();
    const double r = kBandB.inner;
    EXPECT_TRUE(IsInPlanetShadow(planet, TCartesian(r, 0, 0)));
    EXPECT_TRUE(IsInPlanetShadow(planet, TCartesian(r, 0.9 * kSaturnRadius, 0)));
    EXPECT_FALSE(IsInPlanetShadow(planet, TCartesian(r, 1.1 * kSaturnRadius, 0)));
    EXPECT_FALSE(IsInPlanetShadow(planet, TCartesian(-r, 0, 0)));
    EXPECT_FALSE(IsInPlanetShadow(planet, TCartesian(0, r, 0)));
}

// Sunlight from 20° north of the ring plane: the shadow of a ring point on the sunward side
// falls on the southern hemisphere, on the surface; the opacity follows the Sun's height
// over the plane.
TEST(RingGeometry, RingShadowOnTheGlobe) {
    body_figure::TBodyFigure planet = Saturn();
    const double e = 20.0 * kAnglePi / 180.0;
    planet.centre = TCartesian(9.5 * std::cos(e), 0.0, -9.5 * std::sin(e));   // light travels +x, −z
    TCartesian onGlobe;
    ASSERT_TRUE(RingShadowOnGlobe(planet, TCartesian(-kBandC.inner, 0, 0), onGlobe));
    EXPECT_LT(onGlobe.z, 0.0);
    EXPECT_LT(onGlobe.x, 0.0);
    EXPECT_NEAR(std::hypot(onGlobe.x, onGlobe.y, onGlobe.z / (1.0 - 0.098)), kSaturnRadius, 1e-3 * kSaturnRadius);
    // A point behind the planet casts nothing; one beside it misses the globe.
    EXPECT_FALSE(RingShadowOnGlobe(planet, TCartesian(kBandA.outer, 0, 0), onGlobe));
    EXPECT_FALSE(RingShadowOnGlobe(planet, TCartesian(0, kBandA.outer, 0), onGlobe));
    EXPECT_NEAR(RingShadowOpacity(planet.centre, TCartesian(0, 0, 1)), 1.0 - 2.0 * std::sin(e), 1e-12);
    EXPECT_EQ(RingShadowOpacity(TCartesian(0, 0, -1), TCartesian(0, 0, 1)), 0.0);
}

// 76 outer points through half a turn clockwise, then 76 inner points back.
TEST(RingGeometry, RingShadowOutline) {
    const auto outline = MakeRingShadowOutline(TCartesian(0, 1, 0), kBandB);
    ASSERT_EQ(outline.size(), 152u);
    EXPECT_NEAR(outline[0].y, kBandB.outer, 1e-15);
    EXPECT_NEAR(outline[75].y, -kBandB.outer, 1e-12);
    EXPECT_NEAR(outline[1].x, kBandB.outer * std::sin(2.4 * kAnglePi / 180), 1e-12);   // clockwise from +y is +x
    EXPECT_NEAR(RingAngle(outline[76]), 182.4 * kAnglePi / 180, 1e-9);
    EXPECT_NEAR(outline[76].Length(), kBandB.inner, 1e-15);
    EXPECT_NEAR(RingAngle(outline[151]), 2.4 * kAnglePi / 180, 1e-9);
}

}  // namespace
