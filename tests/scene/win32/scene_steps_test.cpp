// The view's keys and steps in a real window: zoom, move and look keys, their limits, and
// runs of zoom (keys and wheel), move and elevation steps that undo as one step and redo.
#include "tests/scene/win32/scene_input_support.h"

#include <functional>

#include "location/stationary_location.h"

namespace {

using namespace scene_input;

class SceneSteps : public SceneInputTest {
protected:
    // What an undo must bring back: the scale, the gaze and the elevation.
    struct View {
        double scale;
        TCartesian gaze;
        double elevation;
    };
    View Now() { return View{scene->GetProjector().GetScale(), GazeDirection(), situation->GetLocation()->GetRange()}; }
    void ExpectSame(const View& a, const View& b, const char* what) {
        EXPECT_EQ(a.scale, b.scale) << what;
        EXPECT_LT(AngleBetweenDirections(a.gaze, b.gaze), 1e-9) << what;
        EXPECT_DOUBLE_EQ(a.elevation, b.elevation) << what;
    }
    // A point fixed in space, so that the elevation can change.
    void StandInSpace() {
        situation->SetLocation(std::make_unique<TStationaryLocation>());
        situation->GetLocation()->SetRange(1e7);
    }
};

TEST_F(SceneSteps, ARunOfStepsUndoesAsOneStepAndRedoes) {
    StandInSpace();
    struct StepCase {
        const char* name;
        std::function<void()> step;
    };
    const StepCase cases[] = {
        {"zoom in", [&] { Key('+'); }},
        {"zoom out", [&] { Key('-'); }},
        {"move up", [&] { Key(VK_UP, false); }},
        {"move left", [&] { Key(VK_LEFT, false); }},
        {"rise", [&] { scene->HandleCommand(6104, nullptr); }},
        {"sink", [&] { scene->HandleCommand(6103, nullptr); }},
        {"wheel in", [&] { Wheel(300, 80, 1); }},
        {"wheel out", [&] { Wheel(260, 200, -2); }},
    };
    scene->GetProjector().SetScale(scene->GetProjector().GetScale() * 4.0, true);   // room to zoom out
    for (const StepCase& c : cases) {
        const View start = Now();
        for (int i = 0; i < 4; ++i) c.step();
        const View stepped = Now();
        const bool changed = stepped.scale != start.scale || AngleBetweenDirections(stepped.gaze, start.gaze) > 1e-6 ||
                             stepped.elevation != start.elevation;
        EXPECT_TRUE(changed) << c.name;
        Undo();
        ExpectSame(Now(), start, c.name);
        Redo();
        ExpectSame(Now(), stepped, c.name);
    }
}

TEST_F(SceneSteps, StepsOfAnotherKindStartANewUndoStep) {
    StandInSpace();
    const View start = Now();
    Key('+');
    Key('+');
    const View zoomed = Now();
    Key(VK_UP, false);
    Key(VK_UP, false);
    const View moved = Now();
    scene->HandleCommand(6104, nullptr);
    scene->HandleCommand(6104, nullptr);
    EXPECT_GT(Now().elevation, moved.elevation);
    Undo();
    ExpectSame(Now(), moved, "after the rises");
    Undo();
    ExpectSame(Now(), zoomed, "after the moves");
    Undo();
    ExpectSame(Now(), start, "after the zooms");
    // Zooming again after an undo is a step of its own.
    Key('+');
    Undo();
    ExpectSame(Now(), start, "a new zoom");
    // The wheel after a move starts a zoom step of its own.
    Key(VK_UP, false);
    const View up = Now();
    Wheel(300, 80, 2);
    Undo();
    ExpectSame(Now(), up, "the wheel after a move");
}

TEST_F(SceneSteps, TheViewKeys) {
    // The zoom keys change the scale alone; after a move key the sky that was at the
    // view's centre is drawn off the centre, on the side away from the move.
    struct KeyCase {
        WPARAM key;
        bool character;
        double scaleRatioMin, scaleRatioMax;
        int dh, dv;   // the sign of the centre's move: -1, 0 or 1
    };
    const KeyCase cases[] = {
        {'+', true, 1.01, 10.0, 0, 0},     {'=', true, 1.01, 10.0, 0, 0},   {'-', true, 0.1, 0.99, 0, 0},
        {VK_UP, false, 1.0, 1.0, 0, 1},    {VK_DOWN, false, 1.0, 1.0, 0, -1},
        {VK_RIGHT, false, 1.0, 1.0, -1, 0}, {VK_LEFT, false, 1.0, 1.0, 1, 0},
    };
    scene->GetProjector().SetScale(scene->GetProjector().GetScale() * 4.0, true);
    for (const KeyCase& c : cases) {
        const FPoint centre = scene->GetProjector().GetCentre();
        const TCartesian middle = DirectionAt(int(centre.h), int(centre.v));
        const double scale = scene->GetProjector().GetScale();
        Key(c.key, c.character);
        const double ratio = scene->GetProjector().GetScale() / scale;
        EXPECT_GE(ratio, c.scaleRatioMin) << c.key;
        EXPECT_LE(ratio, c.scaleRatioMax) << c.key;
        if (ratio != 1.0) continue;
        const FPoint now = PointOf(middle);
        const FPoint centreNow = scene->GetProjector().GetCentre();
        const auto sign = [](float d) { return d > 1.0f ? 1 : d < -1.0f ? -1 : 0; };
        EXPECT_EQ(sign(now.h - centreNow.h), c.dh) << c.key;
        EXPECT_EQ(sign(now.v - centreNow.v), c.dv) << c.key;
    }
}

TEST_F(SceneSteps, TheLookKeysFaceTheCompassPointsAndTheZenith) {
    const auto northOnTheHorizon = [&] {
        TCartesian north;
        north.SetFromSpherical(TSpherical(0.0, 0.0, 1.0));
        situation->GetLocalizer()->Convert(kFrameLocal, kFrameJ2000, north, north);
        return PointOf(north);
    };
    Key('n');
    EXPECT_NEAR(LocalGaze().latitude, 25.0 * kDegree, 1e-9);
    EXPECT_NEAR(LocalGaze().longitude, 0.0, 1e-9);
    Key('s');
    EXPECT_NEAR(LocalGaze().longitude, 180.0 * kDegree, 1e-9);
    // Facing east the north point lies to the left, facing west to the right.
    const float middle = scene->GetProjector().GetCentre().h;
    Key('e');
    EXPECT_NEAR(LocalGaze().latitude, 25.0 * kDegree, 1e-9);
    EXPECT_LT(northOnTheHorizon().h, middle);
    Key('w');
    EXPECT_GT(northOnTheHorizon().h, middle);
    Key('z');
    EXPECT_NEAR(LocalGaze().latitude, 90.0 * kDegree, 1e-4);
    // Each look is its own undo step.
    Undo();
    EXPECT_NEAR(LocalGaze().latitude, 25.0 * kDegree, 1e-9);
    EXPECT_GT(northOnTheHorizon().h, middle);
}

TEST_F(SceneSteps, TheZoomKeysStopAtTheScaleLimits) {
    TProjector& projector = scene->GetProjector();
    projector.SetScale(kProjectorLargestScale, true);
    EXPECT_FALSE(CommandEnabled(6100));
    Key('+');
    EXPECT_EQ(projector.GetScale(), kProjectorLargestScale);
    for (int i = 0; i < 200 && projector.GetScale() > projector.GetZoomScale(); ++i) Key('-');
    EXPECT_EQ(projector.GetScale(), projector.GetZoomScale());
    EXPECT_FALSE(CommandEnabled(6101));
    EXPECT_TRUE(CommandEnabled(6100));
    Key('-');
    EXPECT_EQ(projector.GetScale(), projector.GetZoomScale());
}

TEST_F(SceneSteps, WithAltTheElevationStepsGoStraightToTheEnds) {
    StandInSpace();
    gHeld.keys = {VK_MENU};
    scene->HandleCommand(6103, nullptr);
    EXPECT_EQ(situation->GetLocation()->GetRange(), 1.0);
    scene->HandleCommand(6104, nullptr);
    // The place keeps its whole distance from the Sun within the largest.
    EXPECT_NEAR(situation->GetLocation()->GetRange(), kMaximumRangeMetres, kMaximumRangeMetres * 1e-6);
    gHeld.keys.clear();
    // Both were one run of elevation steps.
    Undo();
    EXPECT_DOUBLE_EQ(situation->GetLocation()->GetRange(), 1e7);
}

}  // namespace
