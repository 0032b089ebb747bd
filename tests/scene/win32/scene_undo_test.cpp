// Changes of time, place and selection made in a real sky window undo and redo: each is one
// step, and runs of steps of one kind are one.
#include "tests/scene/win32/scene_input_support.h"

#include "location/stationary_location.h"
#include "scene/selection/selection_list.h"

namespace {

using namespace scene_input;

class SceneUndo : public SceneInputTest {
protected:
    void SetUp() override {
        SceneInputTest::SetUp();
        if (HasFatalFailure()) return;
        TScene::SetCurrentScene(scene);
    }
    void TearDown() override {
        TScene::SetCurrentScene(nullptr);
        SceneInputTest::TearDown();
    }
    // The object of the object layer, at a point of the view.
    void PlaceObject(int32_t id, int h, int v) {
        ObjectLayer* layer = static_cast<ObjectLayer*>(situation->FindLayer(9100));
        ASSERT_NE(layer, nullptr);
        layer->object = std::make_unique<PlacedObject>(id, "Placed", DirectionAt(h, v));
    }
    std::vector<int32_t> SelectedIds() {
        std::vector<int32_t> ids;
        TSelectionList& list = situation->GetSelectionList();
        for (int32_t i = 0; i < list.GetCount(); ++i)
            if (auto* placed = dynamic_cast<const scene_test::TestSelection*>(list.GetItem(i))) ids.push_back(placed->GetId());
        return ids;
    }
};

TEST_F(SceneUndo, AWheelTimeStepUndoesAndRedoes) {
    TFlowingTime* time = situation->GetTime();
    const double day = time->GetJulianDay();
    gHeld.keys = {VK_SHIFT};
    Wheel(200, 150, 5);
    gHeld.keys.clear();
    const double stepped = time->GetJulianDay();
    ASSERT_NE(stepped, day);
    Undo();
    EXPECT_EQ(time->GetJulianDay(), day);
    Redo();
    EXPECT_EQ(time->GetJulianDay(), stepped);
}

TEST_F(SceneUndo, ARunOfWheelElevationStepsIsOneStep) {
    situation->SetLocation(std::make_unique<TStationaryLocation>());
    situation->GetLocation()->SetRange(1e7);
    gHeld.keys = {VK_CONTROL};
    for (int i = 0; i < 3; ++i) Wheel(200, 150, 1);
    gHeld.keys.clear();
    const double raised = situation->GetLocation()->GetRange();
    ASSERT_GT(raised, 1e7);
    Undo();
    EXPECT_DOUBLE_EQ(situation->GetLocation()->GetRange(), 1e7);
    Redo();
    EXPECT_DOUBLE_EQ(situation->GetLocation()->GetRange(), raised);
}

// A plain click selects the object, a Shift click adds another; each is one undo step that
// puts the selection back.
TEST_F(SceneUndo, ShiftAddsToTheSelectionAndUndoTakesItAway) {
    PlaceObject(1, kWidth / 2, kHeight / 2);
    Click(kWidth / 2, kHeight / 2);
    ASSERT_EQ(SelectedIds(), std::vector<int32_t>{1});
    PlaceObject(2, kWidth / 2 + 80, kHeight / 2);
    ClickWith(VK_SHIFT, MK_SHIFT, kWidth / 2 + 80, kHeight / 2);
    EXPECT_EQ(SelectedIds(), (std::vector<int32_t>{1, 2}));
    Undo();
    EXPECT_EQ(SelectedIds(), std::vector<int32_t>{1});
    Redo();
    EXPECT_EQ(SelectedIds(), (std::vector<int32_t>{1, 2}));
    Undo();
    Undo();
    EXPECT_TRUE(SelectedIds().empty());
    // Without Shift a click replaces the selection.
    Click(kWidth / 2 + 80, kHeight / 2);
    EXPECT_EQ(SelectedIds(), std::vector<int32_t>{2});
}

TEST_F(SceneUndo, SelectingNothingUndoes) {
    PlacedObject object(3, "Three", DirectionAt(10, 10));
    situation->SetSelection(&object);
    scene->HandleCommand(4014, nullptr);
    EXPECT_TRUE(SelectedIds().empty());
    Undo();
    EXPECT_EQ(SelectedIds(), std::vector<int32_t>{3});
    Redo();
    EXPECT_TRUE(SelectedIds().empty());
}

// An undo ends a run: a zoom after it is a step of its own, even in another run of zooms.
TEST_F(SceneUndo, AnUndoEndsTheRunOfTheCurrentView) {
    const double start = scene->GetProjector().GetScale();
    Key('+');
    const double once = scene->GetProjector().GetScale();
    Key('+');
    Undo();
    EXPECT_EQ(scene->GetProjector().GetScale(), start);
    Key('+');
    Key('+');
    Undo();
    EXPECT_EQ(scene->GetProjector().GetScale(), start);
    Undo();   // nothing older
    EXPECT_EQ(scene->GetProjector().GetScale(), start);
    Redo();
    EXPECT_GT(scene->GetProjector().GetScale(), once);
}

}  // namespace
