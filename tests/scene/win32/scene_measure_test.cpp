// The measuring tool in a real sky window: a press near an object starts exactly on it (at
// the pointer with Ctrl), the readout's separation against the haversine formula worked out
// here, a short drag shows nothing, and a drag with the tool puts the window's pixels back.
#include "tests/scene/win32/scene_input_support.h"

#include <cmath>
#include <string>

#include "foundation/geometry/angle_functions.h"
#include "scene/tracking/separation_tool.h"
#include "scene/view/separation_readout.h"
#include "foundation/core/lstring_test_support.h"
#include "tests/support/scene_fields.h"

namespace {

using namespace scene_input;

double Haversine(const TCartesian& a, const TCartesian& b) {
    TSpherical p, q;
    p.SetFromCartesian(a);
    q.SetFromCartesian(b);
    const double dLat = q.latitude - p.latitude, dLon = q.longitude - p.longitude;
    const double h = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(p.latitude) * std::cos(q.latitude) * std::sin(dLon / 2) * std::sin(dLon / 2);
    return 2.0 * std::asin(std::min(1.0, std::sqrt(h)));
}

using caelix_test::Text;

class SceneMeasure : public SceneInputTest {
protected:
    void SetUp() override {
        SceneInputTest::SetUp();
        if (HasFatalFailure()) return;
        // An object 20 pixels left and 10 above the centre of the view.
        const TCartesian at = DirectionAt(kWidth / 2 - 20, kHeight / 2 - 10);
        objectLayers->last->object = std::make_unique<PlacedObject>(7, "star", at);
        objectAt = PointOf(at);
    }
    FPoint objectAt;
};

TEST_F(SceneMeasure, APressNearAnObjectStartsOnIt) {
    TAngularSeparation tool(QDPoint{int16_t(objectAt.v + 3), int16_t(objectAt.h - 4)}, scene);
    tool.BeginTrack();
    ASSERT_NE(tool.GetStartObject(), nullptr);
    EXPECT_FLOAT_EQ(tool.GetStartPoint().h, objectAt.h);
    EXPECT_FLOAT_EQ(tool.GetStartPoint().v, objectAt.v);
    TCartesian star;
    objectLayers->last->object->GetDirection(nullptr, star, 0.0);
    EXPECT_NEAR(AngleBetween(tool.GetStartDirection(), star, false), 0.0, 1e-12);
    tool.EndTrack();
}

TEST_F(SceneMeasure, WithCtrlThePressStartsAtThePointer) {
    gHeld.keys = {VK_CONTROL};
    TAngularSeparation tool(QDPoint{int16_t(objectAt.v + 3), int16_t(objectAt.h - 4)}, scene);
    tool.BeginTrack();
    gHeld.keys.clear();
    EXPECT_EQ(tool.GetStartObject(), nullptr);
    EXPECT_FLOAT_EQ(tool.GetStartPoint().h, objectAt.h - 4.0f);
    tool.EndTrack();
}

TEST_F(SceneMeasure, TheReadingsFollowTheSphericalFormulas) {
    TAngularSeparation tool(QDPoint{int16_t(objectAt.v), int16_t(objectAt.h)}, scene);
    tool.BeginTrack();
    for (const POINT end : {POINT{350, 250}, POINT{30, 40}, POINT{210, 280}}) {
        tool.MeasureTo(FPoint{float(end.y), float(end.x)});
        const TSeparationReadout& r = tool.GetReadout();
        ASSERT_TRUE(r.endValid);
        EXPECT_TRUE(r.lineShown);
        const TCartesian to = DirectionAt(end.x, end.y);
        LStr255 expected;
        FormatSeparation(Haversine(tool.GetStartDirection(), to), expected);
        EXPECT_EQ(Text(r.lines[0]), Text(expected)) << end.x << "," << end.y;
    }
    // The position angle is a second line where the edition offers it.
    EXPECT_EQ(tool.GetReadout().count, 1);
    {
        const TSceneField offered(&TSceneServices::positionAngleOffered, [] { return true; });
        tool.MeasureTo(FPoint{250.0f, 350.0f});
    }
    ASSERT_EQ(tool.GetReadout().count, 2);
    LStr255 angle;
    FormatPositionAngle(PositionAngle(tool.GetStartDirection(), tool.GetReadout().endDirection), angle);
    EXPECT_EQ(Text(tool.GetReadout().lines[1]), Text(angle));
    // A drag of 4 pixels or less shows no line.
    tool.MeasureTo(FPoint{objectAt.v + 3.0f, objectAt.h - 4.0f});
    EXPECT_FALSE(tool.GetReadout().lineShown);
    tool.EndTrack();
}

TEST_F(SceneMeasure, ADragWithTheToolPutsTheWindowBack) {
    SetCurrentSceneTool(kToolMeasure);
    scene->DrawNow();
    const COLORREF before[] = {PixelAt(200, 150), PixelAt(280, 170), PixelAt(250, 200)};
    const auto situationChanges = situation->GetChangeCount();
    Drag(POINT{150, 100}, POINT{300, 220}, 8);
    const COLORREF after[] = {PixelAt(200, 150), PixelAt(280, 170), PixelAt(250, 200)};
    for (int i = 0; i < 3; ++i) EXPECT_EQ(after[i], before[i]) << i;
    EXPECT_EQ(situation->GetChangeCount(), situationChanges) << "a measurement changes nothing";
}

}  // namespace

// The position angle lies in [0, 360): what rounds up to the turn reads 0.
TEST(SeparationReadout, PositionAngleNeverReadsTheFullTurn) {
    const struct {
        double degrees;
        const char* number;
    } cases[] = {{0, "0.0"}, {359.94, "359.9"}, {359.96, "0.0"}, {360 - 1e-9, "0.0"}, {180, "180.0"}};
    for (const auto& c : cases) {
        LStr255 text;
        FormatPositionAngle(c.degrees * kAnglePi / 180.0, text);
        const std::string shown = Text(text);
        EXPECT_EQ(shown.substr(0, shown.find_first_not_of("0123456789.")), c.number) << c.degrees << ": " << shown;
    }
}
