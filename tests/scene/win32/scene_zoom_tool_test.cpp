// The zoom tool in a real sky window: a dragged box fills the view, a click zooms one step
// in about the clicked point and a Ctrl click one step out; each is one undo step.
#include "tests/scene/win32/scene_input_support.h"

namespace {

using namespace scene_input;

class SceneZoomTool : public SceneInputTest {
protected:
    void SetUp() override {
        SceneInputTest::SetUp();
        if (HasFatalFailure()) return;
        // A narrower field than the widest, so that a step out has room.
        scene->GetProjector().SetScale(scene->GetProjector().GetScale() * 4.0, true);
        SetCurrentSceneTool(kToolZoom);
    }
    // The gaze stands on the direction (within a pixel of the new view).
    void ExpectGazeOn(const TCartesian& direction, const char* what) {
        EXPECT_LT(AngleBetweenDirections(GazeDirection(), direction), scene->GetProjector().GetRadiansPerPixel())
            << what;
    }
};

TEST_F(SceneZoomTool, ADraggedBoxFillsTheViewAlongItsLongerSide) {
    struct BoxCase {
        const char* name;
        POINT from, to;
        double ratio;   // the new scale over the old
    };
    const BoxCase cases[] = {
        {"wide: the width fills the pane's 400 pixels", {100, 100}, {200, 150}, 4.0},
        {"tall: the height fills the pane's 300 pixels", {250, 200}, {280, 140}, 5.0},
        {"square: the height decides", {150, 100}, {210, 160}, 5.0},
    };
    for (const BoxCase& c : cases) {
        const double scale = scene->GetProjector().GetScale();
        const TCartesian before = GazeDirection();
        const TCartesian centre = DirectionAt((c.from.x + c.to.x) / 2, (c.from.y + c.to.y) / 2);
        Drag(c.from, c.to, 6);
        EXPECT_NEAR(scene->GetProjector().GetScale() / scale, c.ratio, 0.05) << c.name;
        ExpectGazeOn(centre, c.name);
        EXPECT_TRUE(situation->IsModified());
        // One step back to where the view was.
        Undo();
        EXPECT_EQ(scene->GetProjector().GetScale(), scale) << c.name;
        EXPECT_LT(AngleBetweenDirections(GazeDirection(), before), 1e-9) << c.name;
    }
}

TEST_F(SceneZoomTool, AClickStepsInAboutThePointAndCtrlStepsOut) {
    struct ClickCase {
        const char* name;
        bool control;
        POINT from, to;   // equal for a click
        bool zoomsIn;
    };
    const ClickCase cases[] = {
        {"click", false, {300, 80}, {300, 80}, true},
        {"a drag of five pixels is a click", false, {120, 200}, {125, 204}, true},
        {"Ctrl click", true, {90, 220}, {90, 220}, false},
    };
    for (const ClickCase& c : cases) {
        const double scale = scene->GetProjector().GetScale();
        const TCartesian under = DirectionAt(c.from.x, c.from.y);
        if (c.control)
            ClickWith(VK_CONTROL, MK_CONTROL, c.from.x, c.from.y);
        else if (c.from.x == c.to.x && c.from.y == c.to.y)
            Click(c.from.x, c.from.y);
        else
            Drag(c.from, c.to, 3);
        const double stepped = scene->GetProjector().GetScale();
        EXPECT_EQ(stepped > scale, c.zoomsIn) << c.name;
        EXPECT_NE(stepped, scale) << c.name;
        ExpectGazeOn(under, c.name);
        Undo();
        EXPECT_EQ(scene->GetProjector().GetScale(), scale) << c.name;
        Redo();
        EXPECT_EQ(scene->GetProjector().GetScale(), stepped) << c.name;
        Undo();
    }
}

// At the scale limits the tool leaves the view and the undo history alone.
TEST_F(SceneZoomTool, NoZoomBeyondTheScaleLimits) {
    TProjector& projector = scene->GetProjector();
    projector.SetScale(kProjectorLargestScale, true);
    const TCartesian gaze = GazeDirection();
    Click(300, 80);
    EXPECT_EQ(projector.GetScale(), kProjectorLargestScale);
    EXPECT_LT(AngleBetweenDirections(GazeDirection(), gaze), 1e-12);
    EXPECT_FALSE(CommandEnabled(cmd_Undo));
    projector.SetScale(projector.GetZoomScale(), true);
    ClickWith(VK_CONTROL, MK_CONTROL, 300, 80);
    EXPECT_EQ(projector.GetScale(), projector.GetZoomScale());
    EXPECT_FALSE(CommandEnabled(cmd_Undo));
}

}  // namespace
