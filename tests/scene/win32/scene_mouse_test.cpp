// The sky view under the real mouse: a drag grabs the sky in every projection and undoes as
// one step, a click that moves nothing is no step, a click selects the object under the pointer, and the wheel zooms about the
// pointer within the scale limits, or moves the time with Shift.
#include "tests/scene/win32/scene_input_support.h"

#include "foundation/time/flowing_time.h"
#include "framework/registry/framework_registrations.h"
#include "framework/windows/dialog_box.h"
#include "framework/windows/window_layering.h"
#include "toolbox/win32/regions.h"

namespace {

using namespace scene_input;

class SceneMouse : public SceneInputTest {};

TEST_F(SceneMouse, ADragKeepsTheGrabbedSkyUnderThePointerInEveryProjection) {
    struct DragCase {
        CommandT projection;
        int32_t tool;
        POINT from, to;
    };
    // The selection tool grabs once the pointer leaves the click's few pixels.
    const DragCase cases[] = {
        {5812, kToolSelect, {150, 110}, {240, 190}}, {5809, kToolSelect, {150, 110}, {240, 190}},
        {5810, kToolSelect, {150, 110}, {240, 190}}, {5811, kToolSelect, {150, 110}, {240, 190}},
        {5812, kToolGrab, {150, 110}, {240, 190}},   {5812, kToolSelect, {260, 200}, {140, 230}},
        {5812, kToolGrab, {260, 200}, {140, 230}},   {5811, kToolGrab, {260, 200}, {140, 230}},
    };
    for (const DragCase& c : cases) {
        scene->HandleCommand(c.projection, nullptr);
        SetCurrentSceneTool(c.tool);
        const TCartesian before = GazeDirection();
        const TCartesian grabbed = DirectionAt(c.from.x, c.from.y);
        Drag(c.from, c.to, 8);
        FPoint now = PointOf(grabbed);
        EXPECT_LE(std::hypot(now.h - float(c.to.x), now.v - float(c.to.y)), 1.0f)
            << "projection " << c.projection << " tool " << c.tool;
        const TCartesian dragged = GazeDirection();
        EXPECT_GT(AngleBetweenDirections(dragged, before), 5.0 * kDegree);
        EXPECT_TRUE(situation->IsModified());
        // The whole drag is one step.
        Undo();
        EXPECT_LT(AngleBetweenDirections(GazeDirection(), before), 1e-9) << c.projection;
        Redo();
        EXPECT_LT(AngleBetweenDirections(GazeDirection(), dragged), 1e-9) << c.projection;
        Undo();
    }
}

// A press and release that moves nothing is no step: the Redo chain and the saved state stay.
TEST_F(SceneMouse, AClickThatMovesNothingIsNoStep) {
    for (const int32_t tool : {kToolGrab, kToolSelect}) {
        SetCurrentSceneTool(tool);
        const TCartesian before = GazeDirection();
        Drag({150, 110}, {240, 190}, 8);
        const TCartesian dragged = GazeDirection();
        Undo();
        situation->SetModified(false);
        Click(120, 220);
        EXPECT_FALSE(situation->IsModified()) << tool;
        EXPECT_LT(AngleBetweenDirections(GazeDirection(), before), 1e-9) << tool;
        Redo();   // still the drag's
        EXPECT_LT(AngleBetweenDirections(GazeDirection(), dragged), 1e-9) << tool;
        Undo();
    }
}

TEST_F(SceneMouse, AClickSelectsTheObjectUnderThePointer) {
    const TCartesian gaze = GazeDirection();
    objectLayers->last->object = std::make_unique<PlacedObject>(4, "Known", DirectionAt(260, 100));
    struct ClickCase {
        int h, v;
        bool selects;
    };
    // Within the pick radius of seven pixels, or not.
    const ClickCase cases[] = {{260, 100, true}, {265, 104, true}, {269, 100, false}, {120, 220, false}};
    for (const ClickCase& c : cases) {
        situation->SetSelection(nullptr);
        Click(c.h, c.v);
        EXPECT_EQ(scene_test::SelectedNames(*situation),
                  c.selects ? std::vector<std::string>{"Known"} : std::vector<std::string>{})
            << c.h << "," << c.v;
    }
    // A click on empty sky keeps the selection; the view stays where it was.
    Click(260, 100);
    Click(120, 220);
    EXPECT_EQ(scene_test::SelectedNames(*situation), std::vector<std::string>{"Known"});
    EXPECT_LT(AngleBetweenDirections(GazeDirection(), gaze), 1e-12);
    // Select None is a step that undo and redo take back and forth.
    EXPECT_TRUE(CommandEnabled(4014));
    scene->HandleCommand(4014, nullptr);
    EXPECT_FALSE(situation->HasSelection());
    Undo();
    EXPECT_EQ(scene_test::SelectedNames(*situation), std::vector<std::string>{"Known"});
    Redo();
    EXPECT_FALSE(situation->HasSelection());
    EXPECT_FALSE(CommandEnabled(4014));
}

TEST_F(SceneMouse, TheWheelZoomsAboutThePointerWithinTheScaleLimits) {
    const TCartesian under = DirectionAt(300, 80);
    const double scale = scene->GetProjector().GetScale();
    Wheel(300, 80, 3);
    EXPECT_GT(scene->GetProjector().GetScale(), scale * 1.15);   // three steps of the default zoom speed
    FPoint now = PointOf(under);
    EXPECT_LE(std::abs(now.h - 300.0f) + std::abs(now.v - 80.0f), 2.0f);
    Wheel(300, 80, -1);
    now = PointOf(under);
    EXPECT_LE(std::abs(now.h - 300.0f) + std::abs(now.v - 80.0f), 2.0f);
    // Far in and far out, the scale stops at its limits.
    for (int i = 0; i < 60; ++i) Wheel(200, 150, 10);
    EXPECT_EQ(scene->GetProjector().GetScale(), kProjectorLargestScale);
    // A notch at the limit changes nothing and is no step.
    situation->SetModified(false);
    Wheel(200, 150, 1);
    EXPECT_FALSE(situation->IsModified());
    for (int i = 0; i < 80; ++i) Wheel(200, 150, -10);
    EXPECT_EQ(scene->GetProjector().GetScale(), scene->GetProjector().GetZoomScale());
}

TEST_F(SceneMouse, TheWheelWithShiftMovesTheTimeAMinuteANotch) {
    TFlowingTime* time = situation->GetTime();
    const double day = time->GetJulianDay();
    const double scale = scene->GetProjector().GetScale();
    gHeld.keys = {VK_SHIFT};
    Wheel(200, 150, -3);
    gHeld.keys.clear();
    EXPECT_NEAR(time->GetJulianDay(), day - 3.0 / 1440.0, 1e-9);
    EXPECT_EQ(scene->GetProjector().GetScale(), scale);
}

// Over the current scene the layers are offered the cursor at the pane point; over another
// scene they are not asked.
TEST_F(SceneMouse, TheLayersAreOfferedTheCursorOverTheCurrentScene) {
    ObjectLayer* layer = objectLayers->last;
    StRegion region;
    TScene::SetCurrentScene(scene);
    layer->takesCursor = true;
    scene->SetPaneCursor(QDPoint{120, 80}, gToolboxEventRecord, region);
    ASSERT_EQ(layer->cursorOffers.size(), 1u);
    EXPECT_EQ(layer->cursorOffers[0].v, 120);
    EXPECT_EQ(layer->cursorOffers[0].h, 80);
    TScene::SetCurrentScene(nullptr);
    scene->SetPaneCursor(QDPoint{120, 80}, gToolboxEventRecord, region);
    EXPECT_EQ(layer->cursorOffers.size(), 1u);
}

// While a modeless dialog is the active window the scene keeps the arrow: no layer is asked;
// once the dialog is gone they are asked again.
TEST_F(SceneMouse, AnActiveModelessDialogKeepsTheLayersFromTheCursor) {
    ObjectLayer* layer = objectLayers->last;
    StRegion region;
    TScene::SetCurrentScene(scene);
    const auto restore = [] { TScene::SetCurrentScene(nullptr); };
    struct Guard {
        std::function<void()> done;
        ~Guard() { done(); }
    } guard{restore};
    RegisterFrameworkClasses();
    LWindow* dialog = LWindow::CreateFromLayout(29943, nullptr);
    ASSERT_NE(dynamic_cast<LDialogBox*>(dialog), nullptr);
    dialog->ShowPane();
    SelectLayeredWindow(*dialog);
    SetActiveWindow(dialog->GetWindowHandle());
    Pump();
    ASSERT_EQ(FetchActiveModelessDialog(), dialog);
    scene->SetPaneCursor(QDPoint{120, 80}, gToolboxEventRecord, region);
    EXPECT_TRUE(layer->cursorOffers.empty());
    delete dialog;
    SetActiveWindow(host->Window());
    Pump();
    scene->SetPaneCursor(QDPoint{120, 80}, gToolboxEventRecord, region);
    EXPECT_EQ(layer->cursorOffers.size(), 1u);
}

}  // namespace
