// The markers of the orientation frame's poles: while the view is dragged (an interactive
// frame) and the preference is on, the up pole's marker is centred on its projected point,
// through GDI and through OpenGL; an ordinary frame, or the preference off, draws none.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "scene/situation/situation.h"
#include "tests/framework/win32/theme_texture_folder.h"
#include "tests/scene/win32/scene_window_support.h"

namespace {

using namespace scene_test;

constexpr int16_t kWidth = 200, kHeight = 160;
constexpr uint32_t kMarkerColour = 0x40E040;

class ScenePoleMarkers : public SceneWindowTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        if (HasFatalFailure()) return;
        ForgetOpenGLFailure();
        textures = std::make_unique<theme_test::TextureFolder>(&services);
        UseOpenGLServices(services);
        // A solid square: its centre pixel shows whether it was drawn.
        textures->Write(18, theme_test::Solid(16, 16, kMarkerColour));
        textures->Write(19, theme_test::Solid(16, 16, kMarkerColour));
        ReleasePoleMarkers();
        situation = std::make_unique<TSituation>();
        LPane::SetDefaultSuperView(host.get());
        scene = new TScene(pane_test::MakePaneRecord(0, 0, 0, kWidth, kHeight), ViewRecord{}, situation.get(), -1.0, true);
        scene->CompleteCreation();
        scene->StopTimer();
        ShowWindow(host->Window(), SW_SHOW);
        caelix_test::PumpPending();
        if (GetParam()) {
            ASSERT_TRUE(scene->AttachOpenGLDrawer()) << "OpenGL is needed (llvmpipe under Xvfb)";
        }
        LookAtTheUpPole();
        saved = GetSceneFramePreferences();
        readBack = std::make_unique<FrameBoxReadBack>();
        readBack->box = VRect(kHeight / 2 - 2, kWidth / 2 - 2, kHeight / 2 + 3, kWidth / 2 + 3);
    }
    void TearDown() override {
        readBack.reset();
        GetSceneFramePreferences() = saved;
        delete scene;
        ReleasePoleMarkers();
        textures.reset();
        ForgetOpenGLFailure();
        SceneWindowTest::TearDown();
        situation.reset();
    }
    // The gaze on the base frame's +z: the third row of the frame-4-to-base rotation.
    void LookAtTheUpPole() {
        TProjector& projector = scene->GetProjector();
        TCartesian columns[3];
        const TCartesian axes[3] = {TCartesian(1, 0, 0), TCartesian(0, 1, 0), TCartesian(0, 0, 1)};
        for (int k = 0; k < 3; ++k) projector.FrameToGazeFrame(4, axes[k], columns[k]);
        projector.SetGazeDirection(4, TCartesian(columns[0].z, columns[1].z, columns[2].z), true);
    }
    // The green level about the centre after a frame of the mode.
    int CentreGreen(uint8_t mode) {
        scene->ForceFullRedraw();
        if (mode == kInteractiveDrawing) scene->DrawWithTemporaryFlag(kInteractiveDrawing);
        else scene->DrawNow();
        int green = 0;
        if (GetParam()) {
            for (uint32_t pixel : readBack->pixels) green += int(pixel >> 8 & 0xFF);
            return green;
        }
        for (int v = -2; v <= 2; ++v)
            for (int h = -2; h <= 2; ++h) green += GetGValue(PixelAt(kWidth / 2 + h, kHeight / 2 + v));
        return green;
    }

    gl_test::TestGLServices services;
    std::unique_ptr<theme_test::TextureFolder> textures;
    std::unique_ptr<TSituation> situation;
    TScene* scene = nullptr;
    TSceneFramePreferences saved;
    std::unique_ptr<FrameBoxReadBack> readBack;
};

TEST_P(ScenePoleMarkers, TheUpPolesMarkerIsCentredOnItWhileTheViewIsDragged) {
    VPoint pole;
    ASSERT_TRUE(scene->GetProjector().ProjectBaseVectorToVPoint(TCartesian(0, 0, 1), pole));
    ASSERT_NEAR(pole.h, kWidth / 2, 1);
    ASSERT_NEAR(pole.v, kHeight / 2, 1);
    GetSceneFramePreferences().zenithNadirMarkers = true;
    EXPECT_GT(CentreGreen(kInteractiveDrawing), 25 * 0xC0);
    EXPECT_LT(CentreGreen(0), 25 * 0x20);   // an ordinary frame
    GetSceneFramePreferences().zenithNadirMarkers = false;
    EXPECT_LT(CentreGreen(kInteractiveDrawing), 25 * 0x20);
}

INSTANTIATE_TEST_SUITE_P(GDIOrOpenGL, ScenePoleMarkers, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "OpenGL" : "GDI"); });

}  // namespace
