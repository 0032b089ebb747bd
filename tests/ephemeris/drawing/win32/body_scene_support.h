#pragma once
// A scene window over a situation with the real solar system, whose solar-system layer
// places the bodies where the Earth's centre sees them at the frame's time and draws each
// through its draw-list entry; pixels read back from the window.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

#include "ephemeris/bodies/static_planet.h"
#include "ephemeris/drawing/screen/body_shadows.h"
#include "ephemeris/drawing/screen/disc_colours.h"
#include "ephemeris/drawing/screen/surface_projection.h"
#include "ephemeris/drawing/win32/body_drawer.h"
#include "ephemeris/drawing/win32/ephemeris_drawing_services.h"
#include "ephemeris/drawing/win32/body_pictures.h"
#include "ephemeris/drawing/win32/scene_body_view.h"
#include "ephemeris/dynamic/dynamic_planet.h"
#include "foundation/time/flowing_time.h"
#include "solarsystem/data/built_in_solar_system.h"
#include "scene/layers/sky_background.h"
#include "scene/pane/scene.h"
#include "scene/situation/situation.h"
#include "tests/scene/scene_test_support.h"
#include "tests/scene/win32/scene_window_support.h"
#include "tests/support/test_environment.h"
#include "tests/support/scene_fields.h"

namespace body_scene_test {

inline constexpr int32_t kEarth = 4, kMoon = 5, kJupiter = 9, kIo = 10, kSaturn = 17, kComet = 900;
inline constexpr int kSide = 400;   // the scene is a square of this many pixels

inline std::vector<unsigned char> PlanetsFile() {
    std::ifstream in(caelix_test::BuiltInPlanetsPath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The solar-system layer of the test: puts the bodies where the Earth's centre sees them
// at the frame's time and draws each through its draw-list entry.
class BodyLayer : public TLayer {
public:
    using TLayer::TLayer;
    void Draw(TScene* scene, intptr_t, bool) override {
        // Every body is placed before any is drawn: a disc's shadows read its moons.
        TCartesian v;
        for (int32_t code : codes)
            if (code != kComet) {
                ASSERT_TRUE(system != nullptr && system->GetApparentVector(code, observerCode, 0.0, v));
            }
        if (placeByHand) placeByHand();
        for (int32_t code : codes)
            drawnAsDisc.push_back(DrawInScene(*scene->GetSituation()->GetRoot()->FindBodyByCode(code), *scene));
    }
    TBuiltInSolarSystem* system = nullptr;
    std::vector<int32_t> codes;
    int32_t observerCode = kEarth;   // the body at whose centre the observer stands
    std::function<void()> placeByHand;   // bodies without an orbit, placed each frame
    std::vector<bool> drawnAsDisc;
};

// The star kind every situation needs; it draws nothing here.
class NoStarsLH : public TLayerHandler {
public:
    NoStarsLH() : TLayerHandler(kStarKindId, kStarKindId) {}
    std::unique_ptr<TLayer> CreateLayer(TSituation* situation) override {
        return std::make_unique<scene_test::BareLayer>(situation, this);
    }
};

class BodyLH : public TLayerHandler {
public:
    BodyLH() : TLayerHandler(kSolarSystemLayerOrder, kSolarSystemLayerOrder) {}
    std::unique_ptr<TLayer> CreateLayer(TSituation* situation) override {
        auto layer = std::make_unique<BodyLayer>(situation, this);
        last = layer.get();
        return layer;
    }
    BodyLayer* last = nullptr;
};

// A sky of one colour everywhere.
class PlainSky : public TSkyBackground {
public:
    explicit PlainSky(TRGBColor c) : colour(c) {}
    int16_t GetSkyMagnitude() const override { return 0x7FFF; }
    void PaintBackground(TScene*) override {}
    void GetSkyColour(TScene*, TRGBColor& out, FPoint) override { out = colour; }
    void NoteSunDrawn() override {}
    bool IsSunDrawn() const override { return false; }
    TRGBColor colour;
};

struct Rgb {
    int r, g, b;
    int Sum() const { return r + g + b; }
};
inline Rgb Split(COLORREF c) { return {GetRValue(c), GetGValue(c), GetBValue(c)}; }

// The bodies' pictures of the test folder, or (without) none, for one scope.
class PictureFolder {
public:
    explicit PictureFolder(bool pictures) {
        UseBodyPictureFolder(pictures ? std::string() : caelix_test::ProgramFolder() + "NoPictures");
    }
    ~PictureFolder() { UseBodyPictureFolder(std::string()); }
    PictureFolder(const PictureFolder&) = delete;
    PictureFolder& operator=(const PictureFolder&) = delete;
};

// Points of Saturn's band B, 1.75 planet radii out: beside the globe, toward the observer
// (over the globe's near half) and away (hidden behind it).
struct RingPoints {
    FPoint beside, toward, away;
};

class BodySceneFrame : public scene_test::SceneWindowTest {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        if (HasFatalFailure()) return;
        savedPreferences = GetScenePreferences();
        GetScenePreferences().horizonHold = false;
        // Plain globes: a program that an earlier test started leaves its map painter in place.
        TEphemerisDrawingServices drawing = EphemerisDrawingServices();
        drawing.globePainter = nullptr;
        InstallEphemerisDrawingServices(drawing);
        // The pictures of this data folder: a program an earlier test ran listed those of its own.
        UseBodyPictureFolder(std::string());
        auto handler = std::make_unique<BodyLH>();
        bodyHandler = handler.get();
        handlers.AddHandler(std::make_unique<NoStarsLH>(), false);
        handlers.AddHandler(std::move(handler), false);
        PutSceneHandlerList(&handlers);
        situation = std::make_unique<TSituation>();
        PutSceneHandlerList(nullptr);
        system = std::make_unique<TBuiltInSolarSystem>();
        ASSERT_TRUE(system->Load(*situation, PlanetsFile()));
        bodyHandler->last->system = system.get();
        LPane::SetDefaultSuperView(host.get());
    }
    void TearDown() override {
        delete scene;
        SceneWindowTest::TearDown();
        system.reset();
        situation.reset();
        GetScenePreferences() = savedPreferences;
    }

    // A frame at the instant (Julian day of dynamical time) looking at the body from the
    // Earth's centre at the scale (pixels per radian); answers the body's direction.
    TCartesian DrawLookingAt(double jde, int32_t code, double scale, std::vector<int32_t> codes) {
        situation->GetTime()->SetJulianDayTT(jde, false);
        TCartesian v;
        EXPECT_TRUE(system->GetApparentVector(code, bodyHandler->last->observerCode, 0.0, v));
        v.Normalize();
        // A scene deleted before this one took the host away as the default super view.
        LPane::SetDefaultSuperView(host.get());
        scene = new TScene(pane_test::MakePaneRecord(0, 0, 0, kSide, kSide), ViewRecord{}, situation.get(), scale, true);
        scene->CompleteCreation();
        scene->StopTimer();
        scene->GetProjector().SetScale(scale, false);
        scene->GetProjector().SetGazeDirection(5, v, true);
        ShowWindow(host->Window(), SW_SHOW);
        caelix_test::PumpPending();
        bodyHandler->last->codes = std::move(codes);
        BeforeFrame();
        scene->DrawNow();
        return v;
    }
    // The scene is made and aimed; its first frame follows.
    virtual void BeforeFrame() {}
    TDynamicPlanet* Body(int32_t code) { return situation->GetRoot()->FindBodyByCode(code); }
    RingPoints BandBPoints(TDynamicPlanet& saturn) {
        TCartesian ringView;
        saturn.UpdateRingGeometry(ringView);
        const TBodyScreenView view = ScreenViewOf(*scene);
        const double bandB = 1.75 * 60268.0 / 149597870.66;
        TCartesian toward(-ringView.x, -ringView.y, 0.0), beside(ringView.y, -ringView.x, 0.0), away;
        toward.SetLength(bandB);
        beside.SetLength(bandB);
        TCartesian::Negated(away, toward);
        RingPoints p;
        ProjectSurfacePoint(saturn, view, beside, p.beside);
        ProjectSurfacePoint(saturn, view, toward, p.toward);
        ProjectSurfacePoint(saturn, view, away, p.away);
        return p;
    }
    // The unit screen direction from the point toward where the projector puts the Sun.
    FPoint TowardTheSun(double cv, double ch) {
        TCartesian sun;
        EXPECT_TRUE(system->GetApparentVector(kSunCode, bodyHandler->last->observerCode, 0.0, sun));
        sun.Normalize();
        FPoint p;
        scene->GetProjector().ProjectFromFrame(5, sun, p);
        const double len = std::hypot(p.v - cv, p.h - ch);
        return FPoint{float((p.v - cv) / len), float((p.h - ch) / len)};
    }
    // The point lies in the host window (400 x 300), where the scene shows.
    static bool InHost(double v, double h) { return v >= 1.0 && v < 299.0 && h >= 1.0 && h < 399.0; }
    Rgb At(double v, double h) { return Split(PixelAt(int(std::lround(h)), int(std::lround(v)))); }
    // The pixel as the scene's drawer left it: the window here, the read-back frame under OpenGL.
    virtual Rgb Drawn(double v, double h) { return At(v, h); }
    // Whether a drawn pixel of the kind lies within a pixel of the point (lines are 1 or 2 wide).
    bool DrawnNear(FPoint p, bool (*kind)(const Rgb&)) {
        for (int dv = -1; dv <= 1; ++dv)
            for (int dh = -1; dh <= 1; ++dh)
                if (kind(Drawn(p.v + dv, p.h + dh))) return true;
        return false;
    }

    // A comet 1 AU from the Earth's centre at right angles to the Sun, with a tail of
    // 0.05 AU, drawn alone at the scale of 3000 pixels per radian: its head on the screen and
    // the unit screen direction toward the Sun there.
    struct CometView {
        FPoint centre, sunward;
    };
    CometView DrawComet() {
        const CometView view = DrawHandPlaced(kBodyTypeComet, 1e-8);
        EXPECT_EQ(bodyHandler->last->drawnAsDisc, std::vector<bool>{false});
        return view;
    }
    // A body of the type and radius (AU) placed where the comet is.
    CometView DrawHandPlaced(int32_t bodyType, double radius) {
        const double jde = 2460325.0;
        situation->GetTime()->SetJulianDayTT(jde, false);
        TCartesian sun;
        EXPECT_TRUE(system->GetApparentVector(kSunCode, kEarth, 0.0, sun));
        TCartesian::Negated(cometObserver, sun);
        cometAcross.SetCross(sun, TCartesian(0.0, 0.0, 1.0));
        cometAcross.Normalize();
        auto record = std::make_unique<TStaticPlanet>(kComet, kSunCode);
        record->mBodyType = bodyType;
        record->SetRadius(radius);
        auto* comet = new TDynamicPlanet(record.get(), kComet, kSunCode, situation.get());
        handPlacedRecords.push_back(std::move(record));   // outlives the body tree
        situation->GetRoot()->AddChild(comet);   // the root owns it
        comet->CacheSituationLinks();
        bodyHandler->last->placeByHand = [this, comet] {
            const int32_t stamp = situation->GetChangeCount();
            TCartesian::Add(comet->systemPosition, cometObserver, cometAcross);
            comet->systemDistance = comet->systemPosition.Length();
            comet->viewVector = comet->astrometricVector = cometAcross;
            comet->viewDistance = 1.0;
            comet->viewDirection = cometAcross;
            comet->positionStamp = comet->viewStamp = stamp;
            comet->achievedAccuracy = 0.0;
            comet->cachedMagnitude = 500;
            comet->positionTime = 0.0;
            comet->tailLength = 0.05;
        };
        LPane::SetDefaultSuperView(host.get());
        scene = new TScene(pane_test::MakePaneRecord(0, 0, 0, kSide, kSide), ViewRecord{}, situation.get(), 3000.0, true);
        scene->CompleteCreation();
        scene->StopTimer();
        scene->GetProjector().SetScale(3000.0, false);
        scene->GetProjector().SetGazeDirection(5, cometAcross, true);
        ShowWindow(host->Window(), SW_SHOW);
        caelix_test::PumpPending();
        bodyHandler->last->codes = {kComet};
        BeforeFrame();
        scene->DrawNow();
        CometView view;
        view.centre = FPoint{comet->screenV, comet->screenH};
        // The Sun's way on the screen, from a step toward it.
        sun.Normalize();
        TCartesian step = sun;
        step.Scale(0.01);
        TCartesian::Add(step, cometAcross, step);
        step.Normalize();
        FPoint toward;
        scene->GetProjector().ProjectFromFrame(5, step, toward);
        const double len = std::hypot(toward.v - view.centre.v, toward.h - view.centre.h);
        view.sunward = FPoint{float((toward.v - view.centre.v) / len), float((toward.h - view.centre.h) / len)};
        return view;
    }

    TLHList handlers;
    BodyLH* bodyHandler = nullptr;
    std::unique_ptr<TSituation> situation;
    std::unique_ptr<TBuiltInSolarSystem> system;
    TScene* scene = nullptr;
    TScenePreferences savedPreferences;
    std::vector<std::unique_ptr<TStaticPlanet>> handPlacedRecords;
    TCartesian cometObserver, cometAcross;
};

}  // namespace body_scene_test
