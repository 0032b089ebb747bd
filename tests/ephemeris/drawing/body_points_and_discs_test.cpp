// What a body's drawing computes before it paints: the magnitude its point is shown at,
// the Sun's disc as a transit test, the plain disc and shadow colours, the glare's size,
// and the limb outline on the screen through a real projector.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/drawing/screen/body_screen_geometry.h"
#include "ephemeris/drawing/screen/comet_tail.h"
#include "ephemeris/drawing/screen/disc_colours.h"
#include "ephemeris/drawing/screen/limb_outline.h"
#include "ephemeris/drawing/screen/limb_vertices.h"
#include "ephemeris/drawing/screen/point_magnitude.h"
#include "ephemeris/drawing/screen/sun_eclipse.h"
#include "tests/ephemeris/drawing/body_drawing_test_support.h"

namespace {

using body_drawing_test::Sky;

struct PointCase {
    const char* what;
    TPointMagnitudeInputs in;
    int32_t expected;   // INT32_MIN: not drawn
};

TPointMagnitudeInputs Inputs(int32_t m) {
    TPointMagnitudeInputs in;
    in.magnitude = m;
    return in;
}

TEST(BodyPoint, MagnitudeAdaptedToSkyViewAndKind) {
    constexpr int32_t kNotDrawn = INT32_MIN;
    std::vector<PointCase> cases;
    auto add = [&](const char* what, TPointMagnitudeInputs in, int32_t expected) {
        cases.push_back({what, in, expected});
    };
    TPointMagnitudeInputs in = Inputs(700);
    in.skyLimit = 650;
    add("fainter than the sky", in, kNotDrawn);
    in.magnitude = 650;
    add("at the sky's limit", in, 650);
    in = Inputs(100);
    in.skyLimit = 300;
    add("bright sky dims by its deficit", in, 300);
    in = Inputs(-300);
    in.faintLimit = 600;
    in.farView = true;
    add("far view: no brighter than 5.5 above the limit", in, 50);
    in.eclipsed = true;
    add("far view eclipsed keeps its dimming", in, 450);
    in = Inputs(0);
    in.faintLimit = 1200;
    in.parentIsSun = false;
    add("a moon", in, 600);
    in.bodyType = 5;
    add("an asteroid-type moon", in, 200);
    in = Inputs(-500);
    in.faintLimit = 600;
    in.printing = true;
    add("printed", in, -300);
    in = Inputs(300);
    in.categoryOffset = 500;
    in.bodyType = 4;
    add("satellite offset stops at 0", in, 0);
    in.bodyType = 5;
    add("asteroid offset stops at 0", in, 0);
    in.bodyType = 1;
    add("planet offset goes below 0", in, -200);
    in = Inputs(-2674);
    in.isSun = true;
    in.farView = true;
    add("the Sun is never clamped", in, -2674);
    for (const PointCase& c : cases) {
        const std::optional<int32_t> m = AdaptPointMagnitude(c.in);
        EXPECT_EQ(m.value_or(kNotDrawn), c.expected) << c.what;
    }
}

// A satellite's point keeps its own brightness: no moon or far-view clamp, only its
// category's offset, never below 0.00 for satellites and asteroids.
TEST(BodyPoint, SatellitePointMagnitude) {
    constexpr int32_t kNotDrawn = INT32_MIN;
    struct Case {
        const char* what;
        int32_t magnitude, bodyType, offset, skyLimit;
        bool printing;
        int32_t expected;
    } cases[] = {
        {"satellite 1.20 with an offset of 2.00", 120, 4, 200, 0x7FFF, false, 0},
        {"second satellite kind goes below 0", 120, 6, 200, 0x7FFF, false, -80},
        {"a satellite never brighter than 0.00", -300, 4, 0, 0x7FFF, false, 0},
        {"bright body of another kind keeps its magnitude", -300, 6, 0, 0x7FFF, false, -300},
        {"fainter than the sky after the offset", 700, 4, 0, 650, false, kNotDrawn},
        {"the offset brings it within the sky's limit", 700, 4, 100, 650, false, 600},
        {"printed no brighter than 9.00 above the limit", -500, 6, 0, 0x7FFF, true, -250},
    };
    for (const Case& c : cases) {
        TPointMagnitudeInputs in = Inputs(c.magnitude);
        in.bodyType = c.bodyType;
        in.categoryOffset = c.offset;
        in.skyLimit = c.skyLimit;
        in.printing = c.printing;
        in.parentIsSun = false;
        in.farView = true;
        EXPECT_EQ(SatellitePointMagnitude(in).value_or(kNotDrawn), c.expected) << c.what;
    }
}

TEST(BodyPoint, InFrontOfTheSunsDisc) {
    const FRect sun(100.0f, 100.0f, 120.0f, 120.0f);   // centre (110, 110), radius 10
    struct Case {
        FPoint point;
        bool inFront;
    } cases[] = {
        {{110.0f, 110.0f}, true},  {{110.0f, 119.5f}, true},  {{110.0f, 120.0f}, false},   // right edge out
        {{100.5f, 110.0f}, true},  {{100.0f, 110.0f}, false}, {{101.0f, 101.0f}, false},                             // in the corner
        {{130.0f, 110.0f}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsInFrontOfSun(c.point, sun), c.inFront) << c.point.v << "," << c.point.h;
    EXPECT_FALSE(IsInFrontOfSun(FPoint{0.0f, 0.0f}, FRect{}));   // no Sun drawn yet
    // Venus at -4.00 with the limit at 6.50 is a black disc of 10.5 pixels: (F − m) / 100.
    EXPECT_EQ(float(650 - -400) / 100.0f, 10.5f);
}

// The Moon within the Sun's disc (an annular eclipse) is drawn dark over the Sun; one that
// reaches beyond the Sun's limb, or one larger than the Sun (a total eclipse), is not.
TEST(SunEclipse, MoonWithinTheSunsDisc) {
    const FPoint sun{300.0f, 400.0f};
    struct Case {
        const char* what;
        FPoint moon;
        double moonRadius, sunRadius;
        bool within;
    } cases[] = {
        {"centred, annular", {300.0f, 400.0f}, 155.0, 167.0, true},
        {"off centre, still inside", {300.0f, 410.0f}, 155.0, 167.0, true},
        {"touching the limb from inside", {300.0f, 412.0f}, 155.0, 167.0, true},
        {"reaching beyond the limb", {300.0f, 413.0f}, 155.0, 167.0, false},
        {"partial, far off", {300.0f, 600.0f}, 155.0, 167.0, false},
        {"larger than the Sun, total", {300.0f, 400.0f}, 170.0, 167.0, false},
        {"no Moon disc", {300.0f, 400.0f}, 0.0, 167.0, false},
    };
    for (const Case& c : cases) EXPECT_EQ(DiscWithin(c.moon, c.moonRadius, sun, c.sunRadius), c.within) << c.what;
}

TEST(BodyPoint, DotGrowsWithBrightness) {
    EXPECT_EQ(PointDotDiameter(650, 650), 1.0f);
    EXPECT_EQ(PointDotDiameter(900, 650), 1.0f);
    EXPECT_GT(PointDotDiameter(0, 650), PointDotDiameter(300, 650));
    EXPECT_EQ(PointDotDiameter(-3000, 650), 12.0f);
}

TEST(BodyDiscColours, PlainDiscStaysDarkAndInverts) {
    const TFloatColour white = PlainDiscColour(TRGBColor(0xFFFF, 0xFFFF, 0xFFFF), false);
    EXPECT_FLOAT_EQ(white.red, 0.11f);
    EXPECT_FLOAT_EQ(white.green, 0.08f);
    EXPECT_FLOAT_EQ(white.blue, 0.14f);
    const TFloatColour onWhite = PlainDiscColour(TRGBColor(0xFFFF, 0xFFFF, 0xFFFF), true);
    EXPECT_FLOAT_EQ(onWhite.red, 0.89f);
    EXPECT_FLOAT_EQ(onWhite.green, 0.92f);
    EXPECT_FLOAT_EQ(onWhite.blue, 0.86f);
    const TFloatColour dim = PlainDiscColour(TRGBColor(0x0800, 0, 0x1000), false);
    EXPECT_FLOAT_EQ(dim.red, 0x0800 / 65535.0f);
    EXPECT_FLOAT_EQ(dim.blue, 0x1000 / 65535.0f);
}

TEST(BodyDiscColours, ShadowColoursByKind) {
    struct Case {
        uint8_t kind;
        bool earth, printing;
        uint16_t red, green, blue;
        int16_t mode;
        bool pattern;
    } cases[] = {
        {0, false, false, 0x0AAA, 0x0AAA, 0x0AAA, 0, false}, {0, false, true, 0, 0, 0, 0, true},
        {1, false, false, 0x4000, 0x4000, 0x4000, 35, false}, {2, false, false, 0x2710, 0x8000, 0x8000, 35, false},
        {1, true, false, 0x2000, 0x2000, 0x2400, 35, false},  {2, true, false, 0x0AAA, 0x0AAA, 0x0AAA, 0, false},
        {0, true, false, 0x0AAA, 0x0AAA, 0x0AAA, 0, false},
    };
    for (const auto& c : cases) {
        const TShadowColour s = ShadowColourFor(c.kind, c.earth, c.printing);
        EXPECT_FLOAT_EQ(s.colour.red, c.red / 65535.0f) << int(c.kind) << c.earth << c.printing;
        EXPECT_FLOAT_EQ(s.colour.green, c.green / 65535.0f);
        EXPECT_FLOAT_EQ(s.colour.blue, c.blue / 65535.0f);
        EXPECT_EQ(s.transferMode, c.mode);
        EXPECT_EQ(s.greyPattern, c.pattern);
    }
}

TEST(SunGlare, SizeAndWhenItIsDrawn) {
    EXPECT_DOUBLE_EQ(GlareHalfSize(5.0), 125.0);
    EXPECT_NEAR(GlareHalfSize(1.0), 55.9, 0.01);
    EXPECT_EQ(GlareHalfSize(0.001), 6.0);
    EXPECT_EQ(GlareHalfSize(200.0), 580.0);
    EXPECT_EQ(GlareHalfSize(std::nan("")), 6.0);
    EXPECT_TRUE(GlareWanted(2, 0x7FFF, 8.0));
    EXPECT_TRUE(GlareWanted(2, 0x7FFF, 20.0));
    EXPECT_FALSE(GlareWanted(2, 0x7FFF, 21.0));
    EXPECT_FALSE(GlareWanted(1, 0x7FFF, 8.0));
    EXPECT_FALSE(GlareWanted(3, 0x7FFF, 8.0));   // a night sky sets no limit
    EXPECT_TRUE(GlareWanted(3, 400, 8.0));
    EXPECT_FALSE(GlareWanted(4, 400, 8.0));
}

double OutlineArea(const std::vector<FPoint>& p) {
    double twice = 0.0;
    for (size_t i = 0; i + 1 < p.size(); ++i) twice += double(p[i].h) * p[i + 1].v - double(p[i + 1].h) * p[i].v;
    return std::fabs(twice) / 2.0;
}

TEST(BodyLimbOutline, RoundBodyIsItsScreenDisc) {
    Sky sky;
    TDynamicPlanet* body = sky.Body(sky.root, 40, 0.01);   // 100 px of radius
    sky.Place(body, TCartesian(2.0, 0.0, 0.0), TCartesian(1.0, 0.0, 0.0));
    const std::vector<FPoint> outline = MakeLimbOutline(*body, sky.view, 0.0);
    ASSERT_EQ(outline.size(), 33u);   // 200 px / 8 is fewer than 32 points
    EXPECT_EQ(outline.front(), outline.back());
    for (const FPoint& p : outline)
        EXPECT_NEAR(std::hypot(p.v - body->screenV, p.h - body->screenH), body->screenRadius, 0.2);
    const double polygon = 32.0 / 2.0 * std::sin(2.0 * std::numbers::pi / 32.0) * body->screenRadius * body->screenRadius;
    EXPECT_NEAR(OutlineArea(outline), polygon, 0.005 * polygon);
    // Enlarged by a tenth, the outline grows by a tenth.
    sky.NextFrame();
    const std::vector<FPoint> larger = MakeLimbOutline(*body, sky.view, 0.1);
    EXPECT_NEAR(std::hypot(larger[5].v - body->screenV, larger[5].h - body->screenH), 1.1 * body->screenRadius, 0.3);
}

TEST(BodyLimbOutline, FlattenedBodySeenFromItsEquator) {
    Sky sky;
    TDynamicPlanet* body = sky.Body(sky.root, 40, 0.01);
    body->GetStaticBody()->mFlattening = 0.1;
    body->GetStaticBody()->mPoleDeclination = 1.5707963267948966;   // pole along z, the view along x
    sky.Place(body, TCartesian(2.0, 0.0, 0.0), TCartesian(1.0, 0.0, 0.0));
    const std::vector<FPoint> outline = MakeLimbOutline(*body, sky.view, 0.0);
    auto [vMin, vMax] = std::minmax_element(outline.begin(), outline.end(),
                                            [](const FPoint& a, const FPoint& b) { return a.v < b.v; });
    auto [hMin, hMax] = std::minmax_element(outline.begin(), outline.end(),
                                            [](const FPoint& a, const FPoint& b) { return a.h < b.h; });
    const double height = vMax->v - vMin->v, width = hMax->h - hMin->h;
    EXPECT_NEAR(std::min(height, width) / std::max(height, width), 0.9, 0.005);
}

// A small disc far away is a plain ellipse in a narrow view only.
TEST(BodyLimbOutline, PlainEllipseOnlyInANarrowView) {
    for (const auto& [fieldDegrees, ellipse] : {std::pair{20.0, true}, std::pair{60.0, false}}) {
        Sky sky(600.0 / (fieldDegrees * dynamic_test::kDegrees));
        TDynamicPlanet* body = sky.Body(sky.root, 40, 0.001);
        sky.Place(body, TCartesian(2.0, 0.0, 0.0), TCartesian(1.0, 0.0, 0.0));
        UpdateViewGeometry(*body, sky.view);
        ASSERT_LT(body->screenRadius, 12.0);
        EXPECT_EQ(DiscIsPlainEllipse(*body, sky.view), ellipse) << fieldDegrees;
    }
}

TEST(BodyLimbOutline, FarPointsAreKeptDrawable) {
    EXPECT_EQ(ClampToDrawable(FPoint{1e12f, -1e12f}), (FPoint{4.0e6f, -4.0e6f}));
    EXPECT_EQ(ClampToDrawable(FPoint{std::nanf(""), 12.5f}), (FPoint{-4.0e6f, 12.5f}));
}

}  // namespace

namespace {

// A comet seen along +x at 1 AU whose tail (0.05 AU) runs along +y, across the line of
// sight: a band 150 px long at 3000 px/rad, a tenth as wide, starting just sunward of the
// head; gone when it fills the view.
TEST(CometTail, BandAwayFromTheSun) {
    Sky sky(3000.0);
    TDynamicPlanet* comet = sky.Body(sky.root, 900, 1e-8, kBodyTypeComet);
    sky.Place(comet, TCartesian(0.0, 2.0, 0.0), TCartesian(1.0, 0.0, 0.0));
    UpdateScreenGeometry(*comet, sky.view);
    const std::optional<TCometTail> tail = MakeCometTail(*comet, sky.view, 0.05, 0.005);
    ASSERT_TRUE(tail);
    const FPoint head{comet->screenV, comet->screenH};
    const FPoint tip{(tail->tip1.v + tail->tip2.v) / 2, (tail->tip1.h + tail->tip2.h) / 2};
    const FPoint base{(tail->base1.v + tail->base2.v) / 2, (tail->base1.h + tail->base2.h) / 2};
    // Along the sky's +y, the way a body displaced toward +y lands.
    FPoint yward;
    ProjectDirection(sky.view, TCartesian(1.0, 0.01, 0.0), yward);
    const double ux = yward.h - head.h, uy = yward.v - head.v;
    const double tipAlong = ((tip.h - head.h) * ux + (tip.v - head.v) * uy) / std::hypot(ux, uy);
    EXPECT_NEAR(tipAlong, 3000.0 * 0.05, 1.0);
    const double baseAlong = ((base.h - head.h) * ux + (base.v - head.v) * uy) / std::hypot(ux, uy);
    EXPECT_NEAR(baseAlong, -3000.0 * 0.15 * 0.005, 0.1);   // a little sunward
    EXPECT_NEAR(std::hypot(tail->tip1.v - tail->tip2.v, tail->tip1.h - tail->tip2.h), 3000.0 * 0.005, 0.2);
    EXPECT_NEAR(tail->size, 150 + 15 - 15 / 2, 3);
    // Seen from within the tail it spans more than 1500 pixels: not drawn.
    EXPECT_FALSE(MakeCometTail(*comet, sky.view, 1.0, 0.1));
    // Pointing out of the view entirely: not drawn.
    sky.Look(TCartesian(-1.0, 0.0, 0.0));
    sky.NextFrame();
    UpdateScreenGeometry(*comet, sky.view);
    EXPECT_FALSE(MakeCometTail(*comet, sky.view, 0.05, 0.005));
}

// The tail's way on the screen is the drawn band's, and the name goes to the side the band
// leaves free: left of the head for a tail running right, right of it for one running left.
TEST(CometTail, TheNameStandsOnTheSideAwayFromTheTail) {
    for (double sunSide : {2.0, -2.0}) {
        Sky sky(3000.0);
        TDynamicPlanet* comet = sky.Body(sky.root, 900, 1e-8, kBodyTypeComet);
        sky.Place(comet, TCartesian(0.0, sunSide, 0.0), TCartesian(1.0, 0.0, 0.0));
        UpdateScreenGeometry(*comet, sky.view);
        const std::optional<TCometTail> band = MakeCometTail(*comet, sky.view, 0.05, 0.005);
        const std::optional<FPoint> way = CometTailDirection(*comet, sky.view);
        ASSERT_TRUE(band && way) << sunSide;
        const FPoint tip{(band->tip1.v + band->tip2.v) / 2 - comet->screenV,
                         (band->tip1.h + band->tip2.h) / 2 - comet->screenH};
        const double cosine = (tip.v * way->v + tip.h * way->h) / std::hypot(tip.v, tip.h) / std::hypot(way->v, way->h);
        EXPECT_GT(cosine, 0.999) << sunSide;
        EXPECT_EQ(CometNameGoesLeft(*way), tip.h > 0.0f) << sunSide;
    }
    EXPECT_TRUE(CometNameGoesLeft(FPoint{-5.0f, 3.0f}));     // up and to the right
    EXPECT_FALSE(CometNameGoesLeft(FPoint{5.0f, -3.0f}));    // down and to the left
    EXPECT_FALSE(CometNameGoesLeft(FPoint{10.0f, 0.0f}));    // straight down: the right side is free
}

TEST(CometTail, HeadFadesAndIntensityIsKept) {
    EXPECT_EQ(CometHeadFade(0), 0);
    EXPECT_EQ(CometHeadFade(10), 50);
    EXPECT_EQ(CometHeadFade(20), 400);
    EXPECT_EQ(CometHeadFade(1000), 400);
    EXPECT_EQ(ClampTailIntensity(70000), 65036);
    EXPECT_EQ(ClampTailIntensity(0), 0);
    EXPECT_EQ(ClampTailIntensity(-3), 0);
    EXPECT_EQ(ClampTailIntensity(1234), 1234);
}

}  // namespace

namespace {

TEST(BodyLimbVertices, RecordsOfTheLimbForTheGlobe) {
    Sky sky;
    TDynamicPlanet* body = sky.Body(sky.root, 40, 0.016);   // 160 px of radius
    // Lit from the side: the limb crosses from day to night.
    sky.Place(body, TCartesian(0.0, 2.0, 0.0), TCartesian(1.0, 0.0, 0.0));
    const std::vector<TWindowPoint> limb = MakeLimbVertices(*body, sky.view, 0.0);
    ASSERT_EQ(limb.size(), 41u);   // 320 px: 40 points and the closing one
    int night = 0, day = 0;
    for (const TWindowPoint& p : limb) {
        EXPECT_NE(p.flags & kLimbFilled, 0u);
        EXPECT_NE(p.flags & kLimbProjectedInClip, 0u);
        EXPECT_NEAR(std::hypot(p.screen.v - body->screenV, p.screen.h - body->screenH), body->screenRadius, 0.5);
        EXPECT_NEAR(std::hypot(std::hypot(p.normal[0], p.normal[1]), p.normal[2]), 1.0, 1e-5);
        EXPECT_NEAR(p.depth, 1.0, 1e-3);
        if (p.light > 0.5) ++night;
        if (p.light < -0.5) ++day;
    }
    EXPECT_GT(night, 5);
    EXPECT_GT(day, 5);
    // The glow outline a hundredth out.
    sky.NextFrame();
    const std::vector<TWindowPoint> glow = MakeLimbVertices(*body, sky.view, 0.01);
    EXPECT_NEAR(std::hypot(glow[3].screen.v - body->screenV, glow[3].screen.h - body->screenH),
                1.01 * body->screenRadius, 0.5);
}

TEST(EarthAtmosphere, BandWidthsFollowTheObserversHeight) {
    constexpr double kEarthRadius = 6378137.0 * 6.684587124055793e-12;
    const TAtmosphereOffsets space = AtmosphereOffsets(false, 0.0, kEarthRadius);
    EXPECT_DOUBLE_EQ(space.inner, -0.04);
    EXPECT_DOUBLE_EQ(space.outer, 0.01);
    const TAtmosphereOffsets ground = AtmosphereOffsets(true, 0.0, kEarthRadius);
    EXPECT_EQ(ground.inner, 0.0);
    EXPECT_EQ(ground.outer, 0.0);
    const TAtmosphereOffsets high = AtmosphereOffsets(true, 10000.0, kEarthRadius);
    EXPECT_NEAR(high.outer, 0.01, 0.0004);   // about the full glow at 10 km
    EXPECT_GT(high.inner, -0.04 * 0.02);     // the rim still thin
    EXPECT_NEAR(AtmosphereOffsets(true, 91500.0, kEarthRadius).inner, -0.04, 0.001);
}

TEST(EarthAtmosphere, GlowColourByPhaseAndNightSide) {
    const TFloatColour day(0.05f, 0.05f, 0.5f, 0.9f), dusk(0.2f, 0.05f, 0.01f, 0.9f);
    const TFloatColour full = ComputeGlowColour(-0.3, 0.0, day, dusk);
    EXPECT_FLOAT_EQ(full.blue, 0.5f);
    EXPECT_FLOAT_EQ(full.alpha, 0.9f);
    const TFloatColour dark = ComputeGlowColour(-0.3, 1.0, day, dusk);
    EXPECT_FLOAT_EQ(dark.red, 0.2f);
    EXPECT_FLOAT_EQ(dark.blue, 0.01f);
    const TFloatColour night = ComputeGlowColour(0.2, 0.0, day, dusk);
    EXPECT_EQ(night.red + night.green + night.blue, 0.0f);
    EXPECT_FLOAT_EQ(ComputeGlowColour(0.1, 0.0, day, dusk).blue, 0.25f);
    EXPECT_NEAR(GlowPhaseFraction(TCartesian(1, 0, 0), TCartesian(2, 0, 0)), 0.0, 1e-12);
    EXPECT_NEAR(GlowPhaseFraction(TCartesian(-1, 0, 0), TCartesian(2, 0, 0)), 1.0, 1e-12);
    EXPECT_NEAR(GlowPhaseFraction(TCartesian(0, 1, 0), TCartesian(2, 0, 0)), 0.5, 1e-12);
}

}  // namespace
