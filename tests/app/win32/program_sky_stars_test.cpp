// The program's own sky window with the real catalogue and the star sprite the build draws,
// both in the program's data folder: switched to OpenGL, its scene draws with the sprite
// loaded, and the bright stars of Orion light the pixels its projector gives them (read back
// before the frame ends) while the sky between them stays dark.
#include <gtest/gtest.h>

#include <filesystem>
#include <numbers>
#include <string>
#include <vector>
#include <optional>

#include "app/preferences/gl_preferences.h"
#include "app/program/program_gl_services.h"
#include "foundation/time/flowing_time.h"
#include "render/opengl/opengl_drawer.h"
#include "render/opengl/texture_budget.h"
#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_frame_parts.h"
#include "scene/situation/situation.h"
#include "stars/star_test_support.h"
#include "tests/app/win32/program_run_support.h"
#include "tests/render/win32/opengl_fixture.h"
#include "scene/scene_services.h"
#include "toolbox/hook_list.h"

namespace {

using namespace program_test;

constexpr double kJ2000 = 2451545.0;   // Orion far from every planet and the Moon

// Sums the red, green and blue levels of the 3 x 3 pixels around each point, inside the frame.
class ReadBackHooks : public TScenePluginHooks {
public:
    void SendBeforeSceneDraw(TScene&) override {}
    void SelectActiveHooks(TScene&) override {}
    void SendAfterSceneDraw(TScene& scene) override {
        sums.clear();
        TOpenGLDrawer* drawer = TTavrinGDI::Get().GetDrawer();
        if (drawer == nullptr) return;
        QDRect frame;
        scene.GetFrameRectLocal(frame);
        for (const FPoint& p : points)
            sums.push_back(gl_test::SumAround(*drawer, frame.left + int(p.h), frame.top + int(p.v)));
    }
    std::vector<FPoint> points;
    std::vector<int> sums;
};

class ProgramSkyStars : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        ForgetOpenGLFailure();
        DeleteGLTexture(gStarSpriteTexture);
        gStarSpriteLoaded = false;
        TTextureBudgetList::Get().ResetForTesting();
        SetGLPrefsFileForTesting(caelix_test::MakeScratchFolder("skystars") + "Caelix.ini");
        for (const char* name : {"Stars.dat", "Star Regions.tbl", "Hipparcos Index.tbl", "StarImageFULL.pct"})
            std::filesystem::copy_file(caelix_test::ProgramFolder() + name, DataFolder() + name);
        pluginHooks.emplace(SceneServices, InstallSceneServices, &TSceneServices::pluginHooks, &hooks);
    }
    void TearDown() override {
        pluginHooks.reset();
        ProgramRun::TearDown();
        DeleteGLTexture(gStarSpriteTexture);
        gStarSpriteLoaded = false;
        SetGLPrefsFileForTesting(std::string());
        TTextureBudgetList::Get().ResetForTesting();
        ForgetOpenGLFailure();
    }

    ReadBackHooks hooks;
    std::optional<TScopedField<TSceneServices, TScenePluginHooks*>> pluginHooks;
};

TEST_F(ProgramSkyStars, TheSkyWindowDrawsTheCatalogueThroughOpenGLWithTheShippedSprite) {
    TProgramGraphics graphics(ApplicationPreferences());
    Start();
    ASSERT_FALSE(Docs().empty());
    TScene* scene = Docs()[0]->GetScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->IsOpenGLActive());   // the window draws through OpenGL as it starts
    ASSERT_TRUE(scene->AttachOpenGLDrawer()) << "OpenGL is needed (llvmpipe under Xvfb)";
    // Midnight at the home place (longitude 0), so the sky between the stars is dark.
    Docs()[0]->GetSituation()->GetTime()->SetJulianDay(kJ2000 + 0.5, false);
    scene->SetFieldOfView(40.0 * std::numbers::pi / 180.0, false);
    scene->GetProjector().SetGazeDirection(4, star_test::Direction(83.8, 0.0), true);
    scene->DrawNow();   // the projector takes the new instant's frames

    // Betelgeuse, Rigel, Bellatrix and Alnilam; then two empty patches between them.
    const double stars[][2] = {{88.7929, 7.4071}, {78.6345, -8.2016}, {81.2828, 6.3497}, {84.0534, -1.2019}};
    const double empty[][2] = {{86.0, 3.0}, {80.5, -3.5}};
    for (const auto& at : stars) {
        FPoint p;
        ASSERT_TRUE(scene->GetProjector().ProjectFromFrame(4, star_test::Direction(at[0], at[1]), p));
        hooks.points.push_back(p);
    }
    for (const auto& at : empty) {
        FPoint p;
        ASSERT_TRUE(scene->GetProjector().ProjectFromFrame(4, star_test::Direction(at[0], at[1]), p));
        hooks.points.push_back(p);
    }
    // The program's plug-in host installs its own hooks at start-up: the probe goes last.
    pluginHooks.emplace(SceneServices, InstallSceneServices, &TSceneServices::pluginHooks, &hooks);
    scene->ForceFullRedraw();
    scene->DrawNow();
    EXPECT_TRUE(gStarSpriteLoaded) << "StarImageFULL.pct was not found or not loaded from the data folder";
    ASSERT_EQ(hooks.sums.size(), 6u);
    for (size_t k = 0; k < 4; ++k)
        EXPECT_GT(hooks.sums[k], 9 * 3 * 100) << "star " << k << " at (" << hooks.points[k].h << ", " << hooks.points[k].v << ")";
    for (size_t k = 4; k < 6; ++k) EXPECT_LT(hooks.sums[k], 9 * 3 * 40) << "empty sky " << k - 4;
}

// The White Sky command in the same window on GDI: read from the scene's own window, the
// bright stars are dark on a white sky, and light on a dark one again when it is switched off.
TEST_F(ProgramSkyStars, TheWhiteSkyViewShowsTheStarsDarkOnWhite) {
    TurnOpenGLOff();
    Start();
    ASSERT_FALSE(Docs().empty());
    TScene* scene = Docs()[0]->GetScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_FALSE(scene->IsOpenGLActive());
    TSituation* situation = Docs()[0]->GetSituation();
    situation->GetTime()->SetJulianDay(kJ2000 + 0.5, false);
    scene->SetFieldOfView(40.0 * std::numbers::pi / 180.0, false);
    scene->GetProjector().SetGazeDirection(4, star_test::Direction(83.8, 0.0), true);
    auto markOf = [&] {
        bool enabled = false, usesMark = false;
        uint16_t mark = 0;
        unsigned char text[256] = {0};
        Docs()[0]->GetCommandStatus(cmd_WhiteSky, enabled, usesMark, mark, text);
        EXPECT_TRUE(enabled);
        return mark;
    };
    EXPECT_EQ(markOf(), 0);
    ASSERT_TRUE(Docs()[0]->HandleCommand(cmd_WhiteSky, nullptr));
    EXPECT_TRUE(situation->GetOptions().whiteSky);
    EXPECT_NE(markOf(), 0);
    EXPECT_EQ(situation->GetTime()->GetRunningMode(), kStopped);
    scene->ForceFullRedraw();
    scene->DrawNow();
    scene->DrawNow();
    auto sum = [&](const double (&at)[2]) {
        FPoint p;
        EXPECT_TRUE(scene->GetProjector().ProjectFromFrame(4, star_test::Direction(at[0], at[1]), p));
        QDRect frame;
        scene->GetFrameRectInWindow(frame);
        HWND window = scene->GetNativeWindow();
        HDC dc = GetDCEx(window, nullptr, DCX_CACHE);
        int total = 0;
        for (int dv = -1; dv <= 1; ++dv)
            for (int dh = -1; dh <= 1; ++dh) {
                const COLORREF c = GetPixel(dc, frame.left + int(p.h) + dh, frame.top + int(p.v) + dv);
                total += GetRValue(c) + GetGValue(c) + GetBValue(c);
            }
        ReleaseDC(window, dc);
        return total;
    };
    const double betelgeuse[2] = {88.7929, 7.4071}, rigel[2] = {78.6345, -8.2016}, empty[2] = {86.0, 3.0};
    EXPECT_TRUE(scene->IsDrawingOnWhite());
    EXPECT_GT(sum(empty), 9 * 3 * 200);
    EXPECT_LT(sum(betelgeuse), 9 * 3 * 150);
    EXPECT_LT(sum(rigel), 9 * 3 * 150);
    // And back to the night sky.
    Docs()[0]->HandleCommand(cmd_WhiteSky, nullptr);
    EXPECT_FALSE(situation->GetOptions().whiteSky);
    scene->DrawNow();
    EXPECT_LT(sum(empty), 9 * 3 * 40);
    EXPECT_GT(sum(betelgeuse), 9 * 3 * 100);
}

}  // namespace
