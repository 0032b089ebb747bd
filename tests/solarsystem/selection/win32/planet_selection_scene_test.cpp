// Centring on a body zooms to where its disc fills a comfortable part of the scene's frame
// (half as much for Saturn, whose rings need the room): the frame's height and the
// projector's scale come from the scene itself.
#include <gtest/gtest.h>

#include <optional>

#include "foundation/time/flowing_time.h"
#include "scene/pane/scene.h"
#include "solarsystem/selection/planet_selection.h"
#include "tests/framework/win32/pane_test_support.h"
#include "tests/scene/win32/scene_window_support.h"
#include "tests/solarsystem/selection/planet_selection_support.h"

namespace {

using namespace planet_selection_test;

class PlanetSelectionInScene : public scene_test::SceneWindowTest {
protected:
    void SetUp() override {
        SceneWindowTest::SetUp();
        if (HasFatalFailure()) return;
        program.Start();
        situation.emplace();
        situation->GetTime()->SetJulianDayTT(2452878.911327, false);   // Mars at its closest, 2003
    }
    void TearDown() override {
        SceneWindowTest::TearDown();   // the scenes first
        situation.reset();
        program.Stop();
    }

    TScene* MakeScene(int16_t width, int16_t height) {
        LPane::SetDefaultSuperView(host.get());
        auto* scene = new TScene(pane_test::MakePaneRecord(0, 0, 0, width, height), ViewRecord{}, &*situation, -1.0, true);
        scene->CompleteCreation();
        return scene;
    }

    TSolarSystemProgram program;
    std::optional<TSituation> situation;
};

TEST_F(PlanetSelectionInScene, TheFrameHeightSetsTheSizeOfTheDisc) {
    struct Case {
        int16_t height;
        int32_t code;
        double radiusPixels;
    } cases[] = {{300, kMars, 120.0}, {500, kMars, 130.0}, {500, kSaturn, 65.0}};
    for (const Case& c : cases) {
        TScene* scene = MakeScene(400, c.height);
        TPlanetSelection selection(c.code);
        const double scale = selection.GetZoomScale(scene);
        EXPECT_GT(scale, scene->GetProjector().GetZoomScale());
        const double angularRadius = selection.GetAngularDiameter(&*situation) / 2.0;
        EXPECT_NEAR(scale * angularRadius, c.radiusPixels, 0.5) << c.height << " " << c.code;
    }
}

TEST_F(PlanetSelectionInScene, ABodyTheSituationLacksGetsThePaneScale) {
    program.AddBody(7301, kSun, 5, "Late");   // the situation's family was built before it
    TScene* scene = MakeScene(400, 300);
    TPlanetSelection late(7301);
    EXPECT_DOUBLE_EQ(late.GetZoomScale(scene), scene->GetProjector().GetPaneScale());
}

}  // namespace
