// The same bodies drawn through the OpenGL drawer in a real scene window (Mesa under Xvfb),
// read back with glReadPixels at the end of the frame: the Moon's crescent, Io's shadow on
// Jupiter, Saturn's rings around its globe, a comet's tail and the Sun's glare.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/drawing/screen/body_shadows.h"
#include "ephemeris/drawing/screen/disc_colours.h"
#include "ephemeris/drawing/screen/ring_bands.h"
#include "ephemeris/drawing/screen/surface_projection.h"
#include "ephemeris/drawing/win32/scene_body_view.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/time/flowing_time.h"
#include "render/opengl/gl_services.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/tavrin_gdi.h"
#include "tests/ephemeris/drawing/win32/body_scene_gl_support.h"
#include "tests/render/win32/opengl_fixture.h"

namespace {

using namespace body_scene_test;

TEST_F(BodySceneGL, MoonIsACrescentLitTowardTheSun) {
    DrawLookingAt(2460325.0, kMoon, 12000.0, {kMoon});
    ASSERT_FALSE(adapter->pixels.empty());
    TDynamicPlanet* moon = Body(kMoon);
    const double r = moon->screenRadius, cv = moon->screenV, ch = moon->screenH;
    const FPoint u = TowardTheSun(cv, ch);
    const double uv = u.v, uh = u.h;
    const TFloatColour plain = PlainDiscColour(moon->GetStaticBody()->mBodyColour, false);
    const Rgb lit = GL(cv + 0.85 * r * uv, ch + 0.85 * r * uh);
    EXPECT_NEAR(lit.r, plain.red * 255.0, 3.0);
    EXPECT_NEAR(lit.b, plain.blue * 255.0, 3.0);
    for (const Rgb& night : {GL(cv, ch), GL(cv - 0.85 * r * uv, ch - 0.85 * r * uh)}) {
        EXPECT_NEAR(night.r, 0x0A, 2);
        EXPECT_NEAR(night.b, 0x0A, 2);
    }
    EXPECT_EQ(GL(cv + 1.3 * r * uv, ch + 1.3 * r * uh).Sum(), 0);
}

// The comet's tail through OpenGL: bright away from the Sun, nothing on the Sun's side.
TEST_F(BodySceneGL, CometTailPointsAwayFromTheSun) {
    const CometView c = DrawComet();
    const double cv = c.centre.v, ch = c.centre.h, uv = c.sunward.v, uh = c.sunward.h;
    const Rgb tail = GL(cv - 40.0 * uv, ch - 40.0 * uh);
    EXPECT_GT(tail.Sum(), 100);
    EXPECT_GT(tail.b, tail.r);   // blue-white
    // The picture fades along the tail.
    const Rgb farTail = GL(cv - 90.0 * uv, ch - 90.0 * uh);
    EXPECT_GT(farTail.Sum(), 0);
    EXPECT_LT(farTail.Sum(), tail.Sum());
    EXPECT_EQ(GL(cv + 40.0 * uv, ch + 40.0 * uh).Sum(), 0);
    EXPECT_EQ(GL(cv - 40.0 * uv + 30.0 * uh, ch - 40.0 * uh - 30.0 * uv).Sum(), 0);
}

TEST_F(BodySceneGL, PlanetWithAMoonsShadow) {
    DrawLookingAt(2460257.25, kJupiter, 1.0e6, {kJupiter, kIo});
    TDynamicPlanet* jupiter = Body(kJupiter);
    const std::vector<TBodyShadow> shadows = CollectShadows(*jupiter, ScreenViewOf(*scene), false);
    ASSERT_EQ(shadows.size(), 1u);
    const TBodyShadow& shadow = shadows[0];
    const Rgb disc = GL(2.0 * jupiter->screenV - shadow.centre.v, 2.0 * jupiter->screenH - shadow.centre.h);
    const Rgb inShadow = GL(shadow.centre.v, shadow.centre.h);
    EXPECT_GT(disc.Sum(), 20);
    EXPECT_LT(inShadow.Sum(), disc.Sum() / 2);
    EXPECT_EQ(GL(shadow.centre.v, shadow.centre.h + 3.0 * shadow.penumbraRadius).Sum(), disc.Sum());
}

TEST_F(BodySceneGL, SaturnsRingsInFrontOfAndBehindTheGlobe) {
    for (const bool pictures : {true, false}) {
        const PictureFolder folder(pictures);
        DrawLookingAt(2457919.5, kSaturn, 9.0e5, {kSaturn});
        TDynamicPlanet* saturn = Body(kSaturn);
        const RingPoints p = BandBPoints(*saturn);
        const TFloatColour plain = PlainDiscColour(saturn->GetStaticBody()->mBodyColour, false);
        // Band B beside the globe and over its near half: the picture's pale ring, or the
        // flat orange without it.
        for (const FPoint& q : {p.beside, p.toward}) {
            const Rgb ring = GL(q.v, q.h);
            EXPECT_GT(ring.r, 100) << pictures;
            EXPECT_GE(ring.r, ring.b) << pictures;
            if (pictures)
                EXPECT_GT(ring.b, 60) << "pale, not the flat orange";
            else
                EXPECT_GT(ring.r, ring.b + 40);
        }
        // Behind the globe: the globe's own colour.
        const Rgb hidden = GL(p.away.v, p.away.h);
        EXPECT_NEAR(hidden.r, plain.red * 255.0, 3.0);
        EXPECT_NEAR(hidden.b, plain.blue * 255.0, 3.0);
        delete scene;
        scene = nullptr;
    }
}

// A satellite large enough shows its picture through OpenGL too.
TEST_F(BodySceneGL, SatelliteShowsItsPicture) {
    const CometView s = DrawHandPlaced(kBodyTypeEarthSatellite, 0.006);
    const double cv = s.centre.v, ch = s.centre.h, r = Body(kComet)->screenRadius;
    const Rgb body = GL(cv, ch), wing = GL(cv, ch + 0.7 * r);
    EXPECT_GT(body.r, body.b + 60) << "gold";
    EXPECT_GT(wing.b, wing.r + 40) << "a blue wing";
    EXPECT_EQ(GL(cv - 0.6 * r, ch + 0.7 * r).Sum(), 0);
}

// The Earth seen from the Moon's centre, a gibbous disc of 150 pixels radius: a blue glow
// about 1.5 pixels wide just outside its lit limb, the black sky further out.
// Through OpenGL the bands are drawn on a bright daytime sky too.
TEST_F(BodySceneGL, SaturnsRingsOnABrightSky) {
    PlainSky sky(TRGBColor(20000, 30000, 60000));
    situation->SetSkyBackground(&sky);
    DrawLookingAt(2457919.5, kSaturn, 9.0e5, {kSaturn});
    situation->SetSkyBackground(nullptr);
    TDynamicPlanet* saturn = Body(kSaturn);
    TCartesian ringView;
    saturn->UpdateRingGeometry(ringView);
    TCartesian beside(ringView.y, -ringView.x, 0.0);   // band B beside the globe
    beside.SetLength(1.75 * 60268.0 / 149597870.66);
    FPoint p;
    ProjectSurfacePoint(*saturn, ScreenViewOf(*scene), beside, p);
    const Rgb at = GL(p.v, p.h);
    EXPECT_GT(at.r, 120);
    EXPECT_GT(at.r, at.b);
}

TEST_F(BodySceneGL, EarthHasItsAtmosphere) {
    bodyHandler->last->observerCode = kMoon;
    DrawLookingAt(2460325.0, kEarth, 9000.0, {kEarth});
    TDynamicPlanet* earth = Body(kEarth);
    const double plainBlue = PlainDiscColour(earth->GetStaticBody()->mBodyColour, false).blue * 255.0;
    ASSERT_GT(earth->screenRadius, 140.0);
    const double r = earth->screenRadius, cv = earth->screenV, ch = earth->screenH;
    int blue = 0, sky = 0;
    for (int i = 0; i < 72; ++i) {
        const double a = i * 5.0 * 0.017453292519943295;
        if (!InHost(cv + std::sin(a) * (r + 6.0), ch + std::cos(a) * (r + 6.0))) continue;
        if (GL(cv + std::sin(a) * (r + 6.0), ch + std::cos(a) * (r + 6.0)).Sum() == 0) ++sky;   // beyond the glow
        const Rgb glow = GL(cv + std::sin(a) * (r + 0.7), ch + std::cos(a) * (r + 0.7));
        if (glow.b > plainBlue + 10) ++blue;   // bluer than the disc itself
    }
    EXPECT_GE(sky, 40);
    EXPECT_GE(blue, 8);   // the day side's limb; the night side has none
}

// Near the 2023 east quadrature the bands' shadow darkens part of Saturn's globe. The band
// pictures are opaque and the near bands cover the spot looked at: the flat, blended bands
// let the shadow show through.
TEST_F(BodySceneGL, SaturnsBandsShadowTheGlobe) {
    const PictureFolder folder(false);
    DrawLookingAt(2460270.5, kSaturn, 9.0e5, {kSaturn});
    TDynamicPlanet* saturn = Body(kSaturn);
    const TRingShadowOnGlobe shadow =
        MakeRingShadowOnGlobe(*saturn, ScreenViewOf(*scene), situation->GetTime()->GetJulianCenturiesTT());
    const std::vector<FPoint>& bandB = shadow.outlines[1];
    ASSERT_GT(bandB.size(), 10u);
    double v = 0.0, h = 0.0;
    for (const FPoint& p : bandB) {
        v += p.v;
        h += p.h;
    }
    const Rgb inShadow = GL(v / double(bandB.size()), h / double(bandB.size()));
    const TFloatColour plain = PlainDiscColour(saturn->GetStaticBody()->mBodyColour, false);
    const double plainSum = (plain.red + plain.green + plain.blue) * 255.0;
    EXPECT_LT(inShadow.Sum(), 0.75 * plainSum) << inShadow.r << "," << inShadow.g << "," << inShadow.b;
    EXPECT_GE(inShadow.Sum(), 0);
}

TEST_F(BodySceneGL, SunHasItsGlare) {
    DrawLookingAt(2460325.0, kSunCode, 1720.0, {kSunCode});
    TDynamicPlanet* sun = Body(kSunCode);
    const double cv = sun->screenV, ch = sun->screenH;
    const Rgb disc = GL(cv, ch);
    const Rgb nearGlow = GL(cv, ch + 3.0 * sun->screenRadius);
    const Rgb farGlow = GL(cv, ch + 150.0);
    EXPECT_GT(disc.r, 200);
    EXPECT_GT(nearGlow.Sum(), farGlow.Sum());
    EXPECT_GT(farGlow.Sum(), 0);
    EXPECT_EQ(GL(cv - 160.0, ch - 160.0).Sum(), 0);
}

}  // namespace
