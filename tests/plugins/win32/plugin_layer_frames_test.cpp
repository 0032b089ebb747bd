// What a module's layer draws with GDI shows in OpenGL frames too: the device context it gets
// is a bitmap's, laid over the frame.
#include "app/preferences/gl_preferences.h"
#include "app/program/program_gl_services.h"
#include "render/opengl/opengl_drawer.h"
#include "render/port/tavrin_gdi.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_frame_parts.h"
#include "tests/app/win32/program_run_support.h"
#include "tests/render/win32/opengl_fixture.h"
#include "tests/support/test_environment.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <filesystem>

namespace {

using namespace program_test;


// The frame's pixel 50 pixels right of and below its centre, read back after each frame.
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
        const int h = (frame.left + frame.right) / 2 + 50, v = (frame.top + frame.bottom) / 2 + 50;
        uint8_t rgba[4] = {};
        glReadPixels(h, height - 1 - v, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
        pixel = uint32_t(rgba[0]) << 16 | uint32_t(rgba[1]) << 8 | rgba[2];
        read = true;
    }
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
        std::filesystem::copy_file(caelix_test::ProgramFolder() + "probe_plugin.dll", mProgram + "Plug-ins/gdidraw.plug");
    }
    void TearDown() override {
        SetScenePluginHooks(nullptr);
        ProgramRun::TearDown();
        SetGLPrefsFileForTesting(std::string());
        ForgetOpenGLFailure();
    }
    CornerReader reader;
};

TEST_F(PluginLayerFrames, GdiDrawingOnTheLayersDeviceContextShowsInAnOpenGLFrame) {
    TProgramGraphics graphics(ApplicationPreferences());
    Start();
    ASSERT_FALSE(Docs().empty());
    TScene* scene = Docs()[0]->GetScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(scene->AttachOpenGLDrawer()) << "OpenGL is needed (llvmpipe under Xvfb)";
    SetScenePluginHooks(&reader);
    scene->ForceFullRedraw();
    scene->DrawNow();
    ASSERT_TRUE(reader.read);
    EXPECT_TRUE(gl_test::ColourNear(reader.pixel, 0xFF0000, 8));
}

}  // namespace
