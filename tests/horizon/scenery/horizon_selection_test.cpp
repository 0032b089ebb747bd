// Editing a scenery horizon with the keys: nodes turn between their neighbours and rise
// no lower than the ground, pictures turn freely and move within their distances, and a
// selection let go of when its scenery is read again.
#include "horizon/scenery/horizon_selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

#include "horizon/horizon_drawer.h"
#include "horizon/scenery/picture_horizon.h"
#include "tests/support/test_environment.h"
#include "foundation/time/localizer.h"
#include "location/location.h"
#include "scene/view/projector.h"
#include "tests/foundation/time/fake_situation.h"

namespace {

THorizonProfile* AddProfile(T3DHorizonDrawer& drawer, std::initializer_list<TProfilePoint> nodes, double distance = 500.0) {
    auto profile = std::make_unique<THorizonProfile>(distance, TRGBColor(), TRGBColor(), false);
    for (const TProfilePoint& node : nodes) profile->AddNode(node.azimuth, node.height);
    profile->FinishNodes();
    THorizonProfile* raw = profile.get();
    drawer.AddElement(std::move(profile));
    return raw;
}

TEST(NodeEditing, ArrowsMoveANodeBetweenItsNeighbours) {
    T3DHorizonDrawer drawer;
    THorizonProfile* profile = AddProfile(drawer, {{90, 1}, {100, 3}, {110, 1}, {300, 0}});
    TNodeSelection node(&drawer, profile, 2);
    struct Step {
        int32_t key;
        bool control;
        double azimuth;
        double height;
    };
    const Step steps[] = {
        {kKeyLeftArrow, false, 104, 3}, {kKeyLeftArrow, false, 108, 3},
        {kKeyLeftArrow, false, 108, 3},   // 112 comes within a degree of 110
        {kKeyLeftArrow, true, 108, 3},    // 109 is not below 110 - 1
        {kKeyRightArrow, true, 107, 3},  {kKeyDownArrow, false, 107, 0},   // 3 - 5 stops at the ground
        {kKeyUpArrow, true, 107, 1},
    };
    for (const Step& s : steps) {
        drawer.SetModified(false);
        EXPECT_TRUE(node.HandleKey(s.key, s.control));
        EXPECT_TRUE(drawer.IsModified());
        EXPECT_EQ(node.GetAzimuth(), s.azimuth);
        EXPECT_EQ(node.GetHeight(), s.height);
    }
    EXPECT_FALSE(node.HandleKey('a', false));
}

TEST(NodeEditing, EndNodesStayInsideTheTurn) {
    T3DHorizonDrawer drawer;
    THorizonProfile* profile = AddProfile(drawer, {{2, 1}, {100, 3}, {200, 1}, {357, 0}});
    TNodeSelection first(&drawer, profile, 1);
    first.SetAzimuth(0.0);
    EXPECT_EQ(first.GetAzimuth(), 2.0);
    first.SetAzimuth(0.0000002);
    EXPECT_EQ(first.GetAzimuth(), 0.0000002);
    TNodeSelection last(&drawer, profile, 4);
    last.SetAzimuth(359.999999);
    EXPECT_EQ(last.GetAzimuth(), 357.0);
    last.SetAzimuth(359.9);
    EXPECT_EQ(last.GetAzimuth(), 359.9);
}

TEST(NodeEditing, MovingAProfileKeepsTheElementsFarToNear) {
    T3DHorizonDrawer drawer;
    THorizonProfile* near = AddProfile(drawer, {{10, 1}, {100, 3}, {200, 1}, {300, 0}}, 100.0);
    AddProfile(drawer, {{10, 1}, {100, 3}, {200, 1}, {300, 0}}, 1000.0);
    TNodeSelection node(&drawer, near, 1);
    node.SetDistance(5000.0);
    EXPECT_EQ(drawer.Elements().front().get(), near);
    EXPECT_TRUE(node.IsSameObject(TNodeSelection(&drawer, near, 1)));
    EXPECT_FALSE(node.IsSameObject(TNodeSelection(&drawer, dynamic_cast<THorizonProfile*>(drawer.Elements()[1].get()), 1)));
}

TEST(PictureEditing, ArrowsTurnFreelyAndMoveWithinTheDistances) {
    T3DHorizonDrawer drawer;
    auto owned = std::make_unique<THorizonPict>(LStr255("p.png"), 358.0, 9998.0, 10.0, 0.0, 0);
    THorizonPict* picture = owned.get();
    drawer.AddElement(std::move(owned));
    TPictureSelection selection(&drawer, picture);
    selection.HandleKey(kKeyLeftArrow, false);
    EXPECT_EQ(selection.GetAzimuth(), 362.0);   // not wrapped
    selection.HandleKey(kKeyUpArrow, false);
    EXPECT_EQ(selection.GetDistance(), 10000.0);
    selection.SetDistance(6.0);
    selection.HandleKey(kKeyDownArrow, false);
    EXPECT_EQ(selection.GetDistance(), 4.0);
    selection.HandleKey(kKeyUpArrow, true);
    EXPECT_EQ(selection.GetDistance(), 5.0);
    selection.SetHeight(-3.0);
    EXPECT_EQ(selection.GetHeight(), 0.0);
    EXPECT_EQ(SelectedPicture(&selection), picture);
}

TEST(HorizonSelection, ReadingTheSceneryAgainLetsGoOfItsElements) {
    const std::string folder = caelix_test::MakeScratchFolder("horizon-selection");
    std::ofstream(folder + "s.txt", std::ios::binary)
        << "Profile : 1, 1, 1 : 2, 2, 2 : 500 : Steps\r\nNode : 90, 1\r\nNode : 100, 3\r\n"
           "Picture : p.png, 10, 50, 10, 0, 0\r\n";
    FSSpec spec;
    MakeFileSpecFromPath((folder + "s.txt").c_str(), &spec);
    T3DHorizonDrawer drawer(spec);
    ASSERT_EQ(drawer.Elements().size(), 2u);
    auto* profile = dynamic_cast<THorizonProfile*>(drawer.Elements()[0].get());
    auto* picture = dynamic_cast<THorizonPict*>(drawer.Elements()[1].get());
    ASSERT_NE(profile, nullptr);
    ASSERT_NE(picture, nullptr);
    TNodeSelection node(&drawer, profile, 2);
    TPictureSelection held(&drawer, picture);
    std::unique_ptr<TSelection> copy = held.Clone();
    ASSERT_TRUE(node.IsValid());
    drawer.ReadFile();   // the old elements are destroyed
    EXPECT_FALSE(node.IsValid());
    EXPECT_FALSE(copy->IsValid());
    EXPECT_EQ(node.GetAzimuth(), 0.0);
    node.SetHeight(10.0);
    EXPECT_TRUE(node.HandleKey(kKeyLeftArrow, false));
    EXPECT_EQ(SelectedPicture(copy.get()), nullptr);
    held.HandleKey(kKeyUpArrow, false);
    EXPECT_FALSE(drawer.IsModified());
}

// A drag on a real projection: the node follows the mouse on its wall, or with Ctrl moves
// its profile in depth; a picture standing on the ground moves in depth an eighth as fast.
class HorizonDrag : public testing::Test {
protected:
    void SetUp() override {
        localizer = std::make_unique<TLocalizer>(&situation);
        localizer->SetMode(cmd_OrientLocal);
        projector = MakeProjector(kProjectionFlat, VPoint{800, 800}, 0.02, 1.745, 2000.0, localizer.get());
        drawer.Pass().projector = projector.get();
        drawer.Pass().elevation = 20.0;   // the observer on a tower: the ground lies below the horizon
    }
    FPoint At(double azimuth, double height, double distance) {
        FPoint p;
        EXPECT_TRUE(drawer.ProjectHorizonPoint(azimuth, height, distance, p));
        return p;
    }
    clock_test::FakeSituation<TLocation> situation;
    std::unique_ptr<TLocalizer> localizer;
    std::unique_ptr<TProjector> projector;
    T3DHorizonDrawer drawer;
};

TEST_F(HorizonDrag, NodeFollowsTheMouseOnItsWallOrInDepth) {
    THorizonProfile* profile = AddProfile(drawer, {{90, 1}, {100, 3}, {110, 1}, {300, 0}});
    TNodeSelection node(&drawer, profile, 2);
    DragNode(node, At(101.5, 40.0, 500.0), false);
    EXPECT_NEAR(node.GetAzimuth(), 101.5, 0.05);
    EXPECT_NEAR(node.GetHeight(), 40.0, 0.5);
    EXPECT_TRUE(drawer.IsModified());
    const double height = node.GetHeight();
    DragNode(node, At(102.0, height, 2000.0), true);   // same height, farther: the profile moves
    EXPECT_NEAR(node.GetDistance(), 2000.0, 120.0);   // a whole pixel is some 4% of depth there
    EXPECT_EQ(node.GetHeight(), height);
    DragNode(node, At(115.0, 40.0, node.GetDistance()), false);   // past its neighbour: the height follows, the azimuth stays
    EXPECT_NEAR(node.GetAzimuth(), 102.0, 0.05);
}

TEST_F(HorizonDrag, PicturesOnTheGroundMoveInDepthSlowly) {
    auto owned = std::make_unique<THorizonPict>(LStr255("p.png"), 100.0, 200.0, 10.0, 0.0, 0);
    THorizonPict* picture = owned.get();
    drawer.AddElement(std::move(owned));
    TPictureSelection selection(&drawer, picture);
    const FPoint start = At(100.0, 0.0, 200.0);
    FPoint p = start;
    p.v -= 80.0f;   // 80 pixels up moves the foot as 10 would
    DragPicture(selection, start, p, false);
    FPoint ten = start;
    ten.v -= 10.0f;
    double expected = 0.0;
    double azimuth = 0.0;
    ASSERT_TRUE(drawer.DistanceForScreenPoint(ten, expected, azimuth, 0.0));
    EXPECT_NEAR(selection.GetDistance(), std::clamp(expected, 4.0, 10000.0), 1e-6);
    EXPECT_EQ(selection.GetHeight(), 0.0);
    // Far above the line of the farthest distance: as far as a picture goes.
    p.v = start.v - 2400.0f;
    DragPicture(selection, start, p, false);
    EXPECT_EQ(selection.GetDistance(), 10000.0);
    // With Ctrl it moves on its wall: the distance stays.
    DragPicture(selection, start, At(100.0, 30.0, 10000.0), true);
    EXPECT_EQ(selection.GetDistance(), 10000.0);
    EXPECT_NEAR(selection.GetHeight(), 30.0, 1.0);
}

}  // namespace
