// The side-by-side pair: with it on, the sky is projected for the left half and the same
// picture appears 401 pixels to the right of it in an 801-pixel frame, through GDI and
// through OpenGL, with the white divider between; one frame end tells the plug-ins.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "render/port/tavrin_gdi.h"
#include "scene/pane/stereo_scene.h"
#include "scene/situation/situation.h"
#include "tests/render/win32/opengl_fixture.h"
#include "tests/scene/scene_test_support.h"
#include "tests/scene/win32/scene_window_support.h"
#include "scene/scene_services.h"
#include "toolbox/hook_list.h"
#include "tests/support/scene_fields.h"

namespace {

using namespace scene_test;

constexpr int16_t kWidth = 801;
constexpr int16_t kHeight = 160;
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kWhite = 0xFFFFFF;

// Two squares at fixed places of the left half, and how wide the frame was for the layer.
class SquaresLayer : public OptionedLayer {
public:
    using OptionedLayer::OptionedLayer;
    void Draw(TScene* scene, intptr_t, bool) override {
        static const TRGBColor red{0xFFFF, 0, 0}, green{0, 0xFFFF, 0};
        int16_t height = 0;
        scene->GetFrameSize(width, height);
        TTavrinGDI& gdi = TTavrinGDI::Get();
        gdi.SetDrawColor(&red);
        gdi.FillRectNoOutline(FRect{20.0f, 30.0f, 60.0f, 70.0f});
        gdi.SetDrawColor(&green);
        gdi.FillRectNoOutline(FRect{100.0f, 300.0f, 140.0f, 340.0f});
        ++frames;
    }
    int16_t width = 0;
    int frames = 0;
};
using SquaresLH = MadeLayerLH<SquaresLayer, 9000>;

// Reads the whole back buffer once the pair is complete, before the swap.
class ProbedStereoScene : public TStereoScene {
public:
    using TStereoScene::TStereoScene;
    std::vector<uint32_t> pixels;

protected:
    void CompleteGLFrame() override {
        TStereoScene::CompleteGLFrame();
        if (TOpenGLDrawer* drawer = TTavrinGDI::Get().GetDrawer())
            pixels = drawer->ReadBackPixels(VRect{0, 0, kHeight, kWidth});
    }
};

class AfterDrawCounter : public TScenePluginHooks {
public:
    void SendBeforeSceneDraw(TScene&) override {}
    void SelectActiveHooks(TScene&) override {}
    void SendAfterSceneDraw(TScene&) override { ++count; }
    int count = 0;

private:
    const TScopedField<TSceneServices, TScenePluginHooks*> mInstalled{SceneServices, InstallSceneServices,
                                                      &TSceneServices::pluginHooks, this};
};

class StereoScene : public SceneWindowTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        if (HasFatalFailure()) return;
        host.reset();
        host = std::make_unique<pane_test::HostView>(kWidth + 20, kHeight + 20);
        auto handler = std::make_unique<SquaresLH>();
        layers = handler.get();
        handlerList.AddHandler(std::move(handler), false);
        PutSceneHandlerList(&handlerList);
        situation = std::make_unique<TSituation>();
        PutSceneHandlerList(nullptr);
        ForgetOpenGLFailure();
        services.openGL = GetParam();
        UseOpenGLServices(services);
        LPane::SetDefaultSuperView(host.get());
        scene = new ProbedStereoScene(pane_test::MakePaneRecord(0, 0, 0, kWidth, kHeight), ViewRecord{},
                                      situation.get(), -1.0, true);
        scene->CompleteCreation();
        scene->StopTimer();
        ShowWindow(host->Window(), SW_SHOW);
        caelix_test::PumpPending();
        if (GetParam()) {
            ASSERT_TRUE(scene->AttachOpenGLDrawer()) << "OpenGL is needed (llvmpipe under Xvfb)";
        }
    }
    void TearDown() override {
        delete scene;
        ForgetOpenGLFailure();
        SceneWindowTest::TearDown();
        situation.reset();
    }

    void Draw() {
        scene->ForceFullRedraw();
        scene->DrawNow();
        GdiFlush();
    }
    // 0x00RRGGBB of the frame's pixel as the window shows it.
    uint32_t Pixel(int h, int v) {
        if (GetParam()) {
            const size_t i = size_t(v) * kWidth + size_t(h);
            return i < scene->pixels.size() ? scene->pixels[i] : 0xDEADBEEF;
        }
        const COLORREF c = PixelAt(h, v);
        return uint32_t(GetRValue(c)) << 16 | uint32_t(GetGValue(c)) << 8 | GetBValue(c);
    }
    static testing::AssertionResult Near(uint32_t actual, uint32_t wanted) {
        return gl_test::ColourNear(actual, wanted, 8);
    }

    gl_test::TestGLServices services;
    TLHList handlerList;
    SquaresLH* layers = nullptr;
    std::unique_ptr<TSituation> situation;
    ProbedStereoScene* scene = nullptr;
};

TEST_P(StereoScene, TheHalvesOfAn801PixelFrame) {
    int16_t width = 0, height = 0;
    scene->GetFrameSize(width, height);
    EXPECT_EQ(width, kWidth) << "off: the plain scene's size";
    ASSERT_TRUE(scene->HandleCommand(cmd_StereoOn, nullptr));
    scene->GetFrameSize(width, height);
    EXPECT_EQ(width, 399);
    EXPECT_EQ(height, kHeight);
    QDRect rect;
    scene->GetFrameRect(rect);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.right, 400);
    EXPECT_EQ(scene->GetEyeOffset().h, 401);
    EXPECT_EQ(scene->GetRightEyeRect().left, 401);
    EXPECT_EQ(scene->GetRightEyeRect().right, 801);
    EXPECT_EQ(scene->GetProjector().GetPaneSize().h, 399) << "the sky is projected for the left half";
    scene->GetOffscreenBounds(rect);
    EXPECT_EQ(rect.right, 400) << "the buffer covers the left half only";
}

TEST_P(StereoScene, BothHalvesShowTheSamePictureWithTheDividerBetween) {
    ASSERT_TRUE(scene->HandleCommand(cmd_StereoOn, nullptr));
    AfterDrawCounter plugins;
    Draw();
    EXPECT_EQ(layers->last->width, 399);
    EXPECT_EQ(plugins.count, 1) << "the second picture tells nobody";
    EXPECT_TRUE(Near(Pixel(50, 40), kRed));
    EXPECT_TRUE(Near(Pixel(320, 120), kGreen));
    EXPECT_TRUE(Near(Pixel(50 + 401, 40), kRed));
    EXPECT_TRUE(Near(Pixel(320 + 401, 120), kGreen));
    EXPECT_TRUE(Near(Pixel(400, 80), kWhite)) << "the divider";
    int differing = 0;
    for (int v = 5; v < kHeight; v += 9)
        for (int h = 0; h < 398; h += 3)
            if (!Near(Pixel(h, v), Pixel(h + 401, v))) ++differing;
    EXPECT_EQ(differing, 0);
}

TEST_P(StereoScene, OffAgainTheRightHalfIsTheWideSky) {
    ASSERT_TRUE(scene->HandleCommand(cmd_StereoOn, nullptr));
    Draw();
    ASSERT_TRUE(scene->HandleCommand(cmd_StereoOff, nullptr));
    Draw();
    EXPECT_EQ(layers->last->width, kWidth);
    EXPECT_EQ(scene->GetProjector().GetPaneSize().h, kWidth);
    EXPECT_TRUE(Near(Pixel(50, 40), kRed));
    EXPECT_TRUE(Near(Pixel(50 + 401, 40), 0)) << "no copy";
    EXPECT_TRUE(Near(Pixel(400, 80), 0)) << "no divider";
}

TEST_P(StereoScene, FramesDrawnOneAfterAnotherKeepThePair) {
    ASSERT_TRUE(scene->HandleCommand(cmd_StereoOn, nullptr));
    QDRect frame;
    scene->GetFrameRectLocal(frame);
    ASSERT_TRUE(scene->HoldOffscreenBuffer(frame, QDPoint{}));
    Draw();
    Draw();
    scene->ReleaseOffscreenBuffer(frame, QDPoint{});
    EXPECT_TRUE(Near(Pixel(50 + 401, 40), kRed));
    EXPECT_TRUE(Near(Pixel(320 + 401, 120), kGreen));
}

TEST_P(StereoScene, TheCommandsMarkTheStateAndAResizeMovesTheHalves) {
    bool enabled = false, usesMark = false;
    uint16_t mark = 1;
    scene->GetCommandStatus(cmd_StereoOff, enabled, usesMark, mark, nullptr);
    EXPECT_TRUE(enabled && usesMark);
    EXPECT_EQ(mark, 0xA5);
    scene->GetCommandStatus(cmd_StereoOn, enabled, usesMark, mark, nullptr);
    EXPECT_EQ(mark, 0);
    // On twice changes nothing and still answers handled.
    EXPECT_TRUE(scene->HandleCommand(cmd_StereoOn, nullptr));
    EXPECT_TRUE(scene->HandleCommand(cmd_StereoOn, nullptr));
    scene->GetCommandStatus(cmd_StereoOn, enabled, usesMark, mark, nullptr);
    EXPECT_EQ(mark, 0xA5);
    scene->GetCommandStatus(cmd_StereoOff, enabled, usesMark, mark, nullptr);
    EXPECT_EQ(mark, 0);
    scene->GrowFrameBy(-200, 0, false);
    EXPECT_EQ(scene->GetEyeOffset().h, 301);
    EXPECT_EQ(scene->GetLeftEyeRect().right, 300);
}

INSTANTIATE_TEST_SUITE_P(GdiAndOpenGL, StereoScene, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "OpenGL" : "GDI"; });

}  // namespace
