// The body's geometry members over its own fields: view geometry (lighting, horizon, far
// offset), the observer's altitude over a flattened pole, the phase outline and bounds from
// the screen fields, rays at the scaled and true size, and which shadows are measured.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/geometry/phase_outline.h"
#include "location/planet_location.h"
#include "tests/ephemeris/dynamic_sun_system.h"

namespace {

using theory_test::SunSystem;

constexpr double kMetre = 6.684587124055793e-12;   // AU
constexpr double kRadius = 0.0004;

TDynamicPlanet* AddBody(SunSystem& sky, TDynamicPlanet* parent, int32_t code, double radius, double flattening = 0.0) {
    auto record = std::make_unique<TStaticPlanet>(code, parent->GetOwnCode());
    record->SetRadius(radius);
    record->mFlattening = flattening;
    TDynamicPlanet* body = sky.Add(parent, std::move(record));
    body->positionTime = 0.0;
    return body;
}

void Place(TDynamicPlanet* body, const TCartesian& fromSun, const TCartesian& view) {
    body->systemPosition = fromSun;
    body->systemDistance = fromSun.Length();
    body->viewVector = view;
    body->viewDistance = view.Length();
}

TEST(DynamicGeometryMembers, ViewGeometryLightingAndFarOffset) {
    SunSystem sky;
    sky.SetDynamicalTime(2451545.0);
    TDynamicPlanet* body = AddBody(sky, sky.root, 40, kRadius);
    Place(body, TCartesian(2.0, 0.0, 0.0), TCartesian(0.0, 0.5, 0.0));   // at quadrature
    body->screenV = 103.0f;
    body->screenH = 196.0f;
    body->ComputeViewGeometry(FPoint{100.0f, 200.0f}, false);
    EXPECT_NEAR(body->phaseCosine, 0.0, 1e-15);
    EXPECT_NEAR(body->lightDirection.x, 1.0, 1e-15);
    EXPECT_EQ(body->farOffsetV, 750003.0f);
    EXPECT_EQ(body->farOffsetH, -1000004.0f);
    // Far off: the horizon is the tangent √(d² − r²).
    EXPECT_NEAR(body->horizonDistance, std::sqrt(0.25 - kRadius * kRadius), 1e-12);
    EXPECT_NEAR(body->horizonRadius, kRadius * body->horizonDistance / 0.5, 1e-15);
    EXPECT_NEAR(body->horizonTerm, body->horizonDistance * body->horizonDistance / 0.5, 1e-15);
    // Without the night side the light comes along the line of sight; the phase is unchanged.
    body->ComputeViewGeometry(FPoint{100.0f, 200.0f}, true);
    EXPECT_NEAR(body->lightDirection.y, 1.0, 1e-15);
    EXPECT_NEAR(body->phaseCosine, 0.0, 1e-15);
    // The Sun is always full.
    Place(sky.root, TCartesian(0.0, 0.0, 1e-9), TCartesian(0.3, 0.0, 0.9));
    sky.root->positionTime = 0.0;
    sky.root->ComputeViewGeometry(FPoint{}, false);
    EXPECT_EQ(sky.root->phaseCosine, 1.0);
}

// Within ten radii the altitude is measured to the flattened surface under the observer:
// above the pole at three radii that is 3r − r(1 − f).
TEST(DynamicGeometryMembers, AltitudeOverAFlattenedPole) {
    SunSystem sky;
    sky.SetDynamicalTime(2451545.0);
    TDynamicPlanet* body = AddBody(sky, sky.root, 40, kRadius, 0.1);
    body->GetStaticBody()->mPoleDeclination = 1.5707963267948966;
    Place(body, TCartesian(2.0, 0.0, 0.0), TCartesian(0.0, 0.0, -3.0 * kRadius));
    EXPECT_NEAR(body->GetObserverAltitude() * kMetre, 2.1 * kRadius, 1e-4 * kRadius);
    Place(body, TCartesian(2.0, 0.0, 0.0), TCartesian(0.0, 0.0, -30.0 * kRadius));
    EXPECT_NEAR(body->GetObserverAltitude() * kMetre, 29.0 * kRadius, 1e-12);
}

// An observer standing 3 m up on the body sees the horizon 100 m away and is at its surface.
TEST(DynamicGeometryMembers, ObserverStandingOnTheBody) {
    SunSystem sky;
    sky.SetDynamicalTime(2451545.0);
    TDynamicPlanet* body = AddBody(sky, sky.root, 40, kRadius);
    sky.situation.SetLocation(std::make_unique<TPlanetLocation>(40));
    Place(body, TCartesian(2.0, 0.0, 0.0), TCartesian(0.0, 0.0, kRadius));
    EXPECT_EQ(body->GetObserverAltitude(), 3.0);
    EXPECT_TRUE(body->IsViewerNearSurface());
    body->ComputeViewGeometry(FPoint{}, false);
    EXPECT_EQ(body->horizonDistance, 100.0 * 6.684587124055794e-12);
    TDynamicPlanet* other = AddBody(sky, sky.root, 41, kRadius);
    EXPECT_FALSE(other->IsViewerNearSurface());
}

TEST(DynamicGeometryMembers, PhaseOutlineAndBoundsFromTheScreenFields) {
    SunSystem sky;
    TDynamicPlanet* body = AddBody(sky, sky.root, 40, kRadius);
    body->screenV = 50.0f;
    body->screenH = 60.0f;
    body->screenRadius = 20.0;
    body->screenDiameter = 40.0;
    body->phaseCosine = -0.5;
    uint8_t state = 9;
    const std::vector<FPoint> outline = body->GetPhaseOutline(state, FPoint{0.0f, 1.0f});
    EXPECT_EQ(state, phase_outline::kPaintOutline);
    ASSERT_FALSE(outline.empty());
    for (const FPoint& p : outline) EXPECT_LE(std::hypot(p.v - 50.0, p.h - 60.0), 20.001);
    body->phaseCosine = -1.0;
    EXPECT_TRUE(body->GetPhaseOutline(state, FPoint{0.0f, 1.0f}).empty());
    EXPECT_EQ(state, phase_outline::kPaintWholeDisc);
    body->horizonDistance = 1.0;   // far: a tenth of the diameter
    FRect bounds;
    body->GetBodyBounds(bounds);
    EXPECT_FLOAT_EQ(bounds.top, 26.0f);
    EXPECT_FLOAT_EQ(bounds.right, 84.0f);
}

// Rays meet the body at its scaled size unless the true size is asked; the terminator ring
// is appended at the true size.
TEST(DynamicGeometryMembers, RaysAndRingsAtScaledAndTrueSize) {
    SunSystem sky;
    TDynamicPlanet* body = AddBody(sky, sky.root, 40, kRadius);
    Place(body, TCartesian(2.0, 0.0, 0.0), TCartesian(0.5, 0.0, 0.0));
    body->sizeFactor = 2.0;
    TCartesian hit;
    ASSERT_TRUE(body->IntersectRay(TCartesian(1.0, 0.0, 0.0), TCartesian(1.0, 0.0, 0.0), hit, false, false, false));
    EXPECT_NEAR(hit.x, -2.0 * kRadius, 1e-15);
    ASSERT_TRUE(body->IntersectRay(TCartesian(1.0, 0.0, 0.0), TCartesian(1.0, 0.0, 0.0), hit, false, false, true));
    EXPECT_NEAR(hit.x, -kRadius, 1e-15);
    // Light travelling northward leaves the north pole in the dark.
    body->lightDirection = TCartesian(0.0, 0.6, 0.8);
    EXPECT_TRUE(body->IsNorthPoleDark());
    body->lightDirection = TCartesian(0.0, 0.6, -0.8);
    EXPECT_FALSE(body->IsNorthPoleDark());
    std::vector<TCartesian> ring{TCartesian()};
    body->MakeTerminatorRing(ring, 8, 0.0);
    ASSERT_EQ(ring.size(), 9u);
    EXPECT_NEAR(ring.back().Length(), kRadius, 1e-15);
    EXPECT_TRUE(body->IsLargeEnough(10000.0, 0.0002));    // 4 pixels at 0.5 AU
    EXPECT_FALSE(body->IsLargeEnough(10000.0, 0.00019));
}

// A moon passing in front of its planet: shadows come from casters of 50 km and more, and
// never from a caster farther from the Sun than the receiver.
TEST(DynamicGeometryMembers, WhichShadowsAreMeasured) {
    SunSystem sky;
    TDynamicPlanet* planet = AddBody(sky, sky.root, 40, kRadius);
    const double sep = 0.003;
    Place(planet, TCartesian(5.0, 0.0, 0.0), TCartesian(1.0, 0.0, 0.0));
    struct Case {
        double casterKm;
        double side;   // −1 between the Sun and the planet, +1 beyond
        bool shadow;
    };
    for (const Case& c : {Case{40.0, -1.0, false}, Case{50.0, -1.0, true}, Case{1500.0, -1.0, true},
                          Case{1500.0, 1.0, false}}) {
        TDynamicPlanet* moon = AddBody(sky, planet, 41, c.casterKm * 1000.0 * kMetre);
        moon->GetStaticBody()->mShadowLength = 1.0;
        Place(moon, TCartesian(5.0 + c.side * sep, 0.0, 0.0), TCartesian(1.0, 0.0, 0.0));
        moon->theoryPosition.radius = sep;
        shadow_cone::TShadowCone cone;
        EXPECT_EQ(planet->MeasureShadow(*moon, false, false, cone), c.shadow) << c.casterKm << " " << c.side;
        delete moon;   // leaves the planet
    }
}

}  // namespace
