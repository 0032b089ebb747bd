// The rotation axis and the longitude-latitude grid over a body's disc, in a real scene
// window, through OpenGL and through GDI. Where they must land is computed here, apart from
// the program: Jupiter's IAU pole, its position from the ephemeris and the scene's projector.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "ephemeris/drawing/win32/body_drawer.h"
#include "ephemeris/drawing/win32/ephemeris_drawing_services.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "ephemeris/dynamic/planet_layer_links.h"
#include "solarsystem/surface/win32/surface_features.h"
#include "tests/ephemeris/drawing/win32/body_scene_gl_support.h"
#include "support/angle_units.h"
#include "toolbox/hook_list.h"

namespace {

using namespace body_scene_test;

using caelix_test::kDegree;
constexpr double kAU = 149597870.7;   // km
constexpr double kJupiterEquator = 71492.0, kJupiterPole = 66854.0;   // km
constexpr double kOpposition = 2460256.5;   // 2023 November 8
constexpr double kScale = 400000.0;         // Jupiter about 47 pixels in radius

class FeatureSettings : public TPlanetDrawingSettings {
public:
    bool GetSurfaceFeatures() const override { return features; }
    bool GetRotationAxis() const override { return axis; }
    bool GetGridSwitchA() const override { return lines; }
    bool GetGridSwitchB() const override { return primeMeridian; }
    bool GetGridSwitchC() const override { return equator; }
    bool features = true, axis = false, lines = false, primeMeridian = false, equator = false;
};

class Links : public TPlanetLayerLinks {
public:
    TPlanetDrawingSettings* GetPlanetSettings() const override { return &planets; }
    mutable FeatureSettings planets;
};

// Jupiter's north pole (IAU, without the small periodic terms) as a unit vector of the
// equator of J2000; the scene's frame of date differs from it by far less than a pixel here.
TCartesian JupiterPole(double jde) {
    const double T = (jde - 2451545.0) / 36525.0;
    const double a = (268.056595 - 0.006499 * T) * kDegree, d = (64.495303 + 0.002413 * T) * kDegree;
    return TCartesian(std::cos(d) * std::cos(a), std::cos(d) * std::sin(a), std::sin(d));
}

bool IsAccent(const Rgb& c) { return c.r > 200 && c.g < 40 && c.b < 40; }
bool IsCyan(const Rgb& c) { return c.r < 40 && c.g > 200 && c.b > 200; }
bool IsYellow(const Rgb& c) { return c.r > 200 && c.g > 200 && c.b < 40; }
bool IsStub(const Rgb& c) { return IsCyan(c) || IsYellow(c); }

template <class Base>
class SurfaceFeatures : public Base {
protected:
    void SetUp() override {
        Base::SetUp();
        if (this->HasFatalFailure()) return;
        drawing.emplace(EphemerisDrawingServices, InstallEphemerisDrawingServices);
        (*drawing)->surfacePainter = &SurfaceFeaturesPainter();
        drawing->Install();
        this->situation->SetPlanetLayer(&links);
        this->situation->GetRoot()->CacheSituationLinks();
    }
    void TearDown() override {
        drawing.reset();
        Base::TearDown();
    }
    // Whether the accent colour shows within a pixel of the point.
    bool AccentNear(FPoint p, bool (*kind)(const Rgb&) = IsAccent) { return this->DrawnNear(p, kind); }
    // Where a point at the offset (km, equatorial frame) from Jupiter's centre shows.
    FPoint Place(const TCartesian& offsetKm) {
        TCartesian centre;
        EXPECT_TRUE(this->system->GetApparentVector(kJupiter, this->bodyHandler->last->observerCode, 0.0, centre));
        TCartesian p = offsetKm;
        p.Scale(1.0 / kAU);
        TCartesian::Add(p, p, centre);
        p.Normalize();
        FPoint at;
        this->scene->GetProjector().ProjectFromFrame(5, p, at);
        return at;
    }
    // Midway along each stub of the axis, beyond the north and the south pole.
    std::vector<FPoint> AxisPoints() {
        std::vector<FPoint> points;
        for (double s : {1.0, -1.0}) {
            TCartesian p = JupiterPole(kOpposition);
            p.Scale(s * 1.12 * kJupiterPole);
            points.push_back(Place(p));
        }
        return points;
    }
    // The equator's point nearest the observer, and a point of the disc a fifth of the
    // radius north of it (off every line of the grid's accents).
    FPoint EquatorFacing(double north) {
        TCartesian centre;
        EXPECT_TRUE(this->system->GetApparentVector(kJupiter, this->bodyHandler->last->observerCode, 0.0, centre));
        const TCartesian pole = JupiterPole(kOpposition);
        TCartesian towardUs = pole;
        towardUs.Scale(TCartesian::Dot(centre, pole));
        TCartesian::Subtract(towardUs, towardUs, centre);   // the sight line's part across the pole
        towardUs.SetLength(std::sqrt(1.0 - north * north) * kJupiterEquator);
        TCartesian up = pole;
        up.Scale(north * kJupiterPole);
        TCartesian::Add(towardUs, towardUs, up);
        return Place(towardUs);
    }

    void CheckAxis() {
        links.planets.axis = true;
        this->DrawLookingAt(kOpposition, kJupiter, kScale, {kJupiter});
        ASSERT_GT(this->Body(kJupiter)->screenRadius, 40.0);
        const std::vector<FPoint> stubs = AxisPoints();
        for (const FPoint& p : stubs) ASSERT_TRUE(this->InHost(p.v, p.h));
        EXPECT_TRUE(AccentNear(stubs[0], IsCyan)) << "north " << stubs[0].v << "," << stubs[0].h;
        EXPECT_TRUE(AccentNear(stubs[1], IsYellow)) << "south " << stubs[1].v << "," << stubs[1].h;
    }
    void CheckNoAxisWhenSwitchedOff() {
        links.planets.axis = false;
        this->DrawLookingAt(kOpposition, kJupiter, kScale, {kJupiter});
        for (const FPoint& p : AxisPoints()) EXPECT_EQ(this->Drawn(p.v, p.h).Sum(), 0);
    }
    void CheckEquatorAccented() {
        links.planets.equator = true;
        this->DrawLookingAt(kOpposition, kJupiter, kScale, {kJupiter});
        const FPoint onEquator = EquatorFacing(0.0), offEquator = EquatorFacing(0.2);
        EXPECT_TRUE(AccentNear(onEquator));
        EXPECT_FALSE(IsAccent(this->Drawn(offEquator.v, offEquator.h)));
        EXPECT_GT(this->Drawn(offEquator.v, offEquator.h).Sum(), 0) << "the disc shows between the lines";
    }
    void CheckNoGridWithoutItsSwitches() {
        this->DrawLookingAt(kOpposition, kJupiter, kScale, {kJupiter});
        EXPECT_FALSE(AccentNear(EquatorFacing(0.0)));
    }
    // Below 20 pixels of radius a disc gets neither axis nor grid.
    void CheckSmallDiscHasNoFeatures() {
        links.planets.axis = links.planets.equator = true;
        this->DrawLookingAt(kOpposition, kJupiter, kScale / 3.0, {kJupiter});
        ASSERT_LT(this->Body(kJupiter)->screenRadius, 20.0);
        for (const FPoint& p : AxisPoints()) EXPECT_FALSE(AccentNear(p, IsStub));
        EXPECT_FALSE(AccentNear(EquatorFacing(0.0)));
    }

    Links links;
    std::optional<TScopedServices<TEphemerisDrawingServices>> drawing;
};

using SurfaceFeaturesGL = SurfaceFeatures<BodySceneGL>;

using SurfaceFeaturesGDI = SurfaceFeatures<BodySceneFrame>;

TEST_F(SurfaceFeaturesGL, AxisBeyondThePoles) { CheckAxis(); }
TEST_F(SurfaceFeaturesGDI, AxisBeyondThePoles) { CheckAxis(); }
TEST_F(SurfaceFeaturesGDI, NoAxisWhenSwitchedOff) { CheckNoAxisWhenSwitchedOff(); }
TEST_F(SurfaceFeaturesGL, EquatorAccented) { CheckEquatorAccented(); }
TEST_F(SurfaceFeaturesGDI, EquatorAccented) { CheckEquatorAccented(); }
TEST_F(SurfaceFeaturesGDI, NoGridWithoutItsSwitches) { CheckNoGridWithoutItsSwitches(); }
TEST_F(SurfaceFeaturesGDI, SmallDiscHasNoFeatures) { CheckSmallDiscHasNoFeatures(); }

}  // namespace
