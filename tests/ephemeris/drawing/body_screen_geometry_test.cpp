// Where a body lands on the screen and how large, per scene frame, through a real
// projector: the caches keyed by the frame count, the disc size, the enlarged Moon and the
// body scale, and which bodies count as on the screen.
#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/drawing/screen/body_screen_geometry.h"
#include "tests/ephemeris/drawing/body_drawing_test_support.h"

namespace {

using body_drawing_test::Sky;
using body_drawing_test::Toward;

constexpr double kRadius = 0.001;   // AU: 10 pixels of radius at 1 AU and 10000 px/rad

TEST(BodyScreenGeometry, CentreAndDiscThroughTheProjector) {
    Sky sky;
    TDynamicPlanet* body = sky.Body(sky.root, 40, kRadius);
    sky.Place(body, TCartesian(2.0, 0.0, 0.0), TCartesian(1.0, 0.0, 0.0));
    UpdateScreenGeometry(*body, sky.view);
    // The gaze lands in the middle of the pane.
    EXPECT_TRUE(body->projected);
    EXPECT_NEAR(body->screenV, 200.0, 1e-3);
    EXPECT_NEAR(body->screenH, 300.0, 1e-3);
    EXPECT_NEAR(body->angularDiameter, 2.0 * std::asin(kRadius), 1e-12);
    EXPECT_NEAR(body->screenDiameter, 20.0, 1e-3);
    EXPECT_EQ(body->screenRadius, body->screenDiameter / 2.0);
    EXPECT_EQ(body->screenStamp, sky.view.frameCount);

    // One degree to the side is about 10000 px/rad × 1° away.
    sky.NextFrame();
    sky.Place(body, TCartesian(2.0, 0.0, 0.0), Toward(-1.0, 0.0, 1.0));
    UpdateScreenGeometry(*body, sky.view);
    EXPECT_NEAR(body->screenV, 200.0, 0.05);
    EXPECT_NEAR(body->screenH - 300.0, 10000.0 * dynamic_test::kDegrees, 0.1);
}

TEST(BodyScreenGeometry, ComputedOncePerFrame) {
    Sky sky;
    TDynamicPlanet* body = sky.Body(sky.root, 40, kRadius);
    sky.Place(body, TCartesian(2.0, 0.0, 0.0), TCartesian(1.0, 0.0, 0.0));
    UpdateViewGeometry(*body, sky.view);
    const float v = body->screenV;
    const double phase = body->phaseCosine;
    // The body moves within the frame: the caches keep the frame's first answer.
    sky.Place(body, TCartesian(2.0, 1.0, 0.0), Toward(2.0, 0.0, 1.0));
    UpdateViewGeometry(*body, sky.view);
    EXPECT_EQ(body->screenV, v);
    EXPECT_EQ(body->phaseCosine, phase);
    // A new frame recomputes both, even with nothing else changed.
    sky.NextFrame();
    UpdateViewGeometry(*body, sky.view);
    EXPECT_NE(body->screenV, v);
    EXPECT_NE(body->phaseCosine, phase);
    EXPECT_EQ(body->geometryStamp, sky.view.frameCount);
}

// A view vector from an older change count gives a 2-pixel disc, and the direction comes
// from the nearest ancestor whose view vector is current.
TEST(BodyScreenGeometry, StaleViewVectorFallsBackOnTheParent) {
    Sky sky;
    TDynamicPlanet* planet = sky.Body(sky.root, 40, kRadius);
    TDynamicPlanet* moon = sky.Body(planet, 41, kRadius / 4.0);
    sky.Place(planet, TCartesian(2.0, 0.0, 0.0), Toward(0.0, 1.0, 1.0));
    sky.Place(moon, TCartesian(2.0, 0.0, 0.0), Toward(0.0, -1.0, 1.0));
    moon->viewStamp = sky.situation.GetChangeCount() - 1;
    UpdateScreenGeometry(*planet, sky.view);
    UpdateScreenGeometry(*moon, sky.view);
    EXPECT_EQ(moon->screenDiameter, 2.0);
    EXPECT_EQ(moon->screenV, planet->screenV);
    EXPECT_EQ(moon->screenH, planet->screenH);
}

TEST(BodyScreenGeometry, BodyScaleAndItsLimits) {
    struct Case {
        int32_t code;
        double scale;
        double factor;
    } cases[] = {
        {40, 1.0, 1.0},        // no scale
        {40, 1.01, 1.0},       // too little to count
        {40, 10.0, 10.0},      //
        {40, 2000.0, 500.0},   // at most 500
        {kSunCode, 10.0, 1.0}, // the Sun takes a fiftieth, at least 1
        {kSunCode, 1000.0, 20.0},
    };
    for (const Case& c : cases) {
        Sky sky;
        sky.handler.bodyScale = c.scale;
        TDynamicPlanet* body = c.code == kSunCode ? sky.root : sky.Body(sky.root, c.code, kRadius);
        sky.Place(body, TCartesian(2.0, 0.0, 0.0), TCartesian(1.0, 0.0, 0.0));
        UpdateScreenGeometry(*body, sky.view);
        EXPECT_DOUBLE_EQ(body->sizeFactor, c.factor) << c.code << " " << c.scale;
        EXPECT_NEAR(body->angularDiameter, 2.0 * std::asin(body->GetRadius() * c.factor), 1e-9);
    }
}

// The Moon enlarged by its factor is never drawn larger than the Earth's disc nor than 20
// pixels of radius, and only while it measures between 0.01 and 20 pixels.
TEST(BodyScreenGeometry, EnlargedMoonStaysWithinTheEarthsDisc) {
    struct Case {
        double moonPixels;    // true radius on the screen
        double earthPixels;   // the Earth's screen radius
        double drawnPixels;   // the enlarged radius
    } cases[] = {{15.0, 1000.0, 20.0}, {5.0, 1000.0, 15.0}, {5.0, 12.0, 12.0}, {25.0, 1000.0, 25.0},
                 {0.005, 1000.0, 0.005}};
    for (const Case& c : cases) {
        Sky sky;
        sky.handler.enlargeMoon = true;
        sky.handler.moonFactor = 3.0;
        TDynamicPlanet* earth = sky.Body(sky.root, kEarthCode, c.earthPixels / 10000.0);
        TDynamicPlanet* moon = sky.Body(earth, 5, c.moonPixels / 10000.0);
        // The observer stands still beside the Earth: a location on a body.
        struct OnEarth : TLocation {
            int32_t GetBodyCode() const override { return kEarthCode; }
        };
        sky.situation.SetLocation(std::make_unique<OnEarth>());
        sky.Place(earth, TCartesian(1.0, 0.0, 0.0), TCartesian(1.0, 0.0, 0.0));
        sky.Place(moon, TCartesian(2.0, 0.0, 0.0), TCartesian(1.0, 0.0, 0.0));
        UpdateScreenGeometry(*moon, sky.view);
        EXPECT_NEAR(moon->GetScaledRadius() * 10000.0, c.drawnPixels, 1e-4 * c.drawnPixels) << c.moonPixels;
    }
}

struct BoundsCase {
    const char* what;
    TCartesian direction;
    double radius;
    bool onScreen;
};

// What counts as on the screen: the view grown by 1.4 disc diameters; never a point behind
// the viewer, unless the observer stands within five radii of the body.
TEST(BodyScreenGeometry, OnTheScreenOrCulled) {
    Sky sky;
    // The view's right edge is 300 pixels from the centre: 2 tan(θ/2) × 10000 = 300.
    const double edge = 2.0 * std::atan(300.0 / 20000.0) / dynamic_test::kDegrees;
    const BoundsCase cases[] = {
        {"centre", TCartesian(1.0, 0.0, 0.0), kRadius, true},
        {"beyond the edge within the margin", Toward(-(edge + 0.1), 0.0, 1.0), kRadius, true},
        {"beyond the edge and the margin", Toward(-(edge + 0.5), 0.0, 1.0), kRadius, false},
        {"a quarter of the sky away", Toward(90.0, 0.0, 1.0), kRadius, false},
        {"behind the viewer", TCartesian(-1.0, 0.0, 0.0), kRadius, false},
        {"behind but the observer is near it", TCartesian(-1.0, 0.0, 0.0), 0.3, true},
        {"far behind, almost opposite", Toward(179.9, 0.1, 1.0), kRadius, false},
    };
    int32_t code = 40;
    for (const BoundsCase& c : cases) {
        TDynamicPlanet* body = sky.Body(sky.root, code++, c.radius);
        sky.Place(body, TCartesian(2.0, 0.0, 0.0), c.direction);
        FPoint point;
        EXPECT_EQ(GetScreenBounds(*body, sky.view, point), c.onScreen) << c.what;
        EXPECT_EQ(point.v, body->screenV);
        sky.NextFrame();
    }
}

// A comet whose nucleus is off the view but whose tail reaches into it is on the screen.
TEST(BodyScreenGeometry, CometTailReachesIntoTheView) {
    Sky sky;
    TDynamicPlanet* comet = sky.Body(sky.root, 900, 1e-8, kBodyTypeComet);
    const double edge = 2.0 * std::atan(300.0 / 20000.0) / dynamic_test::kDegrees;
    sky.Place(comet, TCartesian(2.0, 0.0, 0.0), Toward(-(edge + 1.0), 0.0, 1.0));
    FPoint point;
    EXPECT_FALSE(GetScreenBounds(*comet, sky.view, point));
    comet->tailLength = 0.02;   // 200 pixels at 1 AU, 280 with the margin
    sky.NextFrame();
    EXPECT_TRUE(GetScreenBounds(*comet, sky.view, point));
}

}  // namespace
