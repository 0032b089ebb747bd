// The program's OpenGL start: its services answer the drawers from the preferences and the
// "UserGLPrefs" file, the texture budget follows the machine's memory, the statistics
// window's class is known, and the first sky window's scene draws through OpenGL, or
// through GDI when the OpenGL file refuses a context.
#include <gtest/gtest.h>

#include "app/preferences/gl_preferences.h"
#include "app/program/program_gl_services.h"
#include "app/windows/sky_window.h"
#include "foundation/os/memory_margin.h"
#include "framework/layout/class_registry.h"
#include "render/debug/debug_floater.h"
#include "render/debug/gizmo_floater.h"
#include "render/opengl/texture_budget.h"
#include "render/surface/screen_environment.h"
#include "scene/pane/scene.h"
#include "tests/app/win32/program_run_support.h"

namespace {

using namespace program_test;

class ProgramGraphics : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        ForgetOpenGLFailure();
        TTextureBudgetList::Get().ResetForTesting();
        mIni = caelix_test::MakeScratchFolder("programgl") + "Caelix.ini";
        SetGLPrefsFileForTesting(mIni);
    }
    void TearDown() override {
        ProgramRun::TearDown();
        SetGLPrefsFileForTesting(std::string());
        TTextureBudgetList::Get().ResetForTesting();
        ForgetOpenGLFailure();
    }
    TScene* FirstScene() {
        if (Docs().empty()) return nullptr;
        auto* window = dynamic_cast<TSkyWindow*>(Docs()[0]->GetWindow());
        return window != nullptr ? window->GetScene() : nullptr;
    }
    // The first sky window's scene, switched to OpenGL through the program's services.
    TScene* FirstSceneOnOpenGL() {
        TScene* scene = FirstScene();
        if (scene != nullptr) scene->AttachOpenGLDrawer();
        return scene;
    }
    static UserGLPrefs StoredPrefs() {
        UserGLPrefs prefs;
        prefs.Read();
        return prefs;
    }

    std::string mIni;
};

TEST_F(ProgramGraphics, TheFirstSkyWindowCanDrawThroughOpenGL) {
    TProgramGraphics graphics(ApplicationPreferences());
    EXPECT_EQ(&GetOpenGLServices(), &graphics.Services());
    EXPECT_GE(TTextureBudgetList::Get().BudgetMB(), 42.0);   // never below 42 MB from memory
    EXPECT_TRUE(ProgramLayoutRegistry().Contains(TDebugFloater::kClassID));
    EXPECT_TRUE(ProgramLayoutRegistry().Contains(TGizmoFloater::kClassID));
    Start();
    TScene* scene = FirstSceneOnOpenGL();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->IsOpenGLActive()) << "OpenGL is needed (llvmpipe under Xvfb)";
    const int32_t frames = scene->GetFramesDrawn();
    scene->DrawNow();
    EXPECT_EQ(scene->GetFramesDrawn(), frames + 1);
    EXPECT_FALSE(scene->GetOffscreenSurface()->IsDrawable());
    // The attempt went through the file: marked, then cleared, with the accelerated answer.
    const UserGLPrefs stored = StoredPrefs();
    EXPECT_FALSE(stored.GLAttemptFailed);
    EXPECT_TRUE(stored.OpenGLHere);
    EXPECT_TRUE(gSeams.alerts.empty());
}

TEST_F(ProgramGraphics, FramesReportToTheStatisticsWindowWhileItExists) {
    TProgramGraphics graphics(ApplicationPreferences());
    Start();
    TScene* scene = FirstScene();
    ASSERT_NE(scene, nullptr);
    TSceneFramePreferences& preferences = GetSceneFramePreferences();
    const TSceneFramePreferences saved = preferences;
    preferences.reportStatistics = true;
    scene->DrawNow();   // no window: the reports go nowhere
    auto window = std::make_unique<TDebugFloater>(29902, windAttr_Floating | windAttr_Enabled, nullptr);
    scene->DrawNow();
    EXPECT_GT(window->Meter().Shown(), 0.0);
    // The frame rate, then the star layer's title (at least its rule), its three counts, the
    // six pass lines and the scene's two totals below their title: rows of eleven pixels from 65.
    EXPECT_GE(window->LinePosition(), 65 + 11 * (1 + 3 + 6 + 2 + 2));
    preferences = saved;
    window.reset();
    EXPECT_EQ(TDebugFloater::Current(), nullptr);
}

// The texture budget follows the machine's memory as the start recorded it.
TEST_F(ProgramGraphics, TheTextureBudgetFollowsTheRecordedMemory) {
    const uint64_t recorded = GetRecordedPhysicalMemory();
    const struct {
        uint64_t megabytes;
        double budget;
    } cases[] = {{96, 42.0}, {128, 42.0}, {1024, 716.8}};
    for (const auto& c : cases) {
        RecordPhysicalMemory(c.megabytes * 1048576);
        TProgramGraphics graphics(ApplicationPreferences());
        EXPECT_NEAR(TTextureBudgetList::Get().BudgetMB(), c.budget, 1e-9) << c.megabytes << " MB";
    }
    RecordPhysicalMemory(recorded);
}

// What the OpenGL file says before the start, and what it says after.
struct RefusedCase {
    const char* name;
    bool useHardware;
    bool attemptFailed;
    bool sawCrashDialogAfter;
};

class ProgramGraphicsRefused : public ProgramGraphics, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(ProgramGraphicsRefused, TheSkyWindowFallsBackToGDI) {
    UserGLPrefs prefs;
    prefs.UseHardware = GetParam().useHardware;
    prefs.GLAttemptFailed = GetParam().attemptFailed;
    ASSERT_EQ(prefs.Write(), noErr);
    TProgramGraphics graphics(ApplicationPreferences());
    Start();
    TScene* scene = FirstSceneOnOpenGL();
    ASSERT_NE(scene, nullptr);
    EXPECT_FALSE(scene->IsOpenGLActive());
    EXPECT_TRUE(OpenGLFailedThisRun());
    const int32_t frames = scene->GetFramesDrawn();
    scene->DrawNow();
    EXPECT_EQ(scene->GetFramesDrawn(), frames + 1);
    // A quiet start shows no alert; the crash warning still counts as seen.
    EXPECT_TRUE(gSeams.alerts.empty());
    EXPECT_EQ(StoredPrefs().UserSawCrashDialog, GetParam().sawCrashDialogAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, ProgramGraphicsRefused,
                         ::testing::Values(RefusedCase{"NoHardware", false, false, false},
                                           RefusedCase{"CrashedBefore", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
