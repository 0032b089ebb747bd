#pragma once
// A real sky window over a situation of the program's own kind: its family of bodies from the
// real "Planets" file (and whatever more files a test hands over), one frame drawn looking at
// a body, and the pixels around a body's computed screen point.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "scene/pane/scene.h"
#include "tests/scene/win32/scene_window_support.h"
#include "tests/solarsystem/planet_layer_support.h"

namespace planet_layer_test {

constexpr int kSide = 300;                 // the scene is a square of this many pixels
constexpr double kJanuary2024 = 2460334.5; // 2024 January 25, 0h TT: a full Moon

class PlanetLayerFrame : public scene_test::SceneWindowTest {
protected:
    // beforeLoad may hand the data interface more files before it reads them.
    explicit PlanetLayerFrame(const std::function<void(TPlanetLH&)>& beforeLoad = {}) : handlers(beforeLoad) {}

    void SetUp() override {
        SceneWindowTest::SetUp();
        if (HasFatalFailure()) return;
        savedPreferences = GetScenePreferences();
        GetScenePreferences().horizonHold = false;
        LPane::SetDefaultSuperView(host.get());
    }
    void TearDown() override {
        delete scene;
        SceneWindowTest::TearDown();
        situation.reset();
        GetScenePreferences() = savedPreferences;
    }

    // The first hour from the day on at which the body stands at least 20 degrees high.
    void RiseHigh(int32_t code, double day) {
        situation = handlers.MakeSituation(day);
        for (int hour = 0; hour < 48; ++hour) {
            situation->GetTime()->SetJulianDayTT(day + hour / 24.0, false);
            double height = 0.0;
            SolarSystemHandlers::DirectionOf(*situation, code, &height);
            if (height > 0.3420201433256687) return;   // sin 20 degrees
        }
        FAIL() << "the body never rose";
    }
    // A frame looking at the body at the scale (pixels per radian).
    void DrawLookingAt(int32_t code, double scale) {
        const TCartesian v = SolarSystemHandlers::DirectionOf(*situation, code);
        scene = new TScene(pane_test::MakePaneRecord(0, 0, 0, kSide, kSide), ViewRecord{}, situation.get(), scale, true);
        scene->CompleteCreation();
        scene->StopTimer();
        scene->GetProjector().SetScale(scale, false);
        scene->GetProjector().SetGazeDirection(5, v, true);
        ShowWindow(host->Window(), SW_SHOW);
        caelix_test::PumpPending();
        scene->DrawNow();
    }
    // Where the projector puts the body now.
    FPoint ScreenPointOf(int32_t code) {
        FPoint p{};
        EXPECT_TRUE(scene->GetProjector().ProjectFromFrame(5, SolarSystemHandlers::DirectionOf(*situation, code), p));
        return p;
    }
    // The brightest channel sum within the square of half side r around the point.
    int BrightestAround(FPoint p, int r) {
        int best = 0;
        for (int dv = -r; dv <= r; ++dv)
            for (int dh = -r; dh <= r; ++dh) {
                const COLORREF c = PixelAt(int(std::lround(p.h)) + dh, int(std::lround(p.v)) + dv);
                best = std::max(best, int(GetRValue(c)) + GetGValue(c) + GetBValue(c));
            }
        return best;
    }

    SolarSystemHandlers handlers;
    std::unique_ptr<TSituation> situation;
    TScene* scene = nullptr;
    TScenePreferences savedPreferences;
};

}  // namespace planet_layer_test
