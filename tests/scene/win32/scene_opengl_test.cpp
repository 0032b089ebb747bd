// A scene drawing through its own OpenGL drawer in a real window (Mesa under Xvfb): the
// frame's pixels read back with glReadPixels while the frame is open, the drawer's frame
// calls around the layers, White Sky on the OpenGL path, and the fallback to GDI when
// OpenGL is off or no context can be made.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "render/port/tavrin_gdi.h"
#include "render/surface/screen_environment.h"
#include "scene/pane/scene.h"
#include "scene/pane/scene_opengl.h"
#include "tests/render/win32/opengl_fixture.h"
#include "tests/scene/scene_test_support.h"
#include "tests/scene/win32/scene_window_support.h"
#include "tests/support/scene_fields.h"

namespace {

using namespace scene_test;

std::vector<std::string> gCalls;

const TRGBColor kBlue{0, 0, 0xFFFF};
const TRGBColor kRed{0xFFFF, 0, 0};

class ColourLayer : public TLayer {
public:
    ColourLayer(TSituation* situation, TLayerHandler* handler, TRGBColor colour, FRect rect)
        : TLayer(situation, handler), mColour(colour), mRect(rect) {}
    void Draw(TScene* scene, intptr_t, bool) override {
        gCalls.push_back("draw " + std::to_string(GetOrder()));
        onWhite = scene->IsDrawingOnWhite();
        TTavrinGDI::Get().SetDrawColor(&mColour);
        TTavrinGDI::Get().FillRectNoOutline(mRect);
    }
    bool onWhite = false;

private:
    TRGBColor mColour;
    FRect mRect;
};

// Drawn last: reads back what the layers before it left in the frame, at a few points.
class ProbeLayer : public TLayer {
public:
    using TLayer::TLayer;
    void Draw(TScene*, intptr_t, bool) override {
        TOpenGLDrawer* drawer = TTavrinGDI::Get().GetDrawer();
        gCalls.push_back("probe");
        sawDrawer = drawer != nullptr;
        pixels.clear();
        if (drawer == nullptr) return;
        for (const auto& [h, v] : kPoints) {
            const std::vector<uint32_t> one = drawer->ReadBackPixels(VRect(v, h, v + 1, h + 1));
            pixels.push_back(one.empty() ? 0xFFFFFFFFu : one.front());
        }
    }
    static constexpr std::pair<int, int> kPoints[] = {{100, 60}, {20, 20}, {119, 79}, {5, 5}};
    bool sawDrawer = false;
    std::vector<uint32_t> pixels;
};

template <class Layer, class... Args>
class MakerLH : public TLayerHandler {
public:
    MakerLH(int32_t order, Args... args) : TLayerHandler(order, order), mArgs(args...) {}
    std::unique_ptr<TLayer> CreateLayer(TSituation* situation) override {
        auto layer = std::apply([&](auto... a) { return std::make_unique<Layer>(situation, this, a...); }, mArgs);
        last = layer.get();
        return layer;
    }
    Layer* last = nullptr;

private:
    std::tuple<Args...> mArgs;
};
using ColourLH = MakerLH<ColourLayer, TRGBColor, FRect>;
using ProbeLH = MakerLH<ProbeLayer>;

// The real drawer, with its frame calls noted.
class NotingDrawer : public TSceneOpenGLDrawer {
public:
    using TSceneOpenGLDrawer::TSceneOpenGLDrawer;
    void BeginFrame(TScene& scene) override {
        gCalls.push_back("gl begin");
        TSceneOpenGLDrawer::BeginFrame(scene);
    }
    void EndFrame(TScene& scene) override {
        gCalls.push_back("gl end");
        TSceneOpenGLDrawer::EndFrame(scene);
    }
    void SwapBuffers(TScene& scene) override {
        gCalls.push_back("gl swap");
        TSceneOpenGLDrawer::SwapBuffers(scene);
    }
};

class SceneOpenGL : public SceneWindowTest {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        if (HasFatalFailure()) return;
        ForgetOpenGLFailure();
        UseOpenGLServices(services);
        // The lower half blue, a red square in the upper half: the presets blend by adding.
        auto sky = std::make_unique<ColourLH>(3000, kBlue, FRect{40, 0, 80, 120});
        auto solar = std::make_unique<ColourLH>(10000, kRed, FRect{10, 10, 30, 30});
        auto probe = std::make_unique<ProbeLH>(20000);
        sky_ = sky.get();
        solar_ = solar.get();
        probe_ = probe.get();
        handlers.AddHandler(std::make_unique<ColourLH>(9000, kBlue, FRect{}), false);   // the star kind
        handlers.AddHandler(std::move(sky), false);
        handlers.AddHandler(std::move(solar), false);
        handlers.AddHandler(std::move(probe), false);
        PutSceneHandlerList(&handlers);
        situation = std::make_unique<TSituation>();
        PutSceneHandlerList(nullptr);
        LPane::SetDefaultSuperView(host.get());
        scene = new TScene(pane_test::MakePaneRecord(0, 0, 0, 120, 80), ViewRecord{}, situation.get(), -1.0, true);
        scene->CompleteCreation();
        scene->StopTimer();
        ShowWindow(host->Window(), SW_SHOW);
        caelix_test::PumpPending();
        gCalls.clear();
    }
    void TearDown() override {
        delete scene;
        ForgetOpenGLFailure();
        SceneWindowTest::TearDown();
        situation.reset();
    }
    // Each channel within a few levels of the wanted 0xRRGGBB.
    static ::testing::AssertionResult Near(uint32_t actual, uint32_t wanted) { return gl_test::ColourNear(actual, wanted, 8); }

    gl_test::TestGLServices services;
    TLHList handlers;
    ColourLH* sky_ = nullptr;
    ColourLH* solar_ = nullptr;
    ProbeLH* probe_ = nullptr;
    std::unique_ptr<TSituation> situation;
    TScene* scene = nullptr;
};

TEST_F(SceneOpenGL, TheSceneDrawsItsFrameThroughItsOwnDrawer) {
    ASSERT_TRUE(scene->AttachOpenGLDrawer()) << "OpenGL is needed (llvmpipe under Xvfb)";
    EXPECT_NE(dynamic_cast<TSceneOpenGLDrawer*>(scene->GetGLDrawer()), nullptr);
    const int32_t frames = scene->GetFramesDrawn();
    scene->DrawNow();
    EXPECT_EQ(scene->GetFramesDrawn(), frames + 1);
    ASSERT_TRUE(probe_->last->sawDrawer);
    ASSERT_EQ(probe_->last->pixels.size(), 4u);
    EXPECT_TRUE(Near(probe_->last->pixels[0], 0x0000FF));   // the sky layer
    EXPECT_TRUE(Near(probe_->last->pixels[1], 0xFF0000));   // the solar layer
    EXPECT_TRUE(Near(probe_->last->pixels[2], 0x0000FF));   // the frame's last pixel
    EXPECT_TRUE(Near(probe_->last->pixels[3], 0x000000));   // the frame starts black
    // The frame is closed, the port is back on GDI and no software frame was made.
    EXPECT_EQ(TTavrinGDI::Get().GetDrawer(), nullptr);
    EXPECT_FALSE(scene->GetOffscreenSurface()->IsDrawable());
    // A second attach changes nothing.
    TSceneGLDrawer* drawer = scene->GetGLDrawer();
    EXPECT_TRUE(scene->AttachOpenGLDrawer());
    EXPECT_EQ(scene->GetGLDrawer(), drawer);
}

TEST_F(SceneOpenGL, BeginAndEndOfTheDrawerFrameTheLayersAndTheSwapComesLast) {
    NotingDrawer drawer(*scene);
    ASSERT_TRUE(drawer.IsActive());
    scene->SetGLDrawer(&drawer);
    scene->DrawNow();
    const std::vector<std::string> expected = {"gl begin", "draw 3000", "draw 9000", "draw 10000", "probe",
                                               "gl end", "gl swap"};
    EXPECT_EQ(gCalls, expected);
    scene->SetGLDrawer(nullptr);
}

TEST_F(SceneOpenGL, WhiteSkyInvertsTheOpenGLFrameBeforeTheSolarSystem) {
    ASSERT_TRUE(scene->AttachOpenGLDrawer());
    situation->GetOptions().whiteSky = true;
    scene->DrawNow();
    ASSERT_EQ(probe_->last->pixels.size(), 4u);
    EXPECT_TRUE(Near(probe_->last->pixels[0], 0xFFFF00));   // the blue sky, inverted
    EXPECT_TRUE(Near(probe_->last->pixels[3], 0xFFFFFF));   // the black sky, inverted
    EXPECT_FALSE(sky_->last->onWhite);
    EXPECT_TRUE(solar_->last->onWhite);
    situation->GetOptions().whiteSky = false;
    scene->DrawNow();
    EXPECT_TRUE(Near(probe_->last->pixels[0], 0x0000FF));
    EXPECT_TRUE(Near(probe_->last->pixels[3], 0x000000));
    EXPECT_FALSE(solar_->last->onWhite);
}

// OpenGL switched off, or a context that cannot be made: the scene stays on GDI and draws
// its frame into the window through the software frame.
struct FallbackCase {
    const char* name;
    bool openGLPreference;
    bool useHardware;
    int failureAlerts;
};

class SceneOpenGLFallback : public SceneOpenGL, public ::testing::WithParamInterface<FallbackCase> {};

TEST_P(SceneOpenGLFallback, TheSceneDrawsThroughGDI) {
    services.openGL = GetParam().openGLPreference;
    services.prefs.UseHardware = GetParam().useHardware;
    EXPECT_FALSE(scene->AttachOpenGLDrawer());
    EXPECT_FALSE(scene->IsOpenGLActive());
    EXPECT_EQ(scene->GetGLDrawer(), nullptr);
    EXPECT_EQ(services.failureAlerts, GetParam().failureAlerts);
    scene->DrawNow();
    EXPECT_FALSE(probe_->last->sawDrawer);
    EXPECT_EQ(PixelAt(100, 60), RGB(0, 0, 255));
    EXPECT_EQ(PixelAt(20, 20), RGB(255, 0, 0));
}

INSTANTIATE_TEST_SUITE_P(Cases, SceneOpenGLFallback,
                         ::testing::Values(FallbackCase{"OpenGLOff", false, true, 0},
                                           FallbackCase{"NoHardware", true, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
