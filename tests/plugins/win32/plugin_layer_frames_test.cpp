// What a module's layer draws with GDI shows in OpenGL frames too: the device context it gets
// is a bitmap's, laid over the frame.
#include "app/preferences/gl_preferences.h"
#include "app/program/program_gl_services.h"
#include "foundation/time/flowing_time.h"
#include "plugins/host/plugin_manager.h"
#include "scene/situation/situation.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_frame_parts.h"
#include "tests/app/win32/program_run_support.h"
#include "tests/render/win32/opengl_fixture.h"
#include "tests/support/test_environment.h"
#include "scene/scene_services.h"
#include "toolbox/hook_list.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <filesystem>
#include <vector>
#include <optional>

namespace {

using namespace program_test;


// The frame's pixel (dh, dv) from its centre, read back after each frame.
class CornerReader : public TScenePluginHooks {
public:
    void SendBeforeSceneDraw(TScene&) override {}
    void SelectActiveHooks(TScene&) override {}
    void SendAfterSceneDraw(TScene& scene) override {
        TOpenGLDrawer* drawer = TTavrinGDI::Get().GetDrawer();
        QDRect frame{};
        if (drawer == nullptr || !scene.GetFrameRectLocal(frame)) return;
        int16_t width = 0, height = 0;
        scene.GetFrameSize(width, height);
        const int h = (frame.left + frame.right) / 2 + dh, v = (frame.top + frame.bottom) / 2 + dv;
        uint8_t rgba[4] = {};
        glReadPixels(h, height - 1 - v, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        pixel = uint32_t(rgba[0]) << 16 | uint32_t(rgba[1]) << 8 | rgba[2];
        read = true;
    }
    int dh = 50, dv = 50;   // inside the red square the gdidraw module draws
    uint32_t pixel = 0;
    bool read = false;
};

class PluginLayerFrames : public ProgramRun {
protected:
    void SetUp() override {
        ProgramRun::SetUp();
        ForgetOpenGLFailure();
        SetGLPrefsFileForTesting(caelix_test::MakeScratchFolder("pluginframes") + "Caelix.ini");
        std::filesystem::create_directories(mProgram + "Plug-ins");
        for (const char* name : {"gdidraw.plug", "layer.plug", "probe.plug", "plainmark.plug"})
            std::filesystem::copy_file(caelix_test::ProgramFolder() + "probe_plugin.dll", mProgram + "Plug-ins/" + name);
        for (const char* name : {"Stars.dat", "Star Regions.tbl", "Hipparcos Index.tbl", "StarImageFULL.pct"})
            std::filesystem::copy_file(caelix_test::ProgramFolder() + name, DataFolder() + name);
    }
    void TearDown() override {
        pluginHooks.reset();
        ProgramRun::TearDown();
        SetGLPrefsFileForTesting(std::string());
        ForgetOpenGLFailure();
    }
    CornerReader reader;
    std::optional<TScopedField<TSceneServices, TScenePluginHooks*>> pluginHooks;
};

TEST_F(PluginLayerFrames, GdiDrawingOnTheLayersDeviceContextShowsInAnOpenGLFrame) {
    TProgramGraphics graphics(ApplicationPreferences());
    Start();
    ASSERT_FALSE(Docs().empty());
    TScene* scene = Docs()[0]->GetScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->AttachOpenGLDrawer()) << "OpenGL is needed (llvmpipe under Xvfb)";
    pluginHooks.emplace(SceneServices, InstallSceneServices, &TSceneServices::pluginHooks, &reader);
    scene->ForceFullRedraw();
    scene->DrawNow();
    ASSERT_TRUE(reader.read);
    EXPECT_TRUE(gl_test::ColourNear(reader.pixel, 0xFF0000, 8));
}

// A module's draw hook sees the stars of OpenGL frames too.
TEST_F(PluginLayerFrames, DrawHooksAreCalledInOpenGLFrames) {
    TProgramGraphics graphics(ApplicationPreferences());
    Start();
    ASSERT_FALSE(Docs().empty());
    TScene* scene = Docs()[0]->GetScene();
    ASSERT_TRUE(scene->AttachOpenGLDrawer()) << "OpenGL is needed (llvmpipe under Xvfb)";
    TExternalPlugin* probe = nullptr;
    for (int32_t i = 0; i < UPlugins::Get()->CountPlugins(); ++i)
        if (auto* plugin = dynamic_cast<TExternalPlugin*>(UPlugins::Get()->GetPlugin(i)))
            if (plugin->GetPath().find(L"probe.plug") != std::wstring::npos) probe = plugin;
    ASSERT_NE(probe, nullptr);
    auto hookCalls = reinterpret_cast<int32_t (*)()>(reinterpret_cast<void*>(GetProcAddress(probe->GetModule(), "ProbeHookCalls")));
    Docs()[0]->GetSituation()->GetTime()->SetJulianDay(2451545.5, false);   // midnight: stars
    const int32_t before = hookCalls();
    scene->ForceFullRedraw();
    scene->DrawNow();
    EXPECT_GT(hookCalls(), before);
}

// The day sky around a marker keeps its colour: the marker's drawing leaves nothing behind
// for the next frame's sky.
TEST_F(PluginLayerFrames, AnAnnotationLeavesTheDaySkysColourAsItWas) {
    TProgramGraphics graphics(ApplicationPreferences());
    Start();
    ASSERT_FALSE(Docs().empty());
    TScene* scene = Docs()[0]->GetScene();
    ASSERT_TRUE(scene->AttachOpenGLDrawer()) << "OpenGL is needed (llvmpipe under Xvfb)";
    Docs()[0]->GetSituation()->GetTime()->SetJulianDay(2451545.0, false);   // noon at the home place
    // Each copy of the module is a module of its own, with its own switch.
    std::vector<void (*)(int32_t)> switches;
    for (int32_t i = 0; i < UPlugins::Get()->CountPlugins(); ++i)
        if (auto* plugin = dynamic_cast<TExternalPlugin*>(UPlugins::Get()->GetPlugin(i)))
            switches.push_back(reinterpret_cast<void (*)(int32_t)>(
                reinterpret_cast<void*>(GetProcAddress(plugin->GetModule(), "ProbeQuiet"))));
    ASSERT_EQ(switches.size(), 4u);
    auto quiet = [&](int32_t on) {
        for (auto set : switches) set(on);
    };
    reader.dh = reader.dv = -60;   // sky, away from the marker and the red square
    pluginHooks.emplace(SceneServices, InstallSceneServices, &TSceneServices::pluginHooks, &reader);
    quiet(1);
    scene->ForceFullRedraw();
    scene->DrawNow();
    const uint32_t plain = reader.pixel;
    quiet(0);
    for (int frame = 0; frame < 2; ++frame) {
        scene->ForceFullRedraw();
        scene->DrawNow();
    }
    // A day sky: blue above red.
    EXPECT_GT(plain & 0xFF, (plain >> 16) & 0xFF) << std::hex << plain;
    EXPECT_TRUE(gl_test::ColourNear(reader.pixel, plain, 6)) << std::hex << plain;
}

}  // namespace
