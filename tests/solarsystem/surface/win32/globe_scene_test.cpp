// Lit, textured globes in a real scene window, through OpenGL and through the software
// rasteriser, with the real surface maps. Where a surface feature must land is computed
// here, apart from the program: the IAU pole and rotation of the body, the body's position
// from the ephemeris, the scene's projector. Pixels read back there: the Moon's lit side
// against its night side and Mare Crisium against the highlands north of it; the Sahara
// and the Pacific on the Earth seen from the Moon as the Earth's rotation turns them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "ephemeris/drawing/screen/disc_colours.h"
#include "ephemeris/drawing/win32/body_drawer.h"
#include "ephemeris/drawing/win32/ephemeris_drawing_services.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/dynamic/planet_layer_links.h"
#include "scene/situation/situation.h"
#include "solarsystem/surface/planet_mapper.h"
#include "solarsystem/surface/win32/surface_features.h"
#include "solarsystem/surface/win32/surface_images.h"
#include "tests/ephemeris/drawing/win32/body_scene_gl_support.h"
#include "support/angle_units.h"
#include "toolbox/hook_list.h"

namespace {

using namespace body_scene_test;

using caelix_test::kDegree;
constexpr double kAU = 149597870.7;   // km

// IAU rotation elements of a body at a Julian day: pole (α0, δ0) and prime meridian W.
struct Rotation {
    double alpha0, delta0, w;   // degrees
};

Rotation MoonRotation(double jde) {
    const double d = jde - 2451545.0, T = d / 36525.0;
    const double e1 = (125.045 - 0.0529921 * d) * kDegree;
    return {269.9949 + 0.0031 * T - 3.8787 * std::sin(e1), 66.5392 + 0.0130 * T + 1.5419 * std::cos(e1),
            38.3213 + 13.17635815 * d + 3.5610 * std::sin(e1)};
}

Rotation EarthRotation(double jde) {
    const double d = jde - 2451545.0, T = d / 36525.0;
    return {0.0 - 0.641 * T, 90.0 - 0.557 * T, 190.147 + 360.9856235 * d};
}

// The body-fixed unit vector of (latitude, east longitude) in the equatorial frame.
TCartesian SurfaceDirection(const Rotation& r, double latitude, double longitude) {
    const double la = latitude * kDegree, lo = longitude * kDegree;
    TCartesian p(std::cos(la) * std::cos(lo), std::cos(la) * std::sin(lo), std::sin(la));
    auto rz = [](TCartesian v, double a) {
        return TCartesian(v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a), v.z);
    };
    auto rx = [](TCartesian v, double a) {
        return TCartesian(v.x, v.y * std::cos(a) - v.z * std::sin(a), v.y * std::sin(a) + v.z * std::cos(a));
    };
    return rz(rx(rz(p, r.w * kDegree), (90.0 - r.delta0) * kDegree), (r.alpha0 + 90.0) * kDegree);
}

class PlanetSettings : public TPlanetDrawingSettings {
public:
    bool GetNoDarkSide() const override { return noDarkSide; }
    double GetDarkSideBrightness() const override { return darkSide; }
    bool GetSurfaceFeatures() const override { return features; }
    bool GetRotationAxis() const override { return features; }
    bool GetGridSwitchC() const override { return features; }
    bool noDarkSide = false;
    double darkSide = 0.0;
    bool features = false;   // the axis and the equator
};

class Links : public TPlanetLayerLinks {
public:
    const TBodyCategorySettings* GetCategorySettings(int32_t) const override { return nullptr; }
    TPlanetDrawingSettings* GetPlanetSettings() const override { return &planets; }
    mutable PlanetSettings planets;
};

// A feature of the map: where the test's own geometry puts it on the screen, whether it
// faces the observer and the Sun.
struct Feature {
    FPoint at;
    bool facing = false;
    bool lit = false;
};

template <class Base>
class GlobeScene : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        if (this->HasFatalFailure()) return;
        UseSurfaceImageFolder(caelix_test::ProgramFolder() + "Maps");
        drawing.emplace(EphemerisDrawingServices, InstallEphemerisDrawingServices);
        (*drawing)->globePainter = &SurfaceGlobePainter();
        (*drawing)->surfacePainter = &SurfaceFeaturesPainter();
        drawing->Install();
        this->situation->SetPlanetLayer(&links);
        this->situation->GetRoot()->CacheSituationLinks();
    }
    void TearDown() override {
        drawing.reset();
        UseSurfaceImageFolder("");
        Base::TearDown();
    }
    // The body seen from the observer's centre at the instant, with its map drawn.
    void Draw(double jde, int32_t code, double scale) {
        this->DrawLookingAt(jde, code, scale, {code});
        ASSERT_GT(this->Body(code)->screenRadius, 60.0);
    }
    Feature Locate(double jde, int32_t code, const Rotation& rotation, double radiusKm, double latitude,
                   double longitude) {
        TCartesian centre, sun;
        EXPECT_TRUE(this->system->GetApparentVector(code, this->bodyHandler->last->observerCode, 0.0, centre));
        EXPECT_TRUE(this->system->GetApparentVector(kSunCode, this->bodyHandler->last->observerCode, 0.0, sun));
        const TCartesian n = SurfaceDirection(rotation, latitude, longitude);
        TCartesian point = n;
        point.Scale(radiusKm / kAU);
        TCartesian::Add(point, point, centre);
        TCartesian toSun;
        TCartesian::Subtract(toSun, sun, point);
        Feature f;
        f.facing = TCartesian::Dot(n, point) < 0.0;
        f.lit = TCartesian::Dot(n, toSun) > 0.0;
        point.Normalize();
        this->scene->GetProjector().ProjectFromFrame(5, point, f.at);
        return f;
    }
    // The mean of a 5 x 5 block.
    Rgb Around(FPoint p) {
        Rgb sum{0, 0, 0};
        for (int dv = -2; dv <= 2; ++dv)
            for (int dh = -2; dh <= 2; ++dh) {
                const Rgb c = this->Drawn(p.v + dv, p.h + dh);
                sum = Rgb{sum.r + c.r, sum.g + c.g, sum.b + c.b};
            }
        return Rgb{sum.r / 25, sum.g / 25, sum.b / 25};
    }

    // At the first quarter of 2023 February 27 the Moon's eastern half,
    // where Mare Crisium lies, is in sunlight.
    void CheckMoonAtFirstQuarter() {
        const double jde = 2460002.85;
        Draw(jde, kMoon, 30000.0);
        const Rotation r = MoonRotation(jde);
        const Feature crisium = Locate(jde, kMoon, r, 1737.4, 17.0, 59.0);
        const Feature highland = Locate(jde, kMoon, r, 1737.4, 40.0, 60.0);
        const Feature day = Locate(jde, kMoon, r, 1737.4, -20.0, 30.0);
        const Feature night = Locate(jde, kMoon, r, 1737.4, -20.0, -30.0);
        ASSERT_TRUE(crisium.facing && crisium.lit && highland.facing && highland.lit);
        ASSERT_TRUE(day.facing && day.lit && night.facing && !night.lit);
        for (const Feature& f : {crisium, highland, day, night}) ASSERT_TRUE(Base::InHost(f.at.v, f.at.h));
        const Rgb mare = Around(crisium.at), bright = Around(highland.at);
        EXPECT_LT(mare.Sum() + 60, bright.Sum()) << "Mare Crisium is dark in the lit highlands";
        EXPECT_GT(Around(day.at).Sum(), 200);
        EXPECT_LT(Around(night.at).Sum(), 30) << "the night side is black at dark-side brightness 0";
        // The sky west of Crisium's limb stays black.
        const TDynamicPlanet* moon = this->Body(kMoon);
        const double dv = crisium.at.v - moon->screenV, dh = crisium.at.h - moon->screenH;
        const double k = 1.2 * moon->screenRadius / std::hypot(dv, dh);
        EXPECT_EQ(this->Drawn(moon->screenV + k * dv, moon->screenH + k * dh).Sum(), 0);
    }

    // The dark side at darkSideBrightness.
    void CheckMoonNightSideBrightness() {
        links.planets.darkSide = 0.5;
        const double jde = 2460002.85;
        Draw(jde, kMoon, 30000.0);
        const Feature night = Locate(jde, kMoon, MoonRotation(jde), 1737.4, -20.0, -30.0);
        ASSERT_FALSE(night.lit);
        EXPECT_GT(Around(night.at).Sum(), 90) << "the night side shows the map, dimmed";
    }

    // A sky brighter than the night side's glow takes the glow's place there: the sky laid
    // over the bodies later gives the unlit side its light, so the globe adds none (a new Moon
    // by day shows no paler than the sky around it). A dim sky leaves the glow, dimmed.
    void CheckNightSideUnderADaySky() {
        links.planets.darkSide = 0.5;
        const double jde = 2460002.85;
        this->situation->SetSkyBackground(&sky);
        sky.colour = TRGBColor(36000, 44000, 60000);
        Draw(jde, kMoon, 30000.0);
        const Feature night = Locate(jde, kMoon, MoonRotation(jde), 1737.4, -20.0, -30.0);
        ASSERT_TRUE(night.facing && !night.lit);
        EXPECT_LT(Around(night.at).Sum(), 30) << "the night side glows under a day sky";
        delete this->scene;
        this->scene = nullptr;
        sky.colour = TRGBColor(3000, 4000, 6500);
        Draw(jde, kMoon, 30000.0);
        EXPECT_GT(Around(night.at).Sum(), 60) << "the night side lost its glow under a dim sky";
        this->situation->SetSkyBackground(nullptr);
    }

    // Near the new Moon of 2023 February 20 the Earth is full as the Moon sees it; at 11:20 UT
    // the Sun stands over Africa, at 22:15 over the Pacific.
    void CheckEarthTurns() {
        this->bodyHandler->last->observerCode = kMoon;
        const double noonAfrica = 2459995.973, noonPacific = 2459996.428;
        Draw(noonAfrica, kEarth, 7000.0);
        const Feature sahara = Locate(noonAfrica, kEarth, EarthRotation(noonAfrica), 6378.14, 23.0, 13.0);
        ASSERT_TRUE(sahara.facing && sahara.lit && this->InHost(sahara.at.v, sahara.at.h));
        const Rgb sand = Around(sahara.at);
        EXPECT_GT(sand.r, sand.b + 15) << "the Sahara under the Moon at 11:20";
        delete this->scene;
        this->scene = nullptr;
        Draw(noonPacific, kEarth, 7000.0);
        const Feature pacific = Locate(noonPacific, kEarth, EarthRotation(noonPacific), 6378.14, 0.0, -150.0);
        ASSERT_TRUE(pacific.facing && pacific.lit && this->InHost(pacific.at.v, pacific.at.h));
        const Rgb sea = Around(pacific.at);
        EXPECT_GT(sea.b, sea.r + 10) << "the Pacific under the Moon at 22:15";
    }

    // With the dark side hidden the light comes from the observer: the whole face is lit,
    // the hemisphere away from the Sun as brightly as the one toward it.
    void CheckHiddenDarkSideLightsTheWholeFace() {
        links.planets.darkSide = 0.0;
        links.planets.noDarkSide = true;
        const double jde = 2460002.85;
        Draw(jde, kMoon, 30000.0);
        const Feature night = Locate(jde, kMoon, MoonRotation(jde), 1737.4, -20.0, -30.0);
        ASSERT_TRUE(night.facing && !night.lit);
        EXPECT_GT(Around(night.at).Sum(), 200);
    }

    // Over the map: the equator in the grid's accent, the axis cyan beyond the north pole and
    // yellow beyond the south pole. The Moon's mean radius stands for both of its radii here.
    void CheckGridAndAxisOverTheMap() {
        links.planets.features = true;
        const double jde = 2460002.85;
        // Small enough that both stubs fall inside the window (400 x 300).
        Draw(jde, kMoon, 15000.0);
        const Rotation r = MoonRotation(jde);
        const double radius = 1737.4;
        const TDynamicPlanet* moon = this->Body(kMoon);
        // The equator's point nearest the disc's centre on screen faces us: its longitude is
        // the one whose surface normal points most toward the observer.
        Feature onEquator, offEquator;
        double best = 1e9;
        for (double longitude = -180.0; longitude < 180.0; longitude += 1.0) {
            const Feature f = Locate(jde, kMoon, r, radius, 0.0, longitude);
            const double d = std::hypot(f.at.v - moon->screenV, f.at.h - moon->screenH);
            if (f.facing && d < best) {
                best = d;
                onEquator = f;
                offEquator = Locate(jde, kMoon, r, radius, 12.0, longitude);
            }
        }
        ASSERT_TRUE(onEquator.facing && this->InHost(onEquator.at.v, onEquator.at.h));
        EXPECT_TRUE(this->DrawnNear(onEquator.at, IsAccent)) << "the equator over the map";
        EXPECT_FALSE(IsAccent(this->Drawn(offEquator.at.v, offEquator.at.h))) << "the map between the lines";
        const Feature north = Locate(jde, kMoon, r, 1.12 * radius, 90.0, 0.0);
        const Feature south = Locate(jde, kMoon, r, 1.12 * radius, -90.0, 0.0);
        ASSERT_TRUE(this->InHost(north.at.v, north.at.h) && this->InHost(south.at.v, south.at.h));
        EXPECT_TRUE(this->DrawnNear(north.at, IsCyan)) << north.at.v << "," << north.at.h;
        EXPECT_TRUE(this->DrawnNear(south.at, IsYellow)) << south.at.v << "," << south.at.h;
    }
    // Lines over the map are smoothed on the OpenGL path: a strong red, not a pure one.
    static bool IsAccent(const Rgb& c) { return c.r > 150 && c.g < 60 && c.b < 60; }
    static bool IsCyan(const Rgb& c) { return c.r < 40 && c.g > 200 && c.b > 200; }
    static bool IsYellow(const Rgb& c) { return c.r > 200 && c.g > 200 && c.b < 40; }

    Links links;
    PlainSky sky{TRGBColor()};
    std::optional<TScopedServices<TEphemerisDrawingServices>> drawing;
};

using GlobeSceneGL = GlobeScene<BodySceneGL>;

using GlobeSceneSoftware = GlobeScene<BodySceneFrame>;

TEST_F(GlobeSceneGL, MoonAtFirstQuarter) { CheckMoonAtFirstQuarter(); }
TEST_F(GlobeSceneSoftware, MoonAtFirstQuarter) { CheckMoonAtFirstQuarter(); }
TEST_F(GlobeSceneGL, NightSideAtDarkSideBrightness) { CheckMoonNightSideBrightness(); }
TEST_F(GlobeSceneGL, NightSideGlowGivesWayToADaySky) { CheckNightSideUnderADaySky(); }
TEST_F(GlobeSceneGL, HiddenDarkSideLightsTheWholeFace) { CheckHiddenDarkSideLightsTheWholeFace(); }
TEST_F(GlobeSceneSoftware, HiddenDarkSideLightsTheWholeFace) { CheckHiddenDarkSideLightsTheWholeFace(); }
TEST_F(GlobeSceneGL, GridAndAxisOverTheMap) { CheckGridAndAxisOverTheMap(); }
TEST_F(GlobeSceneSoftware, GridAndAxisOverTheMap) { CheckGridAndAxisOverTheMap(); }
TEST_F(GlobeSceneGL, EarthTurnsUnderTheMoon) { CheckEarthTurns(); }
TEST_F(GlobeSceneSoftware, EarthTurnsUnderTheMoon) { CheckEarthTurns(); }

TEST_F(GlobeSceneGL, AFailedBufferAllocationLeavesThePlainDisc) {
    TPlanetMapper::FailBufferAllocationForTesting(true);
    const double jde = 2460002.85;
    Draw(jde, kMoon, 30000.0);
    TPlanetMapper::FailBufferAllocationForTesting(false);
    const Feature crisium = Locate(jde, kMoon, MoonRotation(jde), 1737.4, 17.0, 59.0);
    const Feature highland = Locate(jde, kMoon, MoonRotation(jde), 1737.4, 40.0, 60.0);
    // The disc in its plain colour, without map features: the mare as the highlands.
    const TFloatColour plain = PlainDiscColour(Body(kMoon)->GetStaticBody()->mBodyColour, false);
    ASSERT_GT(plain.red + plain.green + plain.blue, 0.1f);
    for (const Feature& f : {crisium, highland}) {
        const Rgb c = Around(f.at);
        EXPECT_NEAR(c.r, plain.red * 255.0, 2.0);
        EXPECT_NEAR(c.g, plain.green * 255.0, 2.0);
        EXPECT_NEAR(c.b, plain.blue * 255.0, 2.0);
    }
}

}  // namespace
