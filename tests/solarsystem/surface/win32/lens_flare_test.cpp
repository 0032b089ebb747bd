// The Sun's lens flare in a sky window of the program's own kind, through OpenGL and through
// the software frame: a flare list of the test's own places two white squares on the line
// from the Sun through the view's centre, halfway to the centre and half as far again beyond
// it. Pixels read back there are bright; off the line, everywhere once the Sun's disc is
// over 20 pixels in radius, and while the Sun is below the observer's horizon, they stay dark.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <optional>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/io/find_data_file.h"
#include "layers/layers_services.h"
#include "layers/rim/rim_layer.h"
#include "location/planet_location.h"
#include "solarsystem/surface/win32/lens_flare.h"
#include "tests/ephemeris/drawing/win32/body_scene_gl_support.h"
#include "tests/solarsystem/win32/planet_layer_frame_support.h"
#include "toolbox/hook_list.h"

namespace {

using namespace planet_layer_test;

constexpr double kScale = 1500.0;    // pixels per radian: an 11.5 degree field on 300 pixels
constexpr double kOffset = 0.06;     // radians between the Sun and the view's centre
constexpr int kSquare = 16;          // the flare picture's side
constexpr double kDegreeRadians = 0.017453292519943295;

TLensFlarer* gFlarer = nullptr;
void DrawTestFlare(TScene& scene) {
    if (gFlarer != nullptr) gFlarer->Draw(scene);
}

template <bool kOpenGL>
class LensFlare : public PlanetLayerFrame {
protected:
    void SetUp() override {
        PlanetLayerFrame::SetUp();
        if (HasFatalFailure()) return;
        handlers.list.AddHandler(std::make_unique<TNoPersonsLandLH>(), false);
        // A data folder holding only the flare folder of the test.
        FolderKindLocation(kDataFolderKind, savedDataFolder, savedDataStatus);
        const std::string data = caelix_test::MakeScratchFolder("flares");
        CreateDirectoryA((data + "Flares").c_str(), nullptr);
        gl_test::WriteSolidImage(data + "Flares\\Square.png", kSquare, kSquare, 0xFFFFFF);
        std::ofstream list(data + "Flares\\Flares.txt", std::ios::binary);
        list << "<!-- Caelix value list -->\r\n<values>\r\n"
             << "<entry key=\"Flare0\" value=\"Square.png, 0.5, 1, 1, 0\">\r\n"
             << "<entry key=\"Flare1\" value=\"Square.png, 1.5, 1, 1, 0\">\r\n</values>\r\n";
        list.close();
        SetFolderKindLocation(kDataFolderKind, data);
        flarer = std::make_unique<TLensFlarer>();
        ASSERT_EQ(flarer->ImageCount(), 2u);
        gFlarer = flarer.get();
        layers->drawSunFlare = DrawTestFlare;
        layers.Install();
        if (kOpenGL) {
            ForgetOpenGLFailure();
            openGL.emplace(&services);
        }
    }
    void TearDown() override {
        if (scene != nullptr) scene->SetGLDrawer(nullptr);
        TTavrinGDI::Get().UseGLContext(nullptr);
        adapter.reset();
        gl.reset();
        if (kOpenGL) {
            openGL.reset();
            ForgetOpenGLFailure();
        }
        gFlarer = nullptr;
        if (sunRadius > 0.0) situation->GetRoot()->GetStaticBody()->SetRadius(sunRadius);
        PlanetLayerFrame::TearDown();
        flarer.reset();
        SetFolderKindLocation(kDataFolderKind, savedDataFolder, savedDataStatus);
    }

    // The first hour from the day on at which the Sun stands at least 20 degrees below the
    // horizon, seen from London: away from the equator the ground lies inside the sphere of
    // the equator's radius.
    void SetDeep(double day) {
        situation = handlers.MakeSituation(day);
        auto* place = dynamic_cast<TPlanetLocation*>(situation->GetLocation());
        ASSERT_NE(place, nullptr);
        place->SetLongitude(-0.1278 * kDegreeRadians, false, true);
        place->SetLatitude(51.5074 * kDegreeRadians, true);
        for (int hour = 0; hour < 48; ++hour) {
            situation->GetTime()->SetJulianDayTT(day + hour / 24.0, false);
            double height = 0.0;
            SolarSystemHandlers::DirectionOf(*situation, kSun, &height);
            if (height < -0.3420201433256687) return;   // sin 20 degrees
        }
        FAIL() << "the Sun never set";
    }

    // One frame with the Sun kOffset from the view's centre; the Sun's and the centre's points.
    void DrawBesideTheSun(bool sunUp = true) {
        if (sunUp) RiseHigh(kSun, kJanuary2024);
        else SetDeep(kJanuary2024);
        if (HasFatalFailure()) return;
        const TCartesian sun = SolarSystemHandlers::DirectionOf(*situation, kSun);
        TCartesian across;
        across.SetCross(sun, TCartesian(0.0, 0.0, 1.0));
        across.Normalize();
        across.Scale(kOffset);
        TCartesian gaze;
        TCartesian::Add(gaze, sun, across);
        gaze.Normalize();
        scene = new TScene(pane_test::MakePaneRecord(0, 0, 0, kSide, kSide), ViewRecord{}, situation.get(), kScale, true);
        scene->CompleteCreation();
        scene->StopTimer();
        scene->GetProjector().SetScale(kScale, false);
        scene->GetProjector().SetGazeDirection(5, gaze, true);
        ShowWindow(host->Window(), SW_SHOW);
        caelix_test::PumpPending();
        if (kOpenGL) {
            gl = std::make_unique<TOpenGLDrawer>();
            gl->AttachToView(scene);
            ASSERT_TRUE(gl->IsActive()) << "OpenGL is needed (llvmpipe under Xvfb)";
            adapter = std::make_unique<body_scene_test::ReadBackDrawer>(*gl);
            scene->SetGLDrawer(adapter.get());
        }
        scene->DrawNow();
        sunPoint = ScreenPointOf(kSun);
        const FRect view = scene->GetViewRectF();
        centre = FPoint{(view.top + view.bottom) / 2, (view.left + view.right) / 2};
    }
    FPoint Along(double position) const {
        return FPoint{float(sunPoint.v + position * (centre.v - sunPoint.v)),
                      float(sunPoint.h + position * (centre.h - sunPoint.h))};
    }
    // The same distance from the centre as the image, a quarter turn round it.
    FPoint Across(double position) const {
        const FPoint q = Along(position);
        return FPoint{centre.v + (q.h - centre.h), centre.h - (q.v - centre.v)};
    }
    int Brightness(FPoint p) {
        const int x = int(std::lround(p.h)), y = int(std::lround(p.v));
        if (!kOpenGL) {
            const COLORREF c = PixelAt(x, y);
            return GetRValue(c) + GetGValue(c) + GetBValue(c);
        }
        if (x < 0 || y < 0 || x >= adapter->width || size_t(y) * adapter->width + x >= adapter->pixels.size()) return -1;
        const uint32_t c = adapter->pixels[size_t(y) * adapter->width + x];
        return int(c >> 16 & 0xFF) + int(c >> 8 & 0xFF) + int(c & 0xFF);
    }

    void CheckFlareAlongTheLine() {
        DrawBesideTheSun();
        ASSERT_LT(std::hypot(sunPoint.v - centre.v, sunPoint.h - centre.h), kSide / 2.0) << "the Sun in view";
        ASSERT_LE(Body(kSun)->screenDiameter / 2, 20.0);
        // White squares drawn additively: full white through OpenGL, at half strength in software.
        const int lit = kOpenGL ? 600 : 300;
        for (double position : {0.5, 1.5}) {
            EXPECT_GE(Brightness(Along(position)), lit) << "on the line at " << position;
            EXPECT_LT(Brightness(Across(position)), 60) << "off the line at " << position;
        }
        // The squares keep their own size, 16 pixels: lit 5 pixels from the centre, dark at 11.
        const FPoint q = Along(0.5);
        for (const FPoint d : {FPoint{0, 5}, FPoint{0, -5}, FPoint{5, 0}, FPoint{-5, 0}})
            EXPECT_GE(Brightness(FPoint{q.v + d.v, q.h + d.h}), lit) << d.v << "," << d.h;
        for (const FPoint d : {FPoint{0, 11}, FPoint{0, -11}, FPoint{11, 0}, FPoint{-11, 0}})
            EXPECT_LT(Brightness(FPoint{q.v + d.v, q.h + d.h}), 60) << d.v << "," << d.h;
    }

    void CheckNoFlareWithALargeSun() {
        // The Sun's disc is 7 pixels in radius at this scale; three and a half times the radius
        // puts it over 20 while the field stays over 10 degrees.
        RiseHigh(kSun, kJanuary2024);
        TStaticPlanet* sun = situation->GetRoot()->GetStaticBody();
        sunRadius = sun->GetRadius();
        sun->SetRadius(3.5 * sunRadius);
        DrawBesideTheSun();
        ASSERT_GT(Body(kSun)->screenDiameter / 2, 20.0);
        for (double position : {0.5, 1.5}) EXPECT_LT(Brightness(Along(position)), 60) << position;
    }
    // Looking at the Sun under the ground, as from a view turned down at one's feet.
    void CheckNoFlareWhileTheSunIsDown() {
        DrawBesideTheSun(false);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_LT(std::hypot(sunPoint.v - centre.v, sunPoint.h - centre.h), kSide / 2.0) << "the Sun in view";
        for (double position : {0.5, 1.5}) EXPECT_LT(Brightness(Along(position)), 60) << position;
    }
    TDynamicPlanet* Body(int32_t code) { return situation->GetFamilyChild(code); }

    // No body pictures: the Sun's glare, whose picture an earlier test may have loaded into the
    // process's list, would light the field round the Sun.
    body_scene_test::PictureFolder noPictures{false};
    std::unique_ptr<TLensFlarer> flarer;
    TScopedServices<TLayersServices> layers{LayersServices, InstallLayersServices};
    std::string savedDataFolder;
    int16_t savedDataStatus = 0;
    double sunRadius = 0.0;
    FPoint sunPoint{}, centre{};
    gl_test::TestGLServices services;
    std::optional<gl_test::ScopedOpenGLServices> openGL;
    std::unique_ptr<TOpenGLDrawer> gl;
    std::unique_ptr<body_scene_test::ReadBackDrawer> adapter;
};

using LensFlareGL = LensFlare<true>;
using LensFlareSoftware = LensFlare<false>;

TEST_F(LensFlareGL, ImagesLieOnTheLineFromTheSunThroughTheCentre) { CheckFlareAlongTheLine(); }
TEST_F(LensFlareSoftware, ImagesLieOnTheLineFromTheSunThroughTheCentre) { CheckFlareAlongTheLine(); }
TEST_F(LensFlareGL, NoFlareWhenTheSunIsOver20PixelsInRadius) { CheckNoFlareWithALargeSun(); }
TEST_F(LensFlareSoftware, NoFlareWhenTheSunIsOver20PixelsInRadius) { CheckNoFlareWithALargeSun(); }
TEST_F(LensFlareGL, NoFlareWhileTheSunIsBelowTheHorizon) { CheckNoFlareWhileTheSunIsDown(); }
TEST_F(LensFlareSoftware, NoFlareWhileTheSunIsBelowTheHorizon) { CheckNoFlareWhileTheSunIsDown(); }

}  // namespace
