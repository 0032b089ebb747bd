// Bodies drawn in a real scene window through GDI, at fixed instants, seen from the Earth's
// centre with the real solar system: the Moon as a crescent lit on the Sun's side, a
// planet's plain disc and a moon's shadow on it, Saturn's rings around its globe, a comet's
// tail (none over a lit sky on a palette display), a satellite's picture, the Sun with its
// glare, and a shadow's label; each checked at a few pixels read back, with the program's
// pictures and without them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/drawing/screen/body_shadows.h"
#include "ephemeris/drawing/screen/disc_colours.h"
#include "ephemeris/drawing/screen/surface_projection.h"
#include "ephemeris/drawing/win32/scene_body_view.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/dynamic/planet_layer_links.h"
#include "foundation/time/flowing_time.h"
#include "render/pixels/pixel_formats.h"
#include "render/surface/screen_environment.h"
#include "scene/labels/label_sources.h"
#include "scene/labels/name_list.h"
#include "tests/ephemeris/drawing/win32/body_scene_support.h"

namespace {

using namespace body_scene_test;

// Four days after the new Moon of 2024 January 11 the Moon is a thin crescent: its bright
// part lies on the limb facing the Sun, its middle and the far limb are night.
TEST_F(BodySceneFrame, MoonIsACrescentLitTowardTheSun) {
    const double jde = 2460325.0;
    DrawLookingAt(jde, kMoon, 12000.0, {kMoon});
    TDynamicPlanet* moon = Body(kMoon);
    ASSERT_EQ(bodyHandler->last->drawnAsDisc, std::vector<bool>{true});
    const double r = moon->screenRadius;
    ASSERT_GT(r, 40.0);
    ASSERT_LT(r, 120.0);
    const double cv = moon->screenV, ch = moon->screenH;
    const FPoint u = TowardTheSun(cv, ch);
    const double uv = u.v, uh = u.h;

    const Rgb background = At(cv + 1.3 * r * uv, ch + 1.3 * r * uh);
    const Rgb lit = At(cv + 0.85 * r * uv, ch + 0.85 * r * uh);
    const Rgb middle = At(cv, ch);
    const Rgb farLimb = At(cv - 0.85 * r * uv, ch - 0.85 * r * uh);
    EXPECT_EQ(background.Sum(), 0);
    // The unlit plain disc colour shows on the crescent, the night colour elsewhere.
    const TFloatColour plain = PlainDiscColour(moon->GetStaticBody()->mBodyColour, false);
    EXPECT_NEAR(lit.r, plain.red * 255.0, 2.0);
    EXPECT_NEAR(lit.b, plain.blue * 255.0, 2.0);
    for (const Rgb& night : {middle, farLimb}) {
        EXPECT_NEAR(night.r, 0x0A, 1);
        EXPECT_NEAR(night.g, 0x0A, 1);
        EXPECT_NEAR(night.b, 0x0A, 1);
    }
    EXPECT_GT(lit.Sum(), middle.Sum());
}

// Jupiter at its 2023 November opposition is a full disc of its plain colour.
TEST_F(BodySceneFrame, PlanetIsAPlainDisc) {
    DrawLookingAt(2460256.5, kJupiter, 200000.0, {kJupiter});
    TDynamicPlanet* jupiter = Body(kJupiter);
    ASSERT_EQ(bodyHandler->last->drawnAsDisc, std::vector<bool>{true});
    const double r = jupiter->screenRadius;
    ASSERT_GT(r, 15.0);
    const TFloatColour plain = PlainDiscColour(jupiter->GetStaticBody()->mBodyColour, false);
    const Rgb centre = At(jupiter->screenV, jupiter->screenH);
    EXPECT_NEAR(centre.r, plain.red * 255.0, 2.0);
    EXPECT_NEAR(centre.g, plain.green * 255.0, 2.0);
    EXPECT_NEAR(centre.b, plain.blue * 255.0, 2.0);
    EXPECT_GT(centre.Sum(), 0);
    for (const auto& [dv, dh] : {std::pair{0.8, 0.0}, std::pair{0.0, -0.8}, std::pair{-0.55, 0.55}})
        EXPECT_EQ(At(jupiter->screenV + dv * r, jupiter->screenH + dh * r).Sum(), centre.Sum()) << dv << "," << dh;
    EXPECT_EQ(At(jupiter->screenV + 1.5 * r, jupiter->screenH).Sum(), 0);
}

// During Io's shadow transit of 2023 November 14 the shadow is a dark spot on Jupiter.
TEST_F(BodySceneFrame, PlanetWithAMoonsShadow) {
    DrawLookingAt(2460257.25, kJupiter, 1.0e6, {kJupiter, kIo});
    TDynamicPlanet* jupiter = Body(kJupiter);
    const std::vector<TBodyShadow> shadows = CollectShadows(*jupiter, ScreenViewOf(*scene), false);
    ASSERT_EQ(shadows.size(), 1u);
    const TBodyShadow& shadow = shadows[0];
    ASSERT_GT(shadow.umbraRadius, 1.5);
    const TFloatColour plain = PlainDiscColour(jupiter->GetStaticBody()->mBodyColour, false);
    const Rgb inShadow = At(shadow.centre.v, shadow.centre.h);
    // The disc as far from the shadow on the other side of the centre.
    const Rgb disc = At(2.0 * jupiter->screenV - shadow.centre.v, 2.0 * jupiter->screenH - shadow.centre.h);
    EXPECT_NEAR(disc.r, plain.red * 255.0, 2.0);
    EXPECT_NEAR(disc.b, plain.blue * 255.0, 2.0);
    EXPECT_LT(inShadow.Sum(), disc.Sum() / 2);
    // Beyond the penumbra the disc is untouched.
    const Rgb beside = At(shadow.centre.v, shadow.centre.h + 3.0 * shadow.penumbraRadius);
    EXPECT_EQ(beside.Sum(), disc.Sum());
}

// The planet layer's label settings as the shadow labels read them: green labels.
class LabelledPlanets : public TPlanetDrawingSettings {
public:
    bool GetLabelsShown() const override { return labels; }
    bool GetLabelPlanets() const override { return names; }
    TRGBColor GetLabelColour() const override { return TRGBColor(0, 0xFFFF, 0); }
    bool labels = true;
    bool names = true;
};
class LabelLinks : public TPlanetLayerLinks {
public:
    TPlanetDrawingSettings* GetPlanetSettings() const override { return &planets; }
    mutable LabelledPlanets planets;
};

// With the planets' labels and their name labels on, Io's shadow on Jupiter is labelled
// just right of the umbra in the label colour; either switch off, no label.
TEST_F(BodySceneFrame, AShadowIsLabelledWithItsCastersName) {
    LabelLinks links;
    situation->SetPlanetLayer(&links);
    situation->GetRoot()->CacheSituationLinks();
    struct Unlink {
        TSituation* situation;
        ~Unlink() {
            situation->SetPlanetLayer(nullptr);
            situation->GetRoot()->CacheSituationLinks();
        }
    } unlink{situation.get()};
    const struct {
        bool labels, names, labelled;
    } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const auto& c : cases) {
        links.planets.labels = c.labels;
        links.planets.names = c.names;
        DrawLookingAt(2460257.25, kJupiter, 1.0e6, {kJupiter, kIo});
        const std::vector<TBodyShadow> shadows = CollectShadows(*Body(kJupiter), ScreenViewOf(*scene), false);
        ASSERT_EQ(shadows.size(), 1u);
        const TBodyShadow& shadow = shadows[0];
        int green = 0, greenLeft = 0;
        for (int dv = -20; dv <= 20; ++dv)
            for (int dh = 2; dh <= 120; ++dh) {
                const double v = shadow.centre.v + dv;
                const Rgb right = At(v, shadow.centre.h + shadow.umbraRadius + dh);
                const Rgb left = At(v, shadow.centre.h - shadow.umbraRadius - dh);
                if (right.g > right.r + 60 && right.g > right.b + 60) ++green;
                if (left.g > left.r + 60 && left.g > left.b + 60) ++greenLeft;
            }
        if (c.labelled) {
            EXPECT_GT(green, 20) << "the label's letters";
        } else {
            EXPECT_EQ(green, 0) << c.labels << c.names;
        }
        EXPECT_EQ(greenLeft, 0) << "nothing left of the shadow";
        delete scene;
        scene = nullptr;
    }
}

// Saturn at its 2017 opposition, rings open by 26 degrees: band B shows beside the globe
// and across its near half; behind the globe the far half is hidden.
TEST_F(BodySceneFrame, SaturnsRingsInFrontOfAndBehindTheGlobe) {
    // With the band pictures band B shows the lit face's pale ring; without them its flat
    // orange (0.86, 0.65, 0.17).
    for (const bool pictures : {true, false}) {
        const PictureFolder folder(pictures);
        bodyHandler->last->drawnAsDisc.clear();
        DrawLookingAt(2457919.5, kSaturn, 9.0e5, {kSaturn});
        TDynamicPlanet* saturn = Body(kSaturn);
        ASSERT_EQ(bodyHandler->last->drawnAsDisc, std::vector<bool>{true});
        ASSERT_GT(saturn->screenRadius, 30.0);
        ASSERT_TRUE(saturn->ringLitSideVisible);
        const RingPoints p = BandBPoints(*saturn);
        const double r = saturn->screenRadius;
        ASSERT_LT(std::hypot(p.toward.v - saturn->screenV, p.toward.h - saturn->screenH), 0.9 * r);
        ASSERT_LT(std::hypot(p.away.v - saturn->screenV, p.away.h - saturn->screenH), 0.9 * r);
        const TFloatColour plain = PlainDiscColour(saturn->GetStaticBody()->mBodyColour, false);
        for (const FPoint& q : {p.beside, p.toward}) {
            const Rgb c = At(q.v, q.h);
            if (pictures) {
                EXPECT_GT(c.r, 150);
                EXPECT_GT(c.b, 100) << "the picture's pale ring, not the flat orange";
                EXPECT_GT(c.r, c.b);
            } else {
                EXPECT_NEAR(c.r, 219, 2);
                EXPECT_NEAR(c.g, 166, 2);
                EXPECT_NEAR(c.b, 43, 2);
            }
        }
        const Rgb hidden = At(p.away.v, p.away.h);
        EXPECT_NEAR(hidden.r, plain.red * 255.0, 2.0);
        EXPECT_NEAR(hidden.b, plain.blue * 255.0, 2.0);
        delete scene;
        scene = nullptr;
    }
}

// The band pictures follow the rings' radii: the Cassini division between band B and band A
// stays dark, band A's picture beyond it shows again.
TEST_F(BodySceneFrame, SaturnsRingPicturesLeaveTheDivisionDark) {
    DrawLookingAt(2457919.5, kSaturn, 9.0e5, {kSaturn});
    TDynamicPlanet* saturn = Body(kSaturn);
    TCartesian ringView;
    saturn->UpdateRingGeometry(ringView);
    auto besideAt = [&](double radii) {
        TCartesian beside(ringView.y, -ringView.x, 0.0);
        beside.SetLength(radii * 60268.0 / 149597870.66);
        FPoint q;
        ProjectSurfacePoint(*saturn, ScreenViewOf(*scene), beside, q);
        return At(q.v, q.h);
    };
    const Rgb division = besideAt(1.985), bandA = besideAt(2.15), bandB = besideAt(1.75);
    EXPECT_EQ(division.Sum(), 0);
    EXPECT_GT(bandA.Sum(), 200);
    EXPECT_GT(bandB.Sum(), bandA.Sum()) << "band B is the brightest";
}

// Through GDI Saturn's bands show on a dark sky and are left out on a bright daytime one
// (the sky's three channels summing to more than 25000).
TEST_F(BodySceneFrame, SaturnsRingsOnlyOnADarkSkyThroughGDI) {
    const struct {
        TRGBColor sky;
        bool bands;
    } cases[] = {{TRGBColor(8000, 8000, 9000), true}, {TRGBColor(8000, 8000, 9001), false},
                 {TRGBColor(20000, 30000, 60000), false}};
    for (const auto& c : cases) {
        PlainSky sky(c.sky);
        situation->SetSkyBackground(&sky);
        DrawLookingAt(2457919.5, kSaturn, 9.0e5, {kSaturn});
        situation->SetSkyBackground(nullptr);
        TDynamicPlanet* saturn = Body(kSaturn);
        TCartesian ringView;
        saturn->UpdateRingGeometry(ringView);
        // A point of band B beside the globe.
        TCartesian beside(ringView.y, -ringView.x, 0.0);
        beside.SetLength(1.75 * 60268.0 / 149597870.66);
        FPoint p;
        ProjectSurfacePoint(*saturn, ScreenViewOf(*scene), beside, p);
        const Rgb at = At(p.v, p.h);
        EXPECT_EQ(at.r > 200 && at.g > 150, c.bands) << c.sky.Blue();
        delete scene;
        scene = nullptr;
    }
}

// A comet 90 degrees from the Sun: its tail runs away from the Sun along the great circle
// through both, and nothing is drawn on the Sun's side of its head.
TEST_F(BodySceneFrame, CometTailPointsAwayFromTheSun) {
    const CometView c = DrawComet();
    const double cv = c.centre.v, ch = c.centre.h, uv = c.sunward.v, uh = c.sunward.h;
    const Rgb tail = At(cv - 40.0 * uv, ch - 40.0 * uh);
    const Rgb farTail = At(cv - 90.0 * uv, ch - 90.0 * uh);
    const Rgb sunSide = At(cv + 40.0 * uv, ch + 40.0 * uh);
    const Rgb acrossTail = At(cv - 40.0 * uv + 30.0 * uh, ch - 40.0 * uh - 30.0 * uv);
    EXPECT_GT(tail.Sum(), 100);
    EXPECT_GT(tail.b, tail.r);   // blue-white
    // The picture fades along the tail (a flat band would not).
    EXPECT_GT(farTail.Sum(), 0);
    EXPECT_LT(farTail.Sum(), tail.Sum());
    EXPECT_EQ(sunSide.Sum(), 0);
    EXPECT_EQ(acrossTail.Sum(), 0);   // the tail is narrow
}

// A scene whose drawing surface is held in 8-bit palette pixels.
class PaletteBodyFrame : public BodySceneFrame {
protected:
    void BeforeFrame() override {
        if (!palette) return;
        QDRect frame;
        scene->GetFrameRectLocal(frame);
        ASSERT_TRUE(scene->HoldOffscreenBuffer(frame, QDPoint{}));
        ASSERT_TRUE(scene->GetScreenEnvironment()->Allocate(2, frame, QDPoint{}, kPixelFormat8));
    }
    bool palette = true;
};

// On a palette display the tail is left out over a lit (blue) sky and drawn at night; a
// full-colour display draws it over either.
TEST_F(PaletteBodyFrame, NoCometTailOverALitSkyOnAPaletteDisplay) {
    const struct {
        bool palette;
        TRGBColor sky;
        bool tail;
    } cases[] = {{true, TRGBColor(20000, 30000, 60000), false},
                 {true, TRGBColor(0, 0, 0), true},
                 {false, TRGBColor(20000, 30000, 60000), true}};
    for (const auto& c : cases) {
        palette = c.palette;
        bodyHandler->last->drawnAsDisc.clear();
        PlainSky sky(c.sky);   // paints nothing: the frame stays black around the comet
        situation->SetSkyBackground(&sky);
        const CometView view = DrawComet();
        situation->SetSkyBackground(nullptr);
        ASSERT_EQ(scene->GetScreenEnvironment()->GetBitsPerPixel() <= 8, c.palette);
        const Rgb tail = At(view.centre.v - 40.0 * view.sunward.v, view.centre.h - 40.0 * view.sunward.h);
        if (c.tail) {
            EXPECT_GT(tail.Sum(), 60) << c.palette;
        } else {
            EXPECT_EQ(tail.Sum(), 0);
        }
        scene->ReleaseOffscreenBuffer(QDRect{}, QDPoint{});
        delete scene;
        scene = nullptr;
    }
}

// Without the tail picture the comet has no tail, and its head is drawn at full brightness.
TEST_F(BodySceneFrame, CometWithoutItsTailPictureIsAPoint) {
    const PictureFolder folder(false);
    const CometView c = DrawComet();
    const double cv = c.centre.v, ch = c.centre.h, uv = c.sunward.v, uh = c.sunward.h;
    EXPECT_EQ(At(cv - 40.0 * uv, ch - 40.0 * uh).Sum(), 0);
    EXPECT_GT(At(cv, ch).Sum(), 0) << "the head";
}

// A satellite whose disc is large enough shows the satellites' picture (a gold box between
// two blue wings) over its disc; without the picture it is only a dot.
TEST_F(BodySceneFrame, SatelliteShowsItsPicture) {
    for (const bool pictures : {true, false}) {
        const PictureFolder folder(pictures);
        const CometView s = DrawHandPlaced(kBodyTypeEarthSatellite, 0.006);
        TDynamicPlanet* satellite = Body(kComet);
        ASSERT_GT(satellite->screenDiameter, 30.0);
        const double cv = s.centre.v, ch = s.centre.h, r = satellite->screenRadius;
        const Rgb body = At(cv, ch);
        const Rgb wing = At(cv, ch + 0.7 * r);
        const Rgb aboveWing = At(cv - 0.6 * r, ch + 0.7 * r);
        if (pictures) {
            EXPECT_GT(body.r, 150);
            EXPECT_GT(body.r, body.b + 60) << "gold";
            EXPECT_GT(wing.b, wing.r + 40) << "a blue wing";
            EXPECT_EQ(aboveWing.Sum(), 0);
        } else {
            EXPECT_FALSE(body.r > 150 && body.r > body.b + 60) << "no picture";
            EXPECT_EQ(wing.Sum(), 0);
        }
        delete scene;
        scene = nullptr;
    }
}

// Through GDI the Earth has no atmosphere: no glow just outside its limb.
TEST_F(BodySceneFrame, EarthHasNoAtmosphereWithoutOpenGL) {
    bodyHandler->last->observerCode = kMoon;
    DrawLookingAt(2460325.0, kEarth, 9000.0, {kEarth});
    TDynamicPlanet* earth = Body(kEarth);
    const double plainBlue = PlainDiscColour(earth->GetStaticBody()->mBodyColour, false).blue * 255.0;
    const double r = earth->screenRadius, cv = earth->screenV, ch = earth->screenH;
    EXPECT_GT(At(cv, ch).Sum(), 0);
    // Where the OpenGL frame shows its glow, the GDI frame has only the disc's edge or sky.
    int blue = 0;
    for (int i = 0; i < 72; ++i) {
        const double a = i * 5.0 * 0.017453292519943295;
        // Only where the scene's sky shows a little further out.
        if (At(cv + std::sin(a) * (r + 6.0), ch + std::cos(a) * (r + 6.0)).Sum() != 0) continue;
        const Rgb p = At(cv + std::sin(a) * (r + 0.7), ch + std::cos(a) * (r + 0.7));
        if (p.b > plainBlue + 10) ++blue;   // bluer than the disc itself
    }
    EXPECT_EQ(blue, 0);
}

// A small Sun (8 pixels of radius) has its glare: bright disc, a glow fading outward, and
// nothing beyond the glare's reach.
TEST_F(BodySceneFrame, SunHasItsGlare) {
    DrawLookingAt(2460325.0, kSunCode, 1720.0, {kSunCode});
    TDynamicPlanet* sun = Body(kSunCode);
    ASSERT_EQ(bodyHandler->last->drawnAsDisc, std::vector<bool>{true});
    ASSERT_GT(sun->screenRadius, 5.0);
    ASSERT_LT(sun->screenRadius, 20.0);
    const double cv = sun->screenV, ch = sun->screenH;
    const Rgb disc = At(cv, ch);
    const Rgb nearGlow = At(cv, ch + 3.0 * sun->screenRadius);
    const Rgb farGlow = At(cv, ch + 150.0);
    const Rgb beyond = At(cv - 160.0, ch - 160.0);   // 226 px away: beyond the glare's 223
    EXPECT_GT(disc.r, 200);
    EXPECT_GT(disc.Sum(), 450);
    EXPECT_GT(nearGlow.Sum(), farGlow.Sum());
    EXPECT_GT(farGlow.Sum(), 0);
    EXPECT_LT(nearGlow.Sum(), disc.Sum());
    EXPECT_EQ(beyond.Sum(), 0);
}

// The glare comes from its picture: without it only the disc shows.
TEST_F(BodySceneFrame, SunWithoutItsGlarePicture) {
    const PictureFolder folder(false);
    DrawLookingAt(2460325.0, kSunCode, 1720.0, {kSunCode});
    TDynamicPlanet* sun = Body(kSunCode);
    EXPECT_GT(At(sun->screenV, sun->screenH).r, 200);
    EXPECT_EQ(At(sun->screenV, sun->screenH + 3.0 * sun->screenRadius).Sum(), 0);
}

// Drawing a body tells the planet layer's label source of its group which body that was,
// when the body's own label setting wants a label.
TEST_F(BodySceneFrame, DrawingABodyUpdatesItsLabelSource) {
    const struct {
        uint8_t labelMode;
        int32_t expected;
    } cases[] = {{1, kJupiter}, {2, 0}, {3, 0}};   // the planets' labels are off by default
    for (const auto& c : cases) {
        Body(kJupiter)->labelMode = c.labelMode;
        bodyHandler->last->placeByHand = [this] {
            // The planet layer's four sources, as it hands them over in a rebuilt frame.
            for (int32_t group : {1, 2, 4, 3}) {
                auto list = std::make_unique<TNameList>(10, TLabelFont{}, TRGBColor(), true, kPlanetLabelOwner, group);
                scene->AddLabelSource(list);
            }
        };
        DrawLookingAt(2460256.5, kJupiter, 200000.0, {kJupiter});
        TLabelSources& sources = scene->GetLabelSources();
        ASSERT_EQ(sources.CountSources(), 4);
        EXPECT_EQ(sources.GetSource(0).GetUpdateValue(), c.expected) << int(c.labelMode);
        for (int32_t i = 1; i < 4; ++i) EXPECT_EQ(sources.GetSource(i).GetUpdateValue(), 0) << "other groups";
        delete scene;
        scene = nullptr;
    }
    Body(kJupiter)->labelMode = 3;
}

// An observer halfway between Jupiter's centre and its surface sees the scene black with
// a message naming the body, centred in the frame.
TEST_F(BodySceneFrame, InsideABodyTheSceneIsBlackWithAMessage) {
    TDynamicPlanet* jupiter = Body(kJupiter);
    bodyHandler->last->placeByHand = [jupiter] {
        jupiter->viewVector.SetLength(0.5 * jupiter->GetScaledRadius());
        jupiter->viewDistance = 0.5 * jupiter->GetScaledRadius();
    };
    DrawLookingAt(2460256.5, kJupiter, 200000.0, {kJupiter});
    ASSERT_EQ(bodyHandler->last->drawnAsDisc, std::vector<bool>{false});
    int white = 0, grey = 0;
    double sumH = 0.0;
    for (int v = 170; v < 215; ++v)
        for (int h = 10; h < 390; ++h) {
            const Rgb p = At(v, h);
            if (p.r > 200 && p.g > 200 && p.b > 200) {
                ++white;
                sumH += h;
            } else if (p.Sum() != 0 && !(p.r == p.g && p.g == p.b)) {
                ++grey;   // anything coloured: the disc would be
            }
        }
    EXPECT_GT(white, 40) << "the message's letters";
    EXPECT_EQ(grey, 0);
    if (white > 0) {
        EXPECT_NEAR(sumH / white, 200.0, 25.0) << "centred in the 400-pixel frame";
    }
    for (const auto& [v, h] : {std::pair{5, 5}, std::pair{260, 20}, std::pair{100, 200}, std::pair{250, 60}, std::pair{10, 390}})
        EXPECT_EQ(At(v, h).Sum(), 0) << v << "," << h;
}

// The message names the body where its text holds a '*', only at the first one.
TEST(InsideBodyText, NameReplacesTheFirstStar) {
    const struct {
        const char* text;
        const char* expected;
    } cases[] = {{"Inside *.", "Inside Io."}, {"* and *", "Io and *"}, {"No name here", "No name here"}, {"", ""}};
    for (const auto& c : cases) {
        LStr255 text(c.text);
        InsideBodyText(text, LStr255("Io"));
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(text.TextPtr()), text.Length()), c.expected);
    }
}

}  // namespace
