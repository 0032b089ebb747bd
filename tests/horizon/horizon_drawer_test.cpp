// The horizon drawer: which elements a pass draws, in which order and colour, and its
// conversions between horizon coordinates and screen points.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/time/localizer.h"
#include "horizon/horizon_drawer.h"
#include "location/location.h"
#include "scene/view/projector.h"
#include "tests/foundation/time/fake_situation.h"

namespace {

// Used as the scaled radius of the body, this puts the far horizon at 225,000 m, so an element at
// 300,000 m lies beyond it and one at 5,000 m well inside.
constexpr double kEarthRadiusAU = 4.2635232519425197e-05;
// The recording elements write here because the drawer holds them and they know nothing of the
// fixture. It is not owned: SetUp points it at the fixture's log and TearDown clears it, so an
// element drawn outside a running test would dereference null.
std::vector<std::string>* gLog = nullptr;

class RecordingProfile : public THorizonProfile {
public:
    // The day green of 20000 and the night green of 3000 differ, so the colour handed to Draw
    // tells which of the two the pass chose. The last argument, false, makes the profile a
    // staircase, which has no bearing on order or colour.
    RecordingProfile(const char* name, double distance)
        : THorizonProfile(distance, TRGBColor(0, 20000, 0), TRGBColor(0, 3000, 0), false), mName(name) {}
    // Stands in for the real drawing: it notes the name and the colour it was given and leaves the
    // drawer untouched.
    void Draw(T3DHorizonDrawer&, const TRGBColor& colour, bool) override {
        gLog->push_back(mName);
        colours.push_back(colour);
    }
    // Gains one entry per Draw, so its size counts the passes that reached this profile and its
    // index follows their order.
    std::vector<TRGBColor> colours;

private:
    std::string mName;
};

// Logs the two stages of a picture under different texts, so a test can see whether preparing
// happens right before drawing or for the whole group first.
class RecordingPicture : public THorizonElement {
public:
    RecordingPicture(const char* name, double distance) : THorizonElement(distance), mName(name) {}
    void WriteText(std::string&) const override {}
    // Stores the distance as given; the limits of 30 and 1,000,000 that a profile applies do not
    // exist here.
    void SetDistance(double distance) override { mDistance = distance; }
    void PreparePicture(T3DHorizonDrawer&) override { gLog->push_back(std::string("prepare ") + mName); }
    void DrawPicture(T3DHorizonDrawer&) override { gLog->push_back(mName); }

private:
    std::string mName;
};

class HorizonDrawerPass : public testing::Test {
protected:
    void SetUp() override {
        gLog = &log;
        drawer.bodyScaledRadius = kEarthRadiusAU;   // far horizon at 225 km
        pass.groundInView = true;
    }
    void TearDown() override { gLog = nullptr; }
    // Hands the element to the drawer and returns a plain pointer for later checks. The pointer
    // stays valid only as long as the drawer keeps the element.
    template <class T>
    T* Add(const char* name, double distance) {
        auto element = std::make_unique<T>(name, distance);
        // Taken before the move, which leaves the unique_ptr empty.
        T* raw = element.get();
        drawer.AddElement(std::move(element));
        return raw;
    }
    std::vector<std::string> log;
    T3DHorizonDrawer drawer;
    THorizonPass pass;
};

// Elements are added in mixed order and SortElements is not called, so the order seen comes from
// adding or drawing. The pass runs from far to near, 5000, 1000, 500, 100, 50, with each picture
// prepared just before it is drawn.
TEST_F(HorizonDrawerPass, PicturesStandBetweenTheProfilesTheyLieBetween) {
    Add<RecordingProfile>("near", 100.0);
    Add<RecordingPicture>("middle picture", 500.0);
    Add<RecordingProfile>("far", 1000.0);
    Add<RecordingPicture>("nearest picture", 50.0);
    Add<RecordingPicture>("farthest picture", 5000.0);
    Add<RecordingProfile>("beyond the far horizon", 300000.0);
    drawer.DrawPass(pass, false);
    const std::vector<std::string> expected = {"prepare farthest picture", "farthest picture", "far",
                                               "prepare middle picture", "middle picture", "near",
                                               "prepare nearest picture", "nearest picture"};
    EXPECT_EQ(log, expected);
    // Counts the profiles at 100 and 1000 only: the three pictures do not count, and the profile
    // at 300,000 is not nearer than 225,000.
    EXPECT_EQ(drawer.CountProfilesNearerThan(225000.0), 2);
}

// Without a profile to stand between, the pictures are handled as one group: both are prepared,
// then both are drawn. The farther one, at 40, leads although it was added last.
TEST_F(HorizonDrawerPass, PicturesOnlyAreDrawnAtTheEndInListOrderAndNotWhenSwitchedOff) {
    Add<RecordingPicture>("b", 20.0);
    Add<RecordingPicture>("a", 40.0);
    drawer.DrawPass(pass, false);
    const std::vector<std::string> expected = {"prepare a", "prepare b", "a", "b"};
    EXPECT_EQ(log, expected);
    // Emptied so that the second pass is judged alone; with pictures off, not even the preparing
    // may leave an entry.
    log.clear();
    pass.showPictures = false;
    drawer.DrawPass(pass, false);
    EXPECT_TRUE(log.empty());
}

// The far horizon draws only while no profile stands nearer; its channels stay at most
// 10,000, and the colour forced on a pass holds for that pass alone.
TEST_F(HorizonDrawerPass, FarHorizonColourAndSuppression) {
    // The far horizon's day green is 17476, so the limit cuts it to 10000. Its night green of 4369
    // is below the limit and comes through unchanged in the next pass.
    drawer.DrawPass(pass, false);
    EXPECT_EQ(drawer.currentColour, TRGBColor(0, 10000, 0));
    pass.dark = true;
    drawer.DrawPass(pass, false);
    EXPECT_EQ(drawer.currentColour, TRGBColor(0, 4369, 0));
    // Forced while the pass is still dark, so it has to win over the night colour. The pass after
    // this one shows that it has been used up.
    drawer.SetGroundColour(TRGBColor(0x1111, 0x1111, 0x1111));
    drawer.DrawPass(pass, false);
    EXPECT_EQ(drawer.currentColour, TRGBColor(0x1111, 0x1111, 0x1111));
    RecordingProfile* near = Add<RecordingProfile>("near", 800.0);
    // Reset so that a far horizon drawn in the next pass would show as a change; the recording
    // profile does not touch this field.
    drawer.currentColour = TRGBColor();
    drawer.DrawPass(pass, false);
    EXPECT_EQ(drawer.currentColour, TRGBColor());   // the far horizon was not drawn
    ASSERT_EQ(near->colours.size(), 1u);
    EXPECT_EQ(near->colours[0], TRGBColor(0, 3000, 0));   // night, no forced colour left
}

TEST_F(HorizonDrawerPass, RenderingForOutputTurnsColoursGreyHalvedForTheLineOnlyMode) {
    RecordingProfile* profile = Add<RecordingProfile>("p", 800.0);
    pass.busy = true;
    drawer.DrawPass(pass, false);
    pass.groundMode = 0;
    drawer.DrawPass(pass, false);
    ASSERT_EQ(profile->colours.size(), 2u);
    // The integer division gives 3333, so g is 62202 in the full mode, and the shift halves it to
    // 31101 when the ground mode is 0.
    const uint16_t g = uint16_t(65535 - 20000 / 6);
    EXPECT_EQ(profile->colours[0], TRGBColor(g, g, g));
    EXPECT_EQ(profile->colours[1], TRGBColor(uint16_t(g >> 1), uint16_t(g >> 1), uint16_t(g >> 1)));
}

// Cut to whole metres, 500.2 and 500.7 would tie. The farther one must still come first, and
// sorting a sorted list again must not swap them.
TEST_F(HorizonDrawerPass, ElementsCloserThanAMetreKeepAStableOrder) {
    Add<RecordingProfile>("a", 500.2);
    Add<RecordingProfile>("b", 500.7);
    drawer.SortElements();
    // The comma runs the pass before the log is copied; copying first would store an empty list.
    const std::vector<std::string> first = (drawer.DrawPass(pass, false), log);
    log.clear();
    drawer.SortElements();
    drawer.DrawPass(pass, false);
    EXPECT_EQ(log, first);
    EXPECT_EQ(first.front(), "b");
}

// A scenery file read again must be written in the same order: elements at one distance keep
// the order of the list, whatever their addresses.
TEST_F(HorizonDrawerPass, ElementsAtOneDistanceKeepTheOrderOfTheList) {
    auto x = std::make_unique<RecordingProfile>("x", 500.0);
    auto y = std::make_unique<RecordingProfile>("y", 500.0);
    // Found before the moves below, which empty both pointers. std::less gives a total order for
    // pointers to separate objects, which a plain comparison does not promise.
    const bool xHigher = std::less<const void*>()(y.get(), x.get());
    const std::vector<std::string> order = xHigher ? std::vector<std::string>{"x", "y"} : std::vector<std::string>{"y", "x"};
    // The one higher in memory goes first.
    drawer.AddElement(xHigher ? std::move(x) : std::move(y));
    // The element lower in memory joins the list second, so a tie settled by rising address would
    // reverse the pair and fail the test.
    drawer.AddElement(xHigher ? std::move(y) : std::move(x));
    drawer.SortElements();
    drawer.DrawPass(pass, false);
    EXPECT_EQ(log, order);
}

// ---- geometry ----

class HorizonGeometry : public testing::Test {
protected:
    // Builds the chain from the situation through the localizer to the projector, then lends the
    // projector to the drawer's own pass. The elevation of 120 enters the heights that the tests
    // expect.
    void SetUp() override {
        localizer = std::make_unique<TLocalizer>(&situation);
        localizer->SetMode(cmd_OrientLocal);
        projector = MakeProjector(kProjectionFlat, VPoint{400, 600}, -0.05, 0.7, 900.0, localizer.get());
        drawer.Pass().projector = projector.get();
        drawer.Pass().onEarth = true;
        drawer.Pass().elevation = 120.0;
    }
    // The declaration order matters: members are destroyed in reverse, so the drawer goes before
    // the projector it points to, and the projector and localizer before what they were built on.
    clock_test::FakeSituation<TLocation> situation;
    std::unique_ptr<TLocalizer> localizer;
    std::unique_ptr<TProjector> projector;
    T3DHorizonDrawer drawer;
};

TEST_F(HorizonGeometry, HorizonVectorIsLoweredByElevationAndRefraction) {
    TCartesian v;
    // At 1000 m the second term is about 9.89, so a height of about 129.89 cancels both the
    // elevation and the lowering with distance. The vector is then level, and azimuth 90 puts it
    // wholly on the y axis.
    drawer.MakeHorizonVector(90.0, 1000.0, 120.0 + 0.009890619607 * 1000.0, v);
    EXPECT_NEAR(v.x, 0.0, 1e-12);
    EXPECT_NEAR(v.y, 1.0, 1e-12);
    EXPECT_NEAR(v.z, 0.0, 1e-12);
}

// A whole screen point, its azimuth and height at a distance, and back again.
TEST_F(HorizonGeometry, ScreenPointAndHorizonPointAreInverses) {
    for (FPoint point : {FPoint{250.0f, 300.0f}, FPoint{390.0f, 20.0f}, FPoint{120.0f, 580.0f}}) {
        double azimuth = 0.0, height = 0.0;
        // One screen point fixes a direction but no distance, so 2500 is supplied, and the same
        // value must go into the way back or the height would belong to another point.
        ASSERT_TRUE(drawer.AzimuthHeightForScreenPoint(point, 2500.0, azimuth, height));
        FPoint back;
        ASSERT_TRUE(drawer.ProjectHorizonPoint(azimuth, height, 2500.0, back));
        EXPECT_NEAR(back.v, point.v, 1e-3);
        EXPECT_NEAR(back.h, point.h, 1e-3);
        double distance = 0.0, azimuth2 = 0.0;
        // The height found above now goes in as a given value, and the distance comes out. The
        // azimuth must agree with the first conversion, since both start from the same screen
        // point.
        ASSERT_TRUE(drawer.DistanceForScreenPoint(point, distance, azimuth2, height));
        EXPECT_NEAR(azimuth2, azimuth, 1e-9);
    }
}

// A direction straight up has no horizontal part, so it has neither an azimuth nor a distance;
// both conversions must report this by returning false.
TEST_F(HorizonGeometry, StraightUpCannotBeTurnedIntoAHorizonPoint) {
    projector->SetGazeDirection(kFrameLocal, TCartesian(0.0, 0.0, 1.0), true);
    FPoint zenith;
    ASSERT_TRUE(projector->ProjectFromFrame(kFrameLocal, TCartesian(0.0, 0.0, 1.0), zenith));
    // Cutting to whole pixels can move the point off the zenith, which is why it is turned back
    // into a direction and measured below.
    zenith = FPoint{float(int16_t(zenith.v)), float(int16_t(zenith.h))};
    TCartesian c;
    ASSERT_TRUE(projector->UnprojectToFrame(kFrameLocal, zenith, c));
    // With a horizontal part above this limit an azimuth exists and refusal could not be expected,
    // so the test is skipped instead of failing.
    if (std::hypot(c.x, c.y) > 1e-12) GTEST_SKIP() << "the centre pixel is not exactly the zenith";
    double azimuth = 0.0, height = 0.0, distance = 0.0;
    EXPECT_FALSE(drawer.AzimuthHeightForScreenPoint(zenith, 100.0, azimuth, height));
    EXPECT_FALSE(drawer.DistanceForScreenPoint(zenith, distance, azimuth, 0.0));
}

}  // namespace
