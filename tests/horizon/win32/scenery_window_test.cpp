// The program's sky window standing in a shipped scenery: the Geneva skyline, made at build
// time from its azimuth and altitude list, covers the sky up to the file's altitudes less
// the refraction term, read back from the OpenGL frame.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>
#include <optional>

#include "app/preferences/gl_preferences.h"
#include "foundation/time/flowing_time.h"
#include "foundation/time/localizer.h"
#include "horizon/horizon_options.h"
#include "horizon/scenery/scenery_manager.h"
#include "location/planet_location.h"
#include "render/opengl/opengl_drawer.h"
#include "render/opengl/texture_budget.h"
#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_frame_parts.h"
#include "scene/situation/situation.h"
#include "ephemeris/dynamic/planet_layer_links.h"
#include "tests/app/win32/program_run_support.h"
#include "scene/scene_services.h"
#include "toolbox/hook_list.h"

namespace {

using namespace program_test;

constexpr double kNoonJ2000 = 2451545.0;   // noon at longitude 0: a daylight sky

TCartesian HorizonDirection(double azimuthDegrees, double altitudeDegrees) {
    const double a = azimuthDegrees * std::numbers::pi / 180.0;
    const double h = altitudeDegrees * std::numbers::pi / 180.0;
    return TCartesian(std::cos(h) * std::cos(a), std::cos(h) * std::sin(a), std::sin(h));
}

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// The mean red, green and blue of the 3 x 3 pixels around the point.
Rgb MeanColourAround(TOpenGLDrawer& drawer, int h, int v) {
    Rgb sum;
    for (uint32_t pixel : drawer.ReadBackPixels(VRect(v - 1, h - 1, v + 2, h + 2))) {
        sum.red += int(pixel >> 16 & 0xFF);
        sum.green += int(pixel >> 8 & 0xFF);
        sum.blue += int(pixel & 0xFF);
    }
    return Rgb{sum.red / 9, sum.green / 9, sum.blue / 9};
}

// The colours around each point, read before the frame ends.
class ReadBackHooks : public TScenePluginHooks {
public:
    void SendBeforeSceneDraw(TScene&) override {}
    void SelectActiveHooks(TScene&) override {}
    void SendAfterSceneDraw(TScene& scene) override {
        colours.clear();
        TOpenGLDrawer* drawer = TTavrinGDI::Get().GetDrawer();
        if (drawer == nullptr) return;
        QDRect frame;
        scene.GetFrameRectLocal(frame);
        for (const FPoint& p : points) colours.push_back(MeanColourAround(*drawer, frame.left + int(p.h), frame.top + int(p.v)));
    }
    std::vector<FPoint> points;
    std::vector<Rgb> colours;
};

class SceneryWindow : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        ForgetOpenGLFailure();
        TTextureBudgetList::Get().ResetForTesting();
        SetGLPrefsFileForTesting(caelix_test::MakeScratchFolder("scenery-window") + "Caelix.ini");
        std::filesystem::copy(caelix_test::ProgramFolder() + "Scenery", DataFolder() + "Scenery");
        pluginHooks.emplace(SceneServices, InstallSceneServices, &TSceneServices::pluginHooks, &hooks);
    }
    void TearDown() override {
        pluginHooks.reset();
        ProgramRun::TearDown();
        SetGLPrefsFileForTesting(std::string());
        TTextureBudgetList::Get().ResetForTesting();
        ForgetOpenGLFailure();
    }
    ReadBackHooks hooks;
    std::optional<TScopedField<TSceneServices, TScenePluginHooks*>> pluginHooks;
};

TEST_F(SceneryWindow, GenevaSkylineStandsAtTheFilesAltitudes) {
    Start();
    // The program's start installs the plug-ins' own.
    pluginHooks.emplace(SceneServices, InstallSceneServices, &TSceneServices::pluginHooks, &hooks);
    ASSERT_FALSE(Docs().empty());
    ASSERT_NE(GetSceneryManager(), nullptr);
    ASSERT_NE(GetSceneryManager()->FindScenery(LStr255("Geneva")), nullptr);
    TSituation* situation = Docs()[0]->GetSituation();
    TScene* scene = Docs()[0]->GetScene();
    ASSERT_TRUE(scene->AttachOpenGLDrawer()) << "OpenGL is needed (llvmpipe under Xvfb)";
    auto* location = dynamic_cast<TPlanetLocation*>(situation->GetLocation());
    ASSERT_NE(location, nullptr);
    location->SetRange(0.0);
    location->SetSceneryByName(LStr255("Geneva"));
    auto* links = dynamic_cast<TPlanetLayerLinks*>(situation->FindLayer(10000));
    THorizonOptions* options = HorizonOptionsOf(links);
    ASSERT_NE(options, nullptr);
    options->SetEnabled(true);
    options->horizonSource = kHorizonSourceScenery;
    situation->GetTime()->SetJulianDay(kNoonJ2000, false);
    situation->DispatchCommand(cmd_OrientLocal, nullptr);
    scene->SetFieldOfView(20.0 * std::numbers::pi / 180.0, false);
    // Each point is read with the view turned to its azimuth, so it lies inside the frame.
    // North: the file says 2 degrees; less 34' of refraction the skyline stands at 1.43.
    // East of north at 60: 0.5 degrees, so 1 degree there is sky.
    const double at[][2] = {{0.0, 1.0}, {0.0, 2.2}, {78.0, 2.5}, {60.0, 1.0}};
    std::vector<Rgb> colours;
    for (const auto& a : at) {
        scene->GetProjector().SetGazeDirection(kFrameLocal, HorizonDirection(a[0], 1.0), true);
        scene->DrawNow();
        FPoint p;
        ASSERT_TRUE(scene->GetProjector().ProjectFromFrame(kFrameLocal, HorizonDirection(a[0], a[1]), p));
        hooks.points.assign(1, p);
        scene->ForceFullRedraw();
        scene->DrawNow();
        ASSERT_EQ(hooks.colours.size(), 1u);
        colours.push_back(hooks.colours[0]);
    }
    hooks.colours = colours;
    ASSERT_EQ(hooks.colours.size(), 4u);
    auto isEarth = [](const Rgb& c) { return c.red - c.blue > 40; };
    EXPECT_TRUE(isEarth(hooks.colours[0])) << "north, 1 degree: " << hooks.colours[0].red << "," << hooks.colours[0].blue;
    EXPECT_FALSE(isEarth(hooks.colours[1])) << "north, 2.2 degrees";
    EXPECT_TRUE(isEarth(hooks.colours[2])) << "the Voirons at 78 degrees, 2.5 degrees up";
    EXPECT_FALSE(isEarth(hooks.colours[3])) << "over the lake at 60 degrees, 1 degree up";
}

}  // namespace
