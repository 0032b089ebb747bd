// The sky view under the real mouse wheel: it zooms about the pointer within the scale
// limits, or moves the time with Shift.
#include "tests/scene/win32/scene_input_support.h"

#include "foundation/time/flowing_time.h"

namespace {

using namespace scene_input;

class SceneMouse : public SceneInputTest {};

TEST_F(SceneMouse, TheWheelZoomsAboutThePointerWithinTheScaleLimits) {
    const TCartesian under = DirectionAt(300, 80);
    const double scale = scene->GetProjector().GetScale();
    Wheel(300, 80, 3);
    EXPECT_GT(scene->GetProjector().GetScale(), scale * 1.5);
    FPoint now = PointOf(under);
    EXPECT_LE(std::abs(now.h - 300.0f) + std::abs(now.v - 80.0f), 2.0f);
    Wheel(300, 80, -1);
    now = PointOf(under);
    EXPECT_LE(std::abs(now.h - 300.0f) + std::abs(now.v - 80.0f), 2.0f);
    // Far in and far out, the scale stops at its limits.
    for (int i = 0; i < 60; ++i) Wheel(200, 150, 10);
    EXPECT_EQ(scene->GetProjector().GetScale(), kProjectorLargestScale);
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

}  // namespace
